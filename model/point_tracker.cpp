/*
 * Finds the outline point nearest the cursor and then snaps to the entity that holds it. Tracking
 * must come first, because it sets the target that snapping reads. The screen versions convert to
 * world coordinates and call the virtual world versions, so an override of those handles both.
 */
#include "model/point_tracker.h"

#include "drawing/view_transform.h"
#include "model/section_snapping.h"

void CPointTracker::TrackPoint(const CPoint2D& point, CVTRDatabase& database, const CViewTransform& viewport,
                               int argument)
{
    m_tracked_point = FindNearestPointInFilter(database, m_filter_index, viewport, point, &m_target);
    // The hook runs after the point and target are stored, so an override can read both.
    OnPointTracked(argument);
}

void CPointTracker::TrackScreenPoint(CPixelPoint point, CVTRDatabase& database, const CViewTransform& viewport,
                                     int argument)
{
    TrackPoint(viewport.ScreenToWorld(point), database, viewport, argument);
}

void CPointTracker::SnapToTarget(const CPoint2D& point, CVTRDatabase& database, const CViewTransform& viewport,
                                 int argument)
{
    if (!m_target)
        return;
    m_snap_point = SnapToSectionOutline(database, viewport, *m_target, point);
    OnPointSnapped(argument);
}

void CPointTracker::SnapScreenPointToTarget(CPixelPoint point, CVTRDatabase& database,
                                            const CViewTransform& viewport, int argument)
{
    SnapToTarget(viewport.ScreenToWorld(point), database, viewport, argument);
}
