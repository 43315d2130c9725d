/*
 * Draws arrows and text labels in device pixels. The setters fix the head's shape in units of an
 * arrow size; Draw turns the world direction into a unit vector, settles that size, places the
 * outline points and paints shaft and head. Labels are measured first, then their point is moved
 * to the text's top-left corner by the anchor flags. The arrow size stays between Draw calls and
 * can be reused, and CreateLabelFont sets both the label font and whether text is drawn at all.
 */
#include "drawing/annotation/annotation_arrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/view_transform.h"
#include "foundation/geometry/angle.h"

namespace {

// Flag sets of the named anchors 0-4.
constexpr unsigned kNamedAnchorFlags[] = {0x220, 0x0A0, 0x110, 0x140, 0x120};

// Anchors 0 to 4 are looked up and 5 means no flags; other values are taken as flags already.
// Anchor 0 gives 0x220, above and centred horizontally.
unsigned AnchorFlags(int anchor) {
  if (anchor >= 0 && anchor <= 4) return kNamedAnchorFlags[anchor];
  if (anchor == kAnchorTopLeft) return 0;
  return static_cast<unsigned>(anchor);
}

// The clamp keeps the cast to int defined for huge values.
int TruncateToPixel(double value) {
  return static_cast<int>(std::clamp(std::trunc(value), double(INT_MIN / 2), double(INT_MAX / 2)));
}

}  // namespace

// The angle is measured from the shaft to one barb, so the default 10 opens the head by 20 degrees
// when the arrow size is equal both ways.
void CAnnotationArrow::SetAngle(double degrees) {
  m_half_angle = degrees;
  m_sin_half = std::sin(DegreesToRadians(degrees));
  m_cos_half = std::cos(DegreesToRadians(degrees));
}

void CAnnotationArrow::SetLabelOffsets(bool on, int x, int y) {
  m_label_offsets_on = on;
  m_label_offset_x = x;
  m_label_offset_y = y;
}

void CAnnotationArrow::SetBarbs(bool minus, bool plus) {
  m_minus_barb = minus;
  m_plus_barb = plus;
}

void CAnnotationArrow::SetProportions(double head_length, double head_inset, double shaft_length) {
  m_head_length = head_length;
  m_head_inset = head_inset;
  m_shaft_length = shaft_length;
}

void CAnnotationArrow::SetHeadSize(const CDrawingSurface& surface, double scale, double width,
                                   double height) {
  // Scales above 1 count as 1. At 96 pixels per inch, scale 0.5 and width 0.25 give 12 pixels.
  const double shrink = std::min(scale, 1.0);
  m_arrow_size = {TruncateToPixel(surface.GetPixelsPerInchX() * shrink * width),
                  TruncateToPixel(surface.GetPixelsPerInchY() * shrink * height)};
}

// Here u runs along the arrow and v across it, both in arrow sizes. The y signs differ from x
// because pixel rows grow downwards. From (100, 100) with size 10 and direction (1, 0), u = 2 and
// v = 0.5 give (120, 105).
CPixelPoint CAnnotationArrow::ArrowPoint(CPixelPoint start, double dir_x, double dir_y, double u,
                                         double v) const {
  const double along = m_arrow_size.cx;
  const double across = m_arrow_size.cy;
  return {TruncateToPixel(start.x + along * u * dir_x + across * v * dir_y),
          TruncateToPixel(start.y - along * u * dir_y + across * v * dir_x)};
}

CPixelPoint CAnnotationArrow::Draw(CDrawingSurface& surface, double start_x, double start_y,
                                   double end_x, double end_y, const CViewTransform& viewport,
                                   COLORREF colour, double scale, double width, double height) {
  double dir_x = end_x - start_x;
  double dir_y = end_y - start_y;
  const double length = std::hypot(dir_x, dir_y);
  if (length > 0) {
    dir_x /= length;
    dir_y /= length;
  } else {
    // Coinciding points have no direction, so the arrow points along +x instead of dividing by
    // zero.
    dir_x = 1;
    dir_y = 0;
  }
  const CPixelPoint start = viewport.WorldToScreen(start_x, start_y);
  const bool own_length = width == -1 && height == -1;
  // An arrow never sized yet takes its own screen length rather than a size
  // that would throw its points off the device.
  if (own_length || (height == -1 && m_arrow_size.cx == INT_MAX)) {
    const CPixelPoint end = viewport.WorldToScreen(end_x, end_y);
    const int pixels = TruncateToPixel(std::hypot(double(end.x - start.x), double(end.y - start.y)));
    // The size becomes the start-to-end distance in pixels, so a shaft length of 1 spans exactly
    // that distance and other lengths multiply it.
    m_arrow_size = {pixels, pixels};
  } else if (height != -1) {
    // When only the height is -1 and a size was set before, neither branch runs and that size
    // stays.
    SetHeadSize(surface, scale, width, height);
  }

  const double s = m_head_length * m_sin_half;
  const double c = m_head_at_start ? m_head_length * m_cos_half
                                   : m_shaft_length - m_head_length * m_cos_half;
  // A head at the far end is measured back from the shaft end: with the default shaft 2 and inset
  // 0.15 the notch lies at 1.85 instead of 0.15.
  const double inset = m_head_at_start ? m_head_inset : m_shaft_length - m_head_inset;
  const CPixelPoint shaft_end = ArrowPoint(start, dir_x, dir_y, m_shaft_length, 0);
  // A barb switched off moves onto the shaft's axis, which leaves half a head.
  const CPixelPoint plus_barb = ArrowPoint(start, dir_x, dir_y, c, m_plus_barb ? s : 0);
  const CPixelPoint inset_point = ArrowPoint(start, dir_x, dir_y, inset, 0);
  const CPixelPoint minus_barb = ArrowPoint(start, dir_x, dir_y, c, m_minus_barb ? -s : 0);

  const COLORREF mapped = viewport.MapColor(colour);
  {
    // The block ends this pen's use before the head's pen is selected: a white-filled arrow has a
    // dotted shaft but a solid head outline.
    CPenSelection shaft_pen(surface, CPenDesc{m_white_fill ? kPenDot : kPenSolid, 1, mapped});
    surface.MoveTo(start.x, start.y);
    surface.LineTo(shaft_end.x, shaft_end.y);
  }
  CPenSelection head_pen(surface, CPenDesc{kPenSolid, 1, mapped});
  CBrushSelection head_brush(surface, CBrushDesc::Solid(m_white_fill ? 0xFFFFFF : mapped));
  const CPixelPoint tip = m_head_at_start ? start : shaft_end;
  // With the defaults the inset point (0.15) is nearer the tip than the barbs (about 0.197), so
  // the head has a notched back.
  surface.Polygon({tip, plus_barb, inset_point, minus_barb});
  m_shaft_end = shaft_end;
  return shaft_end;
}

void CAnnotationArrow::DrawLabelAt(CDrawingSurface& surface, const CViewTransform& viewport,
                                   double x, double y, const std::string& text, int anchor,
                                   COLORREF colour, int background_mode) {
  DrawLabel(surface, viewport.WorldToScreen(x, y), text, anchor, viewport.MapColor(colour),
            background_mode);
}

CPixelRect CAnnotationArrow::PrepareLabel(CDrawingSurface& surface, CPixelPoint& at,
                                          const std::string& text, int anchor, COLORREF colour,
                                          int background_mode) const {
  // The font must be selected before measuring, since the size depends on it. Nothing is restored
  // here, so both callers hold a state scope.
  surface.SelectFont(m_label_font);
  surface.SetTextColor(colour);
  surface.SetBkMode(background_mode);
  CPixelRect measured;
  surface.DrawText(text, measured, kTextCalcRect | kTextNoClip);
  AdjustAnchor(at, measured.Width(), measured.Height(), anchor);
  return measured;
}

void CAnnotationArrow::DrawLabel(CDrawingSurface& surface, CPixelPoint at, const std::string& text,
                                 int anchor, COLORREF colour, int background_mode) const {
  if (m_text_hidden) return;
  CSurfaceStateScope keep(surface);
  const CPixelRect measured = PrepareLabel(surface, at, text, anchor, colour, background_mode);
  CPixelRect placed{at.x, at.y, at.x + measured.Width(), at.y + measured.Height()};
  surface.DrawText(text, placed, kTextNoClip);
}

void CAnnotationArrow::DrawMultilineText(CDrawingSurface& surface, CPixelPoint at, int escapement,
                                         const std::string& text, int anchor, COLORREF colour,
                                         int background_mode) const {
  if (m_text_hidden) return;
  CSurfaceStateScope keep(surface);
  // The block is anchored once as a whole; the lines below are stepped from that corner.
  PrepareLabel(surface, at, text, anchor, colour, background_mode);
  CPixelRect x_box;
  surface.DrawText("X", x_box, kTextCalcRect | kTextNoClip);
  const double line_height = x_box.Height();
  // Escapement is in tenths of a degree: 900 is 90 degrees, where each line moves right instead of
  // down.
  const double angle = DegreesToRadians(escapement / 10.0);
  std::size_t begin = 0;
  for (int k = 0; begin < text.size(); ++k) {
    std::size_t end = text.find('\n', begin);
    // The end lies past the newline, so an empty line still advances k and keeps its gap, while a
    // final newline adds no line.
    end = end == std::string::npos ? text.size() : end + 1;
    std::string line = text.substr(begin, end - begin);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    const int x = at.x + TruncateToPixel(k * line_height * std::sin(angle));
    const int y = at.y + TruncateToPixel(k * line_height * std::cos(angle));
    CPixelRect placed{x, y, x, y};
    surface.DrawText(line, placed, kTextNoClip);
    begin = end;
  }
}

void CAnnotationArrow::CreateLabelFont(const CDrawingSurface& surface, int point_size,
                                       double scale, int escapement, int weight,
                                       const std::string& face, bool italic) {
  // Points become a negative pixel height, 72 points to the inch: 12 points at 96 pixels per inch
  // give -16, and scale 0.5 makes that -8.
  const int unscaled = surface.GetPixelsPerInchY() * point_size / -72;
  const int height = TruncateToPixel(unscaled * std::min(scale, 1.0));
  // Heights are negative here, so this catches 5 pixels or less. The early return leaves the
  // previous font in place.
  if (height >= -5) {
    m_text_hidden = true;
    return;
  }
  m_label_font = CFontDesc::Pixels(face, -height);
  m_label_font.weight = weight;
  m_label_font.italic = italic;
  m_label_font.escapement = escapement;
  m_text_hidden = false;
}

int CAnnotationArrow::GetLabelAnchor(double radians) {
  // Sectors of 45 degrees centred on the eight directions, counter-clockwise
  // from the right.
  static constexpr int kSectorAnchors[] = {272, 528, 544, 576, 320, 192, 160, 144};
  const double angle = NormalizeAngle(radians, 1, kAngleRangeFullTurn);
  // A non-finite angle has no sector and could not be cast to int, so it takes the rightward
  // anchor.
  if (!std::isfinite(angle)) return kSectorAnchors[0];
  // Adding 0.5 picks the nearest direction and the modulo wraps the last half sector: 350 degrees
  // gives 8, hence sector 0.
  const int sector = static_cast<int>(std::floor(angle / (std::numbers::pi / 4) + 0.5)) % 8;
  return kSectorAnchors[sector];
}

void CAnnotationArrow::AdjustAnchor(CPixelPoint& point, int width, int height, int anchor) const {
  const unsigned flags = AnchorFlags(anchor);
  // This tests the anchor itself, not its flags: 272 has the same flags as anchor 2 but gets no
  // gap of 2 pixels.
  if (anchor == 2) {
    point.x += 2;  // clear of the point
  } else if (flags & kAnchorCentreX) {
    point.x -= width / 2;
  } else if (flags & kAnchorLeft) {
    point.x -= width + 2;
  }
  if (flags & kAnchorCentreY) {
    point.y -= height / 2;
  } else if (flags & kAnchorAbove) {
    point.y -= height;
  }
  // Offsets push the text further from the point on the flagged sides; a direction that is only
  // centred is not moved.
  if (!m_label_offsets_on) return;
  if (flags & kAnchorLeft) point.x -= m_label_offset_x;
  if (flags & kAnchorRight) point.x += m_label_offset_x;
  if (flags & kAnchorAbove) point.y -= m_label_offset_y;
  if (flags & kAnchorBelow) point.y += m_label_offset_y;
}
