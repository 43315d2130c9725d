#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "widgets/surface_chart_scene.h"

namespace {

constexpr SChartRect kViewport{0, 0, 200, 200};
// At zoom 1 the box's circumscribed sphere (radius sqrt(1 + 1 + 0.6^2) / 2)
// fills 0.78 of the shorter side: 200 * 0.78 / 2 / 0.768115 = 101.5473
// layout units per box unit, about the viewport's middle (100, 100).
const double kScale = 200 * 0.78 / 2 / (0.5 * std::sqrt(2.36));

// A projected place as screen right, screen up and depth, in box units.
struct SProjected {
  double right;
  double up;
  double depth;
};

SProjected Projected(const CSurfaceCamera& camera, const SBoxPoint& p) {
  const SScreenPoint s = camera.Project(p, kViewport);
  return {(s.x - 100) / kScale, (100 - s.y) / kScale, s.depth};
}

// The expected values follow from turning the box by hand: a turn of the
// azimuth a about the vertical moves +u towards where +v was (counter-
// clockwise from above); the viewer sits in front (-v) tilted up by the
// elevation e, so a height h shows h cos e up and comes h sin e nearer,
// and a depth d behind shows d sin e up.
TEST(SurfaceCamera, ProjectionFollowsTheTurnAndTheTilt) {
  struct Row {
    const char* name;
    double azimuth, elevation;
    SBoxPoint point;
    SProjected expected;
  };
  const double c30 = std::sqrt(3.0) / 2, r2 = std::sqrt(0.5);
  const Row rows[] = {
      {"front view, u runs right", 0, 0, {0.5, 0, 0}, {0.5, 0, 0}},
      {"front view, v runs away", 0, 0, {0, 0.5, 0}, {0, 0, -0.5}},
      {"front view, height is up", 0, 0, {0, 0, 0.3}, {0, 0.3, 0}},
      {"quarter turn, u runs away", 90, 0, {0.5, 0, 0}, {0, 0, -0.5}},
      {"quarter turn, v runs left", 90, 0, {0, 0.5, 0}, {-0.5, 0, 0}},
      {"from above, v is up", 0, 90, {0, 0.5, 0}, {0, 0.5, 0}},
      {"from above, height comes near", 0, 90, {0, 0, 0.3}, {0, 0, 0.3}},
      {"tilted 30, height", 0, 30, {0, 0, 0.3}, {0, 0.3 * c30, 0.15}},
      {"tilted 30, depth", 0, 30, {0, 0.5, 0}, {0, 0.25, -0.5 * c30}},
      {"eighth turn, the diagonal runs away", 45, 0, {0.5, 0.5, 0}, {0, 0, -2 * 0.5 * r2}},
      {"eighth turn, the other diagonal runs right", 45, 0, {0.5, -0.5, 0}, {2 * 0.5 * r2, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CSurfaceCamera camera;
    camera.SetAngles(row.azimuth, row.elevation);
    const SProjected p = Projected(camera, row.point);
    EXPECT_NEAR(p.right, row.expected.right, 1e-9);
    EXPECT_NEAR(p.up, row.expected.up, 1e-9);
    EXPECT_NEAR(p.depth, row.expected.depth, 1e-9);
    // The depth is the distance along the direction towards the viewer.
    const SBoxPoint d = camera.ViewerDirection();
    EXPECT_NEAR(p.depth, row.point.u * d.u + row.point.v * d.v + row.point.w * d.w, 1e-9);
  }
}

TEST(SurfaceCamera, DragsKeysAndZoomMoveTheCameraWithinItsLimits) {
  CSurfaceCamera camera;
  EXPECT_EQ(camera.Azimuth(), CSurfaceCamera::kDefaultAzimuth);
  EXPECT_EQ(camera.Elevation(), CSurfaceCamera::kDefaultElevation);
  camera.SetAngles(170, 80);
  camera.Rotate(40, 100);  // 20 degrees of turn, 50 of tilt
  EXPECT_DOUBLE_EQ(camera.Azimuth(), -170) << "the turn wraps round";
  EXPECT_DOUBLE_EQ(camera.Elevation(), 90) << "the tilt stops at the pole";
  camera.Rotate(-20, -400);
  EXPECT_DOUBLE_EQ(camera.Azimuth(), 180);
  EXPECT_DOUBLE_EQ(camera.Elevation(), -90);

  const std::pair<char, std::pair<double, double>> keys[] = {{'X', {-90, 0}}, {'Y', {0, 0}}, {'Z', {0, 90}}};
  for (const auto& [key, angles] : keys) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(camera.ViewAlong(key));
    EXPECT_EQ(camera.Azimuth(), angles.first);
    EXPECT_EQ(camera.Elevation(), angles.second);
  }
  EXPECT_FALSE(camera.ViewAlong('W'));
  EXPECT_EQ(camera.Elevation(), 90) << "another key leaves the view";

  camera.ZoomIn();
  camera.ZoomIn();
  EXPECT_DOUBLE_EQ(camera.Zoom(), 1.5625);
  EXPECT_DOUBLE_EQ(camera.Scale(kViewport), 1.5625 * kScale);
  camera.ZoomOut();
  EXPECT_DOUBLE_EQ(camera.Zoom(), 1.25);
  for (int k = 0; k < 100; ++k) camera.ZoomIn();
  EXPECT_EQ(camera.Zoom(), CSurfaceCamera::kMaximumZoom);
  camera.ResetZoom();
  EXPECT_EQ(camera.Zoom(), 1);
}

// A grid of 7 trends over 0-360 and 5 plunges over 0-80 with a gentle
// slope in both directions, each node coloured by its own index.
CSurfaceChartModel SlopedSurface() {
  CSurfaceChartModel model;
  model.MakeGrid(7, 5, 60, 20, 0, 0);
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 5; ++j) {
      model.SetValue(i, j, 1 + 0.1 * i + 0.05 * j);
      model.SetColour(i, j, static_cast<COLORREF>(i * 16 + j));
    }
  return model;
}

const SSurfaceTile* FindTile(const SSurfaceScene& scene, int i, int j) {
  const auto it = std::find_if(scene.tiles.begin(), scene.tiles.end(),
                               [&](const SSurfaceTile& t) { return t.i == i && t.j == j; });
  return it == scene.tiles.end() ? nullptr : &*it;
}

TEST(SurfaceScene, GridRangesAndValuesKeepHolesApart) {
  CSurfaceChartModel model = SlopedSurface();
  model.SetValue(2, 3, DBL_MAX);
  EXPECT_TRUE(model.IsHole(2, 3));
  EXPECT_TRUE(model.IsHole(7, 0)) << "outside the grid";
  model.SetValue(7, 0, 5);
  EXPECT_EQ(model.XAt(6), 360);
  EXPECT_EQ(model.YAt(4), 80);
  const SSurfaceRanges r = model.Ranges();
  EXPECT_EQ(r.x_minimum, 0);
  EXPECT_EQ(r.x_maximum, 360);
  EXPECT_EQ(r.y_maximum, 80);
  // Values 1 to 1.8 round out to whole steps of 0.2 (five steps of a nice size).
  EXPECT_NEAR(r.z_minimum, 1, 1e-12);
  EXPECT_NEAR(r.z_maximum, 1.8, 1e-12);
}

// Seen from the front and a little above, a level surface's far rows are
// painted first; turned half round, the near rows are. Depths never fall
// along the painting order.
TEST(SurfaceScene, TilesArePaintedFromTheFarthestToTheNearest) {
  struct Row {
    const char* name;
    double azimuth;
    int first_j;
    int last_j;
  };
  const Row rows[] = {{"from the front", 0, 4, 0}, {"from behind", 180, 0, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CSurfaceChartModel model = SlopedSurface();
    for (int i = 0; i < 7; ++i)
      for (int j = 0; j < 5; ++j) model.SetValue(i, j, 2);
    model.Camera().SetAngles(row.azimuth, 20);
    const SSurfaceScene scene = LayOutSurface(model, kViewport);
    ASSERT_EQ(scene.tiles.size(), 35u);
    EXPECT_EQ(scene.tiles.front().j, row.first_j);
    EXPECT_EQ(scene.tiles.back().j, row.last_j);
    for (std::size_t k = 1; k < scene.tiles.size(); ++k) EXPECT_LE(scene.tiles[k - 1].depth, scene.tiles[k].depth);
  }
  // A peak near the viewer is painted after the low ground behind it.
  CSurfaceChartModel model = SlopedSurface();
  model.SetValue(3, 0, 50);
  model.Camera().SetAngles(0, 20);
  const SSurfaceScene scene = LayOutSurface(model, kViewport);
  const auto order = [&](int i, int j) { return FindTile(scene, i, j) - scene.tiles.data(); };
  EXPECT_GT(order(3, 0), order(3, 4));
  EXPECT_GT(order(3, 0), order(3, 1));
}

// A hole has no tile; its neighbours reach half way towards it at their
// own heights, so no coordinate takes the hole's DBL_MAX.
TEST(SurfaceScene, HolesAreLeftOut) {
  CSurfaceChartModel model = SlopedSurface();
  model.SetValue(2, 3, DBL_MAX);
  model.SetValue(6, 4, DBL_MAX);
  const SSurfaceScene scene = LayOutSurface(model, kViewport);
  EXPECT_EQ(scene.tiles.size(), 33u);
  EXPECT_EQ(FindTile(scene, 2, 3), nullptr);
  EXPECT_EQ(FindTile(scene, 6, 4), nullptr);
  for (const SSurfaceTile& tile : scene.tiles)
    for (const CPoint2D& p : tile.outline) {
      EXPECT_TRUE(kViewport.Contains(p.x, p.y)) << tile.i << "," << tile.j;
    }
  // Tile (2, 2) reaches towards the hole at (2, 3): its edge middle there
  // lies half way between the nodes at (2, 2)'s own height.
  CSurfaceChartModel full = SlopedSurface();
  full.SetValue(2, 3, full.GetValue(2, 2));
  full.SetValue(6, 4, DBL_MAX);
  const SSurfaceScene level = LayOutSurface(full, kViewport);
  const SSurfaceTile* with_hole = FindTile(scene, 2, 2);
  const SSurfaceTile* without = FindTile(level, 2, 2);
  ASSERT_TRUE(with_hole && without);
  EXPECT_NEAR(with_hole->outline[5].x, without->outline[5].x, 1e-9);
  EXPECT_NEAR(with_hole->outline[5].y, without->outline[5].y, 1e-9);
}

// Picking a node's projected place gives that node from every side the
// surface is seen from; beside the surface and over a hole nothing.
TEST(SurfaceScene, PickFindsTheNodeInFront) {
  struct Row {
    const char* name;
    double azimuth, elevation;
  };
  const Row rows[] = {{"default", CSurfaceCamera::kDefaultAzimuth, CSurfaceCamera::kDefaultElevation},
                      {"from above", 0, 90},
                      {"turned", -120, 40},
                      {"from below", 30, -50}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CSurfaceChartModel model = SlopedSurface();
    model.Camera().SetAngles(row.azimuth, row.elevation);
    const SSurfaceScene scene = LayOutSurface(model, kViewport);
    for (const SSurfaceTile& tile : scene.tiles) {
      const std::optional<SSurfaceNode> hit = PickSurfaceNode(scene, tile.node.x, tile.node.y);
      ASSERT_TRUE(hit) << tile.i << "," << tile.j;
      EXPECT_EQ(hit->i, tile.i);
      EXPECT_EQ(hit->j, tile.j);
    }
    EXPECT_FALSE(PickSurfaceNode(scene, 2, 2)) << "the viewport's corner";
  }
  CSurfaceChartModel model = SlopedSurface();
  model.Camera().SetAngles(0, 90);
  const SSurfaceTile centre = *FindTile(LayOutSurface(model, kViewport), 3, 2);
  model.SetValue(3, 2, DBL_MAX);
  EXPECT_FALSE(PickSurfaceNode(LayOutSurface(model, kViewport), centre.node.x, centre.node.y)) << "a hole";
}

// Seen from above the grid is a rectangle: 7 x 5 nodes 60 and 20 apart
// over a box 1 x 1 box units, so node (i, j) lies at u = i / 6 - 1/2,
// v = j / 4 - 1/2; the pick of a place a third of a cell from a node still
// names that node, two thirds names its neighbour.
TEST(SurfaceScene, PicksFromAboveFollowTheTileBoundaries) {
  CSurfaceChartModel model = SlopedSurface();
  model.Camera().SetAngles(0, 90);
  const SSurfaceScene scene = LayOutSurface(model, kViewport);
  const auto screen = [](double i, double j) {
    return std::pair{100 + (i / 6 - 0.5) * kScale, 100 - (j / 4 - 0.5) * kScale};
  };
  struct Row {
    double i, j;
    int expected_i, expected_j;
  };
  const Row rows[] = {{3, 4, 3, 4}, {3.33, 4, 3, 4}, {3.67, 4, 4, 4}, {0, 0, 0, 0}, {6, 4, 6, 4}, {1.2, 2.7, 1, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.i << "," << row.j);
    const auto [x, y] = screen(row.i, row.j);
    const std::optional<SSurfaceNode> hit = PickSurfaceNode(scene, x, y);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->i, row.expected_i);
    EXPECT_EQ(hit->j, row.expected_j);
  }
  const auto [outside_x, outside_y] = screen(6.2, 2);
  EXPECT_FALSE(PickSurfaceNode(scene, outside_x, outside_y)) << "beyond the last trend";
}

// The axes run along the box's edges nearest the viewer, ticks at nice
// steps within the ranges, titled as the model says; an axis seen end on
// shows nothing.
TEST(SurfaceScene, AxesTickWithinTheirRangesAndHideWhenSeenEndOn) {
  CSurfaceChartModel model = SlopedSurface();
  model.x_title = "Trend";
  model.y_title = "Plunge";
  model.z_title = "Factor of Safety";
  const SSurfaceScene scene = LayOutSurface(model, SChartRect{0, 0, 800, 600});
  const char* titles[] = {"Trend", "Plunge", "Factor of Safety"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(titles[k]);
    const SSurfaceAxis& axis = scene.axes[k];
    ASSERT_TRUE(axis.shown);
    EXPECT_EQ(axis.title, titles[k]);
    EXPECT_GE(axis.ticks.size(), 2u);
    EXPECT_NEAR(std::hypot(axis.outward.x, axis.outward.y), 1, 1e-12);
  }
  // 800 x 600 gives 600 * 0.78 / 2 / 0.768115 = 304.64 units per box unit;
  // at azimuth 35 and elevation 25 the trend edge (one box unit along u)
  // shows cos 35 = 0.8192 across and sin 35 sin 25 = 0.2424 up, 260.3
  // units long: five steps of 50 units. 360 / 5 = 72 rounds up to a step
  // of 100, so the ticks are 0, 100, 200 and 300.
  std::vector<std::string> labels;
  for (const SSurfaceTick& tick : scene.axes[0].ticks) labels.push_back(tick.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"0", "100", "200", "300"}));
  // The first tick sits at the edge's start (trend 0), the others evenly on.
  EXPECT_NEAR(scene.axes[0].ticks[0].at.x, scene.axes[0].start.x, 1e-9);
  const CPoint2D step = scene.axes[0].ticks[1].at - scene.axes[0].ticks[0].at;
  const CPoint2D edge = scene.axes[0].end - scene.axes[0].start;
  EXPECT_NEAR(step.x, edge.x * 100 / 360, 1e-9);
  EXPECT_NEAR(step.y, edge.y * 100 / 360, 1e-9);
  EXPECT_NEAR(std::hypot(edge.x, edge.y), 304.64 * std::hypot(0.8192, 0.2424), 0.1);

  // From above and from below alike, the x and y axes run through the
  // lowest corner of the box in the picture, the z axis through the
  // leftmost.
  for (const auto& [azimuth, elevation] : {std::pair{35.0, 25.0}, std::pair{80.0, -30.0}, std::pair{-150.0, 60.0}}) {
    SCOPED_TRACE(::testing::Message() << azimuth << "," << elevation);
    model.Camera().SetAngles(azimuth, elevation);
    const SSurfaceScene turned = LayOutSurface(model, SChartRect{0, 0, 800, 600});
    double lowest = -1e9, leftmost = 1e9;
    for (double u : {-0.5, 0.5})
      for (double v : {-0.5, 0.5})
        for (double w : {-0.3, 0.3}) {
          const SScreenPoint corner = model.Camera().Project({u, v, w}, SChartRect{0, 0, 800, 600});
          lowest = std::max(lowest, corner.y);
          leftmost = std::min(leftmost, corner.x);
        }
    for (int k = 0; k < 2; ++k)
      EXPECT_NEAR(std::max(turned.axes[k].start.y, turned.axes[k].end.y), lowest, 1e-9) << k;
    EXPECT_NEAR(turned.axes[2].start.x, leftmost, 1e-9);
    EXPECT_NEAR(turned.axes[2].end.x, leftmost, 1e-9);
  }

  struct Row {
    char key;
    std::array<bool, 3> shown;
  };
  for (const Row& row : {Row{'X', {false, true, true}}, Row{'Y', {true, false, true}}, Row{'Z', {true, true, false}}}) {
    SCOPED_TRACE(row.key);
    model.Camera().ViewAlong(row.key);
    const SSurfaceScene along = LayOutSurface(model, SChartRect{0, 0, 800, 600});
    for (int k = 0; k < 3; ++k) EXPECT_EQ(along.axes[k].shown, row.shown[k]) << k;
  }
}

// The three walls are those away from the viewer: seen from the front and
// above, the back wall (v = +1/2), the floor and the wall on the far side.
TEST(SurfaceScene, WallsAreTheFacesAwayFromTheViewer) {
  CSurfaceChartModel model = SlopedSurface();
  model.Camera().SetAngles(30, 30);
  const CSurfaceCamera& camera = model.Camera();
  const SSurfaceScene scene = LayOutSurface(model, kViewport);
  ASSERT_EQ(scene.walls.size(), 3u);
  // From azimuth 30 the viewer is at -u, -v and above: the walls are at
  // u = +1/2, v = +1/2 and w = -0.3 (the floor).
  const SBoxPoint expected_inside[] = {{0.5, 0, 0}, {0, 0.5, 0}, {0, 0, -0.3}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const SScreenPoint middle = camera.Project(expected_inside[k], kViewport);
    double x = 0, y = 0;
    for (const CPoint2D& corner : scene.walls[k].corners) {
      x += corner.x / 4;
      y += corner.y / 4;
    }
    EXPECT_NEAR(x, middle.x, 1e-9);
    EXPECT_NEAR(y, middle.y, 1e-9);
    EXPECT_FALSE(scene.walls[k].grid_lines.empty());
  }
}

TEST(SurfaceScene, TheLabelSitsAtItsPlaceClampedIntoTheBox) {
  CSurfaceChartModel model = SlopedSurface();
  model.Camera().SetAngles(0, 0);
  model.label = {"Tunnel", 180, 40, -100, true, 0xE1FFFF};
  SSurfaceScene scene = LayOutSurface(model, kViewport);
  ASSERT_TRUE(scene.label_shown);
  // Trend 180 is the middle across; a z below the range sits on the floor,
  // 0.3 box units below the middle.
  EXPECT_NEAR(scene.label_at.x, 100, 1e-9);
  EXPECT_NEAR(scene.label_at.y, 100 + 0.3 * kScale, 1e-9);
  model.label.shown = false;
  EXPECT_FALSE(LayOutSurface(model, kViewport).label_shown);
  model.label.shown = true;
  model.label.text.clear();
  EXPECT_FALSE(LayOutSurface(model, kViewport).label_shown) << "nothing to show";
}

TEST(SurfaceScene, AnEmptyViewportOrGridGivesNothingToPaint) {
  CSurfaceChartModel model = SlopedSurface();
  EXPECT_TRUE(LayOutSurface(model, SChartRect{0, 0, 0, 100}).tiles.empty());
  CSurfaceChartModel empty;
  empty.MakeGrid(0, 0, 1, 1, 0, 0);
  EXPECT_EQ(empty.XCount(), 1);
  const SSurfaceScene scene = LayOutSurface(empty, kViewport);
  EXPECT_TRUE(scene.tiles.empty());
  EXPECT_FALSE(PickSurfaceNode(scene, 100, 100));
  CSurfaceChartModel one;
  one.MakeGrid(1, 1, 0, 0, 10, 20);
  one.SetValue(0, 0, 3);
  EXPECT_EQ(LayOutSurface(one, kViewport).tiles.size(), 1u) << "a single node has a tile, if without area";
}

}  // namespace
