/*
 * Holds the drawing state and the layout work that backends share, and leaves the making of pixels
 * to their Do* methods. Setters store the new value first and then call OnStateCall, so a backend
 * that reads State() there sees the change. Drawing calls pass on only their geometry, text or
 * fill colour; pen, brush, font and modes are taken from the state. DrawText measures with the
 * backend's GetTextExtent, places each line and sends it through DoTextOut.
 */
#include "platform/drawing_surface.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Always gives at least one line: empty text yields one empty line, and "a\n" yields "a" and an
// empty one.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (true) {
    const auto end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

// Right wins when both flags are set. Text wider than the rectangle sticks out on both sides when
// centred: width 15 in 10 starts at left - 2.
int AlignedLeft(const CPixelRect& rect, int width, unsigned flags) {
  if (flags & kTextRight) return rect.right - width;
  if (flags & kTextCenter) return rect.left + (rect.Width() - width) / 2;
  return rect.left;
}

// Vertical placement applies to single-line text only, as on the devices the
// drawing code was written for.
int AlignedTop(const CPixelRect& rect, int height, unsigned flags) {
  if (!(flags & kTextSingleLine)) return rect.top;
  if (flags & kTextBottom) return rect.bottom - height;
  if (flags & kTextVCenter) return rect.top + (rect.Height() - height) / 2;
  return rect.top;
}

}  // namespace

CPenDesc CDrawingSurface::SelectPen(const CPenDesc& pen) {
  // The flag is stripped after the exchange, so the stored colour is clean and the pen handed back
  // can be selected again unchanged.
  CPenDesc previous = std::exchange(m_state.pen, pen);
  m_state.pen.colour = WithoutPaletteFlag(pen.colour);
  OnStateCall(StateCall::Pen);
  return previous;
}

CBrushDesc CDrawingSurface::SelectBrush(const CBrushDesc& brush) {
  CBrushDesc previous = std::exchange(m_state.brush, brush);
  m_state.brush.colour = WithoutPaletteFlag(brush.colour);
  OnStateCall(StateCall::Brush);
  return previous;
}

CFontDesc CDrawingSurface::SelectFont(const CFontDesc& font) {
  CFontDesc previous = std::exchange(m_state.font, font);
  OnStateCall(StateCall::Font);
  return previous;
}

COLORREF CDrawingSurface::SetTextColor(COLORREF colour) {
  const COLORREF previous = std::exchange(m_state.text_colour, WithoutPaletteFlag(colour));
  OnStateCall(StateCall::TextColour);
  return previous;
}

COLORREF CDrawingSurface::SetBkColor(COLORREF colour) {
  const COLORREF previous =
      std::exchange(m_state.background_colour, WithoutPaletteFlag(colour));
  OnStateCall(StateCall::BkColour);
  return previous;
}

int CDrawingSurface::SetBkMode(int mode) {
  const int previous = std::exchange(m_state.background_mode, mode);
  OnStateCall(StateCall::BkMode);
  return previous;
}

unsigned CDrawingSurface::SetTextAlign(unsigned align) {
  const unsigned previous = std::exchange(m_state.text_align, align);
  OnStateCall(StateCall::TextAlign);
  return previous;
}

int CDrawingSurface::SetROP2(int rop) {
  const int previous = std::exchange(m_state.rop, rop);
  OnStateCall(StateCall::Rop);
  return previous;
}

void CDrawingSurface::RestoreState(const CSurfaceState& state) {
  m_state = state;
  OnStateCall(StateCall::Restore);
}

CPixelRect CDrawingSurface::GetClipBox() const {
  if (m_state.clip) return *m_state.clip;
  const CPixelSize size = GetDeviceSize();
  return {0, 0, size.cx, size.cy};
}

void CDrawingSurface::IntersectClipRect(const CPixelRect& rect) {
  // Starts from the present clip, or the whole device when there is none, so repeated calls can
  // only shrink the area until ResetClip or RestoreState.
  m_state.clip = GetClipBox().Intersected(rect.Normalized());
  OnStateCall(StateCall::Clip);
}

void CDrawingSurface::ResetClip() {
  m_state.clip.reset();
  OnStateCall(StateCall::Clip);
}

CPixelPoint CDrawingSurface::MoveTo(int x, int y) {
  return std::exchange(m_state.position, CPixelPoint{x, y});
}

void CDrawingSurface::LineTo(int x, int y) {
  // The position moves before DoLine runs, so a backend must take the start from its argument and
  // not from State(). Position changes are not announced through OnStateCall.
  const CPixelPoint from = std::exchange(m_state.position, CPixelPoint{x, y});
  DoLine(from, {x, y});
}

void CDrawingSurface::Polygon(const std::vector<CPixelPoint>& points) {
  if (points.empty()) return;
  DoPolygon(points);
}

void CDrawingSurface::Ellipse(const CPixelRect& rect) { DoEllipse(rect); }

void CDrawingSurface::Rectangle(const CPixelRect& rect) { DoRectangle(rect); }

void CDrawingSurface::FillSolidRect(const CPixelRect& rect, COLORREF colour) {
  DoFillSolidRect(rect, WithoutPaletteFlag(colour));
}

void CDrawingSurface::TextOut(int x, int y, const std::string& text) {
  DoTextOut({x, y}, text, std::nullopt);
}

int CDrawingSurface::DrawText(const std::string& text, CPixelRect& rect, unsigned flags) {
  const std::vector<std::string> lines =
      (flags & kTextSingleLine) ? std::vector<std::string>{text} : SplitLines(text);
  std::vector<CPixelSize> extents;
  int width = 0;
  int height = 0;
  for (const std::string& line : lines) {
    // An empty line is measured as a space to get its height, then given no width, so blank lines
    // still take up room.
    CPixelSize extent = GetTextExtent(line.empty() ? std::string(" ") : line);
    if (line.empty()) extent.cx = 0;
    extents.push_back(extent);
    width = std::max(width, extent.cx);
    height += extent.cy;
  }
  if (flags & kTextCalcRect) {
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    return height;
  }
  const std::optional<CPixelRect> clip =
      (flags & kTextNoClip) ? std::nullopt : std::optional<CPixelRect>(rect);
  // The points computed below are top-left corners, so the caller's alignment must not shift them
  // again. It is swapped directly, without OnStateCall, and put back after the last line.
  const unsigned align = std::exchange(m_state.text_align, kAlignLeft | kAlignTop);
  int y = AlignedTop(rect, height, flags);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    DoTextOut({AlignedLeft(rect, extents[i].cx, flags), y}, lines[i], clip);
    y += extents[i].cy;
  }
  m_state.text_align = align;
  return height;
}

int CDrawingSurface::FontPixelHeight(const CFontDesc& font) const {
  if (font.pixel_height != 0) return std::abs(font.pixel_height);
  // 720 is tenths of a point per inch, and adding 360 rounds to the nearest pixel: 100 tenths at
  // 96 ppi give 9960 / 720 = 13.
  const int height = (font.point_tenths * GetPixelsPerInchY() + 360) / 720;
  return std::max(1, height);
}

std::vector<CPixelPoint> LinePixels(CPixelPoint from, CPixelPoint to) {
  std::vector<CPixelPoint> pixels;
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int step_x = from.x < to.x ? 1 : -1;
  const int step_y = from.y < to.y ? 1 : -1;
  // dy is held negative, so error weighs both axes in one number. From (0,0) to (3,1) it starts at
  // 2 and the walk sets (0,0), (1,0) and (2,1); equal end points set nothing.
  int error = dx + dy;
  CPixelPoint p = from;
  while (p != to) {
    pixels.push_back(p);
    // Taken once for both tests, so that a diagonal step judges x and y by the same error.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      p.x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      p.y += step_y;
    }
  }
  return pixels;
}
