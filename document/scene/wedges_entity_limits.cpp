/*
 * Hides the part of the scene that lies between two vertical planes through the section centre,
 * each running through one end of the host's limit line. Faces are tested vertex by vertex, and
 * the same two limit points serve to draw the lines from the centre. Without a complete limit line
 * or centre nothing is hidden and no lines are drawn.
 */
#include "document/scene/measure_line_entity.h"
#include "document/scene/wedge_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "foundation/geometry/plane.h"
#include "foundation/geometry/vector_ops.h"
#include "foundation/settings/display_options.h"
#include "render3d/gl_draw.h"

#include <array>
#include <optional>

namespace {

// The two limit points at the height of the section centre, when the limit
// line and the centre are fully set.
std::optional<std::array<CPoint3D, 2>> LimitPoints(const CEnt_MeasureLine* line, const CPoint3D& centre)
{
    if (line == nullptr || centre.IsUnset())
        return std::nullopt;
    const CPoint3D start = line->GetStart();
    const CPoint3D end = line->GetEnd();
    // z is not tested because the centre's z replaces it below.
    for (double value : {start.x, start.y, end.x, end.y})
        if (value == DBL_MAX)
            return std::nullopt;
    return std::array<CPoint3D, 2>{CPoint3D(start.x, start.y, centre.z), CPoint3D(end.x, end.y, centre.z)};
}

// The vertical plane through the centre and the limit point, facing the
// side the axis turns it to.
CPlane LimitPlane(const CPoint3D& centre, const CPoint3D& limit, const CPoint3D& axis)
{
    CPoint3D normal;
    CrossProduct3D(limit - centre, axis, normal);
    CPlane plane;
    plane.SetNormalFrom(normal, false);
    plane.SetPoint(limit.x, limit.y, limit.z);
    return plane;
}

}  // namespace

bool CEnt_Wedges::IsPointVisible(const CPoint3D& point) const
{
    const auto limits = LimitPoints(m_host->GetLimitLine(), m_centre);
    if (!limits)
        return true;
    // The opposite axes turn the two planes to opposite hands. With the centre at the origin and
    // limits at (1,0) and (0,1), right-handed products point along (0,-1,0) and (-1,0,0). A point
    // is hidden when it is above neither plane.
    const CPlane first = LimitPlane(m_centre, (*limits)[0], {0, 0, 1});
    const CPlane second = LimitPlane(m_centre, (*limits)[1], {0, 0, -1});
    return first.IsAbove(point) || second.IsAbove(point);
}

bool CEnt_Wedges::IsFaceVisible(const CWedgeFace& face) const
{
    // One hidden vertex hides the whole face, since faces are not cut at the planes.
    for (const CPoint3D& p : face.GetPoints())
        if (!IsPointVisible(p))
            return false;
    return true;
}

void CEnt_Wedges::DrawLimitLines() const
{
    const auto limits = LimitPoints(m_host->GetLimitLine(), m_centre);
    if (!limits)
        return;
    // Both guards are named locals so that they last through the draw calls; unnamed temporaries
    // would end with their own statement.
    const CGLDisable unlit(ECapability::Lighting);
    const CGLLineWidth width(2.0f);
    GLSetMaterialColor(GetDisplayOptions().m_colour_gl_measure_line, 1.0);
    for (const CPoint3D& limit : *limits)
        GLDrawLine(m_centre, limit);
}
