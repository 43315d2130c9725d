#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "drawing/dxf/dxf_chain.h"

// The start and end points of the segments not chained yet, filed by layer
// and place, so that chaining finds the segments meeting a chain's head or
// tail without walking the whole list each time.
//
// Points are filed in cells wider than the matching tolerance at their
// magnitude (a power of two per binary order of magnitude); a point matching
// another lies in a cell that the other's tolerance reaches, of its own order
// or of the order next to it. A tolerance of half the magnitude or more
// reaches across orders: then every point shares one cell.
class CDxfSegmentEnds {
 public:
  enum class End { Start, Finish };

  // Files every segment; the list must outlive this object. Ends match
  // within epsilon (DxfPointsMatch).
  explicit CDxfSegmentEnds(const std::vector<CDxfSegment>& segments,
                           double epsilon = CDxfReadSettings::kDefaultEpsilon);

  double GetEpsilon() const { return m_epsilon; }

  // A number per layer, equal for layers that match (DxfLayersMatch).
  int LayerOf(std::size_t index) const { return m_layers[index]; }
  // False once the segment is chained.
  bool Holds(std::size_t index) const { return m_held[index]; }
  // The smallest index from `from` on (and below `below`) of a segment still
  // held on the layer whose given end matches the point (DxfPointsMatch).
  std::optional<std::size_t> FirstMatch(End end, const CPoint2D& point, int layer, std::size_t from,
                                        std::size_t below) const;
  void Remove(std::size_t index);

 private:
  struct Cell {
    int layer;
    int order;
    std::int64_t x;
    std::int64_t y;
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  struct CellHash {
    std::size_t operator()(const Cell& cell) const;
  };
  using CellMap = std::unordered_map<Cell, std::set<std::size_t>, CellHash>;

  const CPoint2D& PointOf(End end, std::size_t index) const;
  Cell CellOf(const CPoint2D& p, int layer, int order) const;
  std::int64_t CellIndex(double coordinate, int order) const;
  CellMap& MapOf(End end) { return end == End::Start ? m_starts : m_finishes; }
  const CellMap& MapOf(End end) const { return end == End::Start ? m_starts : m_finishes; }
  void File(End end, std::size_t index);
  void Unfile(End end, std::size_t index);

  const std::vector<CDxfSegment>& m_segments;
  double m_epsilon;
  // Cells are 2^m_cell_exponent of an order of magnitude wide.
  int m_cell_exponent;
  bool m_one_cell;
  std::vector<int> m_layers;
  std::vector<bool> m_held;
  CellMap m_starts;
  CellMap m_finishes;
};
