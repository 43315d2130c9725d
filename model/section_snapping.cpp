/*
 * Moves a point onto entity outlines, either the closest one of a filter or one given section.
 * Both public searches go through NearestOnOutline, so the preference for a nearby vertex is the
 * same in each. Nothing is kept between calls; the snap option is read from the database each
 * time.
 */
#include "model/section_snapping.h"

#include <cfloat>

#include "drawing/entity.h"
#include "drawing/view_transform.h"
#include "drawing/vtr_database.h"

namespace
{

CPoint2D NearestOnOutline(CVTRDatabase& database, const CViewTransform& viewport, const CEntity& entity,
                          const CPoint2D& point)
{
    CPoint2D nearest;
    bool is_vertex = false;
    entity.GetNearestOutlinePoint(nearest, point.x, point.y, &is_vertex, nullptr);
    if (is_vertex || !database.GetOption(kOptionSnap))
        return nearest;
    // The vertex is looked up from the outline point, not from the cursor, and wins only if the
    // two are close on screen. The reach in world units therefore changes with the zoom.
    CPoint2D vertex;
    entity.GetNearestVertex(vertex, nearest.x, nearest.y);
    return !vertex.IsUnset() && viewport.IsNearScreen(vertex, nearest) ? vertex : nearest;
}

double SquaredDistance(const CPoint2D& a, const CPoint2D& b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

} // namespace

bool IsSectionViewKind(const CViewTransform& viewport)
{
    const int kind = viewport.GetViewId();
    return kind == kViewOpeningSection || kind == kViewPerimeterDesigner || kind == kViewEndSupportDesigner;
}

CPoint2D FindNearestPointInFilter(CVTRDatabase& database, int filter, const CViewTransform& viewport,
                                  const CPoint2D& point, CEntity** entity)
{
    CPoint2D best = CPoint2D::Unset();
    CEntity* owner = nullptr;
    double best_distance = DBL_MAX;
    for (CEntity* candidate = database.GetFirstInFilter(filter); candidate;
         candidate = database.GetNextInFilter(filter)) {
        const CPoint2D c = NearestOnOutline(database, viewport, *candidate, point);
        // Written as a negated "less than" so that a NaN distance is skipped as well as a tie.
        if (c.IsUnset() || !(SquaredDistance(c, point) < best_distance))
            continue;
        best = c;
        best_distance = SquaredDistance(c, point);
        owner = candidate;
    }
    if (entity)
        *entity = owner;
    return best;
}

CPoint2D SnapToSectionOutline(CVTRDatabase& database, const CViewTransform& viewport, const CEntity& section,
                              const CPoint2D& point)
{
    return NearestOnOutline(database, viewport, section, point);
}
