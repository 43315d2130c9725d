/*
 * Paints coordinate rulers along the left and bottom edges of a view. Draw fills the two bands,
 * then ComputeTicks picks a start, step and count for each axis through ChooseAxisStep, and the
 * two ruler methods turn those world values back into pixels for labels and minor ticks. The bands
 * and their limits come from DrawingArea, while the tick choice uses TickArea; the two can differ
 * when printing into a print rectangle. Tick values may run past a band, so the ruler methods drop
 * what falls outside.
 */
#include "drawing/annotation/ruler_entity.h"

#include <cmath>
#include <vector>

#include "drawing/annotation/axis_step.h"
#include "drawing/system_colours.h"
#include "drawing/view_services.h"
#include "drawing/view_transform.h"
#include "foundation/options/option_provider.h"
#include "foundation/options/option_request.h"
#include "foundation/text/number_format.h"
#include "foundation/units/unit_system.h"

namespace {

// Entry 0 is the labelled tick and the 4 marks the middle of the interval; in the eighths table
// the 3s mark the quarters.
constexpr int kMetricTicks[] = {5, 2, 2, 2, 2, 4, 2, 2, 2, 2};
constexpr int kImperialTicks[] = {5, 2, 3, 2, 4, 2, 3, 2};

// Minor tick lengths of one labelled interval: tenths for metric units,
// eighths otherwise; printers scale them to keep their physical length.
std::vector<int> TickLengths(const CViewTransform& viewport, bool printing, double pixels_per_inch,
                             double reference) {
  const CUnitSystem* units = viewport.GetUnitSystem();
  std::vector<int> lengths;
  // A viewport without a unit system is treated as metric.
  if (!units || units->IsMetric()) {
    lengths.assign(std::begin(kMetricTicks), std::end(kMetricTicks));
  } else {
    lengths.assign(std::begin(kImperialTicks), std::end(kImperialTicks));
  }
  if (printing) {
    // Cut down to whole pixels: 5 at 600 pixels per inch with reference 62.5 becomes 48.
    for (int& length : lengths) length = static_cast<int>(length * pixels_per_inch / reference);
  }
  return lengths;
}

// The labels of one ruler, each centred on its tick along the ruler: a label
// is drawn only where it keeps a space's width from the one drawn before, so
// that a title or a unit in the first label's place covers no other label.
class CLabelRow {
 public:
  // The gap is measured in the font selected at this moment, so a row must be made after the label
  // font is selected.
  explicit CLabelRow(const CDrawingSurface& dc) : m_gap(dc.GetTextExtent(" ").cx) {}

  bool Fits(int centre, int length) const {
    const int from = centre - length / 2;
    const int to = from + length;
    // Both sides are tested because pixel positions may fall or rise from tick to tick; comparing
    // with the last drawn label is enough while they keep one direction.
    return !m_drawn || to + m_gap <= m_from || from >= m_to + m_gap;
  }
  void Take(int centre, int length) {
    m_drawn = true;
    // Rounds as Fits does: centre 100 and length 21 give 90 to 111.
    m_from = centre - length / 2;
    m_to = m_from + length;
  }

 private:
  int m_gap;
  bool m_drawn = false;
  int m_from = 0;
  int m_to = 0;
};

// A label value; a sum that should be zero prints as 0, not as 1e-17.
std::string AxisValueText(double start, double step, int k) {
  // Worked out from start for each k, so rounding errors do not pile up: -0.3 + 3 * 0.1 gives
  // about 5.6e-17, far below 0.1 * 1e-9, and prints as 0.
  double value = start + k * step;
  if (std::fabs(value) < std::fabs(step) * 1e-9) value = 0;
  return FormatDouble("%g", value);
}

}  // namespace

CEnt_Ruler::CEnt_Ruler() {
  SetExtentKind(kExtentKindRuler);
  SetLineColor(0x000000);
  // Starts hidden; ApplyOptions later sets the visibility from the option.
  Hide();
}

void CEnt_Ruler::SetTitles(const std::string& horizontal, const std::string& vertical) {
  m_horizontal_title = horizontal;
  m_vertical_title = vertical;
}

CPixelSize CEnt_Ruler::GetPixelSize(const CViewServices* view) const {
  if (!view) return {};
  const int resolution = view->GetScreenPixelsPerInch();
  // Uses the view's screen resolution and cuts down to whole pixels: 96 * 0.19 = 18.24 gives 18.
  return {static_cast<int>(resolution * m_ruler_width), static_cast<int>(resolution * m_ruler_height)};
}

void CEnt_Ruler::ApplyOptions(const COptionProviderTable& providers) {
  COptionRequest request(kOptionRequestKind, kOptionRulersVisible);
  QueryOptionProviders(providers, request);
  SetVisible(request.GetBool());
}

void CEnt_Ruler::GetOptionHelp(std::string& text) const {
  text += "bool - RFC_OPTION_RULER_VISIBLE - sets the ruler visibility";
}

CEnt_Ruler::CRulerArea CEnt_Ruler::DrawingArea(const CDrawingSurface& dc,
                                               const CViewTransform& viewport) const {
  // A print rectangle wins while printing; printing without one, or having no view, falls back to
  // the viewport's own screen area; otherwise the view's client area counts.
  const CPixelRect print = viewport.GetPrintRect();
  if (dc.IsPrinting() && !print.IsEmpty()) {
    return {print.left, print.top, print.Width(), print.Height()};
  }
  if (dc.IsPrinting() || !viewport.GetView()) {
    const CPixelPoint origin = viewport.GetScreenOrigin();
    const CPixelSize size = viewport.GetScreenSize();
    return {origin.x, origin.y, size.cx, size.cy};
  }
  const CPixelRect client = viewport.GetView()->GetClientRect();
  return {client.left, client.top, client.Width(), client.Height()};
}

CEnt_Ruler::CRulerArea CEnt_Ruler::TickArea(const CDrawingSurface& dc,
                                            const CViewTransform& viewport) const {
  CRulerArea area = DrawingArea(dc, viewport);
  // Keeps the print rectangle's origin but takes the viewport's screen size, so the tick count and
  // range follow that size.
  if (dc.IsPrinting() && !viewport.GetPrintRect().IsEmpty()) {
    area.w = viewport.GetScreenSize().cx;
    area.h = viewport.GetScreenSize().cy;
  }
  return area;
}

bool CEnt_Ruler::ComputeTicks(const CDrawingSurface& dc, const CViewTransform& viewport,
                              CAxisTicks& x_ticks, CAxisTicks& y_ticks) const {
  const int dpi_x = dc.GetPixelsPerInchX();
  const int dpi_y = dc.GetPixelsPerInchY();
  // The resolutions are divisors below, so a zero has to leave here.
  if (dpi_x < 1 || dpi_y < 1) return false;
  const CRulerArea area = TickArea(dc, viewport);
  // About 1.4 intervals per inch: 1000 pixels at 96 per inch give 14. The minimum of 1 is needed
  // because ChooseAxisStep refuses a smaller count.
  x_ticks.count = std::max(1, static_cast<int>(area.w * 1.4 / dpi_x));
  y_ticks.count = std::max(1, static_cast<int>(area.h * 1.4 / dpi_y));
  // Pixel rows grow downwards, so the low world corner is read at the bottom left of the area.
  const CPoint2D low = viewport.ScreenToWorld(area.ox, area.oy + area.h);
  const CPoint2D high = viewport.ScreenToWorld(area.ox + area.w, area.oy);
  double x_min = low.x, x_max = high.x, y_min = low.y, y_max = high.y;
  // The ends move out to suit the step: 0 to 93 in 14 steps has a raw step of 6.64, takes 10 and
  // becomes 0 to 140.
  if (!ChooseAxisStep(x_min, x_max, x_ticks.step, x_ticks.count)) return false;
  if (!ChooseAxisStep(y_min, y_max, y_ticks.step, y_ticks.count)) return false;
  x_ticks.start = x_min;
  y_ticks.start = y_min;
  return x_ticks.step > 0 && y_ticks.step > 0;
}

void CEnt_Ruler::Draw(CDrawingSurface& dc, const CViewTransform& viewport) {
  const int band_height = static_cast<int>(dc.GetPixelsPerInchY() * m_ruler_height);
  const int band_width = static_cast<int>(dc.GetPixelsPerInchX() * m_ruler_width);
  const CRulerArea area = DrawingArea(dc, viewport);
  // Held until Draw returns: the background mode, text colour and alignment set from here on are
  // not put back by hand.
  CSurfaceStateScope keep(dc);
  DrawBands(dc, viewport, area, band_width, band_height);
  CAxisTicks x_ticks, y_ticks;
  // On failure the bands stay painted, without ticks or labels.
  if (!ComputeTicks(dc, viewport, x_ticks, y_ticks)) return;
  dc.SetBkMode(kBackgroundTransparent);
  dc.SetTextColor(GetLineColor());
  CPenSelection pen(dc, CPenDesc{kPenSolid, viewport.ScaleToDevice(&dc, 1), GetLineColor()});
  DrawLeftRuler(dc, viewport, area, band_width, band_height, y_ticks);
  DrawBottomRuler(dc, viewport, area, band_width, band_height, x_ticks);
}

void CEnt_Ruler::DrawBands(CDrawingSurface& dc, const CViewTransform& viewport,
                           const CRulerArea& a, int W, int H) const {
  const bool printing = dc.IsPrinting();
  const COLORREF face =
      (printing || viewport.GetColorMode() == kColourModeGrey) ? 0xFFFFFF : kButtonFaceColour;
  dc.FillSolidRect({a.ox, a.oy, a.ox + W, a.oy + a.h}, face);
  dc.FillSolidRect({a.ox, a.oy + a.h - H, a.ox + a.w + 1, a.oy + a.h + 1}, face);
  const int width = viewport.ScaleToDevice(&dc, 1);
  const auto polyline = [&dc, width](const std::vector<CPixelPoint>& points, COLORREF colour) {
    CPenSelection pen(dc, CPenDesc{kPenSolid, width, colour});
    dc.MoveTo(points.front().x, points.front().y);
    for (std::size_t k = 1; k < points.size(); ++k) dc.LineTo(points[k].x, points[k].y);
  };
  if (!printing) {
    // The shadow lies one pixel to the band's side of the black edge drawn after it.
    polyline({{a.ox + W - 1, a.oy}, {a.ox + W - 1, a.oy + a.h - H + 1}, {a.ox + a.w, a.oy + a.h - H + 1}},
             kButtonShadowColour);
    polyline({{a.ox, a.oy}, {a.ox, a.oy + a.h - 1}}, kButtonHighlightColour);
  }
  polyline({{a.ox + W, a.oy}, {a.ox + W, a.oy + a.h - H}, {a.ox + a.w, a.oy + a.h - H}}, 0x000000);
  if (printing) {
    // On paper the outer sides are framed too: down the left, along the bottom and up to the black
    // inner edge, which closes the outline.
    polyline({{a.ox + W, a.oy + 1},
              {a.ox + 1, a.oy + 1},
              {a.ox + 1, a.oy + a.h - 2},
              {a.ox + a.w - 2, a.oy + a.h - 2},
              {a.ox + a.w - 2, a.oy + a.h - H - 1}},
             0x000000);
  }
}

std::string CEnt_Ruler::FirstLabel(const std::string& value, const std::string& title,
                                   const CViewTransform& viewport) const {
  if (!title.empty()) return title;
  const CUnitSystem* units = viewport.GetUnitSystem();
  return units ? value + " " + units->GetLengthLabel() : value;
}

void CEnt_Ruler::DrawLeftRuler(CDrawingSurface& dc, const CViewTransform& viewport,
                               const CRulerArea& a, int W, int H, const CAxisTicks& ticks) const {
  const std::vector<int> lengths = TickLengths(viewport, dc.IsPrinting(), dc.GetPixelsPerInchY(), 62.5);
  const int n = static_cast<int>(lengths.size());
  // 8 points in pixels, rounded down: 8 * 96 / 72 gives 10.
  CFontDesc font = CFontDesc::Pixels("Arial", 8 * dc.GetPixelsPerInchY() / 72);
  font.weight = 0;
  // In tenths of a degree: a quarter turn, so the labels read upwards along the band.
  font.escapement = 900;
  CFontSelection font_selection(dc, font);
  dc.SetTextAlign(kAlignCenter | kAlignTop);
  // Both limits are exclusive, and the bottom band with the shared corner is left out.
  const int low = a.oy, high = a.oy + a.h - H;
  CLabelRow labels(dc);
  bool first = true;
  for (int k = 0; k < ticks.count; ++k) {
    // The x passed here is a dummy, since the row alone is used.
    const int row = viewport.WorldToScreen(0, ticks.start + k * ticks.step).y;
    const int next = viewport.WorldToScreen(0, ticks.start + (k + 1) * ticks.step).y;
    if (low < row && row < high) {
      const std::string value = AxisValueText(ticks.start, ticks.step, k);
      const std::string text = first ? FirstLabel(value, m_vertical_title, viewport) : value;
      const int length = dc.GetTextExtent(text).cx;
      if (labels.Fits(row, length)) {
        dc.TextOut(a.ox, row, text);
        labels.Take(row, length);
      }
      // Cleared at the first tick inside the band, so the title or unit appears at most once.
      first = false;
    }
    // Runs even when the labelled tick is outside, so a partly visible interval still gets its
    // minor ticks. The end tick belongs to the next interval as its m = 0.
    for (int m = 0; m < n; ++m) {
      // Taken from the whole interval to avoid adding up rounding: row 400, next 330 and m = 3 of
      // 10 give 400 - 21 = 379.
      const int tick = row + static_cast<int>(static_cast<double>(next - row) * m / n);
      if (tick <= low || tick >= high) continue;
      dc.MoveTo(a.ox + W - 2, tick);
      dc.LineTo(a.ox + W - 2 - lengths[m], tick);
    }
  }
}

void CEnt_Ruler::DrawBottomRuler(CDrawingSurface& dc, const CViewTransform& viewport,
                                 const CRulerArea& a, int W, int H, const CAxisTicks& ticks) const {
  const std::vector<int> lengths = TickLengths(viewport, dc.IsPrinting(), dc.GetPixelsPerInchX(), 87.5);
  const int n = static_cast<int>(lengths.size());
  // The height follows the vertical resolution here as well, so both rulers have labels of one
  // size.
  CFontDesc font = CFontDesc::Pixels("Arial", 8 * dc.GetPixelsPerInchY() / 72);
  font.weight = 0;
  CFontSelection font_selection(dc, font);
  dc.SetTextAlign(kAlignCenter | kAlignBottom);
  // Starts right of the left band, which keeps ticks and label centres out of the corner.
  const int low = a.ox + W, high = a.ox + a.w;
  CLabelRow labels(dc);
  bool first = true;
  for (int k = 0; k < ticks.count; ++k) {
    const int column = viewport.WorldToScreen(ticks.start + k * ticks.step, 0).x;
    const int next = viewport.WorldToScreen(ticks.start + (k + 1) * ticks.step, 0).x;
    if (low < column && column < high) {
      const std::string value = AxisValueText(ticks.start, ticks.step, k);
      const std::string text = first ? FirstLabel(value, m_horizontal_title, viewport) : value;
      const int length = dc.GetTextExtent(text).cx;
      if (labels.Fits(column, length)) {
        dc.TextOut(column, a.oy + a.h, text);
        labels.Take(column, length);
      }
      first = false;
    }
    for (int m = 0; m < n; ++m) {
      const int tick = column + static_cast<int>(static_cast<double>(next - column) * m / n);
      if (tick <= low || tick >= high) continue;
      // Starts two pixels inside the band's black edge and runs down, away from the drawing.
      dc.MoveTo(tick, a.oy + a.h - H + 2);
      dc.LineTo(tick, a.oy + a.h - H + 2 + lengths[m]);
    }
  }
}
