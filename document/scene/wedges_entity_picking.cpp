/*
 * Finds what lies under a pick ray: a wedge, the opening or a bolt, and the nearest vertex to snap
 * to. The candidates compete through pick.nearest_distance, a fraction of the way from the near
 * point to the far point, so a later test wins only by being nearer. Each new hit wipes the old
 * pick fields before filling its own, which keeps a single kind of item picked for the tip and
 * name methods to read.
 */
#include "document/scene/wedges_entity.h"
#include "drawing/pick3d.h"
#include "drawing/view_services.h"
#include "engine/wedge_analysis.h"
#include "foundation/geometry/line_intersection3d.h"
#include "foundation/settings/display_options.h"
#include "render3d/gl_project.h"

namespace {

// t is 0 at the near point and 1 at the far point: for z running from 0 to 10, t = 0.25 gives z =
// 2.5.
CPoint3D PointOnRay(const CPick3D& pick, double t)
{
    return pick.near_point + (pick.far_point - pick.near_point) * t;
}

}  // namespace

void CEnt_Wedges::ClearPick()
{
    // These are the "nothing picked" values that the readers test for. The bolt is a plain pointer
    // into m_bolts, so it must be cleared whenever that list is emptied.
    m_picked_bolt = nullptr;
    m_picked_bolt_position = DBL_MAX;
    m_picked_wedge = -1;
    m_picked_opening_face = -1;
    m_picked_opening_shotcrete = -1;
    m_picked_wedge_shotcrete = -1;
    m_picked_owner_code = -1;
    m_picked_stress = DBL_MAX;
}

// The ray and every face tested lie in the frame the scene is shown in: the
// view unprojects its pick ray in that frame, so nothing is mapped here.
bool CEnt_Wedges::PickFaces(CPick3D& pick, const CWedgeFaceList& faces, const CPoint3D& offset,
                            const CWedgeFace*& hit) const
{
    const bool excavation_faces = GetDisplayOptions().m_opengl_excavation_face != 0;
    // The direction is left at its full length, so t comes out as a fraction of the ray and can be
    // compared across faces and bolts and handed to PointOnRay.
    const CPoint3D direction = pick.far_point - pick.near_point;
    bool found = false;
    for (const CWedgeFace& face : faces) {
        const CPoint3DArray& v = face.GetPoints();
        if (v.size() != 3)
            break;
        if ((face.IsExcavationFacePolygon() && !excavation_faces) || !IsFaceVisible(face))
            continue;
        double t = DBL_MAX;
        if (IntersectRayTriangle3D(pick.near_point, direction, v[0] + offset, v[1] + offset, v[2] + offset, &t, 0.0) &&
            t < pick.nearest_distance) {
            // hit and the distance change together and only for a nearer face. On a false return
            // both are as the caller passed them, so one pick can run through several lists.
            pick.nearest_distance = t;
            hit = &face;
            found = true;
        }
    }
    return found;
}

void CEnt_Wedges::Pick3D(CPick3D& pick)
{
    const CDisplayOptions& options = GetDisplayOptions();
    if (options.m_show_wedges != 0)
        for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot) {
            if (!WedgeIsShown(slot))
                continue;
            const CWedgeDisplay& wedge = *m_wedges[static_cast<std::size_t>(slot)];
            const CWedgeFace* face = nullptr;
            const CPoint3D offset =
                wedge.GetMovementOffset(m_movement[static_cast<std::size_t>(slot)], m_coordinates);
            if (!PickFaces(pick, wedge.GetFaces(m_coordinates), offset, face))
                continue;
            // The old pick is wiped only once a nearer face is found, and before the new fields
            // are set, because ClearPick would reset those too.
            ClearPick();
            m_picked_wedge = slot;
            m_picked_owner_code = face->GetOwnerCode();
            m_picked_stress = face->GetContourValue();
            m_picked_wedge_shotcrete = GetShotcreteIndex(*face);
            pick.SetHitEntity(this);
        }
    if (options.m_opengl_tunnel != 0) {
        // The list is kept in a local because face points into it and is still read after
        // PickFaces returns.
        const CWedgeFaceList faces =
            GetSurfaceFaces(CWedgeFlags(options.m_holes_in_tunnel > 0), m_coordinates);
        const CWedgeFace* face = nullptr;
        if (PickFaces(pick, faces, CPoint3D(), face)) {
            ClearPick();
            // Zero is the value the tip text tests for to recognise the opening; it is not the
            // index of the face that was hit.
            m_picked_opening_face = 0;
            m_picked_opening_shotcrete = GetShotcreteIndex(*face);
            pick.SetHitEntity(this);
        }
    }
    // Bolts come last, so one of them takes the pick from a wedge or the opening only where it is
    // nearer along the ray.
    PickBolts(pick);
}

// A bolt is hit where it passes within 6 pixels of the ray nearer than
// anything hit so far, and then is the nearest hit itself, so the nearest
// of several bolts on one ray wins.
void CEnt_Wedges::PickBolts(CPick3D& pick)
{
    // Without a view there is no client rectangle to measure screen distance in, so bolts cannot
    // be hit.
    if (pick.view == nullptr)
        return;
    const CPixelRect client = pick.view->GetClientRect();
    for (const std::unique_ptr<CBoltModel>& bolt : m_bolts) {
        if (!IsBoltShown(*bolt))
            continue;
        CPoint3D collar, toe;
        bolt->GetEndPoints(collar, toe);
        // The end points are mapped into the frame shown, because the ray is given in that frame.
        collar = m_frame.MapPoint(collar);
        toe = m_frame.MapPoint(toe);
        CPoint3D on_bolt, on_ray;
        double along_bolt = 0.0, along_ray = 0.0;
        if (!ClosestPointsOfLines3D(collar, toe, pick.near_point, pick.far_point, &on_bolt, &on_ray, &along_bolt,
                                    &along_ray, 0.0))
            continue;
        // The closest points are those of endless lines, so a position outside 0 to 1 lies beyond
        // an end of the bolt: 1.2 is past the toe and is rejected, 0.5 is the middle.
        if (along_bolt < 0.0 || along_bolt > 1.0 || along_ray >= pick.nearest_distance ||
            !GLPointsCoincideOnScreen(on_bolt, on_ray, client))
            continue;
        pick.SetHitEntity(this);
        ClearPick();
        m_picked_bolt = bolt.get();
        m_picked_bolt_position = along_bolt;
        pick.nearest_distance = along_ray;
    }
}

void CEnt_Wedges::GetPickName(std::string& text) const
{
    // A picked opening, or no pick at all, leaves the text unchanged.
    if (m_picked_bolt != nullptr)
        text = "BoltsResults";
    else if (m_picked_wedge != -1)
        text = "Wedge";
}

std::optional<CPoint3D> CEnt_Wedges::PickOpeningPoint(CPick3D& pick)
{
    const CWedgeFace* face = nullptr;
    if (PickFaces(pick, GetSurfaceFaces(CWedgeFlags(false), m_coordinates), CPoint3D(), face))
        ClearPick();
    // A hit already stored in the pick counts as well: if it is nearer than the opening, the point
    // returned lies on that item. The result is empty when neither exists.
    if (pick.nearest_distance == DBL_MAX)
        return std::nullopt;
    return PointOnRay(pick, pick.nearest_distance);
}

// The candidates are taken in the frame the ray is in, the frame shown.
std::optional<CVertexSnap> CEnt_Wedges::SnapToNearestVertex(const CPick3D& pick) const
{
    const CDisplayOptions& options = GetDisplayOptions();
    std::optional<CVertexSnap> best;
    double best_distance = DBL_MAX;
    // Keeps the vertex closest to the ray, together with its foot on the ray. The strict
    // comparison lets the first of two equal candidates win, in the order wedges, tunnel, bolts.
    // No largest distance is set, so the caller has to judge whether the result is near enough.
    const auto consider = [&](const CPoint3D& vertex, const char* kind) {
        CPoint3D foot;
        double distance = DBL_MAX;
        ProjectPointOnSegment3D(pick.near_point, pick.far_point, vertex, &foot, &distance);
        if (distance < best_distance) {
            best_distance = distance;
            best = CVertexSnap{foot, vertex, kind};
        }
    };
    if (options.m_snap_wedge_corners != 0 && options.m_show_wedges != 0)
        for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot) {
            if (!WedgeIsShown(slot))
                continue;
            const CWedgeDisplay& wedge = *m_wedges[static_cast<std::size_t>(slot)];
            const CPoint3D offset =
                wedge.GetMovementOffset(m_movement[static_cast<std::size_t>(slot)], m_coordinates);
            for (const CWedgeFace& face : wedge.GetFaces(m_coordinates))
                for (const CPoint3D& p : face.GetPoints())
                    consider(p + offset, "wedge vertex");
        }
    if (options.m_snap_tunnel_corners != 0)
        for (const CWedgeFace& face : GetSurfaceFaces(CWedgeFlags(options.m_holes_in_tunnel > 0), m_coordinates))
            for (const CPoint3D& p : face.GetPoints())
                consider(p, "tunnel vertex");
    if (options.m_snap_bolt_vertices != 0)
        for (const std::unique_ptr<CBoltModel>& bolt : m_bolts) {
            if (!IsBoltShown(*bolt))
                continue;
            CPoint3D collar, toe;
            bolt->GetEndPoints(collar, toe);
            consider(m_frame.MapPoint(collar), "bolt vertex");
            consider(m_frame.MapPoint(toe), "bolt vertex");
        }
    return best;
}
