/*
 * Measures and paints a text label at a world point, with a box behind it when the background is
 * filled. Draw runs DrawText first, which makes the label font, finds out whether the text is
 * shown and returns its pixel box; that box then goes to DrawBox, and the text is painted last.
 */
#include "drawing/annotation/annotation_text_box.h"

#include <vector>

#include "drawing/view_transform.h"
#include "foundation/geometry/rotation.h"

namespace {

// Italic glyphs lean past the measured width; large sizes need more room.
int ItalicOverhang(int point_size) {
  // The steps add up: 48 points gives 2 + 3 + 4 = 9, 72 points gives 15, and sizes below 28 give
  // 0.
  int extra = 0;
  if (point_size >= 28) extra += 2;
  if (point_size >= 36) extra += 3;
  if (point_size >= 48) extra += 4;
  if (point_size >= 72) extra += 6;
  return extra;
}

}  // namespace

CAnnotationTextBox::CAnnotationTextBox() { m_font.weight = kFontWeightNormal; }

void CAnnotationTextBox::SetFont(int point_size, const CFontDesc& font) {
  m_point_size = point_size;
  m_font = font;
}

bool CAnnotationTextBox::DrawText(CDrawingSurface& surface, const CViewTransform& viewport,
                                  const std::string& text, double x, double y, int escapement,
                                  CPixelRect& rect, int anchor) {
  CreateLabelFont(surface, m_point_size, viewport.GetSymbolScale(), escapement, m_font.weight,
                  m_font.face, m_font.italic);
  // A hidden text leaves here before rect is written, so rect means nothing to the caller after
  // false.
  if (IsTextHidden()) return false;
  CPixelPoint corner = viewport.WorldToScreen(x, y);
  CPixelRect measured;
  {
    CFontSelection font(surface, GetLabelFont());
    surface.DrawText(text, measured, kTextCalcRect | kTextNoClip);
  }
  AdjustAnchor(corner, measured.Width(), measured.Height(), anchor);
  rect = {corner.x, corner.y, corner.x + measured.Width(), corner.y + measured.Height()};
  if (m_font.italic) rect.right += ItalicOverhang(m_point_size);
  const int margin = viewport.ScaleToDevice(&surface, 3);
  // The margin goes on after the overhang: left 100, width 50 and italic 48 points give a right
  // edge of 159, and a margin of 3 makes the box 97 to 162.
  rect = rect.Inflated(margin, margin);
  return true;
}

void CAnnotationTextBox::Draw(CDrawingSurface& surface, const CViewTransform& viewport,
                              const std::string& text, double x, double y, int escapement,
                              COLORREF text_colour, COLORREF fill_colour, int anchor) {
  CPixelRect rect;
  if (!DrawText(surface, viewport, text, x, y, escapement, rect, anchor)) return;
  // The filled box has to come first, or it would cover the text.
  if (m_fill_background) DrawBox(surface, viewport, rect, x, y, escapement, fill_colour);
  DrawMultilineText(surface, viewport.WorldToScreen(x, y), escapement, text, anchor, text_colour,
                    kBackgroundTransparent);
}

void CAnnotationTextBox::DrawBox(CDrawingSurface& surface, const CViewTransform& viewport,
                                 const CPixelRect& rect, double x, double y, int escapement,
                                 COLORREF fill_colour) const {
  CPenSelection pen(surface, CPenDesc{kPenSolid, viewport.ScaleToDevice(&surface, 1), 0x000000});
  CBrushSelection brush(surface, CBrushDesc::Solid(fill_colour));
  if (escapement == 0) {
    surface.Rectangle(rect);
    return;
  }
  // The box turns with the text about the text's own point, in whole degrees.
  const double degrees = escapement / 10;
  // Listed in order round the box, so that the polygon's sides do not cross.
  const CPixelPoint corners[] = {{rect.left, rect.top},
                                 {rect.right, rect.top},
                                 {rect.right, rect.bottom},
                                 {rect.left, rect.bottom}};
  std::vector<CPixelPoint> polygon;
  for (const CPixelPoint& corner : corners) {
    // The pivot x, y is a world point, so each corner goes to world coordinates for the turn and
    // then back to pixels.
    CPoint2D world = viewport.ScreenToWorld(corner);
    polygon.push_back(viewport.WorldToScreen(RotatePoint2D(world, degrees, x, y, false)));
  }
  surface.Polygon(polygon);
}
