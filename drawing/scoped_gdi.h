#pragma once

#include "platform/drawing_surface.h"

// A pen or brush made for a stretch of drawing: selected on construction,
// the previous one selected back when the scope ends.
class CScopedPen : public CPenSelection {
 public:
  CScopedPen(CDrawingSurface& dc, int style, int width, COLORREF colour)
      : CPenSelection(dc, CPenDesc{style, width, colour}) {}
};

class CScopedBrush : public CBrushSelection {
 public:
  CScopedBrush(CDrawingSurface& dc, const CBrushDesc& brush) : CBrushSelection(dc, brush) {}
};
