/*
 * Answers geometric questions about the polyline: the nearest vertex or edge, where a new vertex
 * belongs, length, orientation, crossings with itself or a rectangle, and what to pick, label or
 * export. Segments are named by their end vertex, with 0 for the closing one and -1 for none;
 * IsSelfIntersecting numbers them by start vertex instead. The snapping calls combine
 * FindNearestVertexIndex and FindNearestSegmentEnd, which skip hidden parts and, on request,
 * selected ones. Length, orientation, the interior test and insertion work on the geometry and
 * ignore the drawn flags. Apart from InsertVertexOnOutline, the methods leave the polyline
 * unchanged.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "drawing/point_segment_projection.h"
#include "drawing/polyline.h"
#include "drawing/segment_clipper.h"
#include "drawing/segment_intersection.h"
#include "drawing/view_transform.h"
#include "foundation/geometry/point_in_polygon.h"
#include "foundation/geometry/point_on_segment.h"
#include "foundation/geometry/tolerance.h"
#include "foundation/text/printf_text.h"

// Geometric queries, picking, data tip, export and labels of CPolyLine.

namespace {

double SquaredDistance(const CPoint2D& a, double x, double y) {
  return (a.x - x) * (a.x - x) + (a.y - y) * (a.y - y);
}

// A segment's box for the sweep of IsSelfIntersecting.
struct SegmentBox {
  // The extents are already widened by the margin, and segment keeps the number of the segment,
  // since sorting loses the original order.
  double min_x;
  double max_x;
  double min_y;
  double max_y;
  int segment;
};

// The widening of the boxes: far more than the snap tolerance of the
// intersection (1e-9 of the largest coordinate) and than the rounding of a
// meeting point of two lines that are almost parallel.
constexpr double kBoxLengthMargin = 1e-3;
// Scales with the largest coordinate, so that boxes still overlap where rounding grows with
// distance from the origin. A horizontal segment 100 long with largest coordinate 100 is widened
// by 0.1 + 0.000001 on each side.
constexpr double kBoxCoordinateMargin = 1e-8;

// Every pair of segments that are not neighbours, for coordinates a sweep
// cannot sort.
bool AnyPairMeets(const std::vector<CPolyVertex>& vertices, bool closed) {
  const int count = static_cast<int>(vertices.size());
  CSegmentIntersection meet;
  for (int c = 0; c <= count - 2; ++c) {
    meet.SetFirstSegment(vertices[c].x, vertices[c].y, vertices[c + 1].x, vertices[c + 1].y);
    // Starting at c + 2 skips the next segment, which shares a vertex with this one and would
    // count as meeting it.
    for (int j = c + 2; j <= count - 2; ++j) {
      meet.SetSecondSegment(vertices[j].x, vertices[j].y, vertices[j + 1].x, vertices[j + 1].y);
      if (meet.Intersect()) return true;
    }
    // The closing segment touches segment 0 at vertex 0 and segment count - 2 at the last vertex,
    // so both are left out. With 5 vertices it is tested against segments 1 and 2.
    if (closed && c >= 1 && c <= count - 3) {
      meet.SetSecondSegment(vertices.back().x, vertices.back().y, vertices[0].x, vertices[0].y);
      if (meet.Intersect()) return true;
    }
  }
  return false;
}

// Best segment so far. An end of -1 means none, and the huge distance lets the first real
// candidate win. The foot is filled in by InsertVertexOnOutline; FindNearestSegmentEnd leaves it
// at its default.
struct SegmentHit {
  int end = -1;
  double distance = DBL_MAX;
  CPoint2D foot;
};

}  // namespace

// A vertex takes part in snapping when a drawn segment touches it (vertex
// 0's own flag is that of the closing segment, set on a new vertex).
bool CPolyLine::IsCandidateVertex(int i) const {
  if (m_vertices[i].segment_drawn) return true;
  if (i < GetLastIndex()) return m_vertices[i + 1].segment_drawn;
  return m_closed && m_vertices[0].segment_drawn;
}

// Compares squared distances, which order the same way as distances and save the root. On a tie
// the lower index stays. The result is -1 when no vertex qualifies.
int CPolyLine::FindNearestVertexIndex(double x, double y, bool include_selected) const {
  int nearest = -1;
  double best = DBL_MAX;
  for (int i = 0; i < GetVertexCount(); ++i) {
    if (!IsCandidateVertex(i)) continue;
    if (!include_selected && m_vertices[i].selected) continue;
    const double d = SquaredDistance(m_vertices[i].Point(), x, y);
    // The test for nearest < 0 accepts the first candidate whatever its distance, even one whose
    // square overflows to infinity and would not be below best.
    if (nearest < 0 || d < best) {
      best = d;
      nearest = i;
    }
  }
  return nearest;
}

CPoint2D CPolyLine::GetNearestVertex(CPoint2D& out, double x, double y) const {
  // The index is -1 when no vertex qualifies, so the result then depends on what GetVertexPoint
  // gives for that index.
  out = GetVertexPoint(FindNearestVertexIndex(x, y, true));
  return out;
}

CPoint2D CPolyLine::GetNearestSnapVertex(CPoint2D& out, const CViewTransform& viewport,
                                         double x, double y) const {
  out = GetVertexPoint(FindNearestVertexIndex(x, y, viewport.GetSnapSelected()));
  return out;
}

// Considers drawn segments onto which the point projects between the ends, so a point beyond a
// corner can yield -1 although the line is close. On a tie the segment tried first stays, and the
// closing one is tried last.
int CPolyLine::FindNearestSegmentEnd(bool closed, double x, double y,
                                     bool include_selected) const {
  if (GetVertexCount() < 2) return -1;
  SegmentHit best;
  CPointSegmentProjection projection;
  projection.SetPointCoords(x, y);
  auto try_segment = [&](int end) {
    const int start = SegmentStart(end);
    if (!m_vertices[end].segment_drawn) return;
    // One selected end is enough to leave the segment out, since its position depends on both
    // ends.
    if (!include_selected && (m_vertices[start].selected || m_vertices[end].selected)) return;
    projection.SetSegment(m_vertices[start].Point(), m_vertices[end].Point());
    if (!projection.IsFootInside()) return;
    const double distance = projection.GetDistance();
    if (distance < best.distance) best = {end, distance, {}};
  };
  for (int end = 1; end < GetVertexCount(); ++end) try_segment(end);
  if (closed) try_segment(0);
  return best.end;
}

int CPolyLine::GetNearestEdgeIndex(double x, double y) const {
  return FindNearestSegmentEnd(m_closed, x, y, true);
}

// The three outputs are written only on success; after false they still hold what the caller put
// there.
bool CPolyLine::FindNearestEdge(double x, double y, int& end_index, CPoint2D& start,
                                CPoint2D& end, bool include_selected) const {
  const int e = FindNearestSegmentEnd(m_closed, x, y, include_selected);
  if (e < 0) return false;
  end_index = e;
  end = m_vertices[e].Point();
  start = m_vertices[SegmentStart(e)].Point();
  return true;
}

namespace {

// The nearer of a vertex and a segment foot; the vertex wins ties.
CPoint2D NearerOfVertexAndFoot(const CPoint2D& vertex, int vertex_index, const CPoint2D& foot,
                               int edge, double x, double y, bool* is_vertex, int* index) {
  const bool vertex_wins = SquaredDistance(vertex, x, y) <= SquaredDistance(foot, x, y);
  if (is_vertex) *is_vertex = vertex_wins;
  // The meaning of the index depends on is_vertex: it is a vertex number or the end vertex of an
  // edge. Squared distances of 25 to the vertex and 16 to the foot report the edge.
  if (index) *index = vertex_wins ? vertex_index : edge;
  return vertex_wins ? vertex : foot;
}

}  // namespace

CPoint2D CPolyLine::NearestOutlinePoint(bool include_selected, double x, double y,
                                       bool* is_vertex, int* index) const {
  const int vertex_index = FindNearestVertexIndex(x, y, include_selected);
  const int edge = FindNearestSegmentEnd(m_closed, x, y, include_selected);
  const CPoint2D vertex = GetVertexPoint(vertex_index);
  // Without an edge the foot equals the vertex, so the distances tie and the vertex wins. An edge
  // that was found is drawn and has acceptable ends, so its end vertex is a candidate too and
  // vertex_index is valid.
  CPoint2D foot = vertex;
  if (edge >= 0) {
    CPointSegmentProjection projection;
    projection.SetSegment(m_vertices[SegmentStart(edge)].Point(), m_vertices[edge].Point());
    projection.SetPointCoords(x, y);
    projection.GetFootPoint(foot);
  }
  return NearerOfVertexAndFoot(vertex, vertex_index, foot, edge, x, y, is_vertex, index);
}

CPoint2D CPolyLine::GetNearestOutlinePoint(CPoint2D& out, double x, double y, bool* is_vertex,
                                           int* index) const {
  out = NearestOutlinePoint(true, x, y, is_vertex, index);
  return out;
}

CPoint2D CPolyLine::GetNearestSnapOutlinePoint(CPoint2D& out, const CViewTransform& viewport,
                                               double x, double y, bool* is_vertex,
                                               int* index) const {
  out = NearestOutlinePoint(viewport.GetSnapSelected(), x, y, is_vertex, index);
  return out;
}

// Finds the closest foot on the outline, hidden segments included, and either measures or inserts
// there. Measuring returns false even on a hit, because the return value tells whether a vertex
// was inserted; found tells whether there was a foot.
bool CPolyLine::InsertVertexOnOutline(int mode, double x, double y, double* distance,
                                      bool* found) {
  SegmentHit best;
  CPointSegmentProjection projection;
  projection.SetPointCoords(x, y);
  auto try_segment = [&](int end) {
    projection.SetSegment(m_vertices[SegmentStart(end)].Point(), m_vertices[end].Point());
    if (!projection.IsFootInside() || projection.GetDistance() >= best.distance) return;
    best.end = end;
    best.distance = projection.GetDistance();
    // The foot is copied now because the projection object is reused for the next segment.
    projection.GetFootPoint(best.foot);
  };
  if (GetVertexCount() >= 2) {
    for (int end = 1; end < GetVertexCount(); ++end) try_segment(end);
    if (m_closed) try_segment(0);
  }
  if (best.end < 0) {
    if (found) *found = false;
    return false;
  }
  if (found) *found = true;
  if (mode == kOutlineMeasure) {
    if (distance) *distance = best.distance;
    return false;
  }
  // The closing segment's new vertex goes at the end of the list.
  const int at = best.end == 0 ? GetVertexCount() : best.end;
  return InsertVertex(at, CPolyVertex::At(best.foot.x, best.foot.y));
}

// Returns the index at which the point would be inserted to split the segment it lies on, or -1 if
// it lies on none. A point equal to vertex i gives i + 1; one on the closing segment of 4 vertices
// gives 4.
int CPolyLine::FindInsertIndex(const CPoint2D& point) const {
  for (int i = 0; i < GetVertexCount(); ++i) {
    int b = i + 1;
    if (i == GetLastIndex()) {
      if (IsOpenPolyline()) return -1;
      b = 0;
    }
    const CPoint2D a = m_vertices[i].Point();
    const CPoint2D pb = m_vertices[b].Point();
    if (IsSamePoint2D(point, a)) return i + 1;
    if (!IsPointOnSegment2D(point.x, point.y, a.x, a.y, pb.x, pb.y, nullptr, 0.0)) continue;
    // A point at the far end belongs to the next segment, which finds it
    // at its own start.
    const bool at_far_end = IsSamePoint2D(point, pb);
    // The last vertex of an open line has no next segment, and the loop returns -1 on reaching it,
    // so the segment before must claim it. With 3 vertices, a point on vertex 2 gives 2.
    if (at_far_end && (!IsOpenPolyline() || b != GetLastIndex())) continue;
    return i + 1;
  }
  return -1;
}

double CPolyLine::GetLength(bool include_closing) const {
  double length = 0.0;
  for (int i = 1; i < GetVertexCount(); ++i) {
    length += std::hypot(m_vertices[i].x - m_vertices[i - 1].x, m_vertices[i].y - m_vertices[i - 1].y);
  }
  // The argument alone decides, not m_closed. Two vertices at (0,0) and (3,4) give 5 without the
  // closing segment and 10 with it.
  if (include_closing && GetVertexCount() >= 2) {
    length += std::hypot(m_vertices.back().x - m_vertices[0].x, m_vertices.back().y - m_vertices[0].y);
  }
  return length;
}

// Twice the signed area; a degenerate ring counts as clockwise.
bool CPolyLine::IsClockwise() const {
  if (m_vertices.empty()) return false;
  double s = 0.0;
  for (int i = 0; i < GetVertexCount(); ++i) {
    const CPolyVertex& v = m_vertices[i];
    const CPolyVertex& p = m_vertices[SegmentStart(i)];
    // Positive for a counterclockwise ring with y pointing up: the unit square (0,0), (1,0),
    // (1,1), (0,1) sums to 2, twice its area, and is reported as not clockwise.
    s += (v.y + p.y) * (p.x - v.x);
  }
  return s <= 0.0;
}

// The first segment sets the direction for each axis and the others must follow it strictly. The x
// values 0, 2, 5 pass; 0, 2, 2 fail, because a zero step is no progress. The closing segment is
// not looked at, and fewer than 3 vertices pass on both axes.
void CPolyLine::IsMonotonic(bool& x_monotonic, bool& y_monotonic) const {
  x_monotonic = y_monotonic = true;
  if (GetVertexCount() < 3) return;
  const bool x_up = m_vertices[1].x - m_vertices[0].x > 0;
  const bool y_up = m_vertices[1].y - m_vertices[0].y > 0;
  // Starts with the segment that set the direction, so that a first step of zero fails as well.
  for (int i = 1; i < GetVertexCount(); ++i) {
    const double dx = m_vertices[i].x - m_vertices[i - 1].x;
    const double dy = m_vertices[i].y - m_vertices[i - 1].y;
    if (x_up ? !(dx > 0) : !(dx < 0)) x_monotonic = false;
    if (y_up ? !(dy > 0) : !(dy < 0)) y_monotonic = false;
  }
}

// Segment s runs from vertex s to the next; the closing one (s = count - 1)
// back to vertex 0. Two segments that meet have boxes that overlap once each
// is widened by more than the intersection's snap tolerance and rounding, so
// only the pairs a sweep along x finds overlapping are tested: a section of
// 100000 vertices is checked in a moment, not in the minutes that testing
// every pair takes. The pairs tested and the test are those of the plain
// loop, which AnyPairMeets keeps for coordinates that are not finite.
bool CPolyLine::IsSelfIntersecting() const {
  const int count = GetVertexCount();
  // Below 4 vertices no two segments are without a common vertex, even in a closed triangle.
  if (count < 4) return false;
  double largest = 1.0;
  for (const CPolyVertex& v : m_vertices) {
    // A NaN coordinate would break the ordering that std::sort requires, so such input goes to the
    // pairwise test.
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return AnyPairMeets(m_vertices, m_closed);
    largest = std::max({largest, std::fabs(v.x), std::fabs(v.y)});
  }
  const int segments = m_closed ? count : count - 1;
  std::vector<SegmentBox> boxes;
  boxes.reserve(static_cast<std::size_t>(segments));
  for (int s = 0; s < segments; ++s) {
    const CPolyVertex& a = m_vertices[s];
    const CPolyVertex& b = m_vertices[(s + 1) % count];
    const double margin = kBoxLengthMargin * (std::fabs(b.x - a.x) + std::fabs(b.y - a.y)) +
                          kBoxCoordinateMargin * largest;
    boxes.push_back({std::min(a.x, b.x) - margin, std::max(a.x, b.x) + margin, std::min(a.y, b.y) - margin,
                     std::max(a.y, b.y) + margin, s});
  }
  std::sort(boxes.begin(), boxes.end(),
            [](const SegmentBox& p, const SegmentBox& q) { return p.min_x < q.min_x; });
  CSegmentIntersection meet;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // The boxes are sorted by min_x, so once one starts to the right of box i, the rest do too and
    // the inner loop can stop.
    for (std::size_t j = i + 1; j < boxes.size() && boxes[j].min_x <= boxes[i].max_x; ++j) {
      if (boxes[j].min_y > boxes[i].max_y || boxes[i].min_y > boxes[j].max_y) continue;
      // Sorting mixes up the numbers. Restoring the order passes the pair to the intersection as
      // the pairwise loop does, and leaves first at least 2 below second, so first + 1 needs no
      // wrap.
      const int first = std::min(boxes[i].segment, boxes[j].segment);
      const int second = std::max(boxes[i].segment, boxes[j].segment);
      // Neighbours share a vertex: the closing segment is vertex 0's too.
      if (second - first < 2 || (first == 0 && second == count - 1)) continue;
      const CPolyVertex& a = m_vertices[first];
      const CPolyVertex& b = m_vertices[first + 1];
      const CPolyVertex& c = m_vertices[second];
      const CPolyVertex& d = m_vertices[(second + 1) % count];
      meet.SetFirstSegment(a.x, a.y, b.x, b.y);
      meet.SetSecondSegment(c.x, c.y, d.x, d.y);
      if (meet.Intersect()) return true;
    }
  }
  return false;
}

// Needs left <= right and bottom <= top, with y pointing up. A lone vertex has no segment and is
// tested as a point, borders included; its own flag answers the filter.
bool CPolyLine::SegmentsCrossRect(bool closed, double top, double left, double bottom,
                                  double right, int segment_filter) const {
  if (m_vertices.empty()) return false;
  if (GetVertexCount() == 1) {
    const CPolyVertex& v = m_vertices[0];
    return PassesFilter(0, segment_filter) && left <= v.x && v.x <= right && bottom <= v.y &&
           v.y <= top;
  }
  CSegmentClipper clipper;
  clipper.SetRect(top, left, bottom, right);
  for (int end = 1; end < GetVertexCount(); ++end) {
    if (!PassesFilter(end, segment_filter)) continue;
    clipper.SetSegment(m_vertices[end - 1].Point(), m_vertices[end].Point());
    if (clipper.Clip()) return true;
  }
  if (!closed || !PassesFilter(0, segment_filter)) return false;
  clipper.SetSegment(m_vertices.back().Point(), m_vertices[0].Point());
  return clipper.Clip();
}

// -- Picking, data tip, export and labels

bool CPolyLine::IntersectsRect(double top, double left, double bottom, double right,
                               const CViewTransform* /*viewport*/,
                               std::int32_t /*owner_id*/) const {
  return SegmentsCrossRect(m_closed, top, left, bottom, right, kSegmentsAll);
}

// An open line, or one with fewer than m_min_vertices vertices, has no interior. Otherwise
// edge_inside decides the answer for a point exactly on the outline.
bool CPolyLine::HitTest(const CViewTransform* /*viewport*/, double x, double y,
                        bool edge_inside) const {
  if (!m_closed || GetVertexCount() < m_min_vertices) return false;
  CPoint2DArray points;
  GetPoints(points);
  return PointInPolygon2D(x, y, points, edge_inside ? kOnEdgeInside : kOnEdgeOutside, 0.0);
}

// The point is not examined here; get_data_tip_text compares positions itself.
bool CPolyLine::IsPickable(CPixelPoint /*point*/, const CViewTransform* viewport,
                           int pick_mode) const {
  return pick_mode == kPickDataTip && viewport && viewport->GetDataTipsEnabled();
}

// The first vertex under the tip point, as "x, y" with the label decimals.
void CPolyLine::get_data_tip_text(double /*x*/, double /*y*/, int /*pick_mode*/,
                                  const CViewTransform* viewport, std::string& text) const {
  // Cleared first, so an empty text tells the caller that there is no tip.
  text.clear();
  if (!viewport || !viewport->GetDataTipsEnabled()) return;
  const int mode = viewport->GetDataTipMode();
  if (mode != kDataTipMinimum && mode != kDataTipMaximum) return;
  const CWorldRect box = viewport->GetPickBox(viewport->GetTipPoint());
  // The corners are sorted first, because PointInRect is given a left top and a right bottom point
  // whichever way round the box came.
  const CPoint2D left_top{std::min(box.left, box.right), std::max(box.top, box.bottom)};
  const CPoint2D right_bottom{std::max(box.left, box.right), std::min(box.top, box.bottom)};
  for (const CPolyVertex& v : m_vertices) {
    if (!PointInRect(v.Point(), left_top, right_bottom)) continue;
    const int decimals = ClampLabelDecimals(viewport->LabelStyle().decimals);
    text = FormatText("%.*f, %.*f", decimals, v.x, decimals, v.y);
    return;
  }
}

bool CPolyLine::GetExportPart(int /*part*/, CPoint2DArray& points) const {
  if (GetVertexCount() < 2) return false;
  GetPoints(points);
  // Repeats the first vertex so that the exported ring ends where it starts: 4 vertices become 5
  // points.
  if (m_closed) points.push_back(m_vertices[0].Point());
  return true;
}

bool CPolyLine::GetVertexLabels(CVertexLabelList& list) const {
  list.type_id = m_type_id;
  list.Clear();
  for (int i = 0; i < GetVertexCount(); ++i) {
    bool shown = m_vertices[i].segment_drawn;
    if (!shown) {
      if (i < GetLastIndex()) {
        shown = m_vertices[i + 1].segment_drawn;
      } else {
        shown = !IsOpenPolyline() && m_vertices[0].segment_drawn;
      }
    }
    // Vertices that are not shown are added too, which keeps the three lists in step with one
    // another and with the vertex numbers.
    list.points.push_back(m_vertices[i].Point());
    list.shown.push_back(shown ? 1 : 0);
    list.selected.push_back(m_vertices[i].selected ? 1 : 0);
  }
  return true;
}

void CPolyLine::GetInvalidRect(CPixelRect& rect, const CViewTransform& viewport,
                               const CViewServices* window) const {
  CEntity::GetInvalidRect(rect, viewport, window);
  const bool own_labels = (m_show_vertex_coords || m_show_vertex_numbers) &&
                          viewport.GetShowCoordinateLabels();
  const bool selected_labels = viewport.GetShowVertexLabels() && GetSelectedVertexCount() > 0;
  // Label text can reach beyond the line's own rectangle. Without this margin, parts of it could
  // be left unpainted or stale after a change.
  if (own_labels || selected_labels) rect = rect.Inflated(160, 80);
}
