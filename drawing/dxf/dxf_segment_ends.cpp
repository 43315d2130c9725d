#include "drawing/dxf/dxf_segment_ends.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>

namespace {

// Cells of at least 2^-22 of the order of magnitude: far wider than the
// default matching tolerance (relative 1e-8), so that the few cells a point's
// neighbourhood touches are mostly one; a wider tolerance gets wider cells.
constexpr int kCellExponent = -22;
// Beyond the tolerance of any pair of points one of which is this one: the
// tolerance is epsilon of the larger magnitude, which exceeds this one's by
// at most that tolerance.
constexpr double kReachMargin = 1.0001;
// How close to a power of two a magnitude must lie for points of the next
// order to match it: well above the default relative tolerance.
constexpr double kOrderMargin = 1e-7;
// From this tolerance on a match may lie more than one order away.
constexpr double kOneCellEpsilon = 0.5;

// The larger of 1 and the larger coordinate magnitude: the matching
// tolerance is epsilon of it (of the larger of two points).
double Magnitude(const CPoint2D& p) { return std::max({1.0, std::fabs(p.x), std::fabs(p.y)}); }

bool IsFinite(const CPoint2D& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A neighbourhood of a point near +-DBL_MAX ends at the doubles' ends.
double Within(double coordinate) { return std::clamp(coordinate, -DBL_MAX, DBL_MAX); }

// The smallest power of two not below the tolerance, at least the default cells.
int CellExponentFor(double epsilon) {
  if (!(epsilon > 0.0)) return kCellExponent;
  return std::max(kCellExponent, std::ilogb(epsilon) + 1);
}

}  // namespace

std::size_t CDxfSegmentEnds::CellHash::operator()(const Cell& cell) const {
  std::size_t h = std::hash<std::int64_t>()(cell.x);
  for (const std::int64_t part : {cell.y, std::int64_t{cell.layer}, std::int64_t{cell.order}}) {
    h ^= std::hash<std::int64_t>()(part) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  }
  return h;
}

CDxfSegmentEnds::CDxfSegmentEnds(const std::vector<CDxfSegment>& segments, double epsilon)
    : m_segments(segments),
      m_epsilon(epsilon >= 0.0 ? epsilon : 0.0),
      m_cell_exponent(CellExponentFor(m_epsilon)),
      m_one_cell(m_epsilon >= kOneCellEpsilon),
      m_layers(segments.size()),
      m_held(segments.size(), true) {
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

// Below 2^23 for a point of this order or the next; finite points only.
std::int64_t CDxfSegmentEnds::CellIndex(double coordinate, int order) const {
  if (m_one_cell) return 0;
  return static_cast<std::int64_t>(std::floor(coordinate / std::ldexp(1.0, order + 1 + m_cell_exponent)));
}

CDxfSegmentEnds::Cell CDxfSegmentEnds::CellOf(const CPoint2D& p, int layer, int order) const {
  return {layer, m_one_cell ? 0 : order, CellIndex(p.x, order), CellIndex(p.y, order)};
}

// A point that is not finite matches nothing and is not filed.
void CDxfSegmentEnds::File(End end, std::size_t index) {
  const CPoint2D& p = PointOf(end, index);
  if (!IsFinite(p)) return;
  MapOf(end)[CellOf(p, m_layers[index], std::ilogb(Magnitude(p)))].insert(index);
}

void CDxfSegmentEnds::Unfile(End end, std::size_t index) {
  const CPoint2D& p = PointOf(end, index);
  if (!IsFinite(p)) return;
  CellMap& map = MapOf(end);
  const auto cell = map.find(CellOf(p, m_layers[index], std::ilogb(Magnitude(p))));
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
  const int lowest = m_one_cell ? own : std::max(own - 1, 0);
  const int highest = m_one_cell ? own : own + 1;
  const double margin = std::max(kOrderMargin, 2.0 * m_epsilon);
  const double reach = m_one_cell ? 0.0 : kReachMargin * m_epsilon * magnitude / (1.0 - m_epsilon);
  std::size_t best = below;
  for (int order = lowest; order <= highest; ++order) {
    if (order < own && magnitude > std::ldexp(1.0 + margin, own)) continue;
    if (order > own && magnitude < std::ldexp(1.0 - margin, own + 1)) continue;
    const std::int64_t x_last = CellIndex(Within(point.x + reach), order);
    const std::int64_t y_last = CellIndex(Within(point.y + reach), order);
    for (std::int64_t x = CellIndex(Within(point.x - reach), order); x <= x_last; ++x) {
      for (std::int64_t y = CellIndex(Within(point.y - reach), order); y <= y_last; ++y) {
        const auto cell = map.find({layer, m_one_cell ? 0 : order, x, y});
        if (cell == map.end()) continue;
        for (auto it = cell->second.lower_bound(from); it != cell->second.end() && *it < best; ++it) {
          if (DxfPointsMatch(PointOf(end, *it), point, m_epsilon)) {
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
