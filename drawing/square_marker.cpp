/*
 * Paints the square first and the cross over it, so the arms stay visible inside the fill.
 */
#include "drawing/square_marker.h"

void DrawSquareMarker(CDrawingSurface& dc, CPixelPoint p, int half_square, int arm) {
  CBrushSelection brush(dc, CBrushDesc::Hatched(kHatchHorizontal, 0xFFFFFF));
  const int e = half_square;
  dc.Polygon({{p.x - e, p.y - e}, {p.x + e, p.y - e}, {p.x + e, p.y + e}, {p.x - e, p.y + e}});
  dc.MoveTo(p.x - arm, p.y);
  dc.LineTo(p.x + arm, p.y);
  dc.MoveTo(p.x, p.y - arm);
  dc.LineTo(p.x, p.y + arm);
}
