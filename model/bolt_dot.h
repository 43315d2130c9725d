#pragma once

#include "foundation/geometry/point2d.h"
#include "platform/colour_ref.h"

class CDrawingSurface;
class CViewTransform;

// A bolt seen end-on (driven along the tunnel axis): a filled dot without
// outline, 0.9 mm across the radius on the device times `scale`, centred on
// the point. The colour is drawn as given.
void DrawBoltDot(CDrawingSurface& dc, const CViewTransform& viewport, const CPoint2D& point, COLORREF colour,
                 double scale);
