/*
 * A circle entity kept as a centre and radius, with the base class's extents derived from them.
 * SetCircle and Translate refresh the extents through RecalcExtents, and Draw relies on that
 * because it paints the ellipse from the extents. Hit testing and the data tip work from the
 * centre and radius directly.
 */
#include "drawing/circle_entity.h"

#include <algorithm>
#include <cmath>

#include "drawing/view_transform.h"
#include "foundation/text/printf_text.h"

CCircle::CCircle() {
  m_type_id = kTypeCircle;
  m_line_style = kPenSolid;
  m_line_width = 1;
  m_line_color = 0xFF0000;
}

void CCircle::Serialize(CEntityArchive& archive) {
  CEntity::Serialize(archive);
  // The order of these three values is the stored layout, after the base class's own data.
  archive.Double(m_centre.x);
  archive.Double(m_centre.y);
  archive.Double(m_radius);
}

void CCircle::SetCircle(const CPoint2D& centre, double radius) {
  m_centre = centre;
  m_radius = radius;
  RecalcExtents();
}

void CCircle::RecalcExtents() {
  // Passed as left, top, right, bottom; top is the larger y, as world y grows upwards.
  SetExtents(m_centre.x - m_radius, m_centre.y + m_radius, m_centre.x + m_radius,
             m_centre.y - m_radius);
}

bool CCircle::Translate(double dx, double dy) {
  // A zero shift reports false and leaves the extents alone.
  if (dx == 0.0 && dy == 0.0) return false;
  m_centre += {dx, dy};
  RecalcExtents();
  return true;
}

bool CCircle::HitTest(const CViewTransform* /*viewport*/, double x, double y,
                      bool /*edge_inside*/) const {
  const double dx = x - m_centre.x;
  const double dy = y - m_centre.y;
  // Comparing squares avoids a root, and the equal case counts as a hit.
  return dx * dx + dy * dy <= m_radius * m_radius;
}

bool CCircle::IntersectsRect(double top, double left, double bottom, double right,
                             const CViewTransform* /*viewport*/,
                             std::int32_t /*owner_id*/) const {
  // The sides may come in either order. With radius 5 and a 4 by 2 rectangle h is 1, so the
  // rectangle's centre must lie 4 to 6 from the circle's centre.
  const double h = std::min(std::fabs(right - left), std::fabs(top - bottom)) / 2.0;
  const double cx = (left + right) / 2.0 - m_centre.x;
  const double cy = (top + bottom) / 2.0 - m_centre.y;
  const double d_squared = cx * cx + cy * cy;
  return (m_radius - h) * (m_radius - h) <= d_squared &&
         d_squared <= (m_radius + h) * (m_radius + h);
}

void CCircle::get_data_tip_text(double x, double y, int /*pick_mode*/,
                                const CViewTransform* viewport, std::string& text) const {
  text.clear();
  // Outside the circle the tip stays empty, as text was cleared first.
  if (!HitTest(viewport, x, y, true)) return;
  const double distance = std::hypot(x - m_centre.x, y - m_centre.y);
  text = FormatText("%.3f Distance from Center\nRadius:%.3f", distance, m_radius);
}

// Drawn like every other entity: the pen width scaled to the device, the
// colour through the output mode, and an explicit hollow brush so that
// whatever brush the surface holds does not fill the circle.
void CCircle::Draw(CDrawingSurface& dc, const CViewTransform& viewport) {
  CPenSelection pen(dc, {m_line_style, viewport.ScaleToDevice(&dc, m_line_width),
                         viewport.MapColor(m_line_color)});
  CBrushSelection brush(dc, CBrushDesc::Hollow());
  const CPixelPoint a = viewport.WorldToScreen(GetLeft(), GetTop());
  const CPixelPoint b = viewport.WorldToScreen(GetRight(), GetBottom());
  dc.Ellipse({a.x, a.y, b.x, b.y});
}
