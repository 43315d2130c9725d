#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "drawing/annotation/axis_step.h"
#include "drawing/contour/contour_interval.h"
#include "drawing/contour/contour_legend_data.h"
#include "drawing/contour/contour_plotter.h"
#include "drawing/view_transform.h"
#include "platform/recording_surface.h"
#include "tests/drawing/square_viewport.h"

namespace {

// A field given on grid points (i, j) at x = i * dx, y = j * dy, cut into
// 4-corner cells as the orientation results do.
class GridPlotter : public CContourPlotter {
 public:
  GridPlotter(int nx, int ny, double dx, double dy, double (*field)(double, double))
      : m_nx(nx), m_ny(ny), m_dx(dx), m_dy(dy), m_field(field) {
    SetBandStore(&m_store);
  }
  int CellsX() const { return m_nx - 1; }
  int CellsY() const { return m_ny - 1; }
  const CContourBandStore& Store() const { return m_store; }
  void SetMissing(int i, int j) { m_missing_i = i, m_missing_j = j; }
  void SetVertexCount(int count) { m_vertex_count = count; }

 protected:
  void LoadCell(int i, int j) const override {
    const int corners[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
    for (int k = 0; k < 4; ++k) {
      const double x = corners[k][0] * m_dx;
      const double y = corners[k][1] * m_dy;
      m_cell.points[k] = {x, y};
      const bool missing = corners[k][0] == m_missing_i && corners[k][1] == m_missing_j;
      m_cell.values[k] = missing ? DBL_MAX : m_field(x, y);
    }
  }
  int GetCellVertexCount(int, int) const override { return m_vertex_count; }

 private:
  int m_nx, m_ny;
  double m_dx, m_dy;
  double (*m_field)(double, double);
  int m_missing_i = -1, m_missing_j = -1;
  int m_vertex_count = 4;
  CContourBandStore m_store;
};

double Linear(double x, double y) { return 2.0 * x + 3.0 * y + 1.0; }

double Area(const CContourBandPolygon& polygon) {
  double twice = 0.0;
  for (int k = 0; k + 1 < polygon.count; ++k) {
    twice += polygon.points[k].x * polygon.points[k + 1].y - polygon.points[k + 1].x * polygon.points[k].y;
  }
  return std::fabs(twice) / 2.0;
}

TEST(ContourPlotterTest, LinearFieldBandsTileEachCellExactly) {
  // z = 2x + 3y + 1 over a 5 x 4 grid of 1.5 x 1 cells: z runs 1 to 22.
  // Bands of width 23 / 7 cut every cell; the pieces of one cell, over all
  // bands, must cover it exactly once, so their areas add up to 1.5.
  GridPlotter plotter(5, 4, 1.5, 1.0, Linear);
  CColourScale scale;
  scale.SetSteps(7);
  ASSERT_TRUE(scale.SetValueRange(0, 23));
  plotter.SetColourScale(&scale, false);
  for (int i = 0; i < plotter.CellsX(); ++i) {
    for (int j = 0; j < plotter.CellsY(); ++j) {
      SCOPED_TRACE("cell " + std::to_string(i) + "," + std::to_string(j));
      EXPECT_EQ(plotter.BuildBands(i, i, j, j), i);
      double area = 0.0;
      for (int band = 0; band < 7; ++band) {
        const double lo = band * 23.0 / 7.0;
        const double hi = (band + 1) * 23.0 / 7.0;
        for (const CContourBandPolygon& polygon : plotter.Store()[band]) {
          area += Area(polygon);
          for (int k = 0; k < polygon.count; ++k) {
            // Every point carries the field's own value and lies in its band.
            const CPoint2D& p = polygon.points[k];
            EXPECT_NEAR(polygon.values[k], Linear(p.x, p.y), 1e-12);
            EXPECT_GE(polygon.values[k], lo - 1e-12);
            EXPECT_LE(polygon.values[k], hi + 1e-12);
          }
          for (int k = 0; k + 1 < polygon.count; ++k) {
            // A flagged edge is a piece of the contour line z = hi.
            if (!polygon.edge_on_upper[k]) continue;
            EXPECT_NEAR(Linear(polygon.points[k].x, polygon.points[k].y), hi, 1e-12);
            EXPECT_NEAR(Linear(polygon.points[k + 1].x, polygon.points[k + 1].y), hi, 1e-12);
          }
        }
      }
      EXPECT_NEAR(area, 1.5, 1e-12);
      EXPECT_TRUE(plotter.Store()[7].empty());
    }
  }
}

TEST(ContourPlotterTest, TriangleAgainstItsUpperBandLevel) {
  // Values 0, 10, 10 against [5, 10]: the crossing of 5 on P0-P1, P1, P2,
  // the crossing of 5 on P2-P0, closed; only P1-P2 lies on the upper level.
  const CPoint2D p[3] = {{0, 0}, {4, 0}, {0, 4}};
  const double z[3] = {0, 10, 10};
  CContourBandPolygon polygon;
  ASSERT_TRUE(ClipTriangleToBand(p, z, 5, 10, polygon));
  ASSERT_EQ(polygon.count, 5);
  EXPECT_EQ(polygon.points[0], CPoint2D(2, 0));
  EXPECT_EQ(polygon.points[1], CPoint2D(4, 0));
  EXPECT_EQ(polygon.points[2], CPoint2D(0, 4));
  EXPECT_EQ(polygon.points[3], CPoint2D(0, 2));
  EXPECT_EQ(polygon.points[4], polygon.points[0]);
  EXPECT_EQ(std::vector<bool>(polygon.edge_on_upper.begin(), polygon.edge_on_upper.begin() + 4),
            (std::vector<bool>{false, true, false, false}));

  // Entirely inside a band: the triangle itself, no flagged edge.
  const double inside[3] = {6, 7, 8};
  ASSERT_TRUE(ClipTriangleToBand(p, inside, 5, 10, polygon));
  EXPECT_EQ(polygon.count, 4);
  EXPECT_FALSE(polygon.edge_on_upper[0] || polygon.edge_on_upper[1] || polygon.edge_on_upper[2]);
  // Entirely outside: nothing.
  const double above[3] = {11, 12, 13};
  EXPECT_FALSE(ClipTriangleToBand(p, above, 5, 10, polygon));
  // Flat on the upper level (a field constant at its maximum): the whole
  // triangle fills the band, and no edge of it is a contour line.
  const double flat[3] = {10, 10, 10};
  ASSERT_TRUE(ClipTriangleToBand(p, flat, 5, 10, polygon));
  EXPECT_EQ(polygon.count, 4);
  EXPECT_FALSE(polygon.edge_on_upper[0] || polygon.edge_on_upper[1] || polygon.edge_on_upper[2]);
}

TEST(ContourPlotterTest, NothingIsBuiltWithoutAUsableRange) {
  GridPlotter plotter(3, 3, 1, 1, Linear);
  CColourScale scale;  // range unset (DBL_MAX)
  plotter.SetColourScale(&scale, false);
  EXPECT_EQ(plotter.BuildBands(0, 1, 0, 1), 0);
  for (const auto& list : plotter.Store()) EXPECT_TRUE(list.empty());
  GridPlotter no_scale(3, 3, 1, 1, Linear);
  EXPECT_EQ(no_scale.BuildBands(0, 1, 0, 1), 0);
}

TEST(ContourPlotterTest, UnsupportedCellShapesAreSkipped) {
  GridPlotter plotter(3, 3, 1, 1, Linear);
  CColourScale scale;
  ASSERT_TRUE(scale.SetValueRange(0, 10));
  plotter.SetColourScale(&scale, false);
  plotter.SetVertexCount(5);
  EXPECT_EQ(plotter.BuildBands(0, 1, 0, 1), 1);
  for (const auto& list : plotter.Store()) EXPECT_TRUE(list.empty());
  EXPECT_EQ(plotter.InterpolateAt(0.5, 0.5, 0, 1, 0, 1, 1), DBL_MAX);
}

TEST(ContourPlotterTest, InterpolationFollowsTheFieldAndSkipsMissingValues) {
  GridPlotter plotter(4, 4, 1, 1, Linear);
  EXPECT_NEAR(plotter.InterpolateAt(1.25, 2.5, 0, 2, 0, 2, 1), Linear(1.25, 2.5), 1e-12);
  EXPECT_NEAR(plotter.InterpolateAt(3, 3, 0, 2, 0, 2, 1), Linear(3, 3), 1e-12);  // the far corner
  EXPECT_EQ(plotter.InterpolateAt(3.5, 1, 0, 2, 0, 2, 1), DBL_MAX);              // outside
  EXPECT_EQ(plotter.InterpolateAt(1, 1, 2, 1, 0, 2, 1), DBL_MAX);                // no cells
  plotter.SetMissing(1, 1);
  // Cell (0, 0)'s corner (1, 1) is missing: its lower triangle (0,1,3) does
  // not use it, the upper one does.
  EXPECT_NEAR(plotter.InterpolateAt(0.6, 0.2, 0, 0, 0, 0, 1), Linear(0.6, 0.2), 1e-12);
  EXPECT_EQ(plotter.InterpolateAt(0.9, 0.8, 0, 0, 0, 0, 1), DBL_MAX);
}

TEST(ContourPlotterTest, ClockwiseCellsInterpolateToo) {
  // x runs leftwards: every cell's corners turn clockwise.
  GridPlotter plotter(3, 3, -1, 1, Linear);
  EXPECT_NEAR(plotter.InterpolateAt(-0.5, 0.25, 0, 1, 0, 1, 1), Linear(-0.5, 0.25), 1e-12);
}

TEST(ContourPlotterTest, DrawsFilledBandsThenLinesByDisplayMode) {
  GridPlotter plotter(2, 2, 10, 10, [](double x, double) { return x; });
  CColourScale scale;
  scale.SetSteps(2);
  scale.BuildColourTable();
  ASSERT_TRUE(scale.SetValueRange(0, 10));
  plotter.SetColourScale(&scale, false);
  plotter.BuildBands(0, 0, 0, 0);
  CViewTransform viewport;
  MapWorldSquare(viewport, 100, 10);
  {
    CRecordingSurface surface;
    plotter.Draw(surface, viewport);
    const auto polygons = surface.CallsOf(SurfaceCallKind::Polygon);
    ASSERT_EQ(polygons.size(), 4u);  // two bands x two triangles
    EXPECT_EQ(polygons[0].state.brush.colour, scale.GetEntry(0).colour);
    EXPECT_EQ(polygons[3].state.brush.colour, scale.GetEntry(1).colour);
    EXPECT_TRUE(surface.CallsOf(SurfaceCallKind::Line).empty());
  }
  {
    scale.SetDisplayMode(kContourDisplayFilledLines);
    CRecordingSurface surface;
    plotter.Draw(surface, viewport);
    // The line x = 5 is the top of band 0 in both triangles; x = 10 the top
    // of band 1 along the cell's right side.
    const auto lines = surface.CallsOf(SurfaceCallKind::Line);
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
      EXPECT_EQ(line.state.pen.colour, 0x000000u);
      EXPECT_EQ(line.points[0].x, line.points[1].x);
      EXPECT_TRUE(line.points[0].x == 50 || line.points[0].x == 100) << line.points[0].x;
    }
  }
  {
    scale.SetDisplayMode(kContourDisplayNone);
    CRecordingSurface surface;
    plotter.Draw(surface, viewport);
    EXPECT_TRUE(surface.DrawingCalls().empty());
  }
}

TEST(ContourPlotterTest, OwnedScaleIsReleasedWithThePlotter) {
  // Under the address sanitizer a leak or a double delete fails this test.
  GridPlotter plotter(2, 2, 1, 1, Linear);
  plotter.SetColourScale(new CColourScale, true);
  plotter.SetColourScale(plotter.GetColourScale(), true);
  plotter.SetColourScale(new CColourScale, true);
  EXPECT_NE(plotter.GetColourScale(), nullptr);
}

struct IntervalCase {
  const char* name;
  double min, max;
  int n;
  double expected_min, expected_max, expected_interval;
};

TEST(ContourIntervalTest, RoundRanges) {
  const IntervalCase rows[] = {
      // step 2, next half-unit above is 2.5; 0 + 5 x 2.5 = 12.5 >= 10.
      {"zero_to_ten", 0, 10, 5, 0, 12.5, 2.5},
      // step 2.5 -> 3; min = truncate(-1 - 0.9999) x 3 = -3; -3 + 12 = 9.
      {"negative_start", -3, 7, 4, -3, 9, 3},
      // Reversed ends are ordered first.
      {"reversed", 10, 0, 5, 0, 12.5, 2.5},
      // step 2150, unit 1000, h = truncate(4.3 + 1) x 0.5 = 2.5 -> 2500;
      // min truncate(0.48) x 2500 = 0; 0 + 4 x 2500 = 10000 >= 9800.
      {"thousands", 1200, 9800, 4, 0, 10000, 2500},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    double min = row.min, max = row.max, interval = 0;
    ASSERT_TRUE(ComputeContourInterval(min, max, interval, row.n));
    EXPECT_NEAR(min, row.expected_min, 1e-12);
    EXPECT_NEAR(max, row.expected_max, 1e-12);
    EXPECT_NEAR(interval, row.expected_interval, 1e-12);
  }
}

TEST(ContourIntervalTest, DegenerateRangeIsWidenedByTheTolerance) {
  double min = 5, max = 5, interval = 0;
  ASSERT_TRUE(ComputeContourInterval(min, max, interval, 10));
  EXPECT_DOUBLE_EQ(min, 5 - 1e-8);
  EXPECT_DOUBLE_EQ(max, 5 + 1e-8);
  EXPECT_NEAR(interval, 2e-9, 1e-15);  // the range is 5 +- 1e-8, rounded near 5
}

// The values of a user quantity 0.05 + t - t over trends 0 to 360 in the
// step a scan samples: each sum rounds at the size of t, so the values
// scatter about 0.05 by a few units of 1e-17 to 1e-14. Mathematically the
// quantity is 0.05.
std::pair<double, double> RoundedConstantRange(int step) {
  double low = DBL_MAX;
  double high = -DBL_MAX;
  for (int k = 0; k <= 360; k += step) {
    const double t = k;
    const double value = 0.05 + t - t;
    low = std::min(low, value);
    high = std::max(high, value);
  }
  return {low, high};
}

// ComputeContourInterval widens a range whose intervals would be narrower
// than its tolerance (1e-9 of the ends' magnitudes, at least 1e-9); such a
// range stands for one value, its middle, whether its values were equal or
// apart by rounding only. A range rounded to intervals stands for none.
TEST(ContourIntervalTest, ARangeWidenedAroundOneValueStandsForIt) {
  const auto [rounded_low, rounded_high] = RoundedConstantRange(1);
  ASSERT_LT(rounded_low, rounded_high) << "the sums must differ by rounding";
  const struct {
    const char* name;
    double min, max;
    int n;
    std::optional<double> single;
  } rows[] = {
      {"equal values", 5, 5, 10, 5.0},
      {"zero", 0, 0, 24, 0.0},
      {"0.05 + t - t", rounded_low, rounded_high, 24, 0.05},
      // Tolerance (1 + 1) x 1e-9; intervals 5e-9 / 10 lie below it.
      {"apart by less than the tolerance", 1.0, 1.0 + 5e-9, 10, 1.0 + 2.5e-9},
      // Intervals of 1e-7 lie above the tolerance of 1e-9.
      {"narrow but real", 0.0, 1e-6, 10, std::nullopt},
      {"wide", -3, 7, 4, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<CContourRange> range = ContourRangeFor(row.min, row.max, row.n);
    ASSERT_TRUE(range.has_value());
    double min = row.min, max = row.max, interval = 0;
    ASSERT_TRUE(ComputeContourInterval(min, max, interval, row.n));
    EXPECT_EQ(range->minimum, min);
    EXPECT_EQ(range->maximum, max);
    ASSERT_EQ(range->single_value.has_value(), row.single.has_value());
    if (row.single) {
      EXPECT_NEAR(*range->single_value, *row.single, 1e-13);
      EXPECT_LT(range->minimum, *range->single_value);
      EXPECT_GT(range->maximum, *range->single_value);
    }
  }
  EXPECT_FALSE(ContourRangeFor(0, DBL_MAX, 5).has_value());
  EXPECT_FALSE(ContourRangeFor(1, 1, 0).has_value());
}

// The field 0.05 + x - x on a grid whose x runs to 360: its values straddle
// the middle boundary of the widened range, so that read as they are they
// fill two bands with a contour line between them across a flat field. The
// range stands for 0.05: every triangle fills the band that keys that value,
// whole, and no line is drawn.
TEST(ContourPlotterTest, AFieldEqualUpToRoundingFillsOneBandWithoutLines) {
  GridPlotter plotter(9, 4, 45, 30, [](double x, double) { return 0.05 + x - x; });
  CColourScale scale;
  scale.SetSteps(24);
  scale.BuildColourTable();
  scale.SetDisplayMode(kContourDisplayFilledLines);
  plotter.SetColourScale(&scale, false);
  const auto [low, high] = RoundedConstantRange(45);
  const std::optional<CContourRange> range = ContourRangeFor(low, high, scale.GetSteps());
  ASSERT_TRUE(range && range->single_value);
  CViewTransform viewport;
  MapWorldSquare(viewport, 400, 400);
  const auto draw = [&](std::optional<double> single) {
    EXPECT_TRUE(scale.SetValueRange(range->minimum, range->maximum, single));
    plotter.BuildBands(0, plotter.CellsX() - 1, 0, plotter.CellsY() - 1);
    CRecordingSurface surface;
    plotter.Draw(surface, viewport);
    return surface;
  };

  const CRecordingSurface as_read = draw(std::nullopt);
  ASSERT_FALSE(as_read.CallsOf(SurfaceCallKind::Line).empty()) << "the field must straddle a band boundary";

  const CRecordingSurface one_value = draw(range->single_value);
  EXPECT_TRUE(one_value.CallsOf(SurfaceCallKind::Line).empty());
  const auto polygons = one_value.CallsOf(SurfaceCallKind::Polygon);
  EXPECT_EQ(polygons.size(), static_cast<std::size_t>(2 * plotter.CellsX() * plotter.CellsY()));
  for (const auto& polygon : polygons)
    EXPECT_EQ(polygon.state.brush.colour, viewport.MapColor(scale.GetEntry(SingleValueBand(24)).colour, true));
  double area = 0.0;
  for (const CContourBandList& band : plotter.Store())
    for (const CContourBandPolygon& polygon : band) area += Area(polygon);
  EXPECT_NEAR(area, 360.0 * 90.0, 1e-6);
}

TEST(ContourIntervalTest, UnusableInputIsRefusedUntouched) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Row {
    double min, max;
    int n;
  } rows[] = {{0, 10, 0}, {0, 10, -1}, {0, DBL_MAX, 5}, {-inf, 1, 5}, {0, nan, 5}};
  for (const Row& row : rows) {
    double min = row.min, max = row.max, interval = -7;
    EXPECT_FALSE(ComputeContourInterval(min, max, interval, row.n));
    EXPECT_EQ(interval, -7);
    EXPECT_TRUE(min == row.min || (std::isnan(min) && std::isnan(row.min)));
  }
}

// Ranges whose span, tolerance or rounded end would pass the largest double
// (about 1.797e308) keep their own ends, unrounded, and are cut into n
// parts of maximum / n - minimum / n; any other range rounds as the rows
// above show. Each expected interval worked by hand:
//   -1.62e308 .. 1.6e308 / 16: the span 3.22e308 overflows; 3.22e308 / 16.
//   0.9e308 .. 1e308 / 4: the tolerance (|min| + |max|) x 1e-9 overflows;
//     0.1e308 / 4 = 2.5e306.
//   0 .. 1.79e308 / 1: the interval rounds up to 2e308; the span itself.
//   -1.79e308 .. 0 / 2: interval 9.5e307 puts the start at -1.9e308;
//     1.79e308 / 2.
//   -1.62e308 .. 1.6e308 / 5 for the axes: 3.22e308 / 5 = 6.44e307.
TEST(ContourIntervalTest, RangesPastTheLargestDoubleKeepTheirEnds) {
  using Function = bool (*)(double&, double&, double&, int);
  const struct {
    const char* name;
    Function function;
    double min, max;
    int n;
    double interval;
  } rows[] = {
      {"contours, span", ComputeContourInterval, -1.62e308, 1.6e308, 16, 2.0125e307},
      {"contours, tolerance", ComputeContourInterval, 0.9e308, 1e308, 4, 2.5e306},
      {"contours, rounded maximum", ComputeContourInterval, 0, 1.79e308, 1, 1.79e308},
      {"contours, rounded minimum", ComputeContourInterval, -1.79e308, 0, 2, 8.95e307},
      {"axis range, span", RoundAxisRange, -1.62e308, 1.6e308, 16, 2.0125e307},
      {"axis range, rounded maximum", RoundAxisRange, 0, 1.79e308, 1, 1.79e308},
      {"axis step, span", ChooseAxisStep, -1.62e308, 1.6e308, 5, 6.44e307},
      {"axis step, tolerance", ChooseAxisStep, 0.9e308, 1e308, 4, 2.5e306},
      {"axis step, rounded minimum", ChooseAxisStep, -1.79e308, 0, 2, 8.95e307},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    double min = row.min, max = row.max, interval = 0;
    ASSERT_TRUE(row.function(min, max, interval, row.n));
    EXPECT_EQ(min, row.min);
    EXPECT_EQ(max, row.max);
    EXPECT_NEAR(interval, row.interval, row.interval * 1e-14);
  }
}

// The user quantity (t - 180) x 9e305 over trends 0 to 360, every value
// finite, spans 3.24e308, more than the largest double. Its 16 bands run
// between finite, increasing levels, cover the field whole as any field's
// bands do, and its legend reads numbers at every boundary.
TEST(ContourPlotterTest, AFieldSpanningMoreThanTheLargestDoubleKeepsFiniteBands) {
  GridPlotter plotter(73, 3, 5, 30, [](double x, double) { return (x - 180.0) * 9e305; });
  CColourScale scale;
  scale.SetSteps(16);
  scale.BuildColourTable();
  plotter.SetColourScale(&scale, false);
  const std::optional<CContourRange> range = ContourRangeFor(-1.62e308, 1.62e308, 16);
  ASSERT_TRUE(range.has_value());
  EXPECT_FALSE(range->single_value.has_value());
  ASSERT_TRUE(scale.SetValueRange(range->minimum, range->maximum, range->single_value));
  plotter.BuildBands(0, plotter.CellsX() - 1, 0, plotter.CellsY() - 1);

  CContourLegendData legend;
  legend.SetMinimum(range->minimum);
  legend.SetMaximum(range->maximum);
  ASSERT_TRUE(legend.SetIntervalCount(16));
  double area = 0.0;
  for (int band = 0; band < 16; ++band) {
    SCOPED_TRACE(band);
    const double lo = legend.GetIntervalValue(band);
    const double hi = legend.GetIntervalValue(band + 1);
    ASSERT_TRUE(std::isfinite(lo) && std::isfinite(hi));
    EXPECT_LT(lo, hi);
    EXPECT_FALSE(plotter.Store()[band].empty());
    for (const CContourBandPolygon& polygon : plotter.Store()[band]) {
      for (int k = 0; k < polygon.count; ++k) {
        EXPECT_TRUE(std::isfinite(polygon.points[k].x) && std::isfinite(polygon.points[k].y));
        EXPECT_GE(polygon.values[k], lo - std::fabs(lo) * 1e-12);
        EXPECT_LE(polygon.values[k], hi + std::fabs(hi) * 1e-12);
      }
      area += Area(polygon);
    }
  }
  EXPECT_NEAR(area, 360.0 * 60.0, 1e-6);
  const std::vector<std::string> texts = legend.FormatBoundaries();
  ASSERT_EQ(texts.size(), 17u);
  EXPECT_EQ(texts.front(), "-1.62e+308");
  EXPECT_EQ(texts.back(), "1.62e+308");
  for (const std::string& text : texts) {
    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
  }
}

}  // namespace
