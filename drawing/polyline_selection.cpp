/*
 * Changes and counts the selection flags of vertices and segments, and turns mouse positions into
 * grips and moves. HitGrip stores in m_grip either one vertex index or the whole line, and DragTo
 * acts on that, so the hit must come first; a drag of the whole line also needs a snapshot and an
 * anchor. GetCursorId repeats the decisions of HitGrip without storing anything, so the two must
 * change together. The drag anchors are derived from the vertex selection on each call.
 */
#include <algorithm>
#include <cfloat>

#include "drawing/polyline.h"
#include "drawing/segment_clipper.h"
#include "drawing/view_transform.h"

// Vertex and segment selection, grips and dragging of CPolyLine.

namespace {

// Applies a set, clear or toggle operation to one flag; true when it changed.
bool ApplyOperation(int operation, bool& flag) {
  switch (operation) {
    case kOpSet:
      if (flag) return false;
      flag = true;
      return true;
    case kOpClear:
      if (!flag) return false;
      flag = false;
      return true;
    case kOpToggle:
      flag = !flag;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool CPolyLine::SelectVerticesInRect(int operation, double top, double left, double bottom,
                                     double right) {
  bool changed = false;
  for (CPolyVertex& v : m_vertices) {
    if (left <= v.x && v.x <= right && bottom <= v.y && v.y <= top) {
      // The call stands before the || on purpose: the other way round, the first change would stop
      // the operation from reaching the remaining vertices. The clearing loops below depend on the
      // same order.
      changed = ApplyOperation(operation, v.selected) || changed;
    }
  }
  return changed;
}

bool CPolyLine::ClearVertexSelection() {
  bool any = false;
  for (CPolyVertex& v : m_vertices) any = ApplyOperation(kOpClear, v.selected) || any;
  return any;
}

bool CPolyLine::ClearSegmentSelection() {
  bool any = false;
  for (CPolyVertex& v : m_vertices) any = ApplyOperation(kOpClear, v.segment_selected) || any;
  return any;
}

int CPolyLine::GetSelectedVertexCount() const {
  return static_cast<int>(std::count_if(m_vertices.begin(), m_vertices.end(),
                                        [](const CPolyVertex& v) { return v.selected; }));
}

int CPolyLine::GetSelectedSegmentCount() const {
  return static_cast<int>(std::count_if(m_vertices.begin(), m_vertices.end(),
                                        [](const CPolyVertex& v) { return v.segment_selected; }));
}

// The flag tested is that of the segment ending at this vertex. An unknown filter value lets
// nothing through.
bool CPolyLine::PassesFilter(int end, int segment_filter) const {
  switch (segment_filter) {
    case kSegmentsAll: return true;
    case kSegmentsDrawn: return m_vertices[end].segment_drawn;
    case kSegmentsHidden: return !m_vertices[end].segment_drawn;
    default: return false;
  }
}

bool CPolyLine::SelectSegmentsInRect(int operation, double top, double left, double bottom,
                                     double right, int window_mode, int segment_filter) {
  // The result is true here and at the end, whether or not a flag changed, unlike
  // SelectVerticesInRect.
  if (GetVertexCount() < 2) return true;
  CSegmentClipper clipper;
  clipper.SetRect(top, left, bottom, right);
  if (window_mode == kWindowInside) clipper.SetInsideMode();
  // End 0 stands for the closing segment, so an open line starts at 1.
  const int first_end = m_closed ? 0 : 1;
  for (int end = first_end; end < GetVertexCount(); ++end) {
    if (!PassesFilter(end, segment_filter)) continue;
    clipper.SetSegment(m_vertices[SegmentStart(end)].Point(), m_vertices[end].Point());
    if (clipper.Clip()) ApplyOperation(operation, m_vertices[end].segment_selected);
  }
  return true;
}

// -- Grips and dragging

int CPolyLine::CountVerticesUnderPoint(const CViewTransform& viewport, CPixelPoint point,
                                       int* last_found) const {
  int count = 0;
  for (int i = 0; i < GetVertexCount(); ++i) {
    if (!viewport.IsNearScreenPoint(m_vertices[i].Point(), point)) continue;
    ++count;
    // With several hits the highest index remains; with none the caller's value is untouched.
    if (last_found) *last_found = i;
  }
  return count;
}

bool CPolyLine::SegmentUnderPoint(const CViewTransform& viewport, CPixelPoint point) const {
  CPoint2D first, second;
  viewport.GetPickBoxCorners(point.x, point.y, first, second);
  // The two pick corners may come in either order, while SegmentsCrossRect needs a sorted
  // rectangle. Hidden segments count as hits as well.
  return SegmentsCrossRect(m_closed, std::max(first.y, second.y), std::min(first.x, second.x),
                           std::min(first.y, second.y), std::max(first.x, second.x),
                           kSegmentsAll);
}

bool CPolyLine::HitGrip(const CViewTransform& viewport, CPixelPoint point) {
  int found = kGripNone;
  const int count = CountVerticesUnderPoint(viewport, point, &found);
  // Two or more vertices under the point leave it unclear which one is meant, so the whole line is
  // gripped. On a miss m_grip keeps its earlier value.
  if (count >= 2) {
    m_grip = kGripWhole;
    return true;
  }
  if (count == 1) {
    m_grip = found;
    return true;
  }
  if (!SegmentUnderPoint(viewport, point)) return false;
  m_grip = kGripWhole;
  return true;
}

int CPolyLine::GetCursorId(const CViewTransform& viewport, CPixelPoint point) {
  const int count = CountVerticesUnderPoint(viewport, point, nullptr);
  if (count >= 2) return kCursorSizeAll;
  if (count == 1) {
    if (GetVertexCount() != 2) return kCursorSizeNesw;
    // A two-vertex line shows the diagonal arrow along itself.
    const double slope = (m_vertices[1].x - m_vertices[0].x) * (m_vertices[1].y - m_vertices[0].y);
    // The product is positive when the line rises to the right: (0,0) to (10,5) gives 50 and the
    // NESW arrow. Falling, horizontal and vertical lines get NWSE.
    return slope > 0 ? kCursorSizeNesw : kCursorSizeNwse;
  }
  return SegmentUnderPoint(viewport, point) ? kCursorSizeAll : kCursorArrow;
}

void CPolyLine::SetDragAnchor(double x, double y) { m_drag_anchor = {x, y}; }

void CPolyLine::DragTo(double x, double y) {
  if (m_grip == kGripWhole) {
    // Going back to the snapshot first makes each move start from the original position. With the
    // anchor at x = 10, moves to 15 and then 20 shift the line by 5 and then 10, not by 15 in
    // total. DBL_MAX in either coordinate means no anchor, and the line is just restored.
    RestoreSnapshot();
    if (m_drag_anchor.x != DBL_MAX && m_drag_anchor.y != DBL_MAX) {
      Translate(x - m_drag_anchor.x, y - m_drag_anchor.y);
    }
    return;
  }
  if (IsValidIndex(m_grip)) MoveVertexTo(m_grip, x, y);
}

// Asks for one anchor after another until the unset point comes back. Each request scans from
// vertex 0 again, so the cost grows with anchors times vertices.
int CPolyLine::GetDragAnchorCount() const {
  int count = 0;
  CPoint2D unused;
  while (!GetDragAnchor(unused, count).IsUnset()) ++count;
  return count;
}

// The vertices that stay put while the selected ones are dragged: unselected
// vertices next to a selected one.
CPoint2D CPolyLine::GetDragAnchor(CPoint2D& out, int index) const {
  return DragAnchorAmong(out, index, GetLastIndex());
}

// As GetDragAnchor, among vertices 0 to last only (the closing wrap joins
// `last` to 0).
CPoint2D CPolyLine::DragAnchorAmong(CPoint2D& out, int index, int last) const {
  last = std::min(last, GetLastIndex());
  int found = 0;
  for (int i = 0; i <= last; ++i) {
    if (m_vertices[i].selected) continue;
    const bool previous_selected =
        (i > 0 && m_vertices[i - 1].selected) || (m_closed && i == 0 && m_vertices[last].selected);
    const bool next_selected = (i < last && m_vertices[i + 1].selected) ||
                               (m_closed && i == last && m_vertices[0].selected);
    if (!previous_selected && !next_selected) continue;
    // Counts the matches in vertex order up to the wanted one. In a closed line of 5 with only
    // vertex 0 selected, index 0 gives vertex 1, index 1 gives vertex 4 through the wrap, and
    // index 2 gives the unset point.
    if (found++ == index) {
      out = m_vertices[i].Point();
      return out;
    }
  }
  out = CPoint2D::Unset();
  return out;
}

// A line that is not editable reports no edit points, but GetEditPoint does not check this itself,
// so callers must go by the count.
int CPolyLine::GetEditPointCount() const { return IsEditable() ? GetVertexCount() : 0; }

CPoint2D CPolyLine::GetEditPoint(CPoint2D& out, int index) const {
  out = GetVertexPoint(index);
  return out;
}
