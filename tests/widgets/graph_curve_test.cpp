#include <vector>

#include <gtest/gtest.h>

#include "widgets/graph_curve.h"

// The curve of the graph control in whole pixels. The client is 400 x 300:
// the plot runs from x 60 to 356 and y 33 to 255 (see graph_layout_test.cpp).

namespace {

constexpr CPixelRect kClient{0, 0, 400, 300};

using Piece = std::vector<CPixelPoint>;

CGraphPointArray Points(std::initializer_list<std::pair<double, double>> xy) {
  CGraphPointArray points;
  for (const auto& [x, y] : xy) points.push_back({x, y});
  return points;
}

// Every point inside the limits: one piece, through the pixels the mapping
// gives each point, so the curve is drawn as it always was. Points the axes
// have no place for are passed over.
TEST(GraphCurve, PointsWithinTheLimitsMakeOnePieceThroughTheirPixels) {
  const CGraphPointArray points = Points({{0, 0}, {1, 1}, {2, 0}});
  const CGraphMapping mapping = MapGraph(kClient, SGraphSettings{}, points);
  EXPECT_EQ(GraphCurvePieces(points, mapping), (std::vector<Piece>{{{60, 255}, {208, 33}, {356, 255}}}));

  SGraphSettings log;
  log.log_y = true;
  const CGraphPointArray with_zero = Points({{0, 1}, {1, 0}, {2, 100}});
  const CGraphMapping log_mapping = MapGraph(kClient, log, with_zero);
  EXPECT_EQ(GraphCurvePieces(with_zero, log_mapping), (std::vector<Piece>{{{60, 255}, {356, 33}}}));
}

// The force diagram's rows (0, 1.7e308) and (1, -1.7e308): a range past the
// largest double, drawn corner to corner of the plot.
TEST(GraphCurve, RangeWiderThanTheLargestDoubleRunsCornerToCorner) {
  const CGraphPointArray points = Points({{0, 1.7e308}, {1, -1.7e308}});
  const CGraphMapping mapping = MapGraph(kClient, SGraphSettings{}, points);
  EXPECT_EQ(GraphCurvePieces(points, mapping), (std::vector<Piece>{{{60, 33}, {356, 255}}}));
}

// Fixed ranges 0..1 (296 pixels an x unit, 222 a y unit) with a point a
// billion units out in x, at x pixel 60 + 2.96e11: the line towards it is
// cut at the limit, 1048576. From (60, 255) it climbs 111 pixels over
// 2.96e11, so it meets the limit at y = 255 - (1048576 - 60) * 111 / 2.96e11
// = 254.9996, a cut point taken to the nearest pixel, 255. Back from there
// to (208, 144) (x 0.5, y 0.5) the line is level at y 144. A point at
// 1.7e308 lies at an infinite pixel: it has no place, and the curve joins
// its neighbours.
TEST(GraphCurve, LinesToFarPointsAreCutAtTheLimit) {
  SGraphSettings fixed;
  fixed.fixed_x_range = fixed.fixed_y_range = true;
  fixed.x_range = fixed.y_range = {0, 1};
  const CGraphPointArray points = Points({{0, 0}, {1e9, 0.5}, {0.5, 0.5}, {0.7, 1.7e308}, {1, 1}});
  const CGraphMapping mapping = MapGraph(kClient, fixed, points);
  const std::vector<Piece> pieces = GraphCurvePieces(points, mapping);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0], (Piece{{60, 255}, {kGraphPixelLimit, 255}}));
  EXPECT_EQ(pieces[1], (Piece{{kGraphPixelLimit, 144}, {208, 144}, {356, 33}}));
}

// Segments wholly beyond the limits draw nothing; one that crosses the
// square between two far points is drawn across it. Ends 1.2e308 pixels out
// on either side, whose difference passes the largest double, still cut.
TEST(GraphCurve, FarSegmentsDrawOnlyWhatCrossesTheSquare) {
  SGraphSettings fixed;
  fixed.fixed_x_range = fixed.fixed_y_range = true;
  fixed.x_range = fixed.y_range = {0, 1};
  // y 0.5 is pixel 144; x = 5e3 units is pixel 1.48e6, beyond the limit.
  const CGraphPointArray beyond = Points({{5e3, 0.5}, {6e3, 0.5}, {-5e3, 0.5}});
  const CGraphMapping mapping = MapGraph(kClient, fixed, beyond);
  EXPECT_EQ(GraphCurvePieces(beyond, mapping),
            (std::vector<Piece>{{{kGraphPixelLimit, 144}, {-kGraphPixelLimit, 144}}}));

  const CGraphPointArray across = Points({{-4e305, 0.5}, {4e305, 0.5}});
  const CGraphMapping wide = MapGraph(kClient, fixed, across);
  EXPECT_EQ(GraphCurvePieces(across, wide),
            (std::vector<Piece>{{{-kGraphPixelLimit, 144}, {kGraphPixelLimit, 144}}}));
}

}  // namespace
