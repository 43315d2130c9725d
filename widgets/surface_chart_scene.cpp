#include "widgets/surface_chart_scene.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "foundation/geometry/point_in_polygon.h"
#include "foundation/values/wide_range.h"

namespace {

constexpr double kHalfHeight = 0.5 * CSurfaceCamera::kBoxHeight;
// About one tick per this many layout units along an axis's edge.
constexpr double kTickSpacing = 50;
constexpr int kMaxTicks = 12;

// Data space to box space and on to the screen.
class CBoxMapping {
 public:
  CBoxMapping(const CSurfaceChartContents& model, const SChartRect& viewport)
      : m_ranges(model.Ranges()), m_camera(model.Camera()), m_viewport(viewport) {}

  const SSurfaceRanges& Ranges() const { return m_ranges; }
  const CSurfaceCamera& Camera() const { return m_camera; }

  SBoxPoint ToBox(double x, double y, double z) const {
    return {Fraction(x, m_ranges.x_minimum, m_ranges.x_maximum) - 0.5,
            Fraction(y, m_ranges.y_minimum, m_ranges.y_maximum) - 0.5,
            (Fraction(z, m_ranges.z_minimum, m_ranges.z_maximum) - 0.5) * CSurfaceCamera::kBoxHeight};
  }
  SScreenPoint Project(const SBoxPoint& point) const { return m_camera.Project(point, m_viewport); }
  CPoint2D Screen(const SBoxPoint& point) const {
    const SScreenPoint p = Project(point);
    return {p.x, p.y};
  }

 private:
  static double Fraction(double value, double low, double high) {
    return high > low ? RangeFraction(low, high, value) : 0.5;
  }

  SSurfaceRanges m_ranges;
  const CSurfaceCamera& m_camera;
  SChartRect m_viewport;
};

// The surface's height at a place between nodes (grid index units): the
// mean of the defined nodes around it. The tile's own node is always among
// them, so a tile never takes a hole's height. Values whose sum passes the
// largest double are averaged share by share.
double HeightAt(const CSurfaceChartContents& model, double a, double b) {
  const int i0 = static_cast<int>(std::floor(a)), i1 = static_cast<int>(std::ceil(a));
  const int j0 = static_cast<int>(std::floor(b)), j1 = static_cast<int>(std::ceil(b));
  std::vector<double> values;
  for (int i = i0; i <= i1; ++i)
    for (int j = j0; j <= j1; ++j) {
      if (!model.IsHole(i, j)) values.push_back(model.GetValue(i, j));
    }
  if (values.empty()) return 0;
  const double count = static_cast<double>(values.size());
  const double sum = std::accumulate(values.begin(), values.end(), 0.0);
  if (std::isfinite(sum)) return sum / count;
  return std::accumulate(values.begin(), values.end(), 0.0,
                         [count](double shares, double value) { return shares + value / count; });
}

SSurfaceTile MakeTile(const CSurfaceChartContents& model, const CBoxMapping& mapping, int i, int j) {
  const int n = model.XCount(), m = model.YCount();
  const double il = std::max(0.0, i - 0.5), ir = std::min(n - 1.0, i + 0.5);
  const double jl = std::max(0.0, j - 0.5), jr = std::min(m - 1.0, j + 0.5);
  const std::array<std::array<double, 2>, 8> places = {{{il, jl}, {double(i), jl}, {ir, jl}, {ir, double(j)},
                                                        {ir, jr}, {double(i), jr}, {il, jr}, {il, double(j)}}};
  SSurfaceTile tile;
  tile.i = i;
  tile.j = j;
  tile.colour = model.GetColour(i, j);
  const SScreenPoint node = mapping.Project(mapping.ToBox(model.XAt(i), model.YAt(j), model.GetValue(i, j)));
  tile.node = {node.x, node.y};
  tile.depth = node.depth;
  for (std::size_t k = 0; k < places.size(); ++k) {
    const auto [a, b] = places[k];
    tile.outline[k] = mapping.Screen(mapping.ToBox(model.XAt(a), model.YAt(b), HeightAt(model, a, b)));
  }
  return tile;
}

std::vector<SSurfaceTile> MakeTiles(const CSurfaceChartContents& model, const CBoxMapping& mapping) {
  std::vector<SSurfaceTile> tiles;
  tiles.reserve(static_cast<std::size_t>(model.XCount()) * model.YCount());
  for (int i = 0; i < model.XCount(); ++i)
    for (int j = 0; j < model.YCount(); ++j)
      if (!model.IsHole(i, j)) tiles.push_back(MakeTile(model, mapping, i, j));
  // Farthest first; equal depths keep the grid's order, so a picture never
  // depends on the sort's whims.
  std::stable_sort(tiles.begin(), tiles.end(),
                   [](const SSurfaceTile& a, const SSurfaceTile& b) { return a.depth < b.depth; });
  return tiles;
}

double Coordinate(const SBoxPoint& p, int k) { return k == 0 ? p.u : k == 1 ? p.v : p.w; }

SBoxPoint WithCoordinate(SBoxPoint p, int k, double value) {
  (k == 0 ? p.u : k == 1 ? p.v : p.w) = value;
  return p;
}

double HalfSide(int k) { return k == 2 ? kHalfHeight : 0.5; }

// Box coordinate k of a data value along that axis.
double BoxCoordinate(const CBoxMapping& mapping, int k, double value) {
  const SBoxPoint p = mapping.ToBox(k == 0 ? value : 0, k == 1 ? value : 0, k == 2 ? value : 0);
  return Coordinate(p, k);
}

std::array<double, 2> DataRange(const SSurfaceRanges& r, int k) {
  if (k == 0) return {r.x_minimum, r.x_maximum};
  if (k == 1) return {r.y_minimum, r.y_maximum};
  return {r.z_minimum, r.z_maximum};
}

// The edge along axis k that carries its ticks, as its two box corners.
// x and y take the lowest of their four edges in the picture, so their
// labels hang below the box whether it is seen from above or below; z takes
// the vertical edge at the left of the picture. Of two edges in one place
// (seen square on) the nearer wins.
std::array<SBoxPoint, 2> AxisEdge(const CBoxMapping& mapping, int k) {
  const int a = k == 0 ? 1 : 0, b = k == 2 ? 1 : 2;
  SBoxPoint best{};
  double best_key = 0, best_depth = 0;
  bool first = true;
  for (double sa : {-1.0, 1.0})
    for (double sb : {-1.0, 1.0}) {
      const SBoxPoint middle = WithCoordinate(WithCoordinate({}, a, sa * HalfSide(a)), b, sb * HalfSide(b));
      const SScreenPoint p = mapping.Project(middle);
      const double key = k == 2 ? -p.x : p.y;
      const bool better = key > best_key + 1e-9 || (std::fabs(key - best_key) <= 1e-9 && p.depth > best_depth);
      if (!first && !better) continue;
      first = false;
      best = middle;
      best_key = key;
      best_depth = p.depth;
    }
  return {WithCoordinate(best, k, -HalfSide(k)), WithCoordinate(best, k, HalfSide(k))};
}

double Length(const CPoint2D& p) { return std::hypot(p.x, p.y); }

// The ticks of axis k: nice steps, about one per kTickSpacing units of its
// edge, only those within the box.
std::vector<SChartTick> AxisTicks(const CBoxMapping& mapping, int k, double edge_length) {
  const auto [low, high] = DataRange(mapping.Ranges(), k);
  const int steps = std::clamp(static_cast<int>(edge_length / kTickSpacing), 2, kMaxTicks);
  const SChartAxisLayout axis = ChooseChartAxis(low, high, steps);
  const double slack = 1e-9 * std::max(1.0, std::fabs(high - low));
  std::vector<SChartTick> ticks;
  for (const SChartTick& tick : axis.ticks)
    if (tick.value >= low - slack && tick.value <= high + slack) ticks.push_back(tick);
  return ticks;
}

SSurfaceAxis MakeAxis(const CBoxMapping& mapping, int k, const std::string& title,
                      std::vector<SChartTick>& ticks) {
  const std::array<SBoxPoint, 2> edge = AxisEdge(mapping, k);
  SSurfaceAxis axis;
  axis.start = mapping.Screen(edge[0]);
  axis.end = mapping.Screen(edge[1]);
  const CPoint2D along = axis.end - axis.start;
  const double length = Length(along);
  ticks = AxisTicks(mapping, k, length);
  if (length < kSurfaceMinimumAxisLength) return axis;
  axis.shown = true;
  axis.title = title;
  CPoint2D outward{along.y / length, -along.x / length};
  const CPoint2D from_middle = 0.5 * (axis.start + axis.end) - mapping.Screen({0, 0, 0});
  if (outward.x * from_middle.x + outward.y * from_middle.y < 0) outward = -1.0 * outward;
  axis.outward = outward;
  for (const SChartTick& tick : ticks)
    axis.ticks.push_back({mapping.Screen(WithCoordinate(edge[0], k, BoxCoordinate(mapping, k, tick.value))),
                          tick.label});
  return axis;
}

// The wall across axis k on the side away from the viewer, with lines at
// the ticks of the other two axes.
SSurfaceWall MakeWall(const CBoxMapping& mapping, int k, const std::array<std::vector<SChartTick>, 3>& ticks) {
  const double away = Coordinate(mapping.Camera().ViewerDirection(), k) > 0 ? -HalfSide(k) : HalfSide(k);
  const int a = (k + 1) % 3, b = (k + 2) % 3;
  const SBoxPoint base = WithCoordinate({}, k, away);
  const auto corner = [&](double sa, double sb) {
    return mapping.Screen(WithCoordinate(WithCoordinate(base, a, sa * HalfSide(a)), b, sb * HalfSide(b)));
  };
  SSurfaceWall wall;
  wall.corners = {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
  for (int along : {a, b}) {
    const int across = along == a ? b : a;
    for (const SChartTick& tick : ticks[along]) {
      const SBoxPoint at = WithCoordinate(base, along, BoxCoordinate(mapping, along, tick.value));
      wall.grid_lines.push_back({mapping.Screen(WithCoordinate(at, across, -HalfSide(across))),
                                 mapping.Screen(WithCoordinate(at, across, HalfSide(across)))});
    }
  }
  return wall;
}

}  // namespace

SSurfaceScene LayOutSurface(const CSurfaceChartContents& model, const SChartRect& viewport) {
  SSurfaceScene scene;
  scene.viewport = viewport;
  if (viewport.IsEmpty()) return scene;
  const CBoxMapping mapping(model, viewport);
  const std::array<const std::string*, 3> titles = {&model.x_title, &model.y_title, &model.z_title};
  std::array<std::vector<SChartTick>, 3> ticks;
  for (int k = 0; k < 3; ++k) scene.axes[k] = MakeAxis(mapping, k, *titles[k], ticks[k]);
  for (int k = 0; k < 3; ++k) scene.walls.push_back(MakeWall(mapping, k, ticks));
  scene.tiles = MakeTiles(model, mapping);
  const SSurfaceLabel& label = model.label;
  scene.label_shown = label.shown && !label.text.empty();
  if (scene.label_shown) {
    const SSurfaceRanges& r = mapping.Ranges();
    scene.label_at = mapping.Screen(mapping.ToBox(label.x, label.y, std::clamp(label.z, r.z_minimum, r.z_maximum)));
  }
  return scene;
}

std::array<CPoint2D, 4> TileQuarter(const SSurfaceTile& tile, int k) {
  const std::array<CPoint2D, 8>& o = tile.outline;
  return {tile.node, o[(2 * k + 7) % 8], o[2 * k], o[2 * k + 1]};
}

std::optional<SSurfaceNode> PickSurfaceNode(const SSurfaceScene& scene, double x, double y) {
  for (auto tile = scene.tiles.rbegin(); tile != scene.tiles.rend(); ++tile)
    for (int k = 0; k < kSurfaceTileQuarters; ++k) {
      const std::array<CPoint2D, 4> quarter = TileQuarter(*tile, k);
      if (PointInPolygonPts(x, y, 4, quarter.data(), kOnEdgeInside, 1e-9)) return SSurfaceNode{tile->i, tile->j};
    }
  return std::nullopt;
}
