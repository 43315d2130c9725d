/*
 * Derives the geometry the wedge analysis starts from, beginning with the section's tolerance and
 * the axis and joint directions. ComputeInputGeometry runs the steps in order, and they pass their
 * results on through members. The mapping helpers carry points between global and section
 * coordinates with a frame built from m_frame, so they depend on ComputeSectionFrame having run.
 */
#include "engine/wedge_analysis.h"

#include "foundation/geometry/angle.h"
#include "foundation/geometry/section_frame.h"
#include "foundation/geometry/trend_plunge.h"
#include "foundation/geometry/vector_ops.h"

#include <algorithm>
#include <cmath>

void CWedgeAnalysis::ComputeInputGeometry()
{
    ComputeSectionTolerance();
    ComputeTunnelAxis();
    ComputeJointNormals();
    ComputeSectionFrame();
    // Needs both preceding steps: it takes the global normals and maps them through the section
    // frame.
    SetSlotJointPlaneNormals();
    ComputeIntersectionLines();
    ClassifyPerimeterWedges();
    FindPerimeterApexes();
}

void CWedgeAnalysis::ComputeSectionTolerance()
{
    // With fewer than two points the tolerance and size keep their former values.
    if (m_section.size() < 2)
        return;
    double x_min = DBL_MAX, x_max = -DBL_MAX, y_min = DBL_MAX, y_max = -DBL_MAX, largest = 0.0;
    // The closing repeat adds nothing.
    for (size_t i = 0; i + 1 < m_section.size(); ++i) {
        const CPoint2D& p = m_section[i];
        x_min = std::min(x_min, p.x);
        x_max = std::max(x_max, p.x);
        y_min = std::min(y_min, p.y);
        y_max = std::max(y_max, p.y);
        // Tracks distance from the origin, not extent, because rounding grows with the
        // coordinates: a largest value of 500 gives a tolerance of 5e-7.
        largest = std::max({largest, std::fabs(p.x), std::fabs(p.y)});
    }
    // Relative to the section without a floor: a section measured in tiny
    // units keeps a tolerance to match.
    if (largest > 0.0)
        m_tolerance = 1e-9 * largest;
    // The old size takes part in the maximum, so this step can only raise it.
    m_section_size = std::max({m_section_size, x_max - x_min, y_max - y_min});
}

void CWedgeAnalysis::ComputeTunnelAxis()
{
    // The axis points against the trend: the section is seen looking along it.
    if (m_project.GetPlunge() == 90.0)
        m_axis = CPoint3D(0.0, 0.0, 1.0);
    else
        m_axis = TrendPlungeToVector(m_project.GetTrend(), m_project.GetPlunge()) * -1.0;
}

// A dip of 0 gives (0, 0, 1) for any direction, and a dip of 90 towards 90 gives (1, 0, 0). The
// squares sum to one, so no normalising is needed.
void CWedgeAnalysis::ComputeJointNormals()
{
    for (size_t c = 0; c < m_joints.size() && c < m_normals.size(); ++c) {
        const double dip = DegreesToRadians(m_joints[c].GetDip());
        const double direction = DegreesToRadians(m_joints[c].GetDipDirection());
        // The upward normal.
        m_normals[c] = CPoint3D(std::sin(dip) * std::sin(direction), std::sin(dip) * std::cos(direction),
                                std::cos(dip));
    }
}

void CWedgeAnalysis::ComputeSectionFrame()
{
    // x' horizontal, y' upward: the section seen along the trend.
    m_frame = SectionFrameAxes(m_project.GetTrend(), m_project.GetPlunge());
}

void CWedgeAnalysis::SetSlotJointPlaneNormals()
{
    for (int c = 0; c < 3; ++c) {
        const CPoint3D n = GlobalToLocal(m_normals[c]);
        for (int s = 0; s < kPerimeterSlotCount; ++s)
            m_slots[s].joint_planes[c].SetNormal(n.x, n.y, n.z, true);
    }
}

// The pairs run 0-1, 0-2, 1-2, and the lines stay in global coordinates like the normals. Parallel
// joints have no such line and give a vector of practically zero length.
void CWedgeAnalysis::ComputeIntersectionLines()
{
    CrossProduct3D(m_normals[0], m_normals[1], m_lines[0]);
    CrossProduct3D(m_normals[0], m_normals[2], m_lines[1]);
    CrossProduct3D(m_normals[1], m_normals[2], m_lines[2]);
}

CPoint3D CWedgeAnalysis::GlobalToLocal(const CPoint3D& p) const
{
    // DBL_MAX marks an unset coordinate; one is enough to make the whole result unset, instead of
    // mapping the marker as if it were a position.
    if (p.x == DBL_MAX || p.y == DBL_MAX || p.z == DBL_MAX)
        return CPoint3D::Unset();
    return GetSectionFrame().MapGlobalPoint(p);
}

void CWedgeAnalysis::GlobalToLocal(double x, double y, double z, double& a, double& b, double& c) const
{
    const CPoint3D local = GlobalToLocal(CPoint3D(x, y, z));
    a = local.x;
    b = local.y;
    c = local.z;
}

CPoint3D CWedgeAnalysis::LocalToGlobal(const CPoint3D& p) const
{
    if (p.x == DBL_MAX || p.y == DBL_MAX || p.z == DBL_MAX)
        return CPoint3D::Unset();
    CFrame3D frame = GetSectionFrame();
    // Switches MapPoint to the section-to-global direction. The frame is a local copy, so the
    // switch affects no other caller.
    frame.SetGlobal(1);
    return frame.MapPoint(p);
}

void CWedgeAnalysis::LocalToGlobal(double a, double b, double c, double& x, double& y, double& z) const
{
    const CPoint3D global = LocalToGlobal(CPoint3D(a, b, c));
    x = global.x;
    y = global.y;
    z = global.z;
}

void CWedgeAnalysis::PointsToGlobal(CPoint3DArray& points) const
{
    for (CPoint3D& p : points)
        p = LocalToGlobal(p);
}

void CWedgeAnalysis::FacesToGlobal(CWedgeFaceList& faces) const
{
    for (CWedgeFace& face : faces)
        PointsToGlobal(face.GetPoints());
}

CFrame3D CWedgeAnalysis::GetSectionFrame() const
{
    return CFrame3D(m_frame[0], m_frame[1], m_frame[2]);
}
