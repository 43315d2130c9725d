#pragma once

#include "foundation/geometry/point2d.h"
#include "platform/pixel_geometry.h"

class CEntity;
class CViewTransform;
class CVTRDatabase;

// Follows the cursor along the outlines of one entity filter of a drawing
// database: the tracked point is the nearest outline point (or vertex, with
// snapping), and the entity holding it becomes the target of the next snap.
class CPointTracker
{
public:
    virtual ~CPointTracker() = default;

    virtual void TrackPoint(const CPoint2D& point, CVTRDatabase& database, const CViewTransform& viewport,
                            int argument);
    virtual void TrackScreenPoint(CPixelPoint point, CVTRDatabase& database, const CViewTransform& viewport,
                                  int argument);
    // Nothing without a target.
    virtual void SnapToTarget(const CPoint2D& point, CVTRDatabase& database, const CViewTransform& viewport,
                              int argument);
    virtual void SnapScreenPointToTarget(CPixelPoint point, CVTRDatabase& database, const CViewTransform& viewport,
                                         int argument);
    virtual void OnPointTracked(int argument) = 0;
    virtual void OnPointSnapped(int argument) = 0;

    int GetFilterIndex() const { return m_filter_index; }
    void SetFilterIndex(int filter) { m_filter_index = filter; }
    const CPoint2D& GetTrackedPoint() const { return m_tracked_point; }
    const CPoint2D& GetSnapPoint() const { return m_snap_point; }
    CEntity* GetTarget() const { return m_target; }

protected:
    void CopyTrackerFrom(const CPointTracker& other) { *this = other; }
    CPointTracker() = default;
    CPointTracker(const CPointTracker&) = default;
    CPointTracker& operator=(const CPointTracker&) = default;

    int m_filter_index = -1;
    CPoint2D m_tracked_point = CPoint2D::Unset();
    CPoint2D m_snap_point = CPoint2D::Unset();
    CEntity* m_target = nullptr;
};
