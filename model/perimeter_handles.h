#pragma once

#include "drawing/point_entity.h"
#include "foundation/geometry/point2d.h"
#include "platform/pixel_geometry.h"

class CDrawingSurface;
class CViewTransform;

// The two end handles of the perimeter item being placed or edited: which
// of them the user holds, which of them the placement shows, and the red
// square that marks them.
class CPerimeterHandles
{
public:
    CPerimeterHandles();

    // Whether the start or the end lies in the pick box around the screen
    // point. Grabbing where both lie (a whole loop) takes the start first and
    // swaps on every further grab, so either end can be moved.
    bool Hit(const CViewTransform& viewport, CPixelPoint point, const CPoint2D& start, const CPoint2D& end,
             bool grab);
    void Release();
    void DrawMarker(CDrawingSurface& dc, const CViewTransform& viewport, const CPoint2D& point);
    void CopyFrom(const CPerimeterHandles& other);

    bool start_held = false;
    bool end_held = false;
    bool show_start = false;
    bool show_end = false;

private:
    C2DPoint m_marker;
};
