/*
 * Paints the entities in the order of m_entities and inserts the grid, the snap guides and the
 * snap marker before the first live entity whose level exceeds theirs. Draw chooses the surface,
 * the buffer or the target itself, and DrawPass does the painting for either, as well as for the
 * clipboard bitmap. The result depends on the entities being sorted by level beforehand, since
 * nothing here sorts them. Scope objects change the viewport's surface and draw level for one pass
 * or one entity and put the old values back, so nested drawing leaves the viewport unchanged.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "drawing/view_transform.h"
#include "drawing/vtr_database.h"
#include "platform/clipboard.h"
#include "platform/number_text.h"

// Drawing the database into a view: through the off-screen buffer for the
// screen, straight for printers and vector surfaces; entity by entity in
// drawing order with the grid, the snap guides and the snap marker slotted
// in at their levels, and the vertex labels on top.

namespace {

// Starting value for the lower bound of DrawLevelEntries, which excludes the bound itself; it lies
// below any level greater than -2147483647.
constexpr int kFirstLevel = -2147483647;

// Keeps the viewport's current draw level for one entity's Draw.
class CDrawLevelScope {
 public:
  // Relies on SetCurrentDrawLevel returning the level it replaces, which the destructor then sets
  // again.
  CDrawLevelScope(CViewTransform& viewport, int level)
      : m_viewport(viewport), m_saved(viewport.SetCurrentDrawLevel(level)) {}
  ~CDrawLevelScope() { m_viewport.SetCurrentDrawLevel(m_saved); }
  CDrawLevelScope(const CDrawLevelScope&) = delete;
  CDrawLevelScope& operator=(const CDrawLevelScope&) = delete;

 private:
  CViewTransform& m_viewport;
  int m_saved;
};

// Sets the viewport's surface for one pass.
class CViewportSurfaceScope {
 public:
  // The old surface is read in the initializer list, before the body replaces it.
  CViewportSurfaceScope(CViewTransform& viewport, CDrawingSurface* dc)
      : m_viewport(viewport), m_saved(viewport.GetDC()) {
    viewport.SetDC(dc);
  }
  ~CViewportSurfaceScope() { m_viewport.SetDC(m_saved); }
  CViewportSurfaceScope(const CViewportSurfaceScope&) = delete;
  CViewportSurfaceScope& operator=(const CViewportSurfaceScope&) = delete;

 private:
  CViewTransform& m_viewport;
  CDrawingSurface* m_saved;
};

bool IsLive(const CEntity& entity) { return entity.IsVisible() && entity.IsEnabled(); }

}  // namespace

// False when bottom > y1, top < y2, left > x2 or right < x1; touching
// counts as overlapping. y1 is the window's top, y2 its bottom.
bool RectsOverlap(double left, double top, double right, double bottom, const CPoint2D& first,
                  const CPoint2D& second) {
  // World y grows upwards, so top is the larger value. With a window from (0, 10) to (10, 0), a
  // rectangle starting at x 10 still overlaps and one starting at 10.1 does not.
  return !(bottom > first.y || top < second.y || left > second.x || right < first.x);
}

// INT_MAX for both sizes means the size of the device, which is then remembered so that Draw can
// notice a resize. Draw tests state and surface again afterwards, because the result does not
// report how Create went.
bool CVTRDatabase::CreateBuffers(const CDrawingSurface& dc, int width, int height) {
  if (m_buffer->HasSurface()) return true;
  if (width == INT_MAX && height == INT_MAX) {
    const CPixelSize size = dc.GetDeviceSize();
    width = size.cx;
    height = size.cy;
    m_buffer_size = size;
  }
  m_buffer->Create(dc, width, height);
  return true;
}

void CVTRDatabase::SetBackgroundColor(COLORREF colour, bool notify) {
  const bool changed = colour != m_background;
  m_background = colour;
  if (changed && notify) NotifyViews(nullptr);
}

void CVTRDatabase::Draw(CDrawingSurface& dc, CViewTransform& viewport) {
  if (!viewport.IsReady()) return;
  // Printers get the pass directly, with neither the buffer nor the background fill.
  if (dc.IsPrinting()) {
    DrawPass(dc, viewport);
    return;
  }
  const CPixelRect clip = dc.GetClipBox();
  if (m_buffer->CanBuffer(dc)) {
    // The buffer follows the size of the view being painted.
    const CPixelSize size = dc.GetDeviceSize();
    // A valid buffer of another size is reset here, so that the next test can create it again at
    // the new size.
    if (m_buffer->GetState() == kBufferValid && size != m_buffer_size) {
      ResetBuffers();
      m_buffer_size = size;
    }
    if (m_buffer->GetState() == kBufferInvalid) CreateBuffers(dc, INT_MAX, INT_MAX);
    COffscreenSurface* memory = m_buffer->GetSurface();
    if (m_buffer->GetState() == kBufferValid && memory) {
      CSurfaceStateScope keep(*memory);
      // The buffer outlives a paint and may carry an older clip; it is reset before the current
      // one is applied, so only the area being repainted is filled and drawn.
      memory->ResetClip();
      memory->IntersectClipRect(clip);
      memory->FillSolidRect(clip, m_background);
      DrawPass(*memory, viewport);
      // If the copy fails, control falls through and the same clip area is drawn straight to the
      // target.
      if (memory->CopyTo(dc, clip)) return;
    }
  }
  dc.FillSolidRect(clip, m_background);
  DrawPass(dc, viewport);
}

void CVTRDatabase::DrawSnapGuidesAndMarker(CDrawingSurface& dc, CViewTransform& viewport,
                                           bool& point_pending) {
  m_tracker.DrawGuides(dc, viewport);
  // A marker level of -1 ties the marker to the guides; clearing the flag keeps DrawPass from
  // drawing it again.
  if (m_grid_snap_available && m_snap_point_level == -1) {
    DrawSnapPoint(dc, viewport);
    point_pending = false;
  }
}

// Each pending flag stands for a layer not yet drawn. The comparisons are strict, so an entity on
// the same level as a layer is drawn before it: with the grid at 100000, an entity at 100000 lies
// under the grid and one at 100001 over it.
void CVTRDatabase::DrawPass(CDrawingSurface& dc, CViewTransform& viewport) {
  CViewportSurfaceScope surface(viewport, &dc);
  CPoint2D first, second;
  viewport.GetClipWorldRect(dc, first, second);
  int previous_level = kFirstLevel;
  bool grid_pending = true;
  bool guides_pending = m_tracker.show_guides;
  bool point_pending = true;
  for (const auto& entity : m_entities) {
    if (!IsLive(*entity)) continue;
    const int level = entity->GetDrawLevelValue();
    if (grid_pending && m_grid_level < level) {
      m_grid.Draw(dc, viewport, first, second);
      grid_pending = false;
    }
    if (guides_pending && m_tracker.guide_level < level) {
      DrawSnapGuidesAndMarker(dc, viewport, point_pending);
      guides_pending = false;
    }
    // Applies to a marker with a level of its own; at -1 it goes with the guides instead.
    if (m_snap_point_level != -1 && m_grid_snap_available && point_pending &&
        m_snap_point_level < level) {
      DrawSnapPoint(dc, viewport);
      point_pending = false;
    }
    if (!m_level_list.empty()) {
      // Further levels above previous_level and up to this one go first. With 10 drawn last and 30
      // coming, entries at 20 and 30 are drawn before this entity, an entry at 10 is not.
      DrawLevelEntries(dc, viewport, previous_level, level, first, second);
    }
    if (IsEntityVisible(*entity, viewport, first, second)) {
      previous_level = level;
      CDrawLevelScope at_level(viewport, level);
      entity->Draw(dc, viewport);
    }
  }
  // Entries above the last entity's level have no later entity to bring them in, so they are drawn
  // here.
  if (!m_entities.empty() && !m_level_list.empty()) {
    DrawLevelEntries(dc, viewport, previous_level, INT_MAX, first, second);
  }
  // Layers at or above the highest live level, or in an empty drawing, were not reached in the
  // loop and are drawn now.
  if (grid_pending) m_grid.Draw(dc, viewport, first, second);
  if (guides_pending) DrawSnapGuidesAndMarker(dc, viewport, point_pending);
  if (m_snap_point_level != -1 && m_grid_snap_available && point_pending) {
    DrawSnapPoint(dc, viewport);
  }
  if (viewport.GetShowCoordinateLabels() || viewport.GetShowVertexLabels()) {
    DrawVertexLabels(dc, viewport);
  }
}

void CVTRDatabase::DrawLevelEntries(CDrawingSurface& dc, CViewTransform& viewport, int low,
                                    int high, const CPoint2D& first, const CPoint2D& second) {
  for (const CDrawLevelEntry& entry : m_level_list) {
    if (entry.level <= low || entry.level > high) continue;
    // An entry shares its entity's visibility, so a hidden or disabled entity disappears from its
    // further levels too.
    if (!IsLive(*entry.entity) || !IsEntityVisible(*entry.entity, viewport, first, second)) {
      continue;
    }
    // The entity is drawn with the entry's level as the current one, which lets its Draw tell this
    // pass from the one at its own level.
    CDrawLevelScope at_level(viewport, entry.level);
    entry.entity->Draw(dc, viewport);
  }
}

bool CVTRDatabase::IsEntityVisible(const CEntity& entity, const CViewTransform& viewport,
                                   const CPoint2D& first, const CPoint2D& second) const {
  switch (entity.GetExtentKind()) {
    case kExtentsXY:
    case kExtentsYOnly:
      return RectsOverlap(entity.GetLeft(), entity.GetTop(), entity.GetRight(),
                          entity.GetBottom(), first, second);
    case kExtentsNone:
    case kExtentsAlwaysDrawn:
      return true;
    case kExtentsInvalidRect: {
      CPixelRect rect;
      entity.GetInvalidRect(rect, viewport, viewport.GetView());
      // The rectangle comes in pixels and the window in world units. Converted corners can swap
      // order, since y runs the other way, so min and max sort them before the test.
      const CPoint2D a = viewport.ScreenToWorld(rect.left, rect.top);
      const CPoint2D b = viewport.ScreenToWorld(rect.right, rect.bottom);
      return RectsOverlap(std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x),
                          std::min(a.y, b.y), first, second);
    }
    default:
      return false;
  }
}

namespace {

struct CLabelSweep {
  const CViewTransform& viewport;
  int decimals;
  int offset;
  bool selected_only;
};

std::string LabelText(const CEntity& entity, const CVertexLabelList& list, std::size_t i,
                      const CLabelSweep& sweep) {
  const bool numbers = entity.GetShowVertexNumbers();
  // Coordinates appear if both the entity and the viewport ask for them, or if the viewport shows
  // vertex labels and this vertex is selected. Vertex 2 at (1.5, 2) with number, coordinates and 3
  // decimals gives "2, (1.500, 2.000)". An empty text means no label.
  const bool coordinates =
      (entity.GetShowVertexCoords() && sweep.viewport.GetShowCoordinateLabels()) ||
      (sweep.viewport.GetShowVertexLabels() && list.selected[i]);
  std::string text = numbers ? teskra::platform::FormatInt(static_cast<std::int64_t>(i)) : "";
  if (!coordinates) return text;
  if (numbers) text += ", ";
  using teskra::platform::FloatStyle;
  using teskra::platform::FormatDouble;
  return text + "(" + FormatDouble(list.points[i].x, FloatStyle::Fixed, sweep.decimals) + ", " +
         FormatDouble(list.points[i].y, FloatStyle::Fixed, sweep.decimals) + ")";
}

void DrawLabelSweep(CDrawingSurface& dc, const std::vector<std::unique_ptr<CEntity>>& entities,
                    const CLabelSweep& sweep) {
  CPenSelection pen(dc, {kPenSolid, 1, MakeColour(128, 128, 128)});
  for (const auto& entity : entities) {
    if (!IsLive(*entity)) continue;
    CVertexLabelList list;
    if (!entity->GetVertexLabels(list)) continue;
    // A first, cheap test per entity. It is wider than LabelText's, because vertex labels concern
    // selected vertices only; unselected ones then yield an empty text and are skipped.
    const bool wanted =
        (entity->GetShowVertexCoords() && sweep.viewport.GetShowCoordinateLabels()) ||
        entity->GetShowVertexNumbers() || sweep.viewport.GetShowVertexLabels();
    if (!wanted) continue;
    // The three lists are indexed together, so the shortest one sets the limit.
    const std::size_t count =
        std::min({list.points.size(), list.shown.size(), list.selected.size()});
    for (std::size_t i = 0; i < count; ++i) {
      if (!list.shown[i] || (sweep.selected_only && !list.selected[i])) continue;
      const std::string text = LabelText(*entity, list, i, sweep);
      if (text.empty()) continue;
      const CPixelPoint p = sweep.viewport.WorldToScreen(list.points[i]);
      const CPixelSize extent = dc.GetTextExtent(text);
      const int d = sweep.offset;
      // The text sits above and to the right of the vertex, with a short line leading back. For a
      // vertex at (100, 200), an offset of 5 and a text height of 12, the text starts at (105,
      // 183) and the line runs from (105, 195).
      dc.TextOut(p.x + d, p.y - d - extent.cy, text);
      dc.MoveTo(p.x + d, p.y - d);
      dc.LineTo(p.x, p.y);
    }
  }
}

}  // namespace

void CVTRDatabase::DrawVertexLabels(CDrawingSurface& dc, const CViewTransform& viewport) {
  int decimals = 3;
  COLORREF text_colour = 0;
  COLORREF background = 0;
  bool transparent = false;
  viewport.GetLabelStyle(decimals, text_colour, background, transparent);
  std::string face;
  int points = 0;
  viewport.GetLabelFont(face, points);
  // Below 3 points a label is unreadable, so none is drawn.
  const int tenths = static_cast<int>(viewport.GetSymbolScale() * points * 10.0);
  if (tenths <= 29) return;
  // Font, colours, background mode and alignment set below last only for this call.
  CSurfaceStateScope keep(dc);
  dc.SelectFont(CFontDesc::Points(face, tenths));
  dc.SetTextColor(text_colour);
  dc.SetBkColor(background);
  dc.SetBkMode(transparent ? kBackgroundTransparent : kBackgroundOpaque);
  dc.SetTextAlign(kAlignLeft | kAlignTop);
  const int offset = viewport.ScaleToDevice(&dc, 5);
  // Selected vertices a second time, so their labels end up on top.
  DrawLabelSweep(dc, m_entities, {viewport, decimals, offset, false});
  DrawLabelSweep(dc, m_entities, {viewport, decimals, offset, true});
}

void CVTRDatabase::DrawOverlays(CDrawingSurface& dc, CViewTransform& viewport) {
  // DrawOverlay receives only the viewport, so the surface has to be set there first.
  CViewportSurfaceScope surface(viewport, &dc);
  for (const auto& entity : m_entities) {
    if (IsLive(*entity)) entity->DrawOverlay(viewport);
  }
}

bool CVTRDatabase::CopyToClipboard(CClipboard& clipboard, CViewTransform& viewport) {
  return CopyAsBitmap(clipboard, viewport);
}

bool CVTRDatabase::CopyAsBitmap(CClipboard& clipboard, CViewTransform& viewport) {
  COffscreenSurfaceFactory* factory = m_buffer->GetFactory();
  // Without a factory, or if it cannot make a canvas, the copy fails before the clipboard is
  // touched.
  if (!factory) return false;
  const CPixelSize size = viewport.GetScreenSize();
  std::unique_ptr<COffscreenSurface> canvas = factory->Create(nullptr, size.cx, size.cy);
  if (!canvas) return false;
  canvas->FillSolidRect(canvas->GetClipBox(), m_background);
  // Draws on a canvas of its own at full screen size, so the copy covers the whole view and the
  // contents of the screen buffer stay as they are.
  DrawPass(*canvas, viewport);
  return clipboard.SetBitmap(canvas->ToDib());
}
