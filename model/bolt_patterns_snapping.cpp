/*
 * Turns mouse positions into pattern ends on the section and regenerates the bolts from them.
 * Creation works on the new pattern, start before end, because the end may close onto the start
 * already stored. Editing routes a drag through the held handle to the current pattern in the
 * list. The point is passed by reference, so for a start or end the caller gets back the snapped
 * position.
 */
#include "drawing/polygon.h"
#include "drawing/view_transform.h"
#include "drawing/vtr_database.h"
#include "model/bolt_patterns_entity.h"
#include "model/section_snapping.h"

// The pattern ends the user places with the mouse: snapped onto the
// section's outline, and the end closing onto the start when it is dropped
// near it with snapping on (a pattern around the whole perimeter).

namespace
{

double SquaredDistance(const CPoint2D& a, const CPoint2D& b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

} // namespace

CPoint2D CEnt_BoltPatterns::SnapEndPoint(CVTRDatabase& database, const CViewTransform& viewport,
                                         const CPoint2D& start, const CPoint2D& point) const
{
    const CPoint2D snapped = SnapToSectionOutline(database, viewport, *m_section, point);
    // An unset start is ruled out before the screen test, since there is nothing to close onto.
    if (!database.GetOption(kOptionSnap) || start.IsUnset() || !viewport.IsNearScreen(start, snapped))
        return snapped;
    CPoint2D vertex;
    m_section->GetNearestVertex(vertex, snapped.x, snapped.y);
    // The start wins only when it is strictly nearer than the nearest vertex. With squared
    // distances of 36 to the vertex and 25 to the start, the end becomes the start; with 16 to the
    // vertex, it stays where it snapped. Returning the start itself makes both ends exactly equal.
    return SquaredDistance(snapped, vertex) > SquaredDistance(snapped, start) ? start : snapped;
}

void CEnt_BoltPatterns::SetNewStartPoint(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    if (!m_section)
        return;
    point = SnapToSectionOutline(database, viewport, *m_section, point);
    m_new_pattern.SetStartPoint(point);
    m_start_point_given = true;
}

bool CEnt_BoltPatterns::SetNewEndPoint(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    if (!m_section)
        return false;
    point = SnapEndPoint(database, viewport, m_new_pattern.GetStartPoint(), point);
    m_new_pattern.SetEndPoint(point);
    // The flag is set before generation, so it stays set even when no bolts can be placed and the
    // result is false.
    m_end_point_given = true;
    return GenerateNewPatternBolts(m_new_pattern);
}

void CEnt_BoltPatterns::MoveStartPoint(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    CBoltPattern* current = GetPattern(m_current);
    if (!current || !m_section)
        return;
    // Unlike the end, a dragged start is only snapped to the outline and does not close onto the
    // other end.
    point = SnapToSectionOutline(database, viewport, *m_section, point);
    current->SetStartPoint(point);
    GenerateBolts(*current);
}

void CEnt_BoltPatterns::MoveEndPoint(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    CBoltPattern* current = GetPattern(m_current);
    if (!current || !m_section)
        return;
    point = SnapEndPoint(database, viewport, current->GetStartPoint(), point);
    current->SetEndPoint(point);
    GenerateBolts(*current);
}

void CEnt_BoltPatterns::DragHandle(CVTRDatabase& database, const CViewTransform& viewport, CPoint2D& point)
{
    switch (m_held_handle) {
    case kHandleStart:
        MoveStartPoint(database, viewport, point);
        break;
    case kHandleEnd:
        MoveEndPoint(database, viewport, point);
        break;
    case kHandleDrillPoint:
        MoveDrillPoint(point);
        break;
    // With no handle held, the drag changes nothing.
    default:
        break;
    }
}
