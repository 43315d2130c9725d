#include <vector>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include "dialogs/plot_function_dialog.h"
#include "platform/recording_clipboard.h"
#include "platform/recording_prompts.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/chart_pixels.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/chart_2d.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/scripted_modal_runner.h"

namespace {

CPlotFunctionDialog& AsPlot(QDialog& dialog) { return dynamic_cast<CPlotFunctionDialog&>(dialog); }

// y = x^2 / 10 on 0..10: both values run 0 to 10.
CGraphPointArray Parabola() {
  CGraphPointArray points;
  for (int i = 0; i <= 20; ++i) {
    const double x = i * 0.5;
    points.push_back({x, x * x / 10.0});
  }
  return points;
}

class PlotFunctionDialogTest : public testing::Test {
 protected:
  PlotFunctionDialogTest() {
    dialog.SetName("Parabola");
    dialog.SetXTitle("x (m)");
    dialog.SetYTitle("y (m)");
    dialog.AddPoints(Parabola());
    dialog.SetClipboard(&clipboard);
  }
  teskra::platform::RecordingPrompts prompts;
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment{&prompts, runner.AsRunner()};
  CRecordingClipboard clipboard;
  CPlotFunctionDialog dialog;
};

// The points make one red line without markers, under the name, with the
// axis titles in 7-point Arial; "Done" closes the dialog.
TEST_F(PlotFunctionDialogTest, DrawsThePointsAsOneRedLineUnderTheName) {
  EXPECT_EQ(dialog.GetSmallest(), 0.0);
  EXPECT_EQ(dialog.GetLargest(), 10.0);
  runner.Then([](QDialog& shown) {
    CPlotFunctionDialog& plot = AsPlot(shown);
    EXPECT_EQ(shown.windowTitle(), "Plot Function");
    EXPECT_EQ(qobject_cast<QLabel*>(FindControl(&shown, 16368))->text(), "Parabola");
    EXPECT_TRUE(shown.isSizeGripEnabled());
    EXPECT_EQ(plot.GetCopyButton()->toolTip(), "Copy chart to clipboard (Ctrl+C)");
    const SChartModel& model = plot.GetChart()->Model();
    ASSERT_EQ(model.series.size(), 1u);
    EXPECT_EQ(model.series[0].points.size(), 21u);
    EXPECT_EQ(model.series[0].style.marker, kMarkerNone);
    EXPECT_EQ(model.x_axis.title, "x (m)");
    EXPECT_EQ(model.y_axis.title, "y (m)");
    EXPECT_EQ(model.Font(EChartFontRole::kAxisTitle).family, "Arial");
    EXPECT_EQ(model.Font(EChartFontRole::kAxisTitle).points, 7.0);
    EXPECT_FALSE(model.x_axis.fixed);
    GrabPicture(shown, "plot_function_dialog.png");
    const QImage chart = plot.GetChart()->grab().toImage();
    const SChartLayout& layout = plot.GetChart()->Chart().Layout();
    for (const SChartPoint& point : model.series[0].points) {
      // The axes are drawn over the points on the plot's edges.
      if (layout.ToPixelY(point.y) > layout.plot.bottom - 2) continue;
      EXPECT_TRUE(AnyPixelNear(chart, {layout.ToPixelX(point.x), layout.ToPixelY(point.y)}, 1, IsRedPixel)) << point.x;
    }
    // Off the curve, at (8, 2), the plot holds no red: a line, no fill.
    EXPECT_FALSE(AnyPixelNear(chart, {layout.ToPixelX(8), layout.ToPixelY(2)}, 3, IsRedPixel));
    // No markers: the red across a column of the line is a pixel or two, a
    // marker would be 7.
    const int column = static_cast<int>(layout.ToPixelX(3));
    int red_run = 0;
    for (int y = 0; y < chart.height(); ++y) red_run += IsRedPixel(chart.pixelColor(column, y)) ? 1 : 0;
    EXPECT_GE(red_run, 1);
    EXPECT_LE(red_run, 2);
    // The button carries its icon.
    EXPECT_NE(plot.GetCopyButton()->CurrentIcon(), nullptr);
    plot.GetDoneButton()->click();
  });
  EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
}

// Ctrl+C and the button copy the chart's picture; "C" alone copies nothing.
TEST_F(PlotFunctionDialogTest, CtrlCAndTheButtonCopyTheChartButCAloneDoesNot) {
  runner.Then([this](QDialog& shown) {
    CPlotFunctionDialog& plot = AsPlot(shown);
    ASSERT_TRUE(MakeActive(shown));
    plot.GetDoneButton()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C);
    EXPECT_EQ(clipboard.SetCount(), 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(clipboard.SetCount(), 1);
    ASSERT_TRUE(clipboard.Bitmap().has_value());
    EXPECT_EQ(clipboard.Bitmap()->Width(), plot.GetChart()->width());
    EXPECT_EQ(clipboard.Bitmap()->Height(), plot.GetChart()->height());
    EXPECT_TRUE(shown.isVisible());
    plot.GetCopyButton()->click();
    EXPECT_EQ(clipboard.SetCount(), 2);
  });
  RunModal(dialog);
  EXPECT_TRUE(runner.AllStepsUsed());
}

// Equal scales on a chart twice as wide as high: points spanning 0 to 10 give
// an x axis from 0 to 20 and a y axis from 0 to 10, so a unit is as long
// across as up; a resize follows the new width / height.
TEST_F(PlotFunctionDialogTest, EqualScalesStretchTheXAxisByTheChartsShape) {
  dialog.SetEqualScales();
  runner.Then([](QDialog& shown) {
    CPlotFunctionDialog& plot = AsPlot(shown);
    CChart2D* chart = plot.GetChart();
    // Grow the dialog until the chart is exactly twice as wide as high.
    shown.resize(600, 500);
    shown.resize(600, 500 + chart->width() / 2 - chart->height());
    ASSERT_EQ(chart->width(), 2 * chart->height());
    EXPECT_DOUBLE_EQ(plot.GetAspectRatio(), 2.0);
    const SChartModel& model = chart->Model();
    EXPECT_TRUE(model.x_axis.fixed);
    EXPECT_EQ(model.x_axis.minimum, 0.0);
    EXPECT_EQ(model.x_axis.maximum, 20.0);
    EXPECT_EQ(model.y_axis.minimum, 0.0);
    EXPECT_EQ(model.y_axis.maximum, 10.0);
    // The chart fills the inside of the frame but for 1 pixel on every side.
    const auto* frame = qobject_cast<QFrame*>(FindControl(&shown, 16813));
    EXPECT_EQ(chart->geometry(), frame->contentsRect().adjusted(1, 1, -1, -1));
  });
  RunModal(dialog);
  EXPECT_TRUE(runner.AllStepsUsed());
}

}  // namespace
