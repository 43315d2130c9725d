/*
 * Draws world-coordinate shapes on the current surface and decides how colours and labels look
 * there. Positions pass through WorldToScreen, while pen widths and handle sizes are scaled by the
 * device resolution instead, so they do not follow the zoom. Methods that use the current surface
 * do nothing when none is set. Colours are not mapped by the drawing methods, so a caller passes
 * them through MapColor itself.
 */
#include <cmath>
#include <vector>

#include "drawing/colour_arithmetic.h"
#include "drawing/square_marker.h"
#include "drawing/view_transform.h"
#include "foundation/colour/to_grey.h"
#include "platform/screen_pixels.h"

// The drawing helpers, colour output modes and label style of the viewport.

void CViewTransform::MoveTo(const CPoint2D& p) const {
  if (!m_dc) return;
  const CPixelPoint s = WorldToScreen(p);
  m_dc->MoveTo(s.x, s.y);
}

void CViewTransform::LineTo(const CPoint2D& p) const {
  if (!m_dc) return;
  const CPixelPoint s = WorldToScreen(p);
  m_dc->LineTo(s.x, s.y);
}

void CViewTransform::DrawLine(const CPoint2D& a, const CPoint2D& b) const {
  if (m_dc) DrawLineOn(*m_dc, a, b);
}

void CViewTransform::DrawLineOn(CDrawingSurface& dc, const CPoint2D& a, const CPoint2D& b) const {
  // Does not look at the current surface, so it also works when SetDC has not been called.
  const CPixelPoint pa = WorldToScreen(a);
  const CPixelPoint pb = WorldToScreen(b);
  dc.MoveTo(pa.x, pa.y);
  dc.LineTo(pb.x, pb.y);
}

void CViewTransform::DrawFilledPolygon(const CPointList2D& points) const {
  if (!m_dc || points.empty()) return;
  std::vector<CPixelPoint> pixels;
  pixels.reserve(points.size());
  for (const CPoint2D& p : points) pixels.push_back(WorldToScreen(p));
  m_dc->Polygon(pixels);
}

void CViewTransform::DrawHandle(const CPoint2D& point, COLORREF colour, int pen_width) const {
  if (!m_dc) return;
  const CPixelPoint p = WorldToScreen(point);
  // The pen is a local object that lives until the method returns, so it has to be created before
  // the marker is drawn.
  CPenSelection pen(*m_dc, {kPenSolid, ScaleToCurrentDevice(pen_width), colour});
  DrawSquareMarker(*m_dc, p, ScaleToCurrentDevice(3), ScaleToCurrentDevice(8));
}

bool CViewTransform::IsPrinting() const { return m_dc && m_dc->IsPrinting(); }

int CViewTransform::ScaleToDevice(const CDrawingSurface* surface, int size) const {
  // The reference is the resolution taken from the view in SetViewSource, or 96 if no view was
  // given.
  return ScreenPixelsOnDevice(surface, size, m_screen_resolution);
}

void CViewTransform::SetColorMode(int mode) {
  // Relies on the four mode constants being consecutive; other values are ignored.
  if (mode >= kColourModeColour && mode <= kColourModeFaded) m_colour_mode = mode;
}

COLORREF CViewTransform::MapColor(COLORREF colour, bool fill) const {
  // The flag has to go first, or a white that carries it would not equal 0xFFFFFF below and would
  // turn black.
  colour = WithoutPaletteFlag(colour);
  switch (m_colour_mode) {
    // A mid grey gives white as a fill and black as a line; only pure white stays white as a line.
    case kColourModeBlackWhite:
      // Fills go white and lines black, so a black-and-white printout keeps
      // every outline and loses no text under a fill.
      return (colour == 0xFFFFFF || fill) ? 0xFFFFFF : 0x000000;
    case kColourModeGrey:
      return ToGrey(colour);
    case kColourModeFaded:
      return LightenColour(colour, 0.85);
    default:
      return colour;
  }
}

void CViewTransform::SetLabelStyle(int decimals, COLORREF text_colour,
                                   COLORREF background_colour, bool transparent) {
  // Clamped on the way in, so GetLabelStyle returns a usable count. The font face and size are
  // left as they were.
  m_label_style.decimals = ClampLabelDecimals(decimals);
  m_label_style.text_colour = text_colour;
  m_label_style.background_colour = background_colour;
  m_label_style.transparent = transparent;
}

void CViewTransform::GetLabelStyle(int& decimals, COLORREF& text_colour,
                                   COLORREF& background_colour, bool& transparent) const {
  decimals = m_label_style.decimals;
  text_colour = m_label_style.text_colour;
  background_colour = m_label_style.background_colour;
  transparent = m_label_style.transparent;
}

void CViewTransform::GetLabelFont(std::string& face, int& points) const {
  face = m_label_style.font_face;
  points = m_label_style.font_size;
}

void CViewTransform::ApplyLabelStyle(const CLabelStyle& style, bool show_coordinates,
                                     bool show_vertices) {
  // The whole style is copied first and the two clamped numbers are written over it; the other way
  // round the copy would undo the clamping.
  m_label_style = style;
  m_label_style.decimals = ClampLabelDecimals(style.decimals);
  m_label_style.font_size = ClampLabelFontSize(style.font_size);
  m_show_coordinate_labels = show_coordinates;
  m_show_vertex_labels = show_vertices;
}
