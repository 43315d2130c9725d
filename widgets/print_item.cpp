/*
 * Draws the frame around a printed item's box with line strokes on the drawing surface.
 */
#include "widgets/print_item.h"

#include "platform/drawing_surface.h"
#include "widgets/print_context.h"

void CPrintItem::DrawBorder(CPrintContext& dc, const CPixelRect& rect) { DrawPrintFrame(dc.surface, rect); }

void DrawPrintFrame(CDrawingSurface& surface, const CPixelRect& rect) {
  const CPenSelection pen(surface, CPenDesc{kPenSolid, 1, 0x000000});
  // One closed path: right side, bottom, left side, top.
  surface.MoveTo(rect.right, rect.top);
  surface.LineTo(rect.right, rect.bottom);
  surface.LineTo(rect.left, rect.bottom);
  surface.LineTo(rect.left, rect.top);
  surface.LineTo(rect.right, rect.top);
}
