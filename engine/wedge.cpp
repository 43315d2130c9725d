/*
 * Derives a wedge slot's volume, weight, centroid and lengths from its faces, outline and section
 * list, and looks up its face groups by joint. Volume and centroid come from signed tetrahedra
 * summed over the surface, so the triangles must close it and wind consistently.
 */
#include "engine/wedge.h"

#include "foundation/geometry/linear_solve.h"
#include "foundation/geometry/vector_ops.h"

#include <algorithm>

CWedge::CWedge()
{
    for (CWedgeFaceGroup& group : face_groups)
        group.LinkToSlot(this);
}

namespace {

// Adds the tetrahedron of the origin and one outward surface triangle.
void AddTriangle(const CPoint3D& a, const CPoint3D& b, const CPoint3D& c, double& volume,
                 CPoint3D& moment)
{
    const double d = Determinant3x3(a, b, c);
    // Signed by winding, so parts outside the wedge cancel. The moment is d / 6 times the
    // tetrahedron's centroid (a + b + c) / 4: corners on the unit axes give d = 1, volume 1/6 and
    // 1/24 per coordinate.
    volume += d / 6.0;
    moment += (a + b + c) * (d / 24.0);
}

}  // namespace

bool CWedge::ComputeVolume(double unit_weight, double minimum_volume)
{
    volume = 0.0;
    weight = 0.0;
    centroid = CPoint3D();
    CPoint3D moment;
    for (int g = 0; g < 3; ++g)
        for (const CWedgeFace& face : face_groups[g].faces) {
            const CPoint3DArray& p = face.GetPoints();
            if (p.size() >= 3)
                AddTriangle(p[0], p[1], p[2], volume, moment);
        }
    // The excavation triangles face into the wedge: taken in reverse order.
    for (const CWedgeFace& polygon : excavation_face.polygons) {
        const CPoint3DArray& p = polygon.GetPoints();
        if (p.size() >= 3)
            AddTriangle(p[2], p[1], p[0], volume, moment);
    }
    // Written negated so that a NaN volume fails too; on failure `volume` keeps the computed sum
    // while weight stays zero.
    if (!(volume > minimum_volume))
        return false;
    centroid = moment * (1.0 / volume);
    weight = unit_weight * volume;
    return true;
}

void CWedge::ComputeZLength()
{
    double z_max = -DBL_MAX;
    double z_min = DBL_MAX;
    for (const CPoint3D& p : excavation_face.outline) {
        z_max = std::max(z_max, p.z);
        z_min = std::min(z_min, p.z);
    }
    // An empty or flat outline leaves the previous axial_length in place.
    if (z_min < z_max)
        axial_length = z_max - z_min;
}

double CWedge::GetSectionPerimeter() const
{
    double length = 0.0;
    // Adds no closing segment: the list must repeat its first point at the end.
    for (size_t i = 1; i < section_list.size(); ++i)
        length += Distance2D(section_list[i - 1].x, section_list[i - 1].y, section_list[i].x,
                             section_list[i].y);
    return length;
}

int CWedge::CommonJointGroup() const
{
    for (int g = 0; g < 3; ++g)
        if (face_groups[g].joint_index == bounds.common_joint)
            return g;
    return bounds.common_joint;
}

const CWedgeFaceGroup* CWedge::JointFaceGroup(int joint) const
{
    if (joint < 0 || joint > 2)
        return nullptr;
    // Stays -1 until the joint is assigned a group, which the range check turns into null.
    const int g = joint_face_group[joint];
    return g >= 0 && g < kFaceGroupCount ? &face_groups[g] : nullptr;
}
