/*
 * Turns acquired points and edges into guide lines and their crossings, and finds the one nearest
 * to a position. Acquiring only fills the two bounded lists; guides and crossings change in
 * RebuildGuides, which DrawGuides runs before it paints. The two nearest searches read the results
 * of the last rebuild, so they need one after each acquisition or change of view.
 */
#include "drawing/snap_tracker.h"

#include <algorithm>
#include <cfloat>

#include "drawing/entity.h"
#include "drawing/point_segment_projection.h"
#include "drawing/segment_intersection.h"
#include "drawing/view_transform.h"
#include "foundation/geometry/segment_intersection.h"

namespace {

// NaN also counts as unset, because both comparisons fail for it.
bool IsSet(double value) { return value < FLT_MAX && value > -FLT_MAX; }

template <typename T>
bool AcquireOnce(std::deque<T>& list, const T& item) {
  // An item already held keeps its place, so the order of removal follows the first acquisition.
  // Edges compare start with start, so the same edge with its ends swapped is a second item.
  if (std::find(list.begin(), list.end(), item) != list.end()) return true;
  if (list.size() >= CSnapTracker::kMaxAcquired) list.pop_front();
  list.push_back(item);
  return true;
}

double SquaredDistance(const CPoint2D& a, double x, double y) {
  return (a.x - x) * (a.x - x) + (a.y - y) * (a.y - y);
}

const CPoint2D& NearerEnd(const CSnapSegment& edge, const CPoint2D& p) {
  return SquaredDistance(edge.start, p.x, p.y) <= SquaredDistance(edge.end, p.x, p.y) ? edge.start
                                                                                       : edge.end;
}

}  // namespace

bool CSnapTracker::AddPoint(double x, double y) {
  if (!IsSet(x) || !IsSet(y)) return false;
  return AcquireOnce(m_points, CPoint2D{x, y});
}

bool CSnapTracker::AddEdge(double x1, double y1, double x2, double y2) {
  if (!IsSet(x1) || !IsSet(y1) || !IsSet(x2) || !IsSet(y2)) return false;
  return AcquireOnce(m_edges, CSnapSegment{{x1, y1}, {x2, y2}});
}

// The guides and crossings stay until the next rebuild.
void CSnapTracker::Clear() {
  m_points.clear();
  m_edges.clear();
}

void CSnapTracker::RebuildGuides(const CViewTransform& viewport, const CPixelRect& client) {
  m_guides.clear();
  const CPoint2D tl = viewport.ScreenToWorld(client.left, client.top);
  const CPoint2D br = viewport.ScreenToWorld(client.right, client.bottom);
  for (const CPoint2D& p : m_points) {
    m_guides.push_back({{p.x, tl.y}, {p.x, br.y}});
    m_guides.push_back({{tl.x, p.y}, {br.x, p.y}});
  }
  for (const CSnapSegment& edge : m_edges) AddEdgeGuides(edge, tl, br);
  // Has to come last, as it pairs up the finished guides. 32 points alone give 64 guides and so
  // 2016 pairs.
  RebuildCrossings();
}

// A side of the window that the edge's line (not the edge itself) crosses
// gives a guide from the crossing back to the edge's nearer end.
void CSnapTracker::AddEdgeGuides(const CSnapSegment& edge, const CPoint2D& tl,
                                 const CPoint2D& br) {
  const CSnapSegment sides[4] = {{{tl.x, tl.y}, {br.x, tl.y}},
                                 {{br.x, tl.y}, {br.x, br.y}},
                                 {{br.x, br.y}, {tl.x, br.y}},
                                 {{tl.x, br.y}, {tl.x, tl.y}}};
  for (const CSnapSegment& side : sides) {
    CSegmentIntersection meeting;
    // The side goes first because the parameter is measured along the first segment.
    meeting.SetFirstSegment(side.start.x, side.start.y, side.end.x, side.end.y);
    meeting.SetSecondSegment(edge.start.x, edge.start.y, edge.end.x, edge.end.y);
    int code = 0;
    double along_side = DBL_MAX;
    meeting.Intersect(&code, &along_side);
    // With the parameter within 0 to 1 the side itself is hit, so the miss lies on the edge and
    // there is a gap to bridge. In a window from (0, 10) to (10, 0), the edge (2, 5)-(4, 5) meets
    // the right side at (10, 5), parameter 0.5, and gives the guide (10, 5)-(4, 5).
    if (code != kLinesMeetOutside || along_side < 0.0 || along_side > 1.0) continue;
    CPoint2D crossing;
    meeting.GetIntersectionPoint(crossing);
    m_guides.push_back({crossing, NearerEnd(edge, crossing)});
  }
}

void CSnapTracker::RebuildCrossings() {
  m_crossings.clear();
  // Takes each pair once. The two guides of an acquired point cross at the point itself, so a
  // point in view is among the crossings.
  for (std::size_t i = 1; i < m_guides.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      CSegmentIntersection meeting;
      meeting.SetFirstSegment(m_guides[i].start.x, m_guides[i].start.y, m_guides[i].end.x,
                              m_guides[i].end.y);
      meeting.SetSecondSegment(m_guides[j].start.x, m_guides[j].start.y, m_guides[j].end.x,
                               m_guides[j].end.y);
      if (!meeting.Intersect()) continue;
      CPoint2D crossing;
      m_crossings.push_back(meeting.GetIntersectionPoint(crossing));
    }
  }
}

void CSnapTracker::DrawGuides(CDrawingSurface& dc, const CViewTransform& viewport) {
  const CViewServices* view = viewport.GetView();
  if (!view) return;
  // Rebuilt on each draw so that the guides reach the borders of the view as it is now scrolled
  // and scaled.
  RebuildGuides(viewport, view->GetClientRect());
  CSurfaceStateScope keep(dc);
  dc.SetBkMode(kBackgroundTransparent);
  // A COLORREF holds red in its low byte, so the guides are red.
  dc.SelectPen({kPenDot, 1, 0x0000FF});
  for (const CSnapSegment& guide : m_guides) viewport.DrawLineOn(dc, guide.start, guide.end);
  dc.SelectPen({kPenSolid, 1, 0x000000});
  for (const CPoint2D& crossing : m_crossings) {
    const CPixelPoint p = viewport.WorldToScreen(crossing);
    CEntity::DrawCross(dc, p.x, p.y, 3);
  }
}

CPoint2D CSnapTracker::NearestGuideCrossing(double x, double y) const {
  CPoint2D nearest = CPoint2D::Unset();
  double best = DBL_MAX;
  for (const CPoint2D& crossing : m_crossings) {
    const double d = SquaredDistance(crossing, x, y);
    // Squared distances give the same order without a root; of equal ones the first found stays.
    if (d < best) {
      best = d;
      nearest = crossing;
    }
  }
  return nearest;
}

CPoint2D CSnapTracker::NearestGuidePoint(double x, double y, CPoint2D* guide_start,
                                         CPoint2D* guide_end) const {
  CPoint2D nearest = CPoint2D::Unset();
  double best = DBL_MAX;
  for (const CSnapSegment& guide : m_guides) {
    double distance = 0.0;
    CPoint2D foot;
    const int code = CPointSegmentProjection::Project(guide.start.x, guide.start.y, guide.end.x,
                                                      guide.end.y, x, y, distance, foot.x, foot.y);
    if (code != CPointSegmentProjection::kInside || distance >= best) continue;
    best = distance;
    nearest = foot;
    // Overwritten whenever a nearer guide turns up, so the ends match the returned point. With no
    // hit they stay as the caller left them.
    if (guide_start) *guide_start = guide.start;
    if (guide_end) *guide_end = guide.end;
  }
  return nearest;
}
