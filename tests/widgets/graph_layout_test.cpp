#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "widgets/graph_drag.h"
#include "widgets/graph_layout.h"

// The graph control's layout, ranges, label texts and dragging, without a
// window. The client used throughout is 400 x 300 pixels: with the default
// margins the plot runs from x = 0 + 8 + 52 = 60 to 400 + 8 - 52 = 356 and
// from y = 0 + 39 - 6 = 33 to 300 - 39 - 6 = 255 (W·R = 8, W·L = 52,
// H·B = 39, H·T = 6).

namespace {

constexpr CPixelRect kClient{0, 0, 400, 300};

CGraphPointArray Points(std::initializer_list<std::pair<double, double>> xy) {
  CGraphPointArray points;
  for (const auto& [x, y] : xy) points.push_back({x, y});
  return points;
}

TEST(GraphLayout, PlotAreaKeepsTheMarginsCutToWholePixels) {
  const struct {
    const char* name;
    CPixelRect client;
    SGraphPlotArea expected;
  } rows[] = {
      // 15 % left, 11 % right, 11 % top, 15 % bottom.
      {"400 x 300", kClient, {60, 33, 356, 255}},
      {"moved by (10, 20)", {10, 20, 410, 320}, {70, 53, 366, 275}},
      // 333·0.02 = 6.66 → 6, 333·0.13 = 43.29 → 43; 250·0.13 = 32.5 → 32,
      // 250·0.02 = 5: x 6 + 43 = 49 to 333 + 6 - 43 = 296, y 32 - 5 = 27 to
      // 250 - 32 - 5 = 213.
      {"333 x 250, fractions cut", {0, 0, 333, 250}, {49, 27, 296, 213}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const SGraphPlotArea area = LayoutGraphPlot(row.client, SGraphSettings{});
    EXPECT_EQ(area.x0, row.expected.x0);
    EXPECT_EQ(area.y0, row.expected.y0);
    EXPECT_EQ(area.x1, row.expected.x1);
    EXPECT_EQ(area.y1, row.expected.y1);
  }
}

// A range of zero width would divide the scale by zero: no points, all
// values 0, or all 1 on a log axis span 0 to 1 instead. Linear axes start
// from a maximum of 0; a single value opens down (or up) to 0.
TEST(GraphLayout, DataRangesFollowThePointsAndNeverCollapse) {
  const struct {
    const char* name;
    CGraphPointArray points;
    bool log;
    SGraphRange expected;
  } rows[] = {
      {"no points", {}, false, {0, 1}},
      {"no points, log", {}, true, {0, 1}},
      {"all y = 3", Points({{0, 3}, {1, 3}, {2, 3}}), false, {0, 3}},
      {"2 to 7 stays", Points({{0, 2}, {1, 7}}), false, {2, 7}},
      {"-5 to -1 reaches 0", Points({{0, -5}, {1, -1}}), false, {-5, 0}},
      {"single negative", Points({{0, -2}}), false, {-2, 0}},
      {"all 0", Points({{0, 0}, {1, 0}}), false, {0, 1}},
      {"log 1 to 1000", Points({{0, 1}, {1, 10}, {2, 1000}}), true, {0, 3}},
      {"log all 1", Points({{0, 1}, {1, 1}}), true, {0, 1}},
      {"log skips 0 and -1", Points({{0, 0}, {1, -1}, {2, 10}, {3, 100}}), true, {1, 2}},
      {"log nothing positive", Points({{0, 0}, {1, -4}}), true, {0, 1}},
      {"log single 100", Points({{0, 100}}), true, {0, 2}},
      {"log single 0.1", Points({{0, 0.1}}), true, {-1, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const SGraphRange range = GraphDataRange(row.points, false, row.log);
    EXPECT_DOUBLE_EQ(range.minimum, row.expected.minimum);
    EXPECT_DOUBLE_EQ(range.maximum, row.expected.maximum);
  }
}

// x 0..2 over 296 pixels: 148 per unit; y 0..1 over 222 pixels.
TEST(GraphLayout, ValuesMapToTruncatedPixels) {
  const CGraphMapping mapping = MapGraph(kClient, SGraphSettings{}, Points({{0, 0}, {1, 1}, {2, 0}}));
  EXPECT_DOUBLE_EQ(mapping.ScaleX(), 148.0);
  EXPECT_DOUBLE_EQ(mapping.ScaleY(), 222.0);
  EXPECT_EQ(mapping.AxisToPixelX(1.0), 208);
  EXPECT_EQ(mapping.AxisToPixelX(0.3), 104);  // 60 + 44.4
  EXPECT_EQ(mapping.AxisToPixelY(0.5), 144);  // 255 - 111
  EXPECT_EQ(mapping.AxisToPixelY(1.0), 33);

  SGraphSettings fixed;
  fixed.fixed_x_range = true;
  fixed.x_range = {0, 10};
  EXPECT_DOUBLE_EQ(MapGraph(kClient, fixed, Points({{0, 0}, {1, 1}})).ScaleX(), 29.6);
}

TEST(GraphLayout, ExponentTextsAreShortened) {
  const struct {
    const char* printed;
    const char* shown;
  } rows[] = {
      {"1.50e+03", "1.5e3"}, {"1.00e+03", "1e3"},   {"1.00e-02", "1e-2"},   {"3.16e+00", "3.16"},
      {"1.00e+00", "1"},     {"2.50e-10", "2.5e-10"}, {"1.00e+100", "1e100"}, {"6.31e+01", "6.31e1"},
  };
  for (const auto& row : rows) EXPECT_EQ(ShortenExponentText(row.printed), row.shown) << row.printed;
}

std::vector<std::string> Texts(const std::vector<SGraphAxisLabel>& labels) {
  std::vector<std::string> texts;
  for (const SGraphAxisLabel& label : labels) texts.push_back(label.text);
  return texts;
}

// Log axis 0..3 with four interior lines: the labels stand at 10^(0.6 k):
// 10^0 = 1, 10^0.6 = 3.981, 10^1.2 = 15.85, 10^1.8 = 63.10,
// 10^2.4 = 251.2, 10^3 = 1000.
TEST(GraphLayout, AxisLabelsFromTheBottomUp) {
  EXPECT_EQ(Texts(GraphAxisLabels({0, 3}, 4, true)),
            (std::vector<std::string>{"1", "3.98", "1.58e1", "6.31e1", "2.51e2", "1e3"}));
  EXPECT_EQ(Texts(GraphAxisLabels({-2, 0}, 1, true)), (std::vector<std::string>{"1e-2", "1e-1", "1"}));
  EXPECT_EQ(Texts(GraphAxisLabels({0, 3}, 3, false)),
            (std::vector<std::string>{"0.00", "0.75", "1.50", "2.25", "3.00"}));
}

// -- Picking and dragging. The points (0,0), (1,1), (2,0) lie at pixels
// (60, 255), (208, 33) and (356, 255).

struct DragFixture : testing::Test {
  CGraphPointArray points = Points({{0, 0}, {1, 1}, {2, 0}});
  SGraphSettings settings;
  CGraphMapping Mapping() const { return MapGraph(kClient, settings, points); }
};

// A marker square of half side 3 around (208, 33) holds x 205..210 and
// y 30..35: its right and bottom edges are outside.
TEST_F(DragFixture, PickingTakesTheFirstMarkerUnderTheMouseAndNeverALockedOne) {
  const struct {
    const char* name;
    int x, y;
    int expected;
  } rows[] = {
      {"centre", 208, 33, 1}, {"top left corner", 205, 30, 1}, {"bottom right inside", 210, 35, 1},
      {"right edge", 211, 33, -1}, {"bottom edge", 208, 36, -1}, {"first point", 61, 254, 0},
      {"between points", 130, 150, -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PickGraphPoint(points, Mapping(), settings.marker_size, row.x, row.y), row.expected);
  }
  points[1].x_locked = points[1].y_locked = 1;
  EXPECT_EQ(PickGraphPoint(points, Mapping(), settings.marker_size, 208, 33), -1);
  points[1].y_locked = 0;
  EXPECT_EQ(PickGraphPoint(points, Mapping(), settings.marker_size, 208, 33), 1) << "one lock still moves";
}

// With the x order kept, a move to or past a neighbour's x is undone as a
// whole (y too); x = 1 + (mouse x - 208) / 148, y = 1 + (33 - mouse y) / 222.
TEST_F(DragFixture, KeepingTheXOrderUndoesAMoveOntoOrPastANeighbour) {
  settings.keep_x_order = true;
  const struct {
    const char* name;
    int index;
    int mouse_x, mouse_y;
    double x, y;
  } rows[] = {
      {"middle to x = 1.5, y = 0.5", 1, 282, 144, 1.5, 0.5},
      {"middle to x = 2.5 stays", 1, 430, 144, 1.0, 1.0},
      {"middle onto x = 2 stays", 1, 356, 144, 1.0, 1.0},
      {"middle onto x = 0 stays", 1, 60, 144, 1.0, 1.0},
      {"first to x = -0.5 has no lower bound", 0, -14, 255, -0.5, 0.0},
      {"last to x = 3 has no upper bound", 2, 504, 255, 3.0, 0.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CGraphPointArray moved = points;
    DragGraphPoint(moved, row.index, Mapping(), settings, row.mouse_x, row.mouse_y);
    EXPECT_DOUBLE_EQ(moved[row.index].x, row.x);
    EXPECT_DOUBLE_EQ(moved[row.index].y, row.y);
  }
}

// Fixed x range 0..10: 29.6 pixels a unit; the point at x = 5 (pixel 208)
// dragged to pixel 400 would reach 5 + 192 / 29.6 = 11.49, kept at 10.
// A locked coordinate does not follow the mouse.
TEST_F(DragFixture, FixedRangesClampAndLocksHold) {
  settings.fixed_x_range = true;
  settings.x_range = {0, 10};
  points = Points({{5, 0}, {6, 1}});
  DragGraphPoint(points, 0, Mapping(), settings, 400, 255);
  EXPECT_DOUBLE_EQ(points[0].x, 10.0);

  points = Points({{5, 0}, {6, 1}});
  points[0].x_locked = 1;
  DragGraphPoint(points, 0, Mapping(), settings, 400, 144);  // y: 0 + 111 / 222
  EXPECT_DOUBLE_EQ(points[0].x, 5.0);
  EXPECT_DOUBLE_EQ(points[0].y, 0.5);
}

// Log y 0..3 over 222 pixels: 74 a decade. The point at 1000 (pixel 33)
// moved 74 pixels down is at 10^2.
TEST_F(DragFixture, LogAxesDragInDecades) {
  settings.log_y = true;
  points = Points({{0, 1}, {1, 1000}});
  const CGraphMapping mapping = Mapping();
  ASSERT_EQ(mapping.PixelY(points[1]), 33);
  DragGraphPoint(points, 1, mapping, settings, mapping.PixelX(points[1]), 107);
  EXPECT_NEAR(points[1].y, 100.0, 1e-9);
}

// -- Values near the largest double. The force diagram's table takes any
// number a double holds: rows (0, 1.7e308) and (1, -1.7e308) give a y range
// of 3.4e308, more than the largest double, which the plain scale
// (222 / span) makes 0 and the pixel cast of an infinite product undefined.

// The range keeps both ends; each value maps by its share of the range:
// 1.7e308 to the top (33), -1.7e308 to the bottom (255), 0 halfway
// (255 - 111 = 144). x 0..1 over 296 pixels: x = 1 at 356.
TEST(GraphLayout, RangesWiderThanTheLargestDoubleMapByShares) {
  const CGraphPointArray points = Points({{0, 1.7e308}, {1, -1.7e308}});
  const SGraphRange y = GraphDataRange(points, false, false);
  EXPECT_EQ(y.minimum, -1.7e308);
  EXPECT_EQ(y.maximum, 1.7e308);
  const CGraphMapping mapping = MapGraph(kClient, SGraphSettings{}, points);
  EXPECT_EQ(mapping.PixelY(points[0]), 33);
  EXPECT_EQ(mapping.PixelY(points[1]), 255);
  EXPECT_EQ(mapping.AxisToPixelY(0.0), 144);
  EXPECT_EQ(mapping.PixelX(points[1]), 356);
  EXPECT_TRUE(mapping.CanShow(points[0]));
  EXPECT_TRUE(mapping.CanShow(points[1]));
}

// A whole pixel is cut towards zero and kept within kGraphPixelLimit before
// the cast; a NaN lies off every chart. A point of a fixed range 0..1 at
// 1.7e308 has an infinite place: it has no place on the chart.
TEST(GraphLayout, PixelsStayWithinTheLimitAndNotANumberIsNotShown) {
  const double inf = HUGE_VAL;
  const struct {
    double place;
    int pixel;
  } rows[] = {{12.9, 12},         {-12.9, -12},         {1e300, kGraphPixelLimit}, {-inf, -kGraphPixelLimit},
              {inf, kGraphPixelLimit}, {std::nan(""), -kGraphPixelLimit}, {2147483648.0, kGraphPixelLimit}};
  for (const auto& row : rows) EXPECT_EQ(CGraphMapping::WholeGraphPixel(row.place), row.pixel) << row.place;

  SGraphSettings fixed;
  fixed.fixed_y_range = true;
  fixed.y_range = {0, 1};
  const CGraphPointArray points = Points({{0, 1.7e308}, {1, 0.5}});
  const CGraphMapping mapping = MapGraph(kClient, fixed, points);
  EXPECT_FALSE(mapping.CanShow(points[0]));
  EXPECT_EQ(mapping.PixelY(points[0]), -kGraphPixelLimit);
  EXPECT_TRUE(mapping.CanShow(points[1]));
}

bool AnyReads(const std::vector<SGraphAxisLabel>& labels, const std::string& word) {
  for (const SGraphAxisLabel& label : labels)
    if (label.text.find(word) != std::string::npos || !std::isfinite(label.axis_value)) return true;
  return false;
}

// k times a span near the largest double passes it: the labels of 0 to
// 1.7e308 and of -1.7e308 to 1.7e308 stand at the ends' shares instead and
// never read "inf"; the last is the maximum, printed as "%.2f" prints it.
// On a log axis up to the largest double's log10, 10 raised to it is kept
// within the largest double.
TEST(GraphLayout, LabelsOfRangesNearTheLargestDoubleAreNumbers) {
  const std::vector<SGraphAxisLabel> up = GraphAxisLabels({0, 1.7e308}, 4, false);
  ASSERT_EQ(up.size(), 6u);
  EXPECT_FALSE(AnyReads(up, "inf"));
  EXPECT_EQ(up.back().axis_value, 1.7e308);
  char printed[400];
  std::snprintf(printed, sizeof printed, "%.2f", 1.7e308);
  EXPECT_EQ(up.back().text, printed);
  EXPECT_DOUBLE_EQ(up[2].axis_value, 0.68e308);

  const std::vector<SGraphAxisLabel> across = GraphAxisLabels({-1.7e308, 1.7e308}, 4, false);
  EXPECT_FALSE(AnyReads(across, "inf"));
  EXPECT_DOUBLE_EQ(across[0].axis_value, -1.7e308);
  EXPECT_DOUBLE_EQ(across[5].axis_value, 1.7e308);

  const std::vector<SGraphAxisLabel> log = GraphAxisLabels({0, std::log10(DBL_MAX)}, 4, true);
  EXPECT_FALSE(AnyReads(log, "inf"));
  EXPECT_EQ(log.back().text, "1.8e308");
}

// Over the range -1.7e308 to 1.7e308 a pixel is 3.4e308 / 222 of y: the top
// point dragged 111 pixels down comes to about 0; dragged up past the
// largest double it keeps its value.
TEST_F(DragFixture, WideRangesDragByShares) {
  points = Points({{0, 1.7e308}, {1, -1.7e308}});
  const CGraphMapping mapping = Mapping();
  EXPECT_TRUE(DragGraphPoint(points, 0, mapping, settings, mapping.PixelX(points[0]), 33 + 111));
  EXPECT_NEAR(points[0].y, 0.0, 1e306);
  EXPECT_EQ(points[0].x, 0.0);

  points = Points({{0, 1.7e308}, {1, -1.7e308}});
  EXPECT_FALSE(DragGraphPoint(points, 0, mapping, settings, mapping.PixelX(points[0]), 33 - 20));
  EXPECT_EQ(points[0].y, 1.7e308);
}

}  // namespace
