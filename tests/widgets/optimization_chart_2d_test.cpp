#include <cfloat>
#include <memory>
#include <string>
#include <vector>

#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "foundation/text/number_format.h"
#include "tests/widgets/active_window.h"
#include "tests/widgets/chart_pixels.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/optimization_chart_2d.h"

namespace {

CChartDescriptionSeries Series(std::vector<SChartPoint> points) {
  CChartDescriptionSeries series;
  series.points = std::move(points);
  return series;
}

// A holder with its window in a parent the size the view would give it.
class OptimizationChart : public ::testing::Test {
 protected:
  void SetUp() override {
    parent.resize(400, 300);
    ASSERT_TRUE(holder.CreateWindow(&parent));
    holder.Resize(400, 300);
  }
  const SChartModel& Model() const { return holder.GetChart()->Model(); }

  QWidget parent;
  COptimizationChart2D holder;
};

// Colours: black in grey scale, else the series' own colour when it has
// one, else red, green, blue, magenta, cyan, dark green, dark red, navy in
// turn; markers are shape 2, or 10 for the first of several grey series,
// or none.
TEST_F(OptimizationChart, SeriesStylesFollowTheDescription) {
  struct Row {
    const char* name;
    bool grey;
    int series_count;
    int k;
    bool own_colour;
    bool markers;
    COLORREF colour;
    int marker;
  };
  const Row rows[] = {
      {"first of the cycle", false, 10, 0, false, true, 0x0000FF, kMarkerDot},
      {"fifth is cyan", false, 10, 4, false, true, 0xFFFF00, kMarkerDot},
      {"eighth is navy", false, 10, 7, false, true, 0x800000, kMarkerDot},
      {"ninth starts again", false, 10, 8, false, true, 0x0000FF, kMarkerDot},
      {"own colour", false, 10, 3, true, true, 0x123456, kMarkerDot},
      {"no markers", false, 10, 2, false, false, 0xFF0000, kMarkerNone},
      {"grey first of two", true, 2, 0, true, true, 0, kMarkerCircle},
      {"grey second of two", true, 2, 1, false, true, 0, kMarkerDot},
      {"grey alone", true, 1, 0, true, true, 0, kMarkerDot},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChartDescription description;
    description.grey_scale = row.grey;
    for (int k = 0; k < row.series_count; ++k) description.series.push_back(Series({{1, 2}}));
    description.series[row.k].own_colour = row.own_colour;
    description.series[row.k].colour = 0x123456;
    description.series[row.k].markers = row.markers;
    holder.SetChartData(description);
    const SChartSeriesStyle& style = Model().series[row.k].style;
    EXPECT_EQ(style.line_colour, row.colour);
    EXPECT_EQ(style.marker_colour, row.colour);
    EXPECT_EQ(style.marker, row.marker);
    EXPECT_EQ(Model().plot_background, row.grey ? kChartWhite : kChartPlotBackground);
    EXPECT_EQ(Model().legend_shown, row.series_count > 1);
  }
}

// Titles, series names (only as a legend of several), undefined values as
// the chart's hole value, and z kept only for bubbles.
TEST_F(OptimizationChart, DescriptionReachesTheChart) {
  CChartDescription description;
  description.x_title = "Possible Tunnel Axis Trend";
  description.y_title = "Factor of Safety";
  description.header = "Optimization for Tunnel Axis Plunge = 0.0°";
  description.footer = "Current Tunnel Axis Trend = 30.0°";
  description.series = {Series({{0, 1.5, 4}, {90, DBL_MAX, 7}}), Series({{30, 2, DBL_MAX}})};
  description.series[0].name = "Values";
  description.series[1].name = "Tunnel";
  description.series[1].lines = false;
  holder.SetChartData(description);
  EXPECT_EQ(Model().x_axis.title, description.x_title);
  EXPECT_EQ(Model().y_axis.title, description.y_title);
  EXPECT_EQ(Model().header, description.header);
  EXPECT_EQ(Model().footer, description.footer);
  EXPECT_EQ(Model().series[0].label, "Values");
  EXPECT_EQ(Model().series[1].label, "Tunnel");
  EXPECT_FALSE(Model().series[1].style.line);
  EXPECT_FALSE(IsChartValue(Model().series[0].points[1].y));
  EXPECT_FALSE(IsChartValue(Model().series[0].points[0].z)) << "no bubbles, no z";
  EXPECT_FALSE(Model().bubbles.shown);

  description.bubbles = true;
  description.minimum_bubble_size = 3;
  description.maximum_bubble_size = 12;
  description.series.pop_back();
  holder.SetChartData(description);
  EXPECT_EQ(Model().series.size(), 1u);
  EXPECT_EQ(Model().series[0].label, "") << "one series has no legend";
  EXPECT_EQ(Model().series[0].points[0].z, 4);
  EXPECT_EQ(Model().series[0].points[1].z, 7);
  EXPECT_TRUE(Model().bubbles.shown);
  EXPECT_EQ(Model().bubbles.minimum_size, 3);
  EXPECT_EQ(Model().bubbles.maximum_size, 12);

  holder.SetChartData(CChartDescription());
  EXPECT_EQ(Model().series.size(), 1u) << "a description without series leaves the chart as it was";
}

// Rows of the header's rectangle that hold dark ink.
int HeaderInkHeight(const CChart2D& chart) {
  const QImage image = chart.ToImage();
  const SChartRect& header = chart.Chart().Layout().header;
  int top = -1, bottom = -1;
  for (int y = static_cast<int>(header.top); y < static_cast<int>(header.bottom); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (IsDarkPixel(image.pixelColor(x, y))) {
        if (top < 0) top = y;
        bottom = y;
      }
  return top < 0 ? 0 : bottom - top + 1;
}

// A holder lower than 196 pixels writes everything in 6-point Arial, from
// 196 up in 8-point; header and footer are bold. The header's ink shows it.
TEST_F(OptimizationChart, LowWindowsUseSixPointFonts) {
  CChartDescription description;
  description.header = "Header";
  description.series = {Series({{0, 1}, {10, 2}})};
  holder.SetChartData(description);
  struct Row {
    int height;
    double points;
  };
  const Row rows[] = {{195, 6}, {196, 8}, {100, 6}, {400, 8}, {195, 6}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.height);
    holder.Resize(300, row.height);
    EXPECT_EQ(holder.GetChart()->height(), row.height);
    for (int role = 0; role < kChartFontRoleCount; ++role) {
      const SChartFont& font = Model().fonts[role];
      EXPECT_EQ(font.family, "Arial");
      EXPECT_EQ(font.points, row.points);
      EXPECT_EQ(font.bold, role == static_cast<int>(EChartFontRole::kHeader) ||
                               role == static_cast<int>(EChartFontRole::kFooter));
    }
  }
  holder.Resize(300, 195);
  const int small = HeaderInkHeight(*holder.GetChart());
  holder.Resize(300, 196);
  const int ordinary = HeaderInkHeight(*holder.GetChart());
  EXPECT_GT(small, 0);
  EXPECT_LT(small, ordinary) << "the 6-point header is lower than the 8-point one";
  holder.Resize(0, 150);
  EXPECT_EQ(holder.GetChart()->height(), 196) << "a size without width is ignored";
}

// Two grey-scale series: the first draws black open circles (shape 10), the
// second black dots (shape 2), on a white plot; nothing is coloured.
TEST_F(OptimizationChart, GreyScaleSeriesDrawBlackCirclesAndDots) {
  CChartDescription description;
  description.grey_scale = true;
  description.series = {Series({{0, 0}, {2, 8}, {10, 10}}), Series({{5, 5}})};
  description.series[0].lines = false;
  description.series[1].lines = false;
  holder.SetChartData(description);
  parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  const QImage image = GrabPicture(*holder.GetChart(), "optimization_chart_grey_markers.png");
  const SChartLayout& layout = holder.GetChart()->Chart().Layout();
  const auto pixel = [&](double x, double y) {
    return image.pixelColor(static_cast<int>(layout.ToPixelX(x)), static_cast<int>(layout.ToPixelY(y)));
  };
  // The circle, 7 across with a one-pixel outline, is black 3 pixels from
  // its centre and white at it; the dot is black at its centre.
  const QPointF circle(layout.ToPixelX(2), layout.ToPixelY(8));
  EXPECT_TRUE(AnyPixelNear(image, circle + QPointF(0, 3), 1, IsDarkPixel));
  EXPECT_TRUE(AnyPixelNear(image, circle + QPointF(-3, 0), 1, IsDarkPixel));
  EXPECT_GT(pixel(2, 8).lightness(), 200) << "open circle";
  EXPECT_LT(pixel(5, 5).lightness(), 60) << "solid dot";
  EXPECT_TRUE(NearColour(pixel(7.5, 2.5), Qt::white)) << "white plot in grey scale";
  EXPECT_EQ(CountPixels(image, [](const QColor& c) { return c.saturation() > 40 && c.value() > 40; }), 0)
      << "nothing coloured in grey scale";
}

// Over a trend scan of the square example the tip of a point names its
// trend with "%g" and the plotted quantity's value there, as the study's
// data format it: 8 trends over 0-360 are 360 k / 7, so the second is
// 51.428571..., "51.4286" with "%g" (one decimal would give "51.4").
TEST(OptimizationChartTips, TrendScanPointsShowTheirValueText) {
  CHeadlessDocumentHost host;
  CTeskraDoc document(host);
  ASSERT_TRUE(document.OnOpenDocument(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx"));
  COptimizationSettings settings;
  settings.SetRangeType(kRangeOfTrend);
  ASSERT_TRUE(settings.SetNumTrendOnly(8));
  document.GetContent().optimization = settings;
  ASSERT_TRUE(document.RunOrientationScan());
  COptimizationData& data = *document.GetOptimizationData();
  constexpr int kWedgeVolume = 8202;
  const COptimizationDataSet* set = data.GetDataSet(data.FindDataSet(kWedgeVolume));
  ASSERT_NE(set, nullptr);

  CChartDescription description;
  description.series.push_back(Series({}));
  for (int i = 0; i < 8; ++i) description.series[0].points.push_back({settings.GetTrendAt(i), set->GetValue(i, 0)});
  description.series[0].own_colour = true;
  description.series[0].colour = 0xFF0000;
  // The tunnel's own axis as the view marks it, in red.
  constexpr int kAxis = COptimizationDataSet::kTunnelAxisCell;
  description.series.push_back(Series({{30, set->GetValue(kAxis, kAxis)}}));
  description.series[1].own_colour = true;
  description.series[1].colour = 0x0000FF;
  description.header = "Optimization for Tunnel Axis Plunge = 0.0°";
  description.x_title = "Possible Tunnel Axis Trend";
  description.y_title = set->GetName(true);
  description.footer = "Current Tunnel Axis Trend = 30.0°";
  QWidget parent;
  parent.resize(500, 350);
  COptimizationChart2D holder;
  ASSERT_TRUE(holder.CreateWindow(&parent));
  holder.Resize(500, 350);
  holder.SetChartData(description);
  const int data_to_plot = kWedgeVolume;
  holder.SetContext(&document, &data_to_plot);
  data.SelectQuantity(8216);
  ASSERT_TRUE(MakeActive(parent));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
  CChart2D& chart = *holder.GetChart();
  const SChartLayout& layout = chart.Chart().Layout();
  const SChartPoint second = chart.Model().series[0].points[1];
  ASSERT_TRUE(IsChartValue(second.y)) << "the square example has a wedge at every trend";
  const QPoint on_point(static_cast<int>(layout.ToPixelX(second.x)), static_cast<int>(layout.ToPixelY(second.y)));

  GrabPicture(chart, "optimization_chart_trend_scan.png");
  QTest::mouseMove(&chart, on_point);
  ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  const std::string expected = "Trend:  51.4286°\n" + set->GetName(true) + ":  " +
                               FormatDouble(set->GetFormat(), second.y) + " " + set->GetUnit();
  EXPECT_EQ(QToolTip::text().toStdString(), expected);
  EXPECT_EQ(data.GetCurrentSet()->GetCode(), kWedgeVolume) << "the tip reads the plotted quantity";
  int series = -1, point = -1;
  ASSERT_TRUE(holder.Pick(on_point.x(), on_point.y(), series, point));
  EXPECT_EQ(series, 0);
  EXPECT_EQ(point, 1);

  // 14 pixels to the right of the point's pixel is more than 13 from the
  // point: the tip goes.
  QTest::mouseMove(&chart, on_point + QPoint(14, 0));
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
  EXPECT_FALSE(holder.Pick(on_point.x() + 14, on_point.y(), series, point)) << "the next trend is 50 pixels on";

  // Tip mode 116 shows no tips.
  holder.SetTipMode(kChartTipModeNone);
  QTest::mouseMove(&chart, on_point);
  QTest::qWait(100);
  EXPECT_FALSE(QToolTip::isVisible());
  QToolTip::hideText();
}

}  // namespace
