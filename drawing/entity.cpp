/*
 * Holds the state common to drawable objects and the fallback behaviour a derived class gets when
 * it overrides nothing. Setters compare before they store and report whether the value changed,
 * while the point queries answer with an unset point. The stored extents feed the extents
 * collector and the repaint area, with extreme values standing for "not set". Serialize and
 * CopyFrom each list the fields by hand, so a new field has to be considered in both.
 */
#include "drawing/entity.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "drawing/view_services.h"
#include "drawing/view_transform.h"
#include "foundation/geometry/rotation.h"

namespace {

// Both arguments share one T, so a value of another type fails to compile instead of being
// converted silently.
template <typename T>
bool StoreIfChanged(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  return true;
}

// Maps the codes 24 to 26 to the slots 0 to 2 of m_state; any other code gives -1, which callers
// must not use as an index.
int StateIndex(int code) {
  return (code >= kStateHighlight && code <= kStateSpare) ? code - kStateHighlight : -1;
}

}  // namespace

// The four extent fields have no initialisers of their own, so this call gives them their first
// values.
CEntity::CEntity() { ResetExtents(); }

// The unset box spans the whole plane rather than being inside out. Growing it with min and max
// would never change it, so real extents have to replace it through SetExtents.
void CEntity::ResetExtents() { SetExtents(-DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX); }

void CEntity::SetExtents(double left, double top, double right, double bottom) {
  m_left = left;
  m_top = top;
  m_right = right;
  m_bottom = bottom;
}

bool CEntity::HasExtents() const {
  // One side left at its unset value is enough to make the whole box count as unset.
  return m_left != -DBL_MAX && m_top != DBL_MAX && m_right != DBL_MAX && m_bottom != -DBL_MAX;
}

// The layout is this program's own; the type id and the extent kind are
// read back but belong to the class that is loading.
void CEntity::Serialize(CEntityArchive& archive) {
  // The order of these calls is the stored layout: moving, adding or dropping one shifts
  // everything read after it. The editing flags, drag anchor, vertex label switches and owner id
  // are not stored.
  archive.Int32(m_hilite_width);
  archive.Int32(m_line_width);
  archive.Int32(m_line_style);
  archive.Int32(m_hilite_style);
  archive.Double(m_left);
  archive.Double(m_top);
  archive.Double(m_right);
  archive.Double(m_bottom);
  archive.String(m_name);
  archive.Int32(m_group_id);
  archive.Int32(m_draw_level);
  // Storing writes the members' values through these locals. Loading fills only the locals, so the
  // reads keep their place in the layout while the object keeps its own type and extent kind.
  int type_id = m_type_id;
  int extent_kind = m_extent_kind;
  archive.Int32(type_id);
  archive.Int32(extent_kind);
  archive.Colour(m_line_color);
  archive.Colour(m_fill_color);
  archive.Colour(m_hilite_color);
  archive.Bool(m_enabled);
  archive.Bool(m_visible);
  for (bool& state : m_state) archive.Bool(state);
  archive.Int32(m_reserved);
  archive.Int32(m_tag);
}

int CEntity::GetCursorId(const CViewTransform& /*viewport*/, CPixelPoint /*point*/) {
  return kCursorArrow;
}

CPoint2D CEntity::GetDragAnchor(CPoint2D& out, int /*index*/) const {
  out = CPoint2D::Unset();
  return out;
}

CPoint2D CEntity::GetEditPoint(CPoint2D& out, int /*index*/) const {
  out = CPoint2D::Unset();
  return out;
}

bool CEntity::GetState(int code) const {
  const int index = StateIndex(code);
  // An unknown code reads as not set, and the index test keeps -1 away from the array.
  return index >= 0 && m_state[index];
}

bool CEntity::SetState(int code) {
  if (GetState(code)) return false;
  const int index = StateIndex(code);
  if (index >= 0) m_state[index] = true;
  return true;
}

bool CEntity::ClearState(int code) {
  if (!GetState(code)) return false;
  // No index check is needed: GetState returned true, which it does only for a valid slot.
  m_state[StateIndex(code)] = false;
  return true;
}

bool CEntity::ApplyStateOp(int operation, int code) {
  switch (operation) {
    case kOpSet: return SetState(code);
    case kOpClear: return ClearState(code);
    // Toggling goes through the virtual setters, so a derived class that overrides SetState or
    // ClearState sees this path too.
    case kOpToggle: return GetState(code) ? ClearState(code) : SetState(code);
    default: return false;
  }
}

bool CEntity::AddToExtents(CExtentsCollector& collector) const {
  // A collector carrying another message is left untouched.
  if (collector.message != kExtentsMessage) return false;
  switch (GetExtentKind()) {
    case kExtentsXY:
    case kExtentsAlwaysDrawn:
      collector.AddX(GetLeft());
      collector.AddX(GetRight());
      collector.AddY(GetTop());
      collector.AddY(GetBottom());
      return true;
    // Only the vertical range is added, so such an entity has no influence on the horizontal one.
    case kExtentsYOnly:
      collector.AddY(GetTop());
      collector.AddY(GetBottom());
      return true;
    default:
      return false;
  }
}

bool CEntity::SetGroupId(int id) { return StoreIfChanged(m_group_id, id); }

void CEntity::GetInvalidRect(CPixelRect& rect, const CViewTransform& viewport,
                             const CViewServices* window) const {
  // HasExtents tests the stored fields, while the corners below come from the virtual getters. A
  // class that overrides the getters must keep the stored fields set as well, or it gets the whole
  // client area.
  if (!HasExtents()) {
    if (window) rect = window->GetClientRect();
    return;
  }
  const CPixelPoint a = viewport.WorldToScreen(GetLeft(), GetTop());
  const CPixelPoint b = viewport.WorldToScreen(GetRight(), GetBottom());
  // The margin of 33 pixels covers what is drawn beyond the bare extents, up to that distance.
  // Screen corners (100, 50) and (200, 150) become (67, 17) and (233, 183).
  rect = CPixelRect{a.x, a.y, b.x, b.y}.Inflated(33, 33);
}

CPoint2D CEntity::GetNearestVertex(CPoint2D& out, double /*x*/, double /*y*/) const {
  out = CPoint2D::Unset();
  return out;
}

CPoint2D CEntity::GetNearestSnapVertex(CPoint2D& out, const CViewTransform& /*viewport*/,
                                       double x, double y) const {
  // Falls back on the virtual plain search, so a class that overrides only GetNearestVertex gets
  // snapping from it too.
  return GetNearestVertex(out, x, y);
}

CPoint2D CEntity::GetNearestOutlinePoint(CPoint2D& out, double /*x*/, double /*y*/,
                                         bool* /*is_vertex*/, int* /*index*/) const {
  out = CPoint2D::Unset();
  return out;
}

CPoint2D CEntity::GetNearestSnapOutlinePoint(CPoint2D& out, const CViewTransform& /*viewport*/,
                                             double x, double y, bool* is_vertex,
                                             int* index) const {
  // Passes on to the virtual outline search in the same way; is_vertex and index are handed over
  // as they came and stay unwritten unless an override fills them.
  return GetNearestOutlinePoint(out, x, y, is_vertex, index);
}

void CEntity::get_data_tip_text(double /*x*/, double /*y*/, int /*pick_mode*/,
                                const CViewTransform* /*viewport*/, std::string& text) const {
  text = "override\nget_data_tip_text\nin your entity";
}

bool CEntity::GetVertexLabels(CVertexLabelList& list) const {
  list.type_id = m_type_id;
  // Emptying the list keeps labels of a previously asked entity from being taken for this one's.
  list.Clear();
  return false;
}

// Copy construction and assignment are deleted, so this is the way to duplicate the base fields.
// The owner id is copied too, which leaves the copy in the same view as the source.
void CEntity::CopyFrom(const CEntity& other) {
  m_name = other.m_name;
  m_editable = other.m_editable;
  m_editing = other.m_editing;
  m_drag_anchor = other.m_drag_anchor;
  // Takes the stored sides, not the virtual getters, so unset extents arrive unset.
  SetExtents(other.m_left, other.m_top, other.m_right, other.m_bottom);
  for (int i = 0; i < 3; ++i) m_state[i] = other.m_state[i];
  m_enabled = other.m_enabled;
  m_visible = other.m_visible;
  m_show_vertex_numbers = other.m_show_vertex_numbers;
  m_show_vertex_coords = other.m_show_vertex_coords;
  m_owner_id = other.m_owner_id;
  m_reserved = other.m_reserved;
  m_tag = other.m_tag;
  SetTypeId(other.m_type_id);
  // Assigned directly, so an override of the virtual SetGroupId does not run during a copy.
  m_group_id = other.m_group_id;
  SetDrawLevel(other.m_draw_level);
  m_extent_kind = other.m_extent_kind;
  m_line_width = other.m_line_width;
  m_hilite_width = other.m_hilite_width;
  m_line_style = other.m_line_style;
  m_hilite_style = other.m_hilite_style;
  m_line_color = other.m_line_color;
  m_fill_color = other.m_fill_color;
  m_hilite_color = other.m_hilite_color;
}

bool CEntity::SetTypeId(int id) { return StoreIfChanged(m_type_id, id); }
bool CEntity::SetLineColor(COLORREF colour) { return StoreIfChanged(m_line_color, colour); }
bool CEntity::SetFillColor(COLORREF colour) { return StoreIfChanged(m_fill_color, colour); }
bool CEntity::SetHiliteColor(COLORREF colour) { return StoreIfChanged(m_hilite_color, colour); }
bool CEntity::SetLineWidth(int width) { return StoreIfChanged(m_line_width, width); }
bool CEntity::SetLineStyle(int style) { return StoreIfChanged(m_line_style, style); }
bool CEntity::SetHiliteWidth(int width) { return StoreIfChanged(m_hilite_width, width); }
bool CEntity::SetHiliteStyle(int style) { return StoreIfChanged(m_hilite_style, style); }
bool CEntity::SetDrawLevel(int level) { return StoreIfChanged(m_draw_level, level); }

bool CEntity::SetExtentKind(int kind) {
  m_extent_kind = kind;
  return true;
}

bool CEntity::Show() { return StoreIfChanged(m_visible, true); }
bool CEntity::Hide() { return StoreIfChanged(m_visible, false); }
bool CEntity::Enable() { return StoreIfChanged(m_enabled, true); }
bool CEntity::Disable() { return StoreIfChanged(m_enabled, false); }

void CEntity::RotatePointAbout(double cx, double cy, double degrees, double& x, double& y) {
  // Leaves the point bit for bit as it was, free of the rounding that subtracting and adding the
  // centre can bring.
  if (degrees == 0.0) return;
  double rx = 0, ry = 0;
  // Works on the offset from the centre and in radians: (3, 1) about (1, 1) by 90 degrees has
  // offset (2, 0), which turns to (0, 2) and gives (1, 3).
  RotateXY(x - cx, y - cy, degrees * std::numbers::pi / 180.0, rx, ry);
  x = rx + cx;
  y = ry + cy;
}

// The centre stays fixed and each axis has its own factor: (5, 4) about (1, 2) with factors 2 and
// 0.5 gives (9, 3). A negative factor mirrors the point across the centre.
void CEntity::ScalePointAbout(double cx, double cy, double sx, double sy, double& x, double& y) {
  x = (x - cx) * sx + cx;
  y = (y - cy) * sy + cy;
}

// Each stroke runs one pixel past its end because the surface leaves the
// last pixel of a line out.
void CEntity::DrawCross(CDrawingSurface& dc, int px, int py, int half_size) {
  // For px = 10 and half_size = 3 the line runs from 7 towards 14 and the last pixel drawn is 13.
  // The vertical stroke goes towards smaller y, so its extra pixel is subtracted.
  dc.MoveTo(px - half_size, py);
  dc.LineTo(px + half_size + 1, py);
  dc.MoveTo(px, py + half_size);
  dc.LineTo(px, py - half_size - 1);
}
