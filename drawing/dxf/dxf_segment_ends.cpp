#include "drawing/dxf/dxf_segment_ends.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>

namespace {

// Cells of 2^-22 of the order of magnitude: far wider than the matching
// tolerance (relative 1e-8), so that the few cells a point's neighbourhood
// touches are mostly one.
constexpr int kCellExponent = -22;
// Beyond the tolerance of any pair of points one of which is this one: the
// tolerance is 1e-8 of the larger magnitude, which exceeds this one's by at
// most that tolerance.
constexpr double kReach = 1.0001e-8;
// How close to a power of two a magnitude must lie for points of the next
// order to match it: well above the relative tolerance.
constexpr double kOrderMargin = 1e-7;

// The larger of 1 and the larger coordinate magnitude: the matching
// tolerance is 1e-8 of it (of the larger of two points).
double Magnitude(const CPoint2D& p) { return std::max({1.0, std::fabs(p.x), std::fabs(p.y)}); }

bool IsFinite(const CPoint2D& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

double CellSize(int order) { return std::ldexp(1.0, order + 1 + kCellExponent); }

// Below 2^23 for a point of this order or the next; finite points only.
std::int64_t CellIndex(double coordinate, int order) {
  return static_cast<std::int64_t>(std::floor(coordinate / CellSize(order)));
}

// A neighbourhood of a point near +-DBL_MAX ends at the doubles' ends.
double Within(double coordinate) { return std::clamp(coordinate, -DBL_MAX, DBL_MAX); }

}  // namespace

std::size_t CDxfSegmentEnds::CellHash::operator()(const Cell& cell) const {
  std::size_t h = std::hash<std::int64_t>()(cell.x);
  for (const std::int64_t part : {cell.y, std::int64_t{cell.layer}, std::int64_t{cell.order}}) {
    h ^= std::hash<std::int64_t>()(part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  }
  return h;
}

CDxfSegmentEnds::CDxfSegmentEnds(const std::vector<CDxfSegment>& segments)
    : m_segments(segments), m_layers(segments.size()), m_held(segments.size(), true) {
  m_starts.reserve(segments.size());
  m_finishes.reserve(segments.size());
  std::unordered_map<std::string_view, int> layer_numbers;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const std::string_view key = DxfLayerKey(segments[i].layer);
    m_layers[i] = layer_numbers.try_emplace(key, static_cast<int>(layer_numbers.size())).first->second;
    File(End::Start, i);
    File(End::Finish, i);
  }
}

const CPoint2D& CDxfSegmentEnds::PointOf(End end, std::size_t index) const {
  return end == End::Start ? m_segments[index].start : m_segments[index].end;
}

// A point that is not finite matches nothing and is not filed.
void CDxfSegmentEnds::File(End end, std::size_t index) {
  const CPoint2D& p = PointOf(end, index);
  if (!IsFinite(p)) return;
  const int order = std::ilogb(Magnitude(p));
  MapOf(end)[{m_layers[index], order, CellIndex(p.x, order), CellIndex(p.y, order)}].insert(index);
}

void CDxfSegmentEnds::Unfile(End end, std::size_t index) {
  const CPoint2D& p = PointOf(end, index);
  if (!IsFinite(p)) return;
  const int order = std::ilogb(Magnitude(p));
  CellMap& map = MapOf(end);
  const auto cell = map.find({m_layers[index], order, CellIndex(p.x, order), CellIndex(p.y, order)});
  cell->second.erase(index);
  if (cell->second.empty()) map.erase(cell);
}

void CDxfSegmentEnds::Remove(std::size_t index) {
  if (!m_held[index]) return;
  m_held[index] = false;
  Unfile(End::Start, index);
  Unfile(End::Finish, index);
}

std::optional<std::size_t> CDxfSegmentEnds::FirstMatch(End end, const CPoint2D& point, int layer,
                                                       std::size_t from, std::size_t below) const {
  if (!IsFinite(point)) return std::nullopt;
  const CellMap& map = MapOf(end);
  const double magnitude = Magnitude(point);
  const int own = std::ilogb(magnitude);
  std::size_t best = below;
  for (int order = std::max(own - 1, 0); order <= own + 1; ++order) {
    if (order < own && magnitude > std::ldexp(1.0 + kOrderMargin, own)) continue;
    if (order > own && magnitude < std::ldexp(1.0 - kOrderMargin, own + 1)) continue;
    const double reach = kReach * magnitude;
    const std::int64_t x_last = CellIndex(Within(point.x + reach), order);
    const std::int64_t y_last = CellIndex(Within(point.y + reach), order);
    for (std::int64_t x = CellIndex(Within(point.x - reach), order); x <= x_last; ++x) {
      for (std::int64_t y = CellIndex(Within(point.y - reach), order); y <= y_last; ++y) {
        const auto cell = map.find({layer, order, x, y});
        if (cell == map.end()) continue;
        for (auto it = cell->second.lower_bound(from); it != cell->second.end() && *it < best; ++it) {
          if (DxfPointsMatch(PointOf(end, *it), point)) {
            best = *it;
            break;
          }
        }
      }
    }
  }
  if (best == below) return std::nullopt;
  return best;
}
