#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "widgets/chart_layout.h"

namespace {

// Text as wide as its characters times the points, twice the points high:
// sizes that are easy to follow by hand and need no toolkit.
class CFixedTextMeasure : public IChartTextMeasure {
 public:
  SChartTextSize Measure(const std::string& text, const SChartFont& font) const override {
    return {static_cast<double>(text.size()) * font.points, 2 * font.points};
  }
};

std::vector<std::string> Labels(const SChartAxisLayout& axis) {
  std::vector<std::string> labels;
  for (const SChartTick& tick : axis.ticks) labels.push_back(tick.label);
  return labels;
}

// Axes round the data out to whole nice steps. The step is ChooseAxisStep's
// (1, 2, 2.5 or 5 times a power of ten, the smallest whose n steps from a
// multiple of it reach past the maximum); the range then goes out only to the
// next whole steps around the data. A fault here shows as axes that cut data
// off, end far beyond it, or label ticks with ragged decimals.
TEST(ChartAxis, DataRangesRoundOutToNiceSteps) {
  struct Row {
    const char* name;
    double minimum, maximum;
    int n;
    double axis_minimum, axis_maximum, step;
    std::vector<std::string> labels;
  };
  const std::vector<Row> rows = {
      // raw 2: step 2 from 0 ends at 10, not past 10, so 2.5 (0 to 12.5) is
      // the step; the data end at 10 = 4 x 2.5.
      {"ends on a step", 0, 10, 5, 0, 10, 2.5, {"0.0", "2.5", "5.0", "7.5", "10.0"}},
      // raw 0.5: 0.5 from 1.0 ends at 3.5 <= 3.7, so step 1; floor(1.2) = 1, ceil(3.7) = 4.
      {"factors of safety", 1.2, 3.7, 5, 1, 4, 1, {"1", "2", "3", "4"}},
      // raw 72: the first candidate 100 from 0 ends at 500 > 360; ceil(3.6) = 4.
      {"a turn of trend", 0, 360, 5, 0, 400, 100, {"0", "100", "200", "300", "400"}},
      // raw 5: 5 from -5 ends at 15 <= 17, 10 from -10 ends at 30; floor(-0.3) = -1, ceil(1.7) = 2.
      {"negative minimum", -3, 17, 4, -10, 20, 10, {"-10", "0", "10", "20"}},
      // raw 0.225: power trunc(log10 0.225 - 0.99999) = -1, first candidate
      // 0.25 from 0 ends at 1 > 0.9.
      {"quarter steps", 0, 0.9, 4, 0, 1, 0.25, {"0.00", "0.25", "0.50", "0.75", "1.00"}},
      // A constant 5 is widened to 4.5-5.5: raw 0.5, 0.5 from 4.5 ends at
      // 5.5 (not past), 1 from 4 ends at 6; floor(4.5) = 4, ceil(5.5) = 6.
      {"constant value", 5, 5, 2, 4, 6, 1, {"4", "5", "6"}},
      // A constant 0 is widened to -1..1: raw 1, 1 from -1 ends at 1 (not
      // past), 2 from -2 ends at 2; floor(-0.5) = -1, ceil(0.5) = 1.
      {"constant zero", 0, 0, 2, -2, 2, 2, {"-2", "0", "2"}},
      {"reversed ends", 3.7, 1.2, 5, 1, 4, 1, {"1", "2", "3", "4"}},
      // raw 1e8: 1e8 from 0 ends at 3e8 (not past), 2e8 ends at 6e8;
      // ceil(1.5) = 2. "%g" writes these with an exponent, so all ticks do.
      {"large values", 0, 3e8, 3, 0, 4e8, 2e8, {"0", "2e+08", "4e+08"}},
      // raw 8.67e-6: power trunc(-5.06 - 0.99999) = -6, first candidate 1e-5
      // from 0 ends at 3e-5 > 2.6e-5; ceil(2.6) = 3.
      {"small values", 0, 2.6e-5, 3, 0, 3e-5, 1e-5, {"0", "1e-05", "2e-05", "3e-05"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const SChartAxisLayout axis = ChooseChartAxis(row.minimum, row.maximum, row.n);
    EXPECT_NEAR(axis.minimum, row.axis_minimum, 1e-12);
    EXPECT_NEAR(axis.maximum, row.axis_maximum, 1e-12);
    EXPECT_NEAR(axis.step, row.step, 1e-12);
    EXPECT_EQ(Labels(axis), row.labels);
  }
}

SChartModel LineModel() {
  SChartModel model;
  SChartSeries series;
  series.points = {{0, 0}, {10, 5}, {20, DBL_MAX}, {30, 15}};
  model.series.push_back(series);
  return model;
}

// The plot's edges are the axis ends, so a point's place can be worked out
// from the layout's rectangle alone; fixed axes keep their range even where
// it cuts data off.
TEST(ChartLayout, AxisEndsMapToThePlotEdges) {
  const CFixedTextMeasure measure;
  SChartModel model = LineModel();
  model.header = "Two\nlines";
  model.x_axis.title = "x";
  model.y_axis.title = "y";
  const SChartLayout layout = LayOutChart(model, 400, 300, measure);
  ASSERT_FALSE(layout.plot.IsEmpty());
  EXPECT_DOUBLE_EQ(layout.ToPixelX(layout.x_axis.minimum), layout.plot.left);
  EXPECT_DOUBLE_EQ(layout.ToPixelX(layout.x_axis.maximum), layout.plot.right);
  EXPECT_DOUBLE_EQ(layout.ToPixelY(layout.y_axis.minimum), layout.plot.bottom);
  EXPECT_DOUBLE_EQ(layout.ToPixelY(layout.y_axis.maximum), layout.plot.top);
  // Two header lines of 8-point text (16 units each) below the 6-unit margin.
  EXPECT_DOUBLE_EQ(layout.header.top, 6);
  EXPECT_DOUBLE_EQ(layout.header.bottom, 38);
  EXPECT_GT(layout.plot.top, layout.header.bottom);
  EXPECT_LT(layout.plot.left, layout.plot.right);
  EXPECT_LE(layout.plot.right, 400);
  EXPECT_LE(layout.plot.bottom, 300);
  EXPECT_LE(layout.x_axis.minimum, 0);
  EXPECT_GE(layout.x_axis.maximum, 30);
  EXPECT_LE(layout.y_axis.minimum, 0);
  EXPECT_GE(layout.y_axis.maximum, 15) << "the undefined point does not widen the axis";

  model.x_axis = {"x", true, 5, 25};
  const SChartLayout fixed = LayOutChart(model, 400, 300, measure);
  EXPECT_EQ(fixed.x_axis.minimum, 5);
  EXPECT_EQ(fixed.x_axis.maximum, 25);
  EXPECT_FALSE(PickChartPoint(model, fixed, fixed.ToPixelX(0), fixed.ToPixelY(0)))
      << "a point beyond a fixed axis is not drawn and cannot be picked";
  model.x_axis = {"x", true, std::nan(""), 25};
  const SChartLayout unusable = LayOutChart(model, 400, 300, measure);
  EXPECT_LE(unusable.x_axis.minimum, 0) << "a fixed range without finite ends gives way to the data's";
  EXPECT_GE(unusable.x_axis.maximum, 30);
}

// However low the chart, an axis across zero keeps a nice step: one step
// alone finds none there (it would start at -step and end at 0).
TEST(ChartLayout, LowChartsKeepNiceSteps) {
  SChartModel model;
  model.series.push_back({"", {{0, -0.001}, {1, 7}}, {}});
  for (int height = 60; height <= 300; height += 10) {
    SCOPED_TRACE(height);
    const SChartLayout layout = LayOutChart(model, 300, height, CFixedTextMeasure());
    const double step = layout.y_axis.step;
    const double mantissa = step / std::pow(10.0, std::floor(std::log10(step)));
    EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                std::fabs(mantissa - 2.5) < 1e-9 || std::fabs(mantissa - 5) < 1e-9)
        << step;
    EXPECT_LE(layout.y_axis.minimum, -0.001);
    EXPECT_GE(layout.y_axis.maximum, 7);
  }
}

// A chart whose series hold no value (a scan with no wedge anywhere) still
// has finite axes and a plot, and nothing to pick.
TEST(ChartLayout, SeriesWithoutValuesGiveAnEmptyPlot) {
  SChartModel model;
  model.series.push_back({"", {{DBL_MAX, 1}, {2, DBL_MAX}, {1e308, -1e308}, {std::nan(""), 0}}, {}});
  model.series.push_back({});
  model.bubbles.shown = true;
  const SChartLayout layout = LayOutChart(model, 400, 300, CFixedTextMeasure());
  ASSERT_FALSE(layout.plot.IsEmpty());
  EXPECT_EQ(layout.x_axis.minimum, 0);
  EXPECT_EQ(layout.x_axis.maximum, 1);
  EXPECT_EQ(layout.y_axis.minimum, 0);
  EXPECT_EQ(layout.y_axis.maximum, 1);
  EXPECT_FALSE(IsChartValue(layout.z_minimum));
  EXPECT_FALSE(PickChartPoint(model, layout, layout.ToPixelX(2), layout.ToPixelY(1)));
}

TEST(ChartLayout, TooSmallAChartHasNoPlot) {
  const SChartLayout layout = LayOutChart(LineModel(), 20, 15, CFixedTextMeasure());
  EXPECT_TRUE(layout.plot.IsEmpty());
  EXPECT_FALSE(PickChartPoint(LineModel(), layout, 5, 5));
}

// A legend row for each labelled series, in series order, and only when
// the chart shows a legend; it takes room from the plot's right.
TEST(ChartLayout, LegendListsTheLabelledSeries) {
  const CFixedTextMeasure measure;
  SChartModel model = LineModel();
  model.series.push_back(model.series.front());
  model.series.push_back(model.series.front());
  model.series[0].label = "Values";
  model.series[2].label = "Tunnel";
  const SChartLayout without = LayOutChart(model, 400, 300, measure);
  EXPECT_TRUE(without.legend.empty());
  model.legend_shown = true;
  const SChartLayout with = LayOutChart(model, 400, 300, measure);
  ASSERT_EQ(with.legend.size(), 2u);
  EXPECT_EQ(with.legend[0].series, 0);
  EXPECT_EQ(with.legend[1].series, 2);
  EXPECT_LT(with.plot.right, with.legend[0].sample.left);
  EXPECT_LT(with.plot.right, without.plot.right);
  // "Values" and "Tunnel" are 6 x 8 = 48 units wide, the widest label.
  EXPECT_DOUBLE_EQ(with.legend[0].label.right - with.legend[0].label.left, 48);
}

// The pick names the nearest drawn point no farther than 12 units: 12 hits,
// 13 misses, in any direction; an undefined point is never picked.
TEST(ChartLayout, PickReachesTwelveUnits) {
  const SChartModel model = LineModel();
  const SChartLayout layout = LayOutChart(model, 400, 300, CFixedTextMeasure());
  const double x = layout.ToPixelX(10), y = layout.ToPixelY(5);
  struct Row {
    const char* name;
    double dx, dy;
    bool hit;
  };
  const Row rows[] = {
      {"on the point", 0, 0, true},
      {"12 to the right", 12, 0, true},
      {"12 up", 0, -12, true},
      // 3-4-5 triangles: (7.2, 9.6) is 12 away, (7.8, 10.4) is 13.
      {"12 on a slant", 7.2, 9.6, true},
      {"13 on a slant", -7.8, 10.4, false},
      {"13 to the left", -13, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<SChartPick> pick = PickChartPoint(model, layout, x + row.dx, y + row.dy);
    ASSERT_EQ(pick.has_value(), row.hit);
    if (!pick) continue;
    EXPECT_EQ(pick->series, 0);
    EXPECT_EQ(pick->index, 1);
    EXPECT_NEAR(pick->distance, std::hypot(row.dx, row.dy), 1e-9);
  }
}

// Bubbles grow linearly with z from the minimum size at the smallest z to
// the maximum at the largest: sizes 2 to 8 over z 10 to 40 give size
// 2 + 6 (z - 10) / 30 times kChartBubbleUnit across.
TEST(ChartLayout, BubblesSizeLinearlyWithZ) {
  SChartModel model;
  SChartSeries series;
  series.points = {{0, 0, 10}, {1, 1, 40}, {2, 2, 20}, {3, 3, DBL_MAX}};
  model.series.push_back(series);
  model.bubbles = {true, 2, 8};
  const SChartLayout layout = LayOutChart(model, 400, 300, CFixedTextMeasure());
  EXPECT_DOUBLE_EQ(layout.z_minimum, 10);
  EXPECT_DOUBLE_EQ(layout.z_maximum, 40);
  EXPECT_DOUBLE_EQ(MarkerDiameter(model, layout, series.points[0]), 2 * kChartBubbleUnit);
  EXPECT_DOUBLE_EQ(MarkerDiameter(model, layout, series.points[1]), 8 * kChartBubbleUnit);
  EXPECT_DOUBLE_EQ(MarkerDiameter(model, layout, series.points[2]), 4 * kChartBubbleUnit);
  EXPECT_DOUBLE_EQ(MarkerDiameter(model, layout, series.points[3]), kChartMarkerSize) << "no z, plain marker";
  model.bubbles.shown = false;
  EXPECT_DOUBLE_EQ(MarkerDiameter(model, layout, series.points[1]), kChartMarkerSize);
}

// Automatic axes leave room for the largest bubble: every bubble lies
// wholly inside the plot, at the data's ends too, for charts of any size.
TEST(ChartLayout, BubblesStayInsideThePlot) {
  SChartModel model;
  SChartSeries series;
  series.points = {{0, 0, 5}, {1, 3, 1}, {2, 1, 9}, {3, 2, 9}};
  model.series.push_back(series);
  model.bubbles = {true, 2, 12};
  for (const double width : {200.0, 400.0, 800.0}) {
    SCOPED_TRACE(width);
    const SChartLayout layout = LayOutChart(model, width, width * 0.75, CFixedTextMeasure());
    for (const SChartPoint& point : series.points) {
      const double radius = MarkerDiameter(model, layout, point) / 2;
      EXPECT_GE(layout.ToPixelX(point.x) - radius, layout.plot.left - 1e-9);
      EXPECT_LE(layout.ToPixelX(point.x) + radius, layout.plot.right + 1e-9);
      EXPECT_LE(layout.ToPixelY(point.y) + radius, layout.plot.bottom + 1e-9);
      EXPECT_GE(layout.ToPixelY(point.y) - radius, layout.plot.top - 1e-9);
    }
  }
}

}  // namespace
