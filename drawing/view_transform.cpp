/*
 * Keeps the mapping between world and pixel coordinates for a 2D view, together with the zoom, pan
 * and rubber-band tools that change or use it. The world origin, world size, screen origin and
 * screen size are set separately: either size rebuilds the scale factors, and the view counts as
 * ready once all four setters have run. The tools read the current mapping through ScreenToWorld,
 * work out a new origin or size, and write it back through the same setters. Order therefore
 * matters inside them, because a conversion after a setter already uses the new mapping.
 */
#include "drawing/view_transform.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <utility>

CViewTransform::CViewTransform() = default;

// -- Attachment and settings

void CViewTransform::SetViewSource(CViewServices* view, const CUnitSystem* units,
                                   const CDecimalPlaces* decimals,
                                   COptionProviderTable* providers, const std::string& caption,
                                   int view_id) {
  // The pointers are kept as given and not deleted here, so the objects must outlive their use
  // through this viewport. The caption is copied.
  m_view = view;
  m_units = units;
  m_decimals = decimals;
  m_providers = providers;
  m_caption = caption;
  m_view_id = view_id;
  // Without a view the resolution keeps its former value, 96 at the start.
  if (view) m_screen_resolution = view->GetScreenPixelsPerInch();
}

CDocumentLink* CViewTransform::GetDocument() const {
  return m_view ? m_view->GetDocument() : nullptr;
}

std::int32_t CViewTransform::GetStableViewId() const {
  return m_view ? m_view->GetStableViewId() : 0;
}

bool CViewTransform::QueryOption(COptionRequest& request) const {
  return m_providers && QueryOptionProviders(*m_providers, request);
}

void CViewTransform::RegisterOptionProvider(COptionProvider* provider, int slot) {
  if (m_providers) ::RegisterOptionProvider(*m_providers, provider, slot);
}

COptionProvider* CViewTransform::GetOptionProvider(int slot) const {
  return m_providers ? ::GetOptionProvider(*m_providers, slot) : nullptr;
}

bool CViewTransform::SetFixedSymbolSize(bool fixed) {
  // Hands back the former setting, so a caller can change it for a while and then put it back.
  return std::exchange(m_fixed_symbol_size, fixed);
}

double CViewTransform::GetSymbolScale() const {
  if (m_fixed_symbol_size) return 1.0;
  // Symbols shrink with the drawing but do not grow past full size: scale 2 at zoom ratio 0.25
  // gives 0.5, while scale 3 at ratio 0.5 would be 1.5 and is cut to 1.
  return std::min(1.0, m_symbol_scale * m_zoom_ratio);
}

void CViewTransform::SetDataTipMode(int mode) {
  // The range test relies on the mode constants being consecutive. Any other value leaves the
  // current mode in place.
  if (mode >= kDataTipNone && mode <= kDataTipFourth) m_data_tip_mode = mode;
}

int CViewTransform::SetCurrentDrawLevel(int level) {
  return std::exchange(m_current_draw_level, level);
}

// -- Mapping state

void CViewTransform::SetWorldOrigin(double x, double y) {
  // The origin is the world point shown at the screen origin, the upper left corner. Moving it
  // leaves the scales alone, so it needs no RecomputeScales.
  m_neg_origin_x = -x;
  m_neg_origin_y = -y;
  m_origin_set = true;
  UpdateReady();
}

CPoint2D CViewTransform::GetWorldOrigin() const { return {-m_neg_origin_x, -m_neg_origin_y}; }

void CViewTransform::SetWorldSize(double width, double height) {
  // Both extents become divisors in RecomputeScales, so a size with a zero in it is dropped and
  // the previous size stays. The call still counts towards being ready.
  if (width != 0.0 && height != 0.0) {
    m_world_width = width;
    m_neg_world_height = -height;
    RecomputeScales();
  }
  m_size_set = true;
  UpdateReady();
}

CWorldSize CViewTransform::GetWorldSize() const { return {m_world_width, -m_neg_world_height}; }

void CViewTransform::SetScreenOrigin(int x, int y) {
  m_screen_origin = {x, y};
  m_screen_origin_set = true;
  UpdateReady();
}

void CViewTransform::SetScreenSize(int width, int height) {
  // Same rule as for the world size: the inverse scales divide by these numbers, so a zero width
  // or height keeps the old screen size.
  if (width != 0 && height != 0) {
    m_screen_size = {width, height};
    RecomputeScales();
  }
  m_screen_size_set = true;
  UpdateReady();
}

CPixelRect CViewTransform::GetScreenRect() const {
  return {m_screen_origin.x, m_screen_origin.y, m_screen_origin.x + m_screen_size.cx,
          m_screen_origin.y + m_screen_size.cy};
}

void CViewTransform::SetScreenFromView(CViewServices* view, const CMargins* margins) {
  if (!view) return;
  const CPixelRect client =
      margins ? GetClientRectLessMargins(view, *margins) : view->GetClientRect();
  SetScreenOrigin(client.left, client.top);
  SetScreenSize(client.Width(), client.Height());
}

void CViewTransform::SetKeepAspect(bool keep) {
  // The stored sizes are not altered by the aspect rule, so switching it off brings back
  // independent scales for the two axes.
  m_keep_aspect = keep;
  RecomputeScales();
}

void CViewTransform::SetWorldRect(double x1, double y1, double x2, double y2) {
  // The corners may come in any order. (10, 0) and (0, 5) give the origin (0, 5), least x and
  // greatest y, and the size 10 by 5. For a flat rectangle the origin moves but SetWorldSize keeps
  // the old size.
  SetWorldOrigin(std::min(x1, x2), std::max(y1, y2));
  SetWorldSize(std::fabs(x2 - x1), std::fabs(y2 - y1));
}

CWorldRect CViewTransform::GetWorldRect() const {
  const CPoint2D origin = GetWorldOrigin();
  const CWorldSize size = GetWorldSize();
  return {origin.x, origin.y, origin.x + size.width, origin.y - size.height};
}

CWorldRect CViewTransform::GetVisibleWorldRect() const {
  const CPixelRect screen = GetScreenRect();
  const CPoint2D top_left = ScreenToWorld(screen.left, screen.top);
  const CPoint2D bottom_right = ScreenToWorld(screen.right, screen.bottom);
  return {top_left.x, top_left.y, bottom_right.x, bottom_right.y};
}

// Truncates toward zero, adds the origin and keeps the result in range: far
// points clamp to +-300000 (so device calls stay in range), and even without
// the clamp a point never overflows an int.
int CViewTransform::ToPixel(double offset, int origin) const {
  double pixel = std::trunc(offset);
  // std::clamp would pass a NaN on, and converting that to int is undefined, so it becomes the
  // origin pixel. Infinities need no such step, since the clamp turns them into a limit.
  if (std::isnan(pixel)) pixel = 0.0;
  pixel += origin;
  const double limit = m_clamp ? kScreenClamp : INT_MAX;
  return static_cast<int>(std::clamp(pixel, -limit, limit));
}

CPixelPoint CViewTransform::WorldToScreen(double x, double y) const {
  // With world origin (0, 100), world size 100 by 100 and a 200 by 200 screen at (0, 0), the
  // scales are 2 and -2. The point (25, 75) then gives 25 * 2 = 50 and (75 - 100) * -2 = 50.
  return {ToPixel((x + m_neg_origin_x) * m_scale_x, m_screen_origin.x),
          ToPixel((y + m_neg_origin_y) * m_scale_y, m_screen_origin.y)};
}

CPoint2D CViewTransform::ScreenToWorld(double px, double py) const {
  // Exact inverse of the scaling, without truncation or clamping. A world point sent to pixels and
  // back returns only to within a pixel, and not at all if it was clamped.
  return {(px - m_screen_origin.x) * m_inverse_scale_x - m_neg_origin_x,
          (py - m_screen_origin.y) * m_inverse_scale_y - m_neg_origin_y};
}

void CViewTransform::SaveView() {
  // Keeps the requested size and origin rather than the scales. The aspect setting and the zoom
  // ratio are not part of the saved view.
  m_saved_world_size = GetWorldSize();
  m_saved_origin = GetWorldOrigin();
  m_saved_screen_size = m_screen_size;
  m_saved_screen_origin = m_screen_origin;
}

void CViewTransform::RestoreSavedView() {
  // Goes through the setters so that the scales are rebuilt. The order of the calls is free,
  // because the last size set sees both restored sizes.
  SetWorldSize(m_saved_world_size.width, m_saved_world_size.height);
  SetWorldOrigin(m_saved_origin.x, m_saved_origin.y);
  SetScreenSize(m_saved_screen_size.cx, m_saved_screen_size.cy);
  SetScreenOrigin(m_saved_screen_origin.x, m_saved_screen_origin.y);
}

void CViewTransform::StoreVisibleWorldRect(CViewServices* view) {
  const CPixelRect client = ClientRect(view);
  m_recorded_client_size = {client.Width(), client.Height()};
  // These corners come from the mapping in force now, so call this before changing the view.
  m_recorded_top_left = ScreenToWorld(0, 0);
  m_recorded_bottom_right = ScreenToWorld(client.right, client.bottom);
  SaveView();
}

void CViewTransform::RecomputeScales() {
  // Neither divisor is zero, since the fields start at 1 and the setters drop zeros. The negated
  // height makes the y scale negative, which turns the axis over. A 100 by 50 world on a 400 by
  // 100 screen gives 4 and -2; with the aspect kept, x drops to 2 and the world takes 200 of the
  // 400 pixels across.
  m_scale_x = m_screen_size.cx / m_world_width;
  m_scale_y = m_screen_size.cy / m_neg_world_height;
  m_inverse_scale_x = m_world_width / m_screen_size.cx;
  m_inverse_scale_y = m_neg_world_height / m_screen_size.cy;
  if (!m_keep_aspect) return;
  // The axis of smaller magnitude wins, so the whole world rectangle fits.
  if (std::fabs(m_scale_y) < std::fabs(m_scale_x)) {
    // Scale and inverse must change together, or WorldToScreen and ScreenToWorld would disagree.
    // The y scale keeps its minus sign in both branches.
    m_scale_x = std::fabs(m_scale_y);
    m_inverse_scale_x = std::fabs(m_inverse_scale_y);
  } else {
    m_scale_y = -std::fabs(m_scale_x);
    m_inverse_scale_y = -std::fabs(m_inverse_scale_x);
  }
}

void CViewTransform::UpdateReady() {
  // The setters raise these flags and do not lower them, so a later change of origin or size
  // leaves the view ready.
  m_ready = m_origin_set && m_size_set && m_screen_origin_set && m_screen_size_set;
}

// -- Tools

CPixelRect CViewTransform::ClientRect(CViewServices* view) const {
  return view ? view->GetClientRect() : GetScreenRect();
}

// The zooms leave the left and bottom margin strips (the ruler's) out of
// the client area; the top and right margins are not used there.
CPixelRect CViewTransform::ReducedClientRect(CViewServices* view, const CMargins* margins) const {
  CPixelRect client = ClientRect(view);
  if (margins) {
    client.left += margins->left;
    client.bottom -= margins->bottom;
  }
  return client;
}

CPoint2D CViewTransform::MarginWorldOffset(const CMargins& margins) const {
  // Subtracting the world point of pixel (0, 0) cancels the origin and leaves a pure distance. The
  // bottom margin is negated because pixel y runs down: at half a unit per pixel, margins of 20
  // left and 30 bottom give (10, 15).
  return ScreenToWorld(margins.left, -margins.bottom) - ScreenToWorld(0, 0);
}

void CViewTransform::ZoomByFactor(CViewServices* view, double factor, const CMargins* margins) {
  const CPixelRect client = ReducedClientRect(view, margins);
  // An area this small is left alone, with the mapping unchanged.
  if (client.bottom < 5 || client.right < 5) return;
  const CPoint2D a = ScreenToWorld(client.left, client.top);
  const CPoint2D b = ScreenToWorld(client.right, client.bottom);
  const CPoint2D mid = (a + b) * 0.5;
  // Both corners move along their line to the centre, so the centre stays put. A factor below 1
  // zooms in: 0.9 turns a visible width of 100 into 90.
  const CPoint2D a2 = mid + (a - mid) * factor;
  const CPoint2D b2 = mid + (b - mid) * factor;
  SetWorldRect(a2.x, a2.y, b2.x, b2.y);
  if (!margins) return;
  // Measured after SetWorldRect, because the margins' world size depends on the new scale. The
  // rectangle then grows to the left and downwards to cover the margin strips; the top edge stays,
  // so only x of the origin changes.
  const CPoint2D d = MarginWorldOffset(*margins);
  const CWorldSize size = GetWorldSize();
  const CPoint2D origin = GetWorldOrigin();
  SetWorldSize(size.width + d.x, size.height + d.y);
  SetWorldOrigin(origin.x - d.x, origin.y);
}

void CViewTransform::OnMouseWheel(CViewServices* view, unsigned /*key_flags*/, int delta,
                                  CPixelPoint /*pointer*/, const CMargins* margins) {
  if (delta == 0) return;
  // One wheel notch is 120. A notch forward gives 0.9 and one back 1 / 0.9, so the two cancel out;
  // two forward give 0.81. The zoom is about the centre, not the pointer.
  ZoomByFactor(view, std::pow(0.9, delta / 120.0), margins);
}

void CViewTransform::ZoomToWorldRect(double left, double top, double right, double bottom,
                                     CViewServices* view, const CMargins* margins,
                                     bool zoom_out) {
  double origin_x = left;
  double origin_y = top;
  double width = right - left;
  double height = top - bottom;
  // A single point or a flat rectangle gets 20 units around it.
  if (std::fabs(width) < FLT_MIN) {
    width = 20.0;
    origin_x = left - 10.0;
  }
  if (std::fabs(height) < FLT_MIN) {
    height = 20.0;
    origin_y = top + 10.0;
  }
  // A first mapping without margins is needed here, since MarginWorldOffset and the conversions
  // below measure with the current scales.
  SetWorldOrigin(origin_x, origin_y);
  SetWorldSize(width, height);
  if (margins) {
    const CPoint2D d = MarginWorldOffset(*margins);
    width += d.x;
    height += d.y;
    SetWorldSize(width, height);
    origin_x -= d.x;
    SetWorldOrigin(origin_x, origin_y);
  }
  // Share the spare room of the client area evenly on both sides.
  const CPixelRect client = ReducedClientRect(view, margins);
  const CPoint2D far_corner = ScreenToWorld(client.right, client.bottom);
  const CPoint2D near_corner = ScreenToWorld(client.left, client.top);
  // Keeping the aspect leaves one axis with room to spare. If a 100 by 50 rectangle is shown in an
  // area 200 by 50, spare_x is 100 and the origin moves 50 to the left. Only the axis with more
  // room is shifted; for y the origin goes up, as it marks the top edge.
  const double spare_x = std::fabs(far_corner.x - near_corner.x) - width;
  const double spare_y = std::fabs(far_corner.y - near_corner.y) - height;
  if (spare_y > spare_x) {
    origin_y += spare_y / 2.0;
  } else {
    origin_x -= spare_x / 2.0;
  }
  SetWorldOrigin(origin_x, origin_y);
  // Shows ten ninths of the former extent, so a rectangle that filled the view takes nine tenths
  // of it.
  if (zoom_out) ZoomByFactor(view, 10.0 / 9.0);
}

void CViewTransform::UpdateZoomRatio(double left, double top, double right, double bottom,
                                     CViewServices* view, const CMargins* margins) {
  const CPixelRect client = ReducedClientRect(view, margins);
  if (client.bottom < 5 || client.right < 5) {
    // Full size is the fallback when there is no usable area to compare with.
    m_zoom_ratio = 1.0;
    return;
  }
  const CPoint2D a = ScreenToWorld(client.left, client.top);
  const CPoint2D b = ScreenToWorld(client.right, client.bottom);
  // Compares the given rectangle with the visible part, taking the axis that fills more. A 50 by
  // 20 rectangle in a visible 200 by 100 gives 0.25; one larger than the view is capped at 1.
  // GetSymbolScale multiplies by the result.
  const double ratio = std::max(std::fabs(right - left) / std::fabs(b.x - a.x),
                                std::fabs(top - bottom) / std::fabs(a.y - b.y));
  m_zoom_ratio = std::min(1.0, ratio);
}

void CViewTransform::ResizeKeepCentre(int width, int height) {
  // Dividing by 2.0 keeps the half pixel of an odd size.
  const CPoint2D before = ScreenToWorld(m_screen_origin.x + m_screen_size.cx / 2.0,
                                        m_screen_origin.y + m_screen_size.cy / 2.0);
  SetScreenSize(width, height);
  const CPoint2D after = ScreenToWorld(m_screen_origin.x + m_screen_size.cx / 2.0,
                                       m_screen_origin.y + m_screen_size.cy / 2.0);
  // Moving the origin shifts every ScreenToWorld result by the same amount, so adding the drift of
  // the centre brings the old centre point back.
  const CPoint2D origin = GetWorldOrigin() + (before - after);
  SetWorldOrigin(origin.x, origin.y);
}

CPixelRect CViewTransform::TrackRubberBand(int code, CDrawingSurface* surface,
                                           CViewServices* view, int x, int y) {
  switch (code) {
    case kInputLeftDown:
      // A press arms the band, a large enough move turns it into a drag, and the release reports
      // the result. Nothing is drawn or captured until the drag begins.
      m_band_start = {x, y};
      m_band_armed = true;
      return kNoRubberBand;
    case kInputMouseMove:
      if (!m_band_armed) return kNoRubberBand;
      if (!m_band_dragging) {
        // A small jitter of the hand is still a click.
        if (std::abs(x - m_band_start.x) > kNearScreenPixels ||
            std::abs(y - m_band_start.y) > kNearScreenPixels) {
          // With a limit of 12 pixels, a move of 12 is still a click and 13 starts the drag. This
          // move only sets up an empty band at the press point; drawing starts with the next one.
          m_band_dragging = true;
          if (view && !view->HasCapture()) view->SetCapture();
          m_band_current = m_band_previous = {m_band_start.x, m_band_start.y, m_band_start.x,
                                              m_band_start.y};
        }
        return kNoRubberBand;
      }
      // The old band is kept so that DrawDragRect receives both the new and the previous outline.
      // The left and top fields stay at the press point, so the band may be inverted until
      // Normalized.
      m_band_previous = m_band_current;
      m_band_current.right = x;
      m_band_current.bottom = y;
      if (surface) {
        surface->DrawDragRect(m_band_current.Normalized(), m_band_previous.Normalized());
      }
      return kNoRubberBand;
    case kInputLeftUp: {
      // A release with no press before it, or after CancelRubberBand, reports nothing.
      if (!m_band_armed) return kNoRubberBand;
      m_band_armed = false;
      if (!m_band_dragging) {
        // A click comes back as an empty rectangle at the press point, not at the release point.
        // Callers can tell it from kNoRubberBand by its coordinates.
        return {m_band_start.x, m_band_start.y, m_band_start.x, m_band_start.y};
      }
      m_band_dragging = false;
      if (view && view->HasCapture()) view->ReleaseCapture();
      if (view) view->Invalidate(true);
      return CPixelRect{m_band_start.x, m_band_start.y, x, y}.Normalized();
    }
    default:
      return kNoRubberBand;
  }
}

bool CViewTransform::HandlePan(int code, CViewServices* view, int x, int y) {
  const CWorldSize size = GetWorldSize();
  const CPoint2D origin = GetWorldOrigin();
  switch (code) {
    case kInputPanLeft:
    case kInputPanRight:
    case kInputPanDown:
    case kInputPanUp: {
      // A step is a twentieth of the requested world size, so it shrinks as the view zooms in: a
      // width of 200 moves the origin by 10.
      const double dx = code == kInputPanLeft ? 0.05 * size.width
                        : code == kInputPanRight ? -0.05 * size.width
                                                 : 0.0;
      const double dy = code == kInputPanDown ? -0.05 * size.height
                        : code == kInputPanUp ? 0.05 * size.height
                                              : 0.0;
      SetWorldOrigin(origin.x + dx, origin.y + dy);
      if (view) view->Invalidate(false);
      return false;
    }
    case kInputLeftDown:
      if (view && !view->HasCapture()) view->SetCapture();
      // A second press during a drag ends it instead of grabbing a new point.
      if (m_pan_dragging) {
        m_pan_dragging = false;
        return false;
      }
      m_pan_dragging = true;
      m_pan_origin = origin;
      m_pan_grab = ScreenToWorld(x, y);
      return false;
    case kInputMouseMove: {
      if (!m_pan_dragging) return false;
      // The world point grabbed at the start stays under the pointer.
      SetWorldOrigin(m_pan_origin.x, m_pan_origin.y);
      // The starting origin is put back first because the grabbed point was measured with it. If
      // 10 was grabbed and the pointer is now at 13, the origin moves by -3 and 10 lies under the
      // pointer again.
      const CPoint2D moved = m_pan_origin + (m_pan_grab - ScreenToWorld(x, y));
      SetWorldOrigin(moved.x, moved.y);
      if (view) view->Invalidate(false);
      return false;
    }
    case kInputLeftUp:
    case kInputCancel:
    case kInputDone:
      // True tells the caller that panning is over, even if no drag was under way. Cancelling
      // keeps the view where it was dragged to.
      m_pan_dragging = false;
      if (view && view->HasCapture()) view->ReleaseCapture();
      return true;
    default:
      return false;
  }
}

void CViewTransform::CancelRubberBand(CViewServices* view) {
  // Ends a pan drag as well as a band, since both use the same mouse capture. The mapping stays as
  // it is.
  if (view && view->HasCapture()) view->ReleaseCapture();
  m_band_armed = false;
  m_band_dragging = false;
  m_pan_dragging = false;
}

// -- Queries

CPixelRect CViewTransform::GetClientRectLessMargins(CViewServices* view,
                                                    const CMargins& margins) const {
  CPixelRect rect = ClientRect(view);
  // Each margin is taken only if it still fits in what the earlier ones left. At width 50 with 30
  // on each side, the left one is applied, leaving 20, and the right one is skipped.
  if (rect.Width() >= margins.left) rect.left += margins.left;
  if (rect.Width() >= margins.right) rect.right -= margins.right;
  if (rect.Height() >= margins.bottom) rect.bottom -= margins.bottom;
  if (rect.Height() >= margins.top) rect.top += margins.top;
  return rect;
}

CPixelRect CViewTransform::GetPickRect(int x, int y) const {
  return {x - kPickHalfSize, y - kPickHalfSize, x + kPickHalfSize, y + kPickHalfSize};
}

void CViewTransform::GetPickBoxCorners(int x, int y, CPoint2D& first, CPoint2D& second) const {
  // The first corner is the upper left on screen, so its world y is the greater of the two.
  first = ScreenToWorld(x - kPickHalfSize, y - kPickHalfSize);
  second = ScreenToWorld(x + kPickHalfSize, y + kPickHalfSize);
}

CWorldRect CViewTransform::GetPickBox(const CPixelPoint& p) const {
  CPoint2D first, second;
  GetPickBoxCorners(p.x, p.y, first, second);
  return {first.x, first.y, second.x, second.y};
}

void CViewTransform::GetClipWorldRect(const CDrawingSurface& surface, CPoint2D& first,
                                      CPoint2D& second) const {
  // The clip box is widened by 33 pixels on each side, so things just outside it still fall within
  // the world rectangle.
  const CPixelRect clip = surface.GetClipBox().Inflated(33, 33);
  first = ScreenToWorld(clip.left, clip.top);
  second = ScreenToWorld(clip.right, clip.bottom);
}

bool CViewTransform::IsNearScreen(const CPoint2D& a, const CPoint2D& b) const {
  return IsNearScreenPoint(a, WorldToScreen(b));
}

bool CViewTransform::IsNearScreenPoint(const CPoint2D& world, const CPixelPoint& pixel) const {
  const CPixelPoint p = WorldToScreen(world);
  // The test is made in pixels, so its reach on screen is the same at any zoom. It is a square
  // with the limit excluded: 11 pixels off on both axes is near, 12 on one is not.
  return std::abs(p.x - pixel.x) < kNearScreenPixels &&
         std::abs(p.y - pixel.y) < kNearScreenPixels;
}

double CViewTransform::GetSnapTolerance() const {
  // The world length of the diagonal of a 12 by 12 pixel square. At half a unit per pixel that is
  // 6 by 6, or about 8.49.
  const CPoint2D d = ScreenToWorld(kNearScreenPixels, kNearScreenPixels) - ScreenToWorld(0, 0);
  return std::hypot(d.x, d.y);
}

double CViewTransform::PixelsToWorld(int pixels) const {
  // Measured along x and keeps the sign of the argument.
  return ScreenToWorld(pixels, 0).x - ScreenToWorld(0, 0).x;
}

CPixelSize CViewTransform::GetDevicePixels(const CDrawingSurface* surface, double width_inches,
                                           double height_inches) const {
  // Without a surface there is no resolution to use, so a fixed 10 by 10 stands in whatever size
  // was asked for.
  if (!surface) return {10, 10};
  // The cast drops the fraction: 0.13 inch at 96 pixels per inch is 12.48 and gives 12.
  return {static_cast<int>(surface->GetPixelsPerInchX() * width_inches),
          static_cast<int>(surface->GetPixelsPerInchY() * height_inches)};
}

CPixelSize CViewTransform::InchesToCurrentPixels(double width_inches,
                                                 double height_inches) const {
  return GetDevicePixels(m_dc, width_inches, height_inches);
}

CPixelSize CViewTransform::MillimetresToDevicePixels(const CDrawingSurface* surface,
                                                     double width_mm, double height_mm) const {
  // An inch is 25.4 mm, so 50.8 mm at 96 pixels per inch gives 192.
  return GetDevicePixels(surface, width_mm / 25.4, height_mm / 25.4);
}

CWorldSize CViewTransform::InchesToWorldSize(const CDrawingSurface* surface, double width_inches,
                                             double height_inches) const {
  const CPixelSize p = GetDevicePixels(surface, width_inches, height_inches);
  const CPoint2D d = ScreenToWorld(p.cx, p.cy) - ScreenToWorld(0, 0);
  // The y scale is negative, hence the absolute values. The size went through whole pixels first,
  // so one below a pixel becomes 0, and the result fits only while the mapping is the one used for
  // that surface.
  return {std::fabs(d.x), std::fabs(d.y)};
}

CWorldSize CViewTransform::MillimetresToWorld(const CDrawingSurface* surface, double width_mm,
                                              double height_mm) const {
  return InchesToWorldSize(surface, width_mm / 25.4, height_mm / 25.4);
}

CWorldSize CViewTransform::MillimetresToWorldOnCurrentDC(double width_mm,
                                                         double height_mm) const {
  return MillimetresToWorld(m_dc, width_mm, height_mm);
}
