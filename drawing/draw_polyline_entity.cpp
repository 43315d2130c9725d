/*
 * Builds a polyline from mouse actions, with a last vertex that stays provisional until the next
 * click. An arc runs through DeleteCurrentPoint, SetRubberBandStart and SetRubberBandEnd, in that
 * order; meanwhile m_arc_index holds the anchor's index, and -1 means no arc is being placed.
 * Completed actions end in RecordStep, and UndoLastPoint goes back by restoring the snapshot
 * before the newest.
 */
#include "drawing/draw_polyline_entity.h"

#include "drawing/view_transform.h"
#include "foundation/geometry/arc_polyline.h"
#include "foundation/geometry/tolerance.h"
#include "foundation/options/option_request.h"

std::string ArcSegmentLimitMessage() {
  return "An arc can have at most " + std::to_string(kMaxArcSegments) + " segments.";
}

// Call this after the change is complete: the newest step has to equal the present state, because
// undo discards it and restores the one below.
void CEnt_DrawPolyline::RecordStep(int kind) {
  CDrawStep step;
  step.kind = kind;
  GetPoints(step.vertices);
  step.arc_index = m_arc_index;
  step.arc_anchor = m_arc_anchor;
  step.arc_through = m_arc_through;
  step.arc_end = m_arc_end;
  step.arc_segments = m_arc_segments;
  m_steps.push_back(std::move(step));
}

void CEnt_DrawPolyline::ResetDrawing() {
  m_steps.clear();
  m_arc_index = -1;
  RemoveAllVertices();
  Hide();
}

void CEnt_DrawPolyline::StartDrawing() {
  ResetDrawing();
  // The origin is a placeholder for the current vertex until the mouse moves it. The step recorded
  // here is the base that undo cannot remove.
  AppendPoint(0.0, 0.0);
  Show();
  RecordStep(kDrawStepPoint);
}

void CEnt_DrawPolyline::AddPoint(const CPoint2D& point) {
  if (GetVertexCount() == 0) return;
  SetVertexAt(GetLastIndex(), CPolyVertex::At(point.x, point.y));
  // The clicked point is stored twice, once fixed and once as the new current vertex: after
  // StartDrawing, AddPoint at (3, 4) leaves (3, 4), (3, 4).
  AppendPoint(point.x, point.y);
  RecordStep(kDrawStepPoint);
}

// Records no step, so mouse movement between clicks does not fill the undo list.
void CEnt_DrawPolyline::MoveCurrentPoint(const CPoint2D& point) {
  if (GetVertexCount() == 0) return;
  SetVertexAt(GetLastIndex(), CPolyVertex::At(point.x, point.y));
}

void CEnt_DrawPolyline::DuplicateLastPoint() {
  if (GetVertexCount() < 2) return;
  CPolyVertex before;
  GetVertex(before, GetLastIndex() - 1);
  SetVertexAt(GetLastIndex(), before);
  RecordStep(kDrawStepDuplicated);
}

bool CEnt_DrawPolyline::DeleteCurrentPoint(int arc_segments, std::string* message) {
  if (arc_segments > kMaxArcSegments) {
    if (message) *message = ArcSegmentLimitMessage();
    return false;
  }
  if (GetVertexCount() < 2) return false;
  DeleteVertex(GetLastIndex());
  m_arc_segments = arc_segments;
  // With the current vertex gone, the last index is that of the last fixed vertex, which becomes
  // the anchor.
  m_arc_index = GetLastIndex();
  m_arc_anchor = m_arc_through = m_arc_end = GetVertexPoint(m_arc_index);
  RecordStep(kDrawStepArcBegun);
  return true;
}

void CEnt_DrawPolyline::SetRubberBandStart(const CPoint2D& point, bool record) {
  // The end has no position of its own yet, so it follows the through point until SetRubberBandEnd
  // sets it.
  m_arc_through = m_arc_end = point;
  RebuildArc();
  if (record) RecordStep(kDrawStepArcThrough);
}

void CEnt_DrawPolyline::SetRubberBandEnd(const CPoint2D& point, bool fix) {
  m_arc_end = point;
  RebuildArc();
  if (!fix || GetVertexCount() == 0) return;
  const CPoint2D last = GetVertexPoint(GetLastIndex());
  // The arc's last vertex is doubled to give straight drawing a current vertex to move. The arc
  // index is cleared before recording, so this snapshot is outside arc mode.
  AppendPoint(last.x, last.y);
  m_arc_index = -1;
  RecordStep(kDrawStepPoint);
}

// The vertices after the arc's anchor become the arc from the anchor through
// the through point to the end.
void CEnt_DrawPolyline::RebuildArc() {
  if (!IsValidIndex(m_arc_index)) return;
  const int chords = m_arc_segments > 0 ? m_arc_segments : kDefaultArcSegments;
  CPoint2DArray arc;
  ThreePointArcToPolyline(m_arc_anchor, m_arc_through, m_arc_end, chords, arc);
  // The anchor is already in the polyline and is kept below, so an arc starting with it would
  // double that vertex.
  if (!arc.empty() && IsSamePoint2D(arc.front(), m_arc_anchor)) arc.erase(arc.begin());
  while (GetLastIndex() > m_arc_index) DeleteVertex(GetLastIndex());
  for (const CPoint2D& p : arc) AppendPoint(p.x, p.y);
}

void CEnt_DrawPolyline::SetVertexFlagsFrom(bool selected) {
  // Without an arc the index is -1, so the loop starts at 0 and covers the whole polyline;
  // otherwise the anchor is left out.
  for (int i = m_arc_index + 1; i < GetVertexCount(); ++i) {
    m_vertices[static_cast<std::size_t>(i)].selected = selected;
    m_vertices[static_cast<std::size_t>(i)].segment_selected = false;
  }
}

int CEnt_DrawPolyline::UndoLastPoint() {
  if (m_steps.size() <= 1) return kDrawStepPoint;
  m_steps.pop_back();
  // The restored step stays in the list as the new current state. From the kinds 1, 1, 2, one undo
  // drops the 2 and returns 1.
  const CDrawStep& step = m_steps.back();
  SetPoints(step.vertices);
  m_arc_anchor = step.arc_anchor;
  m_arc_through = step.arc_through;
  m_arc_end = step.arc_end;
  m_arc_segments = step.arc_segments;
  m_arc_index = step.arc_index;
  return step.kind;
}

// While an arc is placed only its anchor stays put; otherwise the current
// vertex, which follows the mouse, is no anchor.
CPoint2D CEnt_DrawPolyline::GetDragAnchor(CPoint2D& out, int index) const {
  if (IsDrawing()) {
    out = (index == 0 && IsValidIndex(m_arc_index)) ? GetVertexPoint(m_arc_index) : CPoint2D::Unset();
    return out;
  }
  return DragAnchorAmong(out, index, GetLastIndex() - 1);
}

void CEnt_DrawPolyline::Draw(CDrawingSurface& dc, const CViewTransform& viewport) {
  COptionRequest request(kOptionRequestKind, kOptionDrawingTunnelColour);
  if (viewport.QueryOption(request) && request.IsAnswered()) SetLineColor(request.GetColour());
  CPolyLine::Draw(dc, viewport);
}
