/*
 * Tests the cursor against an item's two ends and draws the marker at points the caller passes in.
 * The held flags outlive each grab, so the next one can tell which end to swap to, until Release
 * clears them.
 */
#include "model/perimeter_handles.h"

#include "drawing/view_transform.h"
#include "drawing/world_rect.h"

CPerimeterHandles::CPerimeterHandles()
{
    m_marker.SetLineColor(MakeColour(255, 0, 0));
    m_marker.SetMarkerStyle(C2DPoint::kMarkerSquare);
}

bool CPerimeterHandles::Hit(const CViewTransform& viewport, CPixelPoint point, const CPoint2D& start,
                            const CPoint2D& end, bool grab)
{
    const CWorldRect box = viewport.GetPickBox(point);
    auto in_box = [&box](const CPoint2D& p) {
        return !p.IsUnset() && PointInRect(p, {box.left, box.top}, {box.right, box.bottom});
    };
    const bool on_start = in_box(start);
    const bool on_end = in_box(end);
    // A plain hover query leaves the held flags as they are.
    if (!grab)
        return on_start || on_end;
    if (on_start && on_end) {
        // With neither end held, repeated grabs here give start, end, start.
        if (start_held || end_held) {
            start_held = !start_held;
            end_held = !end_held;
        } else {
            start_held = true;
        }
    } else {
        // A grab that misses both ends therefore drops whatever was held and returns false.
        start_held = on_start;
        end_held = on_end;
    }
    return start_held || end_held;
}

void CPerimeterHandles::Release()
{
    start_held = false;
    end_held = false;
}

void CPerimeterHandles::DrawMarker(CDrawingSurface& dc, const CViewTransform& viewport, const CPoint2D& point)
{
    if (point.IsUnset())
        return;
    m_marker.SetPosition(point);
    m_marker.Draw(dc, viewport);
}

void CPerimeterHandles::CopyFrom(const CPerimeterHandles& other)
{
    start_held = other.start_held;
    end_held = other.end_held;
    show_start = other.show_start;
    show_end = other.show_end;
    m_marker.CopyFrom(other.m_marker);
}
