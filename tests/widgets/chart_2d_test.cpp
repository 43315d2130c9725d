#include <cfloat>
#include <cmath>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/recording_clipboard.h"
#include "tests/widgets/chart_pixels.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/chart_2d.h"

namespace {

constexpr COLORREF kRed = 0x0000FF;
constexpr int kGapIndex = 6;

// y = x^2 / 10 over x = 0..10, with no value at x = 6: the line must stop
// at x = 5 and start again at x = 7.
SChartModel RedCurveWithAGap() {
  SChartModel model;
  SChartSeries series;
  for (int i = 0; i <= 10; ++i) series.points.push_back({double(i), i == kGapIndex ? DBL_MAX : i * i / 10.0});
  series.style = {kRed, kRed, true, kMarkerNone};
  model.series.push_back(series);
  model.plot_background = kChartPlotBackground;
  model.x_axis.title = "Normal Stress";
  model.y_axis.title = "Shear Stress";
  return model;
}

QPointF PixelOf(const SChartLayout& layout, const SChartPoint& point) {
  return {layout.ToPixelX(point.x), layout.ToPixelY(point.y)};
}

class ChartWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    chart.resize(400, 300);
    chart.SetModel(RedCurveWithAGap());
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
  }
  const SChartLayout& Layout() const { return chart.Chart().Layout(); }
  const std::vector<SChartPoint>& Points() const { return chart.Model().series.front().points; }

  CChart2D chart;
};

// The window shows the line red at every defined point and leaves the gap
// around the undefined one empty; no marker is drawn anywhere.
TEST_F(ChartWindow, RedSeriesWithoutMarkersIsRedAtItsPointsAndBrokenAtTheUndefinedOne) {
  const QImage image = GrabPicture(chart, "chart_red_series_with_gap.png");
  for (int i = 0; i < static_cast<int>(Points().size()); ++i) {
    if (i == kGapIndex) continue;
    SCOPED_TRACE(i);
    EXPECT_TRUE(AnyPixelNear(image, PixelOf(Layout(), Points()[i]), 1, IsRedPixel));
  }
  // Between x = 5 and x = 7 (3 pixels clear of both ends) no column holds red.
  const int from = static_cast<int>(Layout().ToPixelX(5)) + 3;
  const int to = static_cast<int>(Layout().ToPixelX(7)) - 3;
  ASSERT_LT(from, to);
  for (int x = from; x <= to; ++x)
    for (int y = 0; y < image.height(); ++y) ASSERT_FALSE(IsRedPixel(image.pixelColor(x, y))) << x << ", " << y;
  // A line without markers is one pixel across: at x = 2 (slope 0.4 per unit)
  // the red run down the column is at most 2 pixels, where a marker is 7.
  const int column = static_cast<int>(Layout().ToPixelX(2));
  int red_run = 0;
  for (int y = 0; y < image.height(); ++y) red_run += IsRedPixel(image.pixelColor(column, y)) ? 1 : 0;
  EXPECT_GE(red_run, 1);
  EXPECT_LE(red_run, 2);
  EXPECT_TRUE(NearColour(image.pixelColor(static_cast<int>(Layout().plot.left) + 3, static_cast<int>(Layout().plot.top) + 3),
                         QColor(0xA6, 0xCA, 0xF0)))
      << "the plot background, COLORREF 0xF0CAA6";
}

// Picks in window pixels: 12 from a point hits it, 13 misses.
TEST_F(ChartWindow, PickInTheWindowReachesTwelvePixels) {
  const QPointF point = PixelOf(Layout(), Points()[4]);
  const std::optional<SChartPick> hit = chart.Pick(point + QPointF(0, 12));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->series, 0);
  EXPECT_EQ(hit->index, 4);
  EXPECT_FALSE(chart.Pick(point + QPointF(0, 13))) << "the neighbours are farther still";
  EXPECT_FALSE(chart.Pick(PixelOf(Layout(), {6, 3.6})))
      << "nothing is picked where the undefined point would lie";
}

// The same chart drawn twice as large, and on a 300-dpi page with a margin,
// puts each point at the window's pixel scaled by the same factor.
TEST_F(ChartWindow, LargerTargetsScaleEveryPoint) {
  const QImage window = chart.ToImage();
  const QImage doubled = chart.Chart().ToImage(2.0);
  ASSERT_EQ(doubled.size(), window.size() * 2);
  SavePicture(doubled, "chart_red_series_doubled.png");

  QImage page(1400, 1100, QImage::Format_RGB32);
  const int dots_per_metre = static_cast<int>(std::lround(300 / 0.0254));
  page.setDotsPerMeterX(dots_per_metre);
  page.setDotsPerMeterY(dots_per_metre);
  page.fill(Qt::white);
  // The window's 400 x 300 pixels at the screen's resolution, in 300-dpi dots.
  const double page_scale = 300.0 / chart.logicalDpiX();
  const QRectF area(100, 50, 400 * page_scale, 300 * page_scale);
  {
    QPainter painter(&page);
    chart.DrawToDC(painter, area);
  }
  SavePicture(page, "chart_red_series_page.png");

  for (int i = 0; i < static_cast<int>(Points().size()); ++i) {
    if (i == kGapIndex) continue;
    SCOPED_TRACE(i);
    const QPointF p = PixelOf(Layout(), Points()[i]);
    EXPECT_TRUE(AnyPixelNear(window, p, 1, IsRedPixel));
    EXPECT_TRUE(AnyPixelNear(doubled, p * 2, 1, IsRedPixel));
    EXPECT_TRUE(AnyPixelNear(page, area.topLeft() + p * page_scale, 2, IsRedPixel));
  }
  // The line is twice as long and twice as wide: about four times the red pixels.
  const double ratio = double(CountPixels(doubled, IsRedPixel)) / CountPixels(window, IsRedPixel);
  EXPECT_GT(ratio, 3.2);
  EXPECT_LT(ratio, 4.8);
}

// The bitmap format copies the picture alone; the two metafile formats put
// the SVG beside it.
TEST_F(ChartWindow, CopiesTheWindowsPictureAsABitmapAndTheMetafileFormatsAddSvg) {
  CRecordingClipboard clipboard;
  EXPECT_FALSE(chart.CopyToClipboard(clipboard, 2)) << "not a format of the chart";
  EXPECT_FALSE(clipboard.Bitmap());
  const struct {
    int format;
    bool svg;
  } cases[] = {{1, false}, {3, true}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    CRecordingClipboard copy;
    ASSERT_TRUE(chart.CopyToClipboard(copy, c.format));
    ASSERT_TRUE(copy.Bitmap());
    EXPECT_EQ(copy.Bitmap()->Width(), 400);
    EXPECT_EQ(copy.Bitmap()->Height(), 300);
    ASSERT_EQ(copy.Svg().has_value(), c.svg);
    if (c.svg) {
      EXPECT_NE(copy.Svg()->find("Shear Stress"), std::string::npos) << "titles travel as text";
    }
  }
  clipboard.SetRefuse(true);
  EXPECT_FALSE(chart.CopyToClipboard(clipboard, 3)) << "a clipboard held elsewhere is reported";
}

// The SVG drawn back at the window's size is the window's picture: the red
// line at its points and broken at the undefined one.
TEST_F(ChartWindow, SvgDrawsTheSameLineAsTheWindow) {
  const QByteArray svg = QByteArray::fromStdString(chart.ToSvg());
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 400, 300)) << "drawn in the window's pixels";
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    renderer.render(&painter);
  }
  SavePicture(image, "chart_red_series_from_svg.png");
  for (int i = 0; i < static_cast<int>(Points().size()); ++i) {
    if (i == kGapIndex) continue;
    SCOPED_TRACE(i);
    EXPECT_TRUE(AnyPixelNear(image, PixelOf(Layout(), Points()[i]), 1, IsRedPixel));
  }
  const int middle_of_gap = static_cast<int>(Layout().ToPixelX(6));
  for (int y = 0; y < image.height(); ++y) ASSERT_FALSE(IsRedPixel(image.pixelColor(middle_of_gap, y))) << y;
}

}  // namespace

namespace {

constexpr COLORREF kBlue = 0xFF0000;

bool IsBluePixel(const QColor& c) { return c.blue() > 150 && c.blue() - std::max(c.red(), c.green()) > 80; }

// Pixels of a row through a place that pass the test, counted both ways
// from it until the first that does not.
int RunAcross(const QImage& image, const QPointF& centre, const std::function<bool(const QColor&)>& test) {
  const int y = static_cast<int>(centre.y());
  int left = static_cast<int>(centre.x()), right = left;
  while (image.valid(left - 1, y) && test(image.pixelColor(left - 1, y))) --left;
  while (image.valid(right + 1, y) && test(image.pixelColor(right + 1, y))) ++right;
  return right - left + 1;
}

// Bubbles of sizes 2 to 10 (3 units each) over z 0 to 8: z 0 is 6 pixels
// across, z 4 is 6 x 3 = 18 and z 8 is 30; a legend names both series
// with a sample of each.
TEST(ChartBubbles, BubblesGrowWithZAndTheLegendNamesTheSeries) {
  SChartModel model;
  model.series.push_back({"Wedge volume", {{1, 1, 0}, {2, 2, 4}, {3, 1, 8}}, {kBlue, kBlue, false, kMarkerDot}});
  model.series.push_back({"Tunnel", {{2.5, 0.5, DBL_MAX}}, {kRed, kRed, false, kMarkerDot}});
  model.legend_shown = true;
  model.bubbles = {true, 2, 10};
  model.header = "Bubbles";
  CChart2D chart;
  chart.resize(420, 300);
  chart.SetModel(model);
  chart.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
  const QImage image = GrabPicture(chart, "chart_bubbles_and_legend.png");
  const SChartLayout& layout = chart.Chart().Layout();
  const double sizes[] = {6, 18, 30};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const QPointF centre = PixelOf(layout, model.series[0].points[i]);
    EXPECT_NEAR(RunAcross(image, centre, IsBluePixel), sizes[i], 2);
  }
  EXPECT_NEAR(RunAcross(image, PixelOf(layout, model.series[1].points[0]), IsRedPixel), kChartMarkerSize, 2)
      << "a point without z keeps the plain marker";
  ASSERT_EQ(layout.legend.size(), 2u);
  const auto centre_of = [](const SChartRect& r) { return QPointF((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
  EXPECT_TRUE(AnyPixelNear(image, centre_of(layout.legend[0].sample), 1, IsBluePixel));
  EXPECT_TRUE(AnyPixelNear(image, centre_of(layout.legend[1].sample), 1, IsRedPixel));
  const SChartRect& label = layout.legend[0].label;
  int ink = 0;
  for (int y = int(label.top); y < int(label.bottom); ++y)
    for (int x = int(label.left); x < int(label.right); ++x) ink += IsDarkPixel(image.pixelColor(x, y)) ? 1 : 0;
  EXPECT_GT(ink, 20) << "the series' name is written";
}

}  // namespace
