// Undo and Redo of the study settings in the program's main window, with
// the Tunnel Axis Plot shown in two windows of the square example. A study
// of the trend alone plots as an XY chart, one of trend and plunge as the
// turnable surface. After Undo, Redo, Undo the windows once kept the XY
// chart "Optimization for Tunnel Axis Plunge = 0°" although the study was
// of both angles again: the view knew its results by their address, and the
// new results may take the memory of the freed ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include "app/dock_form.h"
#include "app/mdi_tab_bar.h"
#include "app/undo_commands.h"
#include "app/view_selection.h"
#include "dialogs/tunnel_axis_plot_settings_dialog.h"
#include "document/optimization_settings.h"
#include "model/view_kinds.h"
#include "tests/app/small_study.h"
#include "tests/app/started_program.h"
#include "tests/dialogs/settings_dialog_fixture.h"
#include "tests/qt_support/gl_required.h"
#include "tests/widgets/tool_button_arrow.h"
#include "tests/widgets/widget_pictures.h"
#include "views/olectra_chart_3d.h"
#include "views/olectra_view.h"
#include "widgets/flat_combo_box.h"
#include "widgets/chart_2d.h"
#include "widgets/optimization_chart_2d.h"
#include "widgets/undo_list_box.h"
#include "widgets/undo_list_wnd.h"

namespace {

constexpr int kSettingsButton = 16555;
// The light blue of the surface's walls and of the XY chart's plot area
// (0xF0CAA6 as the charts store colours, blue first).
const QColor kChartBlue(0xA6, 0xCA, 0xF0);

enum class Form { kSurface, kXYChart };

const char* NameOf(Form form) { return form == Form::kSurface ? "the surface" : "the XY chart"; }

class StudyUndoChartFrameTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    TESKRA_REQUIRE_GL();
    StartedProgramTest::SetUp();
    ASSERT_EQ(Document().GetOptimizationSettings().GetRangeType(), kRangeOfTrendAndPlunge);
    UseSmallStudy(Document());
    Settle();
  }

  CTeskraDoc& Document() { return ActiveFrame()->GetDocument(); }

  // The study's range chosen in Tunnel Axis Plot Settings, which the side
  // bar's "Settings" opens, and OK.
  void PlotTunnelAxis(int range_type) {
    CFlatButton* settings = main->GetDockForm()->GetPanelButton(kSettingsButton);
    ASSERT_TRUE(settings != nullptr && settings->isVisible() && settings->isEnabled());
    dialogs.Then([range_type](QDialog& shown) {
      auto& dialog = dynamic_cast<CTunnelAxisPlotSettingsDialog&>(shown);
      ASSERT_TRUE(MakeActive(dialog));
      QComboBox* range = dialog.RangeTypeList();
      ChooseListItem(range, range->itemText(range->findData(range_type)));
      QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(settings, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(dialogs.AllStepsUsed());
  }

  bool ChooseEditItem(const QString& starts) {
    QMenu* menu = OpenMenuBarMenu(*main, "&Edit");
    if (menu == nullptr) return false;
    for (QAction* action : menu->actions()) {
      if (!action->text().startsWith(starts) || !action->isEnabled()) continue;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      Settle();
      return true;
    }
    menu->close();
    return false;
  }

  // The first row of the Undo or Redo button's drop-down list chosen.
  void ChooseFromList(int button_id) {
    main->GetRouter().RunUpdatePass();
    QToolButton* button = Button(0, button_id);
    ASSERT_TRUE(button != nullptr && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton, {}, ArrowOf(*button));
    QPointer<CUndoListWnd> list = main->GetUndoList();
    ASSERT_FALSE(list.isNull());
    QTest::keyClick(list->GetList(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Settle();
  }

  // Each window of the model brought to the front by its tab, and what its
  // plot shows there: the charts' widgets and where the charts' light blue
  // lies in a picture of the view (written for a person to look at).
  void ExpectEveryWindowShows(Form form, const std::string& step) {
    CMdiTabBar* tabs = main->GetTabManager().GetTabBar();
    ASSERT_TRUE(tabs != nullptr && tabs->isVisible());
    ASSERT_EQ(tabs->count(), 2);
    for (int index = 0; index < tabs->count(); ++index) {
      SCOPED_TRACE(step + ", window " + std::to_string(index + 1) + " should show " + NameOf(form));
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
      Settle();
      CUniversalFrame* frame = ActiveFrame();
      ASSERT_EQ(frame, tabs->GetWindow(index));
      ASSERT_EQ(frame->GetViewKind(), kViewOptimizationChart);
      auto* plot = dynamic_cast<COlectraView*>(frame->GetActiveView());
      ASSERT_NE(plot, nullptr);
      const QImage picture = GrabPicture(*plot, "study_undo_" + step + "_window" + std::to_string(index + 1) + ".png");
      // The surface stands in the middle of the view with white above it;
      // the XY chart's plot area reaches near the top, across the view.
      int blue_pixels = 0;
      for (int y = 0; y < picture.height(); y += 2) {
        for (int x = 0; x < picture.width(); x += 2) blue_pixels += picture.pixelColor(x, y) == kChartBlue ? 1 : 0;
      }
      const int high_row = picture.height() * 12 / 100;
      int blue_in_high_row = 0;
      for (int x = 0; x < picture.width(); ++x) blue_in_high_row += picture.pixelColor(x, high_row) == kChartBlue ? 1 : 0;
      if (form == Form::kSurface) {
        EXPECT_EQ(plot->GetChart2D(), nullptr);
        EXPECT_TRUE(plot->GetChart3D()->isVisible());
        EXPECT_GT(blue_pixels, 1000) << "the surface's walls";
        EXPECT_EQ(blue_in_high_row, 0) << "white above the surface";
      } else {
        ASSERT_NE(plot->GetChart2D(), nullptr);
        EXPECT_TRUE(plot->GetChart2D()->GetChart()->isVisible());
        EXPECT_FALSE(plot->GetChart3D()->isVisible());
        EXPECT_GT(blue_in_high_row, picture.width() / 2) << "the plot area across the view";
      }
    }
  }
};

}  // namespace

// Tunnel Axis Plot (the surface) in two windows, the study made one of the
// trend alone (the XY chart in both), then Undo, Redo and Undo from the
// Edit menu, then Redo and Undo through the drop-down lists: every window
// shows the form of the study each step restores.
TEST_F(StudyUndoChartFrameTest, EveryWindowShowsTheChartFormOfTheRestoredStudy) {
  ClickButton(1, kIdViewTunnelAxisPlot);
  ASSERT_TRUE(ChooseFromMenu("&Window", "&New Window"));
  ASSERT_EQ(app.GetDocumentHost().GetFrames(Document()).size(), 2u);
  ExpectEveryWindowShows(Form::kSurface, "opened");

  PlotTunnelAxis(kRangeOfTrend);
  ASSERT_EQ(Document().GetOptimizationSettings().GetRangeType(), kRangeOfTrend);
  ExpectEveryWindowShows(Form::kXYChart, "trend_only");

  const struct {
    const char* name;
    bool undo;
    bool from_list;
    Form form;
  } steps[] = {
      {"undo", true, false, Form::kSurface},         {"redo", false, false, Form::kXYChart},
      {"undo_again", true, false, Form::kSurface},   {"redo_from_list", false, true, Form::kXYChart},
      {"undo_from_list", true, true, Form::kSurface},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.from_list) {
      ChooseFromList(step.undo ? kIdEditUndo : kIdEditRedo);
    } else {
      ASSERT_TRUE(ChooseEditItem(step.undo ? "&Undo" : "&Redo"));
    }
    ASSERT_EQ(Document().GetOptimizationSettings().GetRangeType(),
              step.form == Form::kSurface ? kRangeOfTrendAndPlunge : kRangeOfTrend);
    ExpectEveryWindowShows(step.form, step.name);
  }
}
