#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/geometry/point2d.h"
#include "widgets/surface_chart_model.h"

// A surface chart laid out in a rectangle of layout units, ready to paint
// back to front (the painter's algorithm) and to pick from, without any
// toolkit.

// The part of the surface around one node: from the node half way to each
// neighbour, so every node shows its own colour and a hole leaves a gap of
// its own size. Its outline runs round the node through the corners and
// the middles of the edges: 0 (i - h, j - h), 1 (i, j - h), 2 (i + h, j - h),
// 3 (i + h, j), 4 (i + h, j + h), 5 (i, j + h), 6 (i - h, j + h), 7 (i - h, j),
// with h = 1/2 inside the grid and 0 at its edges. It is painted and picked
// as four quarters, each from the node round one corner of the outline, so
// the node itself always lies on its tile, a peak seen from the side too.
struct SSurfaceTile {
  int i = 0;
  int j = 0;
  COLORREF colour = 0;
  // Of the node itself; the tiles are painted in the order of this depth.
  double depth = 0;
  CPoint2D node;
  std::array<CPoint2D, 8> outline;
};

inline constexpr int kSurfaceTileQuarters = 4;
// Quarter k: the node, the edge middle before corner 2k, the corner, the
// edge middle after it.
std::array<CPoint2D, 4> TileQuarter(const SSurfaceTile& tile, int k);

// A back wall of the box with its grid lines at the ticks of the two axes
// that run along it.
struct SSurfaceWall {
  std::array<CPoint2D, 4> corners;
  std::vector<std::array<CPoint2D, 2>> grid_lines;
};

struct SSurfaceTick {
  CPoint2D at;
  std::string label;
};

// An axis drawn along one edge of the box, its ticks and labels on the side
// away from the box's middle (`outward`, a unit vector on the screen).
struct SSurfaceAxis {
  bool shown = false;
  CPoint2D start;
  CPoint2D end;
  CPoint2D outward;
  std::vector<SSurfaceTick> ticks;
  std::string title;
};

struct SSurfaceScene {
  SChartRect viewport;
  std::vector<SSurfaceWall> walls;
  std::vector<SSurfaceTile> tiles;
  std::array<SSurfaceAxis, 3> axes;
  bool label_shown = false;
  CPoint2D label_at;
};

// An axis whose edge is shorter than this on the screen (seen along its
// length) shows no ticks, labels or title.
inline constexpr double kSurfaceMinimumAxisLength = 8;
inline constexpr double kSurfaceTickLength = 5;

SSurfaceScene LayOutSurface(const CSurfaceChartContents& model, const SChartRect& viewport);

struct SSurfaceNode {
  int i = -1;
  int j = -1;
};

// The node whose tile is in front at (x, y) (its edges included); none over
// a hole or beside the surface.
std::optional<SSurfaceNode> PickSurfaceNode(const SSurfaceScene& scene, double x, double y);
