#include "engine/buildable_scale.h"
#include "engine/face_triangulation.h"
#include "engine/wedge_analysis.h"

#include "foundation/geometry/interpolation.h"
#include "foundation/geometry/polygon_normal.h"
#include "foundation/geometry/vector_ops.h"

#include <algorithm>
#include <cmath>

namespace {

CPoint3D OnEndFace(const CPoint2D& p)
{
    return CPoint3D(p.x, p.y, 0.0);
}

// Reverses a closed outline when `towards` lies on the side its normal points to.
void OrientOutline(CPoint3DArray& outline, const CPoint3D& towards, bool normal_towards)
{
    CPoint3D normal;
    PolygonNormal3D(normal, outline, true);
    const double side = DotProduct3DVec(towards - outline[0], normal);
    if (normal_towards ? side < 0.0 : side > 0.0)
        std::reverse(outline.begin(), outline.end());
}

}  // namespace

// The end-wedge step of Compute: footprints, the two wedges (formed again
// from shrunk footprints when size limits apply), the end bolts that cross
// them, then their factors of safety. End wedges get no stress pass.
void CWedgeAnalysis::ComputeEndWedges()
{
    if (!m_compute_end_wedges || !FindEndWedgeTriangles())
        return;
    const bool scaling = IsScalingActive();
    if (!FormEndWedges(!scaling))
        return;
    if (scaling) {
        ComputeEndScaleFactors();
        ShrinkEndTriangles();
        if (!FormEndWedges(true))
            return;
    }
    IntersectEndBolts();
    for (int slot = kFirstEndSlot; slot < kSlotCount; ++slot)
        ComputeFactorOfSafety(slot);
}

bool CWedgeAnalysis::FormEndWedges(bool final)
{
    std::array<std::array<CPlane, 3>, 2> planes;
    std::array<CPoint3D, 2> apexes;
    for (int end = 0; end < 2; ++end)
        if (!FindEndWedgeCorner(m_end_triangles[end], planes[end], apexes[end]))
            return false;
    // Each end wedge stands alone: one too small to build leaves the other
    // as it is.
    bool formed = false;
    for (int end = 0; end < 2; ++end)
        formed = FormEndWedge(m_slots[kFirstEndSlot + end], end, m_end_triangles[end], planes[end], apexes[end]) ||
                 formed;
    if (!formed)
        return false;
    PlaceEndWedges();
    if (final)
        BuildEndFaceSurfaces();
    if (m_end_support_pressure)
        for (int slot = kFirstEndSlot; slot < kSlotCount; ++slot)
            if (m_slots[slot].formed)
                for (CWedgeFace& polygon : m_slots[slot].excavation_face.polygons)
                    polygon.ApplyPressure(m_end_support_pressure->pressure, m_end_support_pressure->passive);
    return true;
}

// The joint planes of an end wedge keep the perimeter wedges' orientation and
// pass through the corners of its footprint; false when they meet in no
// single point.
bool CWedgeAnalysis::FindEndWedgeCorner(const CPoint2DArray& triangle, std::array<CPlane, 3>& planes,
                                        CPoint3D& apex) const
{
    if (triangle.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        planes[i] = m_slots[0].joint_planes[i];
        planes[i].SetPoint(triangle[i].x, triangle[i].y, 0.0);
    }
    return IntersectThreePlanes(planes[0], planes[1], planes[2], apex);
}

// One end wedge with its footprint on z' = 0: a tetrahedron of the footprint
// triangle and the apex, each joint face pointing out of it and the footprint
// facing the apex. False when it is too small to build.
bool CWedgeAnalysis::FormEndWedge(CWedge& wedge, int end, const CPoint2DArray& t, const std::array<CPlane, 3>& planes,
                                  const CPoint3D& apex) const
{
    wedge.end_wedge = true;
    wedge.formed = true;
    wedge.joint_digits = m_end_codes[end];
    wedge.axial_extent = {m_axial_minimum, m_axial_maximum, m_axial_length};
    wedge.joint_planes = planes;
    wedge.apex = apex;
    wedge.apex_height = std::fabs(apex.z);
    wedge.joint_face_group = {0, 1, 2};
    for (int j = 0; j < 3; ++j) {
        CWedgeFaceGroup& group = wedge.face_groups[j];
        group.joint_index = j;
        const CPoint3D previous = OnEndFace(t[(j + 2) % 3]);
        group.outline = {previous, OnEndFace(t[j]), apex, previous};
        OrientOutline(group.outline, OnEndFace(t[(j + 1) % 3]), false);
        group.faces.assign(1, CWedgeFace(CPoint3DArray(group.outline.begin(), group.outline.begin() + 3)));
        group.SetOwnerCode(j);
    }
    CExcavationFace& face = wedge.excavation_face;
    face.outline = {OnEndFace(t[0]), OnEndFace(t[1]), OnEndFace(t[2]), OnEndFace(t[0])};
    OrientOutline(face.outline, apex, true);
    face.polygons.assign(1, CWedgeFace(CPoint3DArray(face.outline.begin(), face.outline.begin() + 3)));
    face.ComputeArea();
    if (!wedge.ComputeVolume(m_project.GetRockUnitWeight(), MinimumWedgeVolume())) {
        wedge.formed = false;
        return false;
    }
    return true;
}

// Each wedge goes to the end its apex points away from: the footprint's
// normal points to the apex, so a footprint facing +z' belongs at the axial
// maximum.
void CWedgeAnalysis::PlaceEndWedges()
{
    CWedge& first = m_slots[kFirstEndSlot];
    CWedge& second = m_slots[kFirstEndSlot + 1];
    const CWedgeFaceList& polygons = first.excavation_face.polygons;
    const bool first_beyond_maximum = !polygons.empty() && polygons[0].GetNormal().z > 0.0;
    MoveEndWedge(first, first_beyond_maximum ? m_axial_maximum : m_axial_minimum);
    MoveEndWedge(second, first_beyond_maximum ? m_axial_minimum : m_axial_maximum);
}

void CWedgeAnalysis::MoveEndWedge(CWedge& wedge, double offset)
{
    auto move = [offset](CPoint3DArray& points) {
        for (CPoint3D& p : points)
            p.z += offset;
    };
    for (CWedgeFace& polygon : wedge.excavation_face.polygons)
        move(polygon.GetPoints());
    for (int j = 0; j < 3; ++j)
        for (CWedgeFace& face : wedge.face_groups[j].faces)
            move(face.GetPoints());
    move(wedge.excavation_face.outline);
    for (int j = 0; j < 3; ++j)
        move(wedge.face_groups[j].outline);
    wedge.apex.z += offset;
    wedge.centroid.z += offset;
    for (int k = 0; k < 3; ++k)
        wedge.reference_vertices[k] = wedge.excavation_face.outline[k];
    for (int j = 0; j < 3; ++j) {
        wedge.face_groups[j].ComputeTraceLength();
        wedge.face_groups[j].ComputeLargestChord();
    }
    if (wedge.scale_factor == 1.0) {
        wedge.unscaled_apex = wedge.apex;
        wedge.unscaled_centroid = wedge.centroid;
    }
}

// The end face of the opening at each wedge's end, with the wedge's
// footprint left out.
void CWedgeAnalysis::BuildEndFaceSurfaces()
{
    for (int slot = kFirstEndSlot; slot < kSlotCount; ++slot) {
        CWedge& wedge = m_slots[slot];
        wedge.wall_faces.clear();
        if (!wedge.formed || wedge.excavation_face.outline.empty())
            continue;
        CPoint2DArray hole;
        for (const CPoint3D& p : wedge.excavation_face.outline)
            hole.emplace_back(p.x, p.y);
        TriangulateRegionWithHole(m_section, hole, wedge.excavation_face.outline[0].z, wedge.wall_faces);
    }
}

// The joint planes keep their orientation, so shrinking a footprint about its
// centroid shrinks the whole wedge about it: every length by the factor.
// Each end wedge goes by its own limits. One that a limit would shrink below
// what can be built is kept at the smallest scale at which it can be, rather
// than lost.
void CWedgeAnalysis::ComputeEndScaleFactors()
{
    for (int end = 0; end < 2; ++end) {
        CWedge& wedge = m_slots[kFirstEndSlot + end];
        if (!wedge.formed)
            continue;
        int type = -1;
        const double ratio = GetScaleRatio(kFirstEndSlot + end, type);
        double scale = ratio > 0.0 && ratio < 1.0 ? ratio : 1.0;
        auto builds = [this, end](double s) { return IsEndWedgeBuildable(end, s); };
        if (scale < 1.0 && !builds(scale))
            scale = FindSmallestBuildableScale(scale, builds);
        wedge.scale_factor = scale;
        wedge.scaled_by = scale < 1.0 ? type : -1;
    }
}

bool CWedgeAnalysis::IsEndWedgeBuildable(int end, double scale) const
{
    CPoint2DArray triangle = m_end_triangles[end];
    if (triangle.size() != 3)
        return false;
    ShrinkTriangle2D(triangle[0], triangle[1], triangle[2], scale);
    std::array<CPlane, 3> planes;
    CPoint3D apex;
    CWedge trial;
    return FindEndWedgeCorner(triangle, planes, apex) && FormEndWedge(trial, end, triangle, planes, apex);
}

void CWedgeAnalysis::ShrinkEndTriangles()
{
    for (int end = 0; end < 2; ++end) {
        const CWedge& wedge = m_slots[kFirstEndSlot + end];
        CPoint2DArray& t = m_end_triangles[end];
        if (wedge.formed && wedge.scale_factor < 1.0 && t.size() == 3)
            ShrinkTriangle2D(t[0], t[1], t[2], wedge.scale_factor);
    }
}
