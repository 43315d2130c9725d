/*
 * Keeps a single position and draws it as a cross or a square. Moves, rotations and restored
 * snapshots all end in RecalcExtents, which shrinks the extents to the point itself, so the
 * marker's size on screen is not part of them. The snapshot is one saved position.
 */
#include "drawing/point_entity.h"

#include "drawing/square_marker.h"
#include "drawing/view_transform.h"

C2DPoint::C2DPoint() {
  m_type_id = kType2DPoint;
  m_line_style = kPenSolid;
  m_line_width = 1;
  m_line_color = 0x000080;
  m_hilite_color = 0x0000FF;
  m_hilite_style = kPenDot;
}

void C2DPoint::Serialize(CEntityArchive& archive) {
  CEntity::Serialize(archive);
  archive.Double(m_position.x);
  archive.Double(m_position.y);
  archive.Int32(m_marker_size);
  // The style is not in the archive, so a loaded point becomes a cross whatever it was when saved.
  if (archive.IsLoading()) m_marker_style = kMarkerCross;
}

bool C2DPoint::SetPositionXY(double x, double y) {
  m_position = {x, y};
  RecalcExtents();
  return true;
}

void C2DPoint::RecalcExtents() {
  SetExtents(m_position.x, m_position.y, m_position.x, m_position.y);
}

bool C2DPoint::Translate(double dx, double dy) {
  if (dx == 0.0 && dy == 0.0) return false;
  return SetPositionXY(m_position.x + dx, m_position.y + dy);
}

bool C2DPoint::Rotate(double cx, double cy, double degrees) {
  if (degrees == 0.0) return false;
  RotatePointAbout(cx, cy, degrees, m_position.x, m_position.y);
  RecalcExtents();
  return true;
}

bool C2DPoint::SaveSnapshot() {
  m_saved_position = m_position;
  return true;
}

// Goes through SetPosition so that the extents follow. Before the first SaveSnapshot the saved
// position is the origin.
bool C2DPoint::RestoreSnapshot() { return SetPosition(m_saved_position); }

CPoint2D C2DPoint::GetNearestVertex(CPoint2D& out, double /*x*/, double /*y*/) const {
  out = m_position;
  return out;
}

void C2DPoint::get_data_tip_text(double /*x*/, double /*y*/, int /*pick_mode*/,
                                 const CViewTransform* /*viewport*/, std::string& text) const {
  text.clear();
}

bool C2DPoint::IntersectsRect(double top, double left, double bottom, double right,
                              const CViewTransform* /*viewport*/,
                              std::int32_t /*owner_id*/) const {
  // The borders count as inside, and top must be the larger y. With left 0, right 10, bottom 0 and
  // top 5, the point (10, 5) is a hit.
  return left <= m_position.x && m_position.x <= right && bottom <= m_position.y &&
         m_position.y <= top;
}

void C2DPoint::CopyFrom(const CEntity& other) {
  CEntity::CopyFrom(other);
  const auto* point = dynamic_cast<const C2DPoint*>(&other);
  // An entity of another kind passes on its CEntity part only.
  if (!point) return;
  m_position = point->m_position;
  m_saved_position = point->m_saved_position;
  m_marker_size = point->m_marker_size;
  m_marker_style = point->m_marker_style;
}

void C2DPoint::Draw(CDrawingSurface& dc, const CViewTransform& viewport) {
  if (m_position.IsUnset()) return;
  const bool highlighted = GetState(kStateHighlight);
  CPenSelection pen(dc, {highlighted ? m_hilite_style : m_line_style,
                         viewport.ScaleToDevice(&dc, m_line_width),
                         viewport.MapColor(highlighted ? m_hilite_color : m_line_color)});
  const CPixelPoint p = viewport.WorldToScreen(m_position);
  if (m_marker_style == kMarkerCross) {
    DrawCross(dc, p.x, p.y, viewport.ScaleToDevice(&dc, m_marker_size));
    return;
  }
  // The square has fixed sizes before scaling; m_marker_size affects the cross alone.
  DrawSquareMarker(dc, p, viewport.ScaleToDevice(&dc, 3), viewport.ScaleToDevice(&dc, 8));
}
