#include "drawing/contour/contour_legend_entity.h"

#include <algorithm>

#include "drawing/scoped_gdi.h"
#include "drawing/system_colours.h"
#include "drawing/view_transform.h"
#include "foundation/text/number_format.h"

namespace {

// left + truncate(k / n x size): where boundary k of n falls.
int Fraction(int start, int k, int n, int size) {
  return start + static_cast<int>(static_cast<double>(k) / n * size);
}

void DrawPolyline(CDrawingSurface& dc, std::initializer_list<CPixelPoint> points) {
  auto it = points.begin();
  dc.MoveTo(it->x, it->y);
  for (++it; it != points.end(); ++it) dc.LineTo(it->x, it->y);
}

// The raised edge's two rings.
constexpr int kFrameWidth = 2;

// Moves a label sideways, as little as it can, to lie between left and
// right; one wider than that keeps its left end.
void KeepWithin(CPixelRect& label, int left, int right) {
  const int shift = label.left < left ? left - label.left : std::min(0, right - label.right);
  label.left += shift;
  label.right += shift;
  if (label.left < left) {
    label.right += left - label.left;
    label.left = left;
  }
}

}  // namespace

void DrawRaisedEdge(CDrawingSurface& dc, const CPixelRect& rect) {
  const CPixelRect rings[2] = {rect, rect.Inflated(-1, -1)};
  const COLORREF light[2] = {kButtonLightColour, kButtonHighlightColour};
  const COLORREF dark[2] = {kButtonDarkShadowColour, kButtonShadowColour};
  for (int ring = 0; ring < 2; ++ring) {
    const CPixelRect& r = rings[ring];
    {
      CScopedPen pen(dc, kPenSolid, 1, light[ring]);
      DrawPolyline(dc, {{r.left, r.bottom - 1}, {r.left, r.top}, {r.right - 1, r.top}});
    }
    CScopedPen pen(dc, kPenSolid, 1, dark[ring]);
    DrawPolyline(dc, {{r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left - 1, r.bottom - 1}});
  }
}

void CEnt_ContourLegend::Draw(CDrawingSurface& dc, const CViewTransform& viewport) {
  if (m_owner_id != 0 && m_owner_id != viewport.GetStableViewId()) return;
  CSurfaceStateScope restore(dc);
  dc.SetBkMode(kBackgroundTransparent);
  dc.SelectFont(CFontDesc::Points(m_data.font_face, m_data.font_size * 10));
  DrawFrame(dc, viewport);

  const CPixelSize margin = viewport.GetDevicePixels(&dc, 0.3, 0.1);
  CPixelRect area = m_box.Inflated(-margin.cx, -margin.cy);
  for (const std::string& title : m_data.titles) {
    CPixelRect at = area;
    dc.DrawText(title, at, kTextSingleLine | kTextNoClip);
    CPixelRect measured = area;
    area.top += dc.DrawText(title, measured, kTextSingleLine | kTextNoClip | kTextCalcRect);
  }
  CPixelRect measured = area;
  area.top += dc.DrawText("8888", measured, kTextSingleLine | kTextNoClip | kTextCalcRect);
  if (!m_data.note.empty()) {
    dc.DrawText(m_data.note, area, kTextSingleLine | kTextNoClip);
    return;
  }
  DrawSwatches(dc, viewport, area);
  DrawLabels(dc, area);
}

void CEnt_ContourLegend::DrawFrame(CDrawingSurface& dc, const CViewTransform& viewport) const {
  const bool paper = viewport.GetColorMode() == kColourModeGrey || dc.IsPrinting();
  CScopedBrush brush(dc, CBrushDesc::Solid(paper ? 0xFFFFFF : kButtonFaceColour));
  CScopedPen pen(dc, kPenSolid, viewport.ScaleToDevice(&dc, 1), 0x000000);
  dc.Rectangle(m_box);
  if (!dc.IsPrinting()) DrawRaisedEdge(dc, m_box);
}

void CEnt_ContourLegend::DrawSwatches(CDrawingSurface& dc, const CViewTransform& viewport,
                                      const CPixelRect& area) const {
  // One value throughout: its one colour fills the bar, as it fills the plot.
  const std::optional<double> single = m_data.GetSingleValue();
  const int n = single ? 1 : m_data.GetEntryCount();
  if (m_data.GetEntryCount() < 1) return;
  const int width = area.Width();
  const int height = area.Height();
  auto swatch = [&](int k) -> CPixelRect {
    if (m_data.horizontal) {
      return {Fraction(area.left, k, n, width), area.top, Fraction(area.left, k + 1, n, width),
              area.bottom};
    }
    return {area.left, Fraction(area.top, k, n, height), area.right,
            Fraction(area.top, k + 1, n, height)};
  };
  {
    CScopedPen no_pen(dc, kPenNull, 1, 0);
    for (int k = 0; k < n; ++k) {
      const CLegendFillEntry entry = single ? m_data.GetEntryForValue(*single) : m_data.GetEntry(k);
      const COLORREF colour = viewport.MapColor(entry.colour);
      CScopedBrush brush(dc, entry.solid ? CBrushDesc::Solid(colour)
                                         : CBrushDesc::Hatched(entry.hatch, colour));
      dc.Rectangle(swatch(k));
    }
  }
  CScopedPen pen(dc, kPenSolid, viewport.ScaleToDevice(&dc, 1), 0x000000);
  for (int k = 1; k < n; ++k) {
    const CPixelRect r = swatch(k);
    if (m_data.horizontal) DrawPolyline(dc, {{r.left, area.top}, {r.left, area.bottom}});
    else DrawPolyline(dc, {{area.left, r.top}, {area.right, r.top}});
  }
  CScopedBrush hollow(dc, CBrushDesc::Hollow());
  dc.Rectangle(area);
}

// The labels and where each stands, as k of n along the swatches: every
// boundary, or the one value of a range without width in the middle.
std::vector<CEnt_ContourLegend::Label> CEnt_ContourLegend::Labels() const {
  const int n = m_data.GetEntryCount();
  if (const std::optional<double> value = m_data.GetSingleValue()) {
    return {{1, 2, WithoutNegativeZero(FormatDouble(m_data.GetNumberFormat(), *value))}};
  }
  const std::vector<std::string> texts = m_data.FormatBoundaries();
  std::vector<Label> labels;
  for (int k = 0; k <= n; ++k) labels.push_back({k, n, texts[static_cast<std::size_t>(k)]});
  return labels;
}

// Horizontal labels sit centred above their boundary; one that would touch
// the label before it is left out, so crowded legends stay readable.
void CEnt_ContourLegend::DrawLabels(CDrawingSurface& dc, const CPixelRect& area) const {
  if (m_data.GetEntryCount() < 1) return;
  int last_right = 0;
  for (const Label& label : Labels()) {
    const std::string text = m_data.horizontal ? " " + label.text + " " : label.text;
    const CPixelSize size = dc.GetTextExtent(text);
    if (m_data.horizontal) {
      const int x = Fraction(area.left, label.k, label.n, area.Width());
      CPixelRect at{x - size.cx / 2, area.top - size.cy, x - size.cx / 2 + size.cx, area.top};
      // An end label wider than the margin beside the swatches stays inside
      // the frame, where nothing beside the legend (the ruler's band) covers it.
      KeepWithin(at, m_box.left + kFrameWidth, m_box.right - kFrameWidth);
      if (at.left <= last_right) continue;
      dc.DrawText(text, at, kTextSingleLine | kTextNoClip | kTextBottom);
      last_right = at.right;
    } else {
      const int y = Fraction(area.top, label.k, label.n, area.Height());
      CPixelRect at{area.right, y - size.cy / 2, area.right + size.cx, y - size.cy / 2 + size.cy};
      dc.DrawText(text, at, kTextSingleLine | kTextNoClip | kTextVCenter);
    }
  }
}
