/*
 * Implements a two-point line entity: its editing, hit testing, export, storage and drawing.
 * SetEnds, Translate, Rotate and Scale change the ends, refresh the extents and return whether
 * there was anything to do. Dragging relies on SaveSnapshot having been called first, since the
 * restore methods go back to the ends it kept.
 */
#include "drawing/line_entity.h"

#include <algorithm>

#include "drawing/segment_clipper.h"
#include "drawing/view_transform.h"

CLine::CLine() {
  m_type_id = kTypeLine;
  m_line_style = kPenSolid;
  m_hilite_style = kPenDash;
  m_hilite_width = 1;
  m_line_width = 1;
  m_line_color = 0x000000;
  RecalcExtents();
}

void CLine::Serialize(CEntityArchive& archive) {
  CEntity::Serialize(archive);
  archive.Double(m_start.x);
  archive.Double(m_start.y);
  archive.Double(m_end.x);
  archive.Double(m_end.y);
}

void CLine::RecalcExtents() {
  // The order is left, top, right, bottom, with y growing upwards, so top is the larger y. Ends
  // (1, 1) and (0, 0) give 0, 1, 1, 0.
  SetExtents(std::min(m_start.x, m_end.x), std::max(m_start.y, m_end.y),
             std::max(m_start.x, m_end.x), std::min(m_start.y, m_end.y));
}

bool CLine::SetEnds(double x1, double y1, double x2, double y2) {
  if (m_start == CPoint2D{x1, y1} && m_end == CPoint2D{x2, y2}) return false;
  m_start = {x1, y1};
  m_end = {x2, y2};
  RecalcExtents();
  return true;
}

bool CLine::Translate(double dx, double dy) {
  if (dx == 0.0 && dy == 0.0) return false;
  m_start += {dx, dy};
  m_end += {dx, dy};
  RecalcExtents();
  return true;
}

bool CLine::Rotate(double cx, double cy, double degrees) {
  if (degrees == 0.0) return false;
  RotatePointAbout(cx, cy, degrees, m_start.x, m_start.y);
  RotatePointAbout(cx, cy, degrees, m_end.x, m_end.y);
  RecalcExtents();
  return true;
}

bool CLine::Scale(double cx, double cy, double sx, double sy) {
  if (sx == 1.0 && sy == 1.0) return false;
  ScalePointAbout(cx, cy, sx, sy, m_start.x, m_start.y);
  ScalePointAbout(cx, cy, sx, sy, m_end.x, m_end.y);
  RecalcExtents();
  return true;
}

bool CLine::SaveSnapshot() {
  m_saved_start = m_start;
  m_saved_end = m_end;
  return true;
}

bool CLine::RestoreSnapshot() {
  // Going through SetEnds refreshes the extents and yields false when the line already lies at its
  // snapshot.
  return SetEnds(m_saved_start.x, m_saved_start.y, m_saved_end.x, m_saved_end.y);
}

bool CLine::RestoreAndMoveSelected(double dx, double dy) {
  // Restoring first makes dx and dy the total offset from the snapshot. With a saved x of 10,
  // calls with 3 and then 5 end at 15, not 18.
  RestoreSnapshot();
  Translate(dx, dy);
  return true;
}

CPoint2D CLine::GetNearestVertex(CPoint2D& out, double x, double y) const {
  const double to_start = (m_start.x - x) * (m_start.x - x) + (m_start.y - y) * (m_start.y - y);
  const double to_end = (m_end.x - x) * (m_end.x - x) + (m_end.y - y) * (m_end.y - y);
  // Squared distances are enough for comparing; on a tie the end point wins.
  out = to_start < to_end ? m_start : m_end;
  return out;
}

bool CLine::IntersectsRect(double top, double left, double bottom, double right,
                           const CViewTransform* /*viewport*/, std::int32_t /*owner_id*/) const {
  CSegmentClipper clipper;
  clipper.SetRect(top, left, bottom, right);
  clipper.SetSegment(m_start, m_end);
  return clipper.Clip();
}

bool CLine::GetExportPart(int /*part*/, CPoint2DArray& points) const {
  points = {m_start, m_end};
  return true;
}

void CLine::Draw(CDrawingSurface& dc, const CViewTransform& viewport) {
  {
    // The inner block ends this pen's lifetime before DrawHighlight creates its own on the same
    // surface.
    CPenSelection pen(dc, {m_line_style, viewport.ScaleToDevice(&dc, m_line_width),
                           viewport.MapColor(m_line_color)});
    viewport.DrawLineOn(dc, m_start, m_end);
  }
  if (GetState(kStateHighlight)) DrawHighlight(dc, viewport);
}

void CLine::DrawHighlight(CDrawingSurface& dc, const CViewTransform& viewport) {
  CPenSelection pen(dc, {m_hilite_style, viewport.ScaleToDevice(&dc, m_hilite_width),
                         viewport.MapColor(m_line_color)});
  const int previous_rop = dc.SetROP2(kRopNot);
  viewport.DrawLineOn(dc, m_start, m_end);
  // Put the old mode back, or later drawing on this surface would be inverted too.
  dc.SetROP2(previous_rop);
}
