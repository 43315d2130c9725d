/*
 * Paints a bolt seen end-on as a filled circle, sized in device millimetres so that its size does
 * not follow the model's zoom.
 */
#include "model/bolt_dot.h"

#include <cmath>

#include "drawing/view_transform.h"
#include "platform/drawing_surface.h"

namespace
{

constexpr double kDotRadiusMillimetres = 0.9;

} // namespace

void DrawBoltDot(CDrawingSurface& dc, const CViewTransform& viewport, const CPoint2D& point, COLORREF colour,
                 double scale)
{
    const CPixelSize size = viewport.MillimetresToDevicePixels(&dc, kDotRadiusMillimetres, kDotRadiusMillimetres);
    // Both half-axes use the horizontal size, rounded after scaling: 3 pixels times 1.5 gives 5.
    const int radius = static_cast<int>(std::lround(size.cx * scale));
    const CPixelPoint centre = viewport.WorldToScreen(point);
    CPenSelection pen(dc, CPenDesc{kPenNull, 0, colour});
    CBrushSelection brush(dc, CBrushDesc::Solid(colour));
    dc.Ellipse({centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
}
