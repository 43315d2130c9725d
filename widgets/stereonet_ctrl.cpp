/*
 * Turns planes and lines, given as angles, into strokes and texts on a projected circle. Draw
 * first derives the scale from the target, then draws the net and after it the items, in the order
 * they were added. Positions are computed in logical units; the output primitives send them
 * unchanged to the file sink if there is one, otherwise as pixels to the surface. The pen, font
 * and text colour last selected are shared state, so a step must select them before it draws.
 */
#include "widgets/stereonet_ctrl.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "drawing/dxf/stereonet_dxf_writer.h"
#include "foundation/geometry/angle.h"
#include "foundation/settings/display_options.h"
#include "foundation/text/printf_text.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
// The logical window fitted into the target: the net's diameter is 80 per
// cent of it.
constexpr double kWindowInRadii = 2.5;
// Great circles are drawn through a point every 2 degrees.
constexpr int kCircleStep = 2;
// Both ends count: 180 / 2 = 90 steps need 91 points.
constexpr int kCirclePoints = 180 / kCircleStep + 1;

// DXF alignment codes.
constexpr int kDxfLeft = 0;
constexpr int kDxfCentre = 1;
constexpr int kDxfRight = 2;
constexpr int kDxfBaseline = 0;
constexpr int kDxfMiddle = 2;
constexpr int kDxfTop = 3;

// The azimuth of a dip direction or trend in (0, 360]: 0 becomes 360, so
// that a joint dipping north labels itself on the left.
double NetAzimuth(double angle) {
  // For 0 the sum is 180 + 180 = 360, which is not above 360 and stays; for 90 it is 270 + 180 =
  // 450, brought back to 90.
  double azimuth = (angle >= 180.0 ? angle - 180.0 : angle + 180.0) + 180.0;
  if (azimuth > 360.0) azimuth -= 360.0;
  return azimuth;
}

CPixelPoint Plus(CPixelPoint a, CPixelPoint b) { return {a.x + b.x, a.y + b.y}; }

}  // namespace

CStereonetCtrl::CStereonetCtrl() : m_projection(kStereonetEqualAngle) { SetNetRadius(kDefaultNetRadius); }

// The heights are cut to whole units: radius 12000 and scale 0.75 give 9000 / 9 = 1000 and 9000 /
// 11 = 818.
void CStereonetCtrl::SetNetRadius(int radius) {
  m_radius = radius;
  m_large_font_height = static_cast<int>(radius * m_label_scale / 9.0);
  m_small_font_height = static_cast<int>(radius * m_label_scale / 11.0);
}

void CStereonetCtrl::AddPlane(double first_angle, double second_angle, COLORREF colour, const std::string& label,
                              int kind) {
  m_items.push_back({first_angle, second_angle, colour, label, kind});
}

// The surface is kept as a plain pointer and must live through the next Draw. The scale is not
// renewed here, so until then ToPixel combines the new rectangle with the old scale.
void CStereonetCtrl::SetTarget(const CPixelRect& rect, CDrawingSurface* surface) {
  m_rect = rect;
  m_surface = surface;
}

// -- Geometry

CPixelPoint CStereonetCtrl::ProjectPoint(double trend, double plunge) const {
  // Both formulas give the full radius at plunge 0 and zero at plunge 90; a negative plunge lands
  // outside the circle, which the ticks use. At plunge 30 and radius 12000, equal angle gives
  // about 6928 and equal area about 8485.
  double r = 0.0;
  if (m_projection == kStereonetEqualAngle) {
    r = m_radius * std::tan(DegreesToRadians((90.0 - plunge) / 2.0));
  } else if (m_projection == kStereonetEqualArea) {
    r = m_radius * std::sqrt(2.0) * std::cos(DegreesToRadians((90.0 + plunge) / 2.0));
  }
  const double t = DegreesToRadians(trend);
  // Trend runs clockwise from north, so x takes the sine and y the cosine: trend 90 lies on the
  // positive x axis.
  return {static_cast<int>(r * std::sin(t)), static_cast<int>(r * std::cos(t))};
}

// Logical y points up and pixel y down, hence the minus in the second coordinate.
CPixelPoint CStereonetCtrl::ToPixel(CPixelPoint logical) const {
  return {m_rect.left + m_rect.Width() / 2 + static_cast<int>(std::lround(logical.x * m_scale)),
          m_rect.top + m_rect.Height() / 2 - static_cast<int>(std::lround(logical.y * m_scale))};
}

std::vector<CPixelPoint> CStereonetCtrl::GreatCircle(double dip, double dip_direction) const {
  // The circle runs from the strike direction (theta 0) through the dip
  // vector (theta 90) to the opposite strike (theta 180): a unit vector
  // turned in the plane spanned by the strike and the up-dip direction,
  // its vertical component read as plunge on the lower hemisphere.
  const double a = NetAzimuth(dip_direction);
  const double q = DegreesToRadians(90.0 - dip);
  const double strike = DegreesToRadians(a + 90.0);
  const double up_dip = DegreesToRadians(a + 180.0);
  std::vector<CPixelPoint> points;
  points.reserve(kCirclePoints);
  for (int step = 0; step < kCirclePoints; ++step) {
    const double theta = DegreesToRadians(step * kCircleStep);
    const double north = std::cos(theta) * std::cos(strike) + std::sin(theta) * std::sin(q) * std::cos(up_dip);
    const double east = std::cos(theta) * std::sin(strike) + std::sin(theta) * std::sin(q) * std::sin(up_dip);
    const double up = std::sin(theta) * std::cos(q);
    double plunge = RadiansToDegrees(std::asin(std::clamp(up, -1.0, 1.0)));
    // The horizontal part points away from the trend, so half a turn is added. For dip 30 towards
    // 90, the middle point has up 0.5, plunge 30, and atan2 gives -90, making trend 90. At plunge
    // 90 the horizontal part vanishes and any trend would do, as the radius is zero.
    double trend = plunge == 90.0 ? 0.0 : RadiansToDegrees(std::atan2(east, north)) + 180.0;
    if (q < 0.0) {
      plunge = -plunge;
      trend += 180.0;
      if (trend > 360.0) trend -= 360.0;
    }
    points.push_back(ProjectPoint(trend, plunge));
  }
  return points;
}

// -- Output primitives

void CStereonetCtrl::SelectPen(int style, int logical_width, COLORREF colour) {
  m_pen_colour = colour;
  const int width = logical_width == 0 ? m_hairline : PixelLength(logical_width);
  if (m_surface != nullptr) m_surface->SelectPen({style, width, colour});
}

void CStereonetCtrl::SetTextColour(COLORREF colour) {
  m_text_colour = colour;
  if (m_surface != nullptr) m_surface->SetTextColor(colour);
}

// The logical height is kept for the file's texts and for the line spacing; the surface font
// depends on the scale, so Draw must have set that first.
void CStereonetCtrl::SelectFont(int logical_height) {
  m_font_height = logical_height;
  if (m_surface != nullptr) m_surface->SelectFont(CFontDesc::Pixels("Arial", std::max(1, PixelLength(logical_height))));
}

int CStereonetCtrl::PixelLength(int logical) const {
  if (logical == 0) return 0;
  // A length that is not zero never shrinks to nothing: 180 at scale 0.01 gives 2 pixels, and at
  // 0.002 it would round to 0 but gives 1.
  return std::max(1, static_cast<int>(std::lround(logical * m_scale)));
}

// The sink has no current point of its own here: the position is only recorded, and LineTo writes
// it as the start of the line.
void CStereonetCtrl::MoveTo(CPixelPoint point) {
  m_position = point;
  if (m_sink == nullptr && m_surface != nullptr) {
    const CPixelPoint pixel = ToPixel(point);
    m_surface->MoveTo(pixel.x, pixel.y);
  }
}

void CStereonetCtrl::LineTo(CPixelPoint point) {
  if (m_sink != nullptr) {
    m_sink->WriteLine(m_position.x, m_position.y, point.x, point.y, m_pen_colour, 0);
  } else if (m_surface != nullptr) {
    const CPixelPoint pixel = ToPixel(point);
    m_surface->LineTo(pixel.x, pixel.y);
  }
  // The end becomes the next start, so consecutive calls form a connected path.
  m_position = point;
}

void CStereonetCtrl::DrawPolyline(const std::vector<CPixelPoint>& points) {
  if (points.size() < 2) return;
  if (m_sink != nullptr) {
    // The sink takes the path as one entity and the current position stays as it was, so a
    // following line needs its own MoveTo.
    m_sink->WritePolyline(points.data(), static_cast<int>(points.size()), 0, 0, m_pen_colour, false);
    return;
  }
  MoveTo(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
}

void CStereonetCtrl::DrawCircle(CPixelPoint centre, int radius) {
  if (m_sink != nullptr) {
    m_sink->WriteCircle(centre.x, centre.y, radius, m_pen_colour);
    return;
  }
  if (m_surface == nullptr) return;
  const CPixelPoint pixel = ToPixel(centre);
  const int r = PixelLength(radius);
  CBrushSelection hollow(*m_surface, CBrushDesc::Hollow());
  // The extra pixel on the right and bottom keeps the circle centred: for r = 10 the box runs from
  // -10 to +11 around the centre pixel.
  m_surface->Ellipse({pixel.x - r, pixel.y - r, pixel.x + r + 1, pixel.y + r + 1});
}

void CStereonetCtrl::PutText(CPixelPoint at, const std::string& text, unsigned surface_align, int dxf_horizontal,
                             int dxf_vertical) {
  if (text.empty()) return;
  if (m_sink != nullptr) {
    // Black text turns white when the sink asks for it; other colours pass unchanged.
    const COLORREF colour = m_text_colour == kBlack && m_sink->IsBlackTextWhite() ? kWhite : m_text_colour;
    m_sink->WriteText(at.x, at.y, m_font_height / 2, colour, text, dxf_horizontal, dxf_vertical);
    return;
  }
  if (m_surface == nullptr) return;
  m_surface->SetTextAlign(surface_align);
  const CPixelPoint pixel = ToPixel(at);
  m_surface->TextOut(pixel.x, pixel.y, text);
}

// -- Drawing

void CStereonetCtrl::Draw() {
  if (m_radius <= 0 || (m_surface == nullptr && m_sink == nullptr)) return;
  // An empty rectangle stops a drawing on a surface, but a sink alone can do without one and then
  // works at scale 1.
  if (m_surface != nullptr && m_rect.IsEmpty()) return;
  // The shorter side decides: a target of 600 by 400 with radius 12000 gives 400 / 30000, so the
  // circle of 24000 becomes 320 pixels wide.
  m_scale = m_rect.IsEmpty() ? 1.0 : std::min(m_rect.Width(), m_rect.Height()) / (kWindowInRadii * m_radius);
  // Declared outside the condition so that the scope lasts until Draw returns, not just while the
  // background is filled.
  std::optional<CSurfaceStateScope> saved;
  if (m_surface != nullptr) {
    saved.emplace(*m_surface);
    m_surface->FillSolidRect(m_rect, kWhite);
    m_surface->SetBkMode(kBackgroundTransparent);
  }
  DrawNet();
  for (const CStereonetItem& item : m_items) DrawItem(item);
  if (m_sink != nullptr && m_sink->GetSettings().add_border) m_sink->WriteBorder();
}

void CStereonetCtrl::DrawNet() {
  const int half_cross = static_cast<int>(m_radius * 0.02);
  SelectPen(kPenSolid, 0, kBlack);
  SetTextColour(kBlack);
  // The compass letters and the file's title rely on this font and the colour above; they select
  // none themselves.
  SelectFont(m_large_font_height);
  DrawCircle({0, 0}, m_radius);
  MoveTo({-half_cross, 0});
  LineTo({half_cross, 0});
  MoveTo({0, -half_cross});
  LineTo({0, half_cross});
  DrawTicks(TickPlunge());
  DrawCompassLetters(half_cross);
  if (m_sink != nullptr) WriteDxfLettersAndTitle();
}

int CStereonetCtrl::TickPlunge() const {
  // Ticks reach just outside the primitive circle; equal area squeezes the
  // rim, so its ticks span twice the plunge.
  return m_projection == kStereonetEqualArea ? -6 : -3;
}

void CStereonetCtrl::DrawTicks(int tick_plunge) {
  for (int trend = 0; trend < 360; trend += 10) {
    MoveTo(ProjectPoint(trend, 0.0));
    // The negative plunge puts the outer end about 5 per cent beyond the circle in both
    // projections: tan(46.5 degrees) is 1.054 for equal angle, and the equal area formula gives
    // 1.051 at -6.
    LineTo(ProjectPoint(trend, tick_plunge));
  }
  SelectPen(kPenSolid, static_cast<int>(m_radius * 0.015), kBlack);
  for (int trend = 0; trend < 360; trend += 90) {
    MoveTo(ProjectPoint(trend, 0.0));
    LineTo(ProjectPoint(trend, tick_plunge));
  }
  SelectPen(kPenSolid, 0, kBlack);
}

void CStereonetCtrl::DrawCompassLetters(int half_cross) {
  // The letters of the screen and the printer; a DXF file gets its own.
  if (m_surface == nullptr) return;
  const int tick_plunge = TickPlunge();
  // E and W hang from their top edge, so they are raised by about half a letter to stand level
  // with the centre: 450 for a font height of 1000 at the defaults.
  const int lift = static_cast<int>(m_radius * m_label_scale * 0.05);
  struct Letter {
    const char* text;
    int trend;
    CPixelPoint shift;
    unsigned align;
  };
  const Letter letters[] = {
      {"N", 0, {0, 0}, kAlignBottom | kAlignCenter},
      {"E", 90, {half_cross, lift}, kAlignTop | kAlignLeft},
      {"S", 180, {0, 0}, kAlignTop | kAlignCenter},
      {"W", 270, {-half_cross, lift}, kAlignTop | kAlignRight},
  };
  for (const Letter& letter : letters) {
    const CPixelPoint pixel = ToPixel(Plus(ProjectPoint(letter.trend, tick_plunge), letter.shift));
    m_surface->SetTextAlign(letter.align);
    m_surface->TextOut(pixel.x, pixel.y, letter.text);
  }
}

// Needs a sink, which DrawNet checks before the call. With radius 12000 the letters stand at 13200
// and the title at 14400.
void CStereonetCtrl::WriteDxfLettersAndTitle() {
  const int d = m_radius + static_cast<int>(m_radius * 0.1);
  PutText({0, d}, "N", 0, kDxfCentre, kDxfBaseline);
  PutText({0, -d}, "S", 0, kDxfCentre, kDxfTop);
  PutText({d, 0}, "E", 0, kDxfLeft, kDxfMiddle);
  PutText({-d, 0}, "W", 0, kDxfRight, kDxfMiddle);
  m_sink->ExtendBox(-d, -d);
  m_sink->ExtendBox(d, d);
  if (!m_sink->GetSettings().add_title) return;
  const int title_height = d + static_cast<int>(m_radius * 0.1);
  PutText({0, title_height}, m_caption, 0, kDxfCentre, kDxfBaseline);
  m_sink->ExtendBox(0, title_height);
}

void CStereonetCtrl::DrawItem(const CStereonetItem& item) {
  const double azimuth = NetAzimuth(item.second_angle);
  const COLORREF colour = m_monochrome ? kBlack : item.colour;
  const bool plane = item.kind == kPlaneKind;
  SelectPen(plane ? kPenSolid : kPenDashDot, 0, colour);
  SelectFont(m_small_font_height);
  SetTextColour(colour);
  // A plane passes its raw dip direction, since DrawPlane and GreatCircle normalise it themselves;
  // a line needs the normalised azimuth.
  if (plane) DrawPlane(item.first_angle, item.second_angle);
  else DrawLine(item.first_angle, azimuth);
  DrawItemLabel(item, azimuth);
}

void CStereonetCtrl::DrawPlane(double dip, double dip_direction) {
  DrawPolyline(GreatCircle(dip, dip_direction));
  // A tick down the dip from the dip vector, and one inwards at each end of
  // the strike line.
  const double a = NetAzimuth(dip_direction);
  MoveTo(ProjectPoint(a, dip));
  // A greater plunge lies nearer the centre, so adding 4 degrees points the tick inwards.
  LineTo(ProjectPoint(a, dip + 4.0));
  // These may fall outside 0 to 360, as 30 gives 120 and -60; ProjectPoint uses them only in sine
  // and cosine.
  for (const double strike : {a + 90.0, a - 90.0}) {
    MoveTo(ProjectPoint(strike, 0.0));
    LineTo(ProjectPoint(strike, 4.0));
  }
}

void CStereonetCtrl::DrawLine(double plunge, double azimuth) {
  MoveTo(ProjectPoint(azimuth, 0.0));
  LineTo(ProjectPoint(azimuth + 180.0, 0.0));
  // A small cross on the line's point, its arms at 45 degrees to the line.
  const CPixelPoint point = ProjectPoint(azimuth, plunge);
  for (const double arm : {45.0, 135.0}) {
    // A point projected this close to the centre serves as a short offset from the line's point:
    // about 262 units at radius 12000 in equal angle, about 370 in equal area.
    MoveTo(Plus(point, ProjectPoint(azimuth + arm, 87.5)));
    LineTo(Plus(point, ProjectPoint(azimuth + arm + 180.0, 87.5)));
  }
}

int CStereonetCtrl::TextLineHeight(const std::string& text) const {
  if (m_surface == nullptr || m_sink != nullptr || m_scale <= 0.0) return m_font_height;
  // The surface measures in pixels, so the height is divided by the scale to give the logical
  // units in which the label is placed.
  return static_cast<int>(std::lround(m_surface->GetTextExtent(text).cy / m_scale));
}

void CStereonetCtrl::DrawItemLabel(const CStereonetItem& item, double azimuth) {
  const bool plane = item.kind == kPlaneKind;
  // A plane reads dip first, a line trend first. The first number keeps three significant digits
  // and the second four: dip 45.67 towards 123.46 reads "45.7/123.5".
  const std::string angles = plane ? FormatText("%.3g/%-.4g", item.first_angle, item.second_angle)
                                   : FormatText("%.3g/%-.4g", item.second_angle, item.first_angle);
  // The label sits off the anchor away from the centre's quadrant, its
  // angles one line below it, both aligned to the same corner.
  const CPixelPoint anchor = ProjectPoint(azimuth, item.first_angle);
  const int w = static_cast<int>(m_radius * 0.05);
  // At azimuth 135 and radius 12000 the shift is 600 right and 600 down, and the text hangs from
  // its top left corner, so it grows away from the centre.
  const int dx = azimuth < 180.0 ? w : -w;
  const int dy = azimuth < 90.0 || azimuth > 270.0 ? w : -w;
  unsigned align = kAlignBottom | kAlignRight;
  int dxf_horizontal = kDxfRight;
  int dxf_vertical = kDxfBaseline;
  if (azimuth < 90.0) {
    align = kAlignBottom | kAlignLeft;
    dxf_horizontal = kDxfLeft;
  } else if (azimuth < 180.0) {
    align = kAlignTop | kAlignLeft;
    dxf_horizontal = kDxfLeft;
    dxf_vertical = kDxfTop;
  } else if (azimuth < 270.0) {
    align = kAlignTop | kAlignRight;
    dxf_vertical = kDxfTop;
  }
  const CPixelPoint label{anchor.x + dx, anchor.y + dy};
  PutText(label, item.label, align, dxf_horizontal, dxf_vertical);
  // An empty name is skipped by PutText, yet the angles keep their place one line down.
  PutText({label.x, label.y - TextLineHeight(angles)}, angles, align, dxf_horizontal, dxf_vertical);
}
