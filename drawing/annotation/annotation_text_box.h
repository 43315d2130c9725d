#pragma once

#include <string>

#include "drawing/annotation/annotation_arrow.h"

// A text label at a world point with an optional filled, framed box around
// it; the box turns with the text's escapement.
class CAnnotationTextBox : public CAnnotationArrow {
 public:
  CAnnotationTextBox();

  // Face, weight and italic flag of `font` are used; the size is in points.
  void SetFont(int point_size, const CFontDesc& font);
  void SetFillBackground(bool fill) { m_fill_background = fill; }
  int GetPointSize() const { return m_point_size; }

  // The box (when filled) and the text; escapement in tenths of a degree.
  void Draw(CDrawingSurface& surface, const CViewTransform& viewport, const std::string& text,
            double x, double y, int escapement, COLORREF text_colour, COLORREF fill_colour,
            int anchor);
  // Makes the label font for this drawing and gives the text's box in pixels;
  // false when the text is too small to be drawn.
  bool DrawText(CDrawingSurface& surface, const CViewTransform& viewport, const std::string& text,
                double x, double y, int escapement, CPixelRect& rect, int anchor);

 private:
  void DrawBox(CDrawingSurface& surface, const CViewTransform& viewport, const CPixelRect& rect,
               double x, double y, int escapement, COLORREF fill_colour) const;

  CFontDesc m_font;
  int m_point_size = 10;
  bool m_fill_background = true;
};
