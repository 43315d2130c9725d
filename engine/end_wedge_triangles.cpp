#include "engine/triangle_fit.h"
#include "engine/wedge_analysis.h"

#include "foundation/geometry/linear_solve.h"
#include "foundation/geometry/polygon_measure.h"

namespace {

// The private tunnel's section: a strip S long and 0.01 S high whose long
// sides lie parallel to the real tunnel's end faces.
constexpr double kStripHeightRatio = 0.01;

}  // namespace

double CWedgeAnalysis::GetSectionMeanSize() const
{
    double width = 0.0;
    double height = 0.0;
    BoundingSize2D(m_section, width, height);
    return (width + height) / 2.0;
}

bool CWedgeAnalysis::IntersectThreePlanes(const CPlane& p1, const CPlane& p2, const CPlane& p3, CPoint3D& point)
{
    const double m[9] = {p1.a, p1.b, p1.c, p2.a, p2.b, p2.c, p3.a, p3.b, p3.c};
    double rhs[3] = {-p1.d, -p2.d, -p3.d};
    if (!Solve3x3(m, rhs))
        return false;
    point = CPoint3D(rhs[0], rhs[1], rhs[2]);
    return true;
}

// An end wedge is the wedge that the three joints cut from a wall at right
// angles to the tunnel axis. A private tunnel whose axis is turned 90 degrees
// up in the vertical plane of the real one, with a thin strip for a section,
// has such a wall on its long side: its perimeter wedge there gives the
// wedge's depth and which side of each joint it lies on. The footprint is then
// the triangle the joints cut from the end face, and its largest copy inside
// the real section is the end wedge's footprint.
bool CWedgeAnalysis::FindEndWedgeTriangles()
{
    auto forget = [this] {
        for (int end = 0; end < 2; ++end) {
            m_end_triangles[end].clear();
            m_end_codes[end] = {-1, -1, -1};
        }
        return false;
    };
    forget();
    if (m_joints.size() < 3 || DistinctSectionVertexCount() < 3)
        return false;

    CWedgeAnalysis turned(m_source);
    CProjectSettings settings = m_project;
    double plunge = m_project.GetPlunge() + 90.0;
    double trend = m_project.GetTrend();
    const bool reversed = plunge > 90.0;
    if (reversed) {
        plunge = 180.0 - plunge;
        trend += 180.0;
        if (trend >= 360.0)
            trend -= 360.0;
    }
    settings.SetPlunge(plunge);
    settings.SetTrend(trend);
    turned.SetProjectSettings(settings);
    for (int c = 0; c < 3; ++c)
        turned.AddJoint(m_joints[c], m_joint_properties[c]);
    const double size = GetSectionMeanSize();
    const double strip = kStripHeightRatio * size;
    for (const CPoint2D& p : {CPoint2D(0.0, 0.0), CPoint2D(size, 0.0), CPoint2D(size, strip), CPoint2D(0.0, strip),
                              CPoint2D(0.0, 0.0)})
        turned.AddSectionVertex(p.x, p.y);
    turned.SetComputeEndWedges(false);
    turned.ComputeInputGeometry();

    const CWedge* beyond = nullptr;
    for (int slot = 0; slot < kPerimeterSlotCount; ++slot) {
        const CWedge& wedge = turned.m_slots[slot];
        if (wedge.formed && wedge.apex.y > strip && (beyond == nullptr || wedge.apex.y > beyond->apex.y))
            beyond = &wedge;
    }
    if (beyond == nullptr)
        return false;
    const bool found_a = FindEndWedgeTriangle(beyond->apex_height, beyond->joint_digits, reversed, 0);
    const bool found_b = FindEndWedgeTriangle(-beyond->apex_height, beyond->joint_digits, reversed, 1);
    if (!found_a || !found_b)
        return forget();

    // The largest copy inside the section; a search that finds none leaves
    // the end wedges unformed.
    for (CPoint2DArray& triangle : m_end_triangles) {
        CPoint2DArray fitted;
        if (!CTriangleFitSearch(m_section, triangle).Search(fitted))
            return forget();
        triangle = fitted;
    }
    return true;
}

// The triangle that the joints, all through the apex (0, 0, height), cut
// from the plane z' = 0: vertex k on joints k and k + 1. End 0 lies on the
// far side of every joint from the private tunnel's wedge (or the same side
// when its axis was turned past the vertical), end 1 on the other.
bool CWedgeAnalysis::FindEndWedgeTriangle(double height, const std::array<int, 3>& digits, bool reversed,
                                          int end)
{
    std::array<CPlane, 3> joints = m_slots[0].joint_planes;
    for (CPlane& plane : joints)
        plane.SetPoint(0.0, 0.0, height);
    CPlane face;
    face.Set(0.0, 0.0, 1.0, 0.0);
    CPoint2DArray triangle;
    for (int k = 0; k < 3; ++k) {
        CPoint3D vertex;
        if (!IntersectThreePlanes(joints[k], joints[(k + 1) % 3], face, vertex))
            return false;
        triangle.emplace_back(vertex.x, vertex.y);
    }
    m_end_triangles[end] = triangle;
    for (int l = 0; l < 3; ++l) {
        const int code_a = (digits[l] == 0) != reversed ? 1 : 0;
        m_end_codes[end][l] = end == 0 ? code_a : 1 - code_a;
    }
    return true;
}
