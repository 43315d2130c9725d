#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "foundation/geometry/point2d.h"
#include "platform/drawing_surface.h"

class CViewTransform;

struct CSnapSegment {
  CPoint2D start;
  CPoint2D end;
  friend bool operator==(const CSnapSegment&, const CSnapSegment&) = default;
};

// What the user has acquired for object snapping by hovering: vertices and
// edges. From them come guide lines across the view (through each point
// vertically and horizontally, and along each edge's extension out to the
// window border) and the guides' crossings, which the snap search takes as
// further targets.
class CSnapTracker {
 public:
  // Hovering over the same spot acquires the same point again and again;
  // keeping a bounded, duplicate-free list stops the guides (and the
  // pairwise crossing search) from growing without end. At the limit the
  // oldest acquisition goes.
  static constexpr std::size_t kMaxAcquired = 32;

  // Points or edges with a coordinate of FLT_MAX or more are unset and
  // ignored (false). An acquisition already held changes nothing.
  bool AddPoint(double x, double y);
  bool AddEdge(double x1, double y1, double x2, double y2);
  void Clear();

  // Rebuilds the guides and crossings for the client rectangle of a view.
  void RebuildGuides(const CViewTransform& viewport, const CPixelRect& client);
  void DrawGuides(CDrawingSurface& dc, const CViewTransform& viewport);
  // The nearest crossing, or (DBL_MAX, DBL_MAX).
  CPoint2D NearestGuideCrossing(double x, double y) const;
  // The nearest foot point strictly inside a guide, with that guide's ends;
  // (DBL_MAX, DBL_MAX) when there is none.
  CPoint2D NearestGuidePoint(double x, double y, CPoint2D* guide_start,
                             CPoint2D* guide_end) const;

  const std::deque<CPoint2D>& AcquiredPoints() const { return m_points; }
  const std::deque<CSnapSegment>& AcquiredEdges() const { return m_edges; }
  const std::vector<CSnapSegment>& GuideLines() const { return m_guides; }
  const std::vector<CPoint2D>& GuideCrossings() const { return m_crossings; }

  bool show_guides = false;
  int guide_level = 20;

 private:
  void AddEdgeGuides(const CSnapSegment& edge, const CPoint2D& tl, const CPoint2D& br);
  void RebuildCrossings();

  std::deque<CPoint2D> m_points;
  std::deque<CSnapSegment> m_edges;
  std::vector<CSnapSegment> m_guides;
  std::vector<CPoint2D> m_crossings;
};
