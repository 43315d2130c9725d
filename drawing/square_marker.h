#pragma once

#include "platform/drawing_surface.h"

// A square of half size `half_square` about p, filled with a white brush
// hatched horizontally, and a cross whose arms reach `arm` pixels from p,
// in the surface's current pen. The editing handle and the square point
// marker share it.
void DrawSquareMarker(CDrawingSurface& dc, CPixelPoint p, int half_square, int arm);
