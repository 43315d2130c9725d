/*
 * Builds the section's three orthonormal axes from the tunnel axis and expresses global directions
 * in them. SetAxis only stores the angles, so Compute must run before the transforms reflect a new
 * axis.
 */
#include "stress/bem/section_frame.h"

#include "foundation/geometry/trend_plunge.h"
#include "foundation/geometry/vector_ops.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kClearBelow = 1e-9;

// Removes rounding residue, such as the 6e-17 that the cosine of 90 degrees leaves.
double Cleared(double v) { return (v > -kClearBelow && v < kClearBelow) ? 0.0 : v; }
}

void CSectionFrame::SetAxis(double trend, double plunge)
{
    m_trend = trend;
    m_plunge = plunge;
}

void CSectionFrame::Compute()
{
    const double t = m_trend * kDegree;
    const double p = m_plunge * kDegree;
    const CPoint3D up{0.0, 0.0, 1.0};
    if (m_plunge == 90.0)
    {
        // A vertical axis has no horizontal direction of its own: y' follows the trend.
        m_z = up;
        m_y = {std::sin(t), std::cos(t), 0.0};
        CrossProduct3D(m_y, m_z, m_x);
    }
    else
    {
        // Trend 0 and plunge 0 give z' = (0, -1, 0), x' = (1, 0, 0) and y' = (0, 0, 1).
        m_z = {-std::cos(p) * std::sin(t), -std::cos(p) * std::cos(t), std::sin(p)};
        CrossProduct3D(up, m_z, m_x);
        CrossProduct3D(m_z, m_x, m_y);
    }
    // The product of up and z' has length cos(plunge), 0.5 at 60 degrees, so x' and y' need
    // scaling.
    Normalize3DVec(m_x);
    Normalize3DVec(m_y);
    Normalize3DVec(m_z);
}

CPoint3D CSectionFrame::TrendPlungeVector(double trend, double plunge)
{
    CPoint3D v;
    TrendPlungeToVector(trend, plunge, v);
    return v;
}

CPoint3D CSectionFrame::Transform(const CPoint3D& v) const
{
    return {DotProduct3DVec(m_x, v), DotProduct3DVec(m_y, v), DotProduct3DVec(m_z, v)};
}

CPoint3D CSectionFrame::DirectionOf(double trend, double plunge) const
{
    CPoint3D u = Transform(TrendPlungeVector(trend, plunge));
    Normalize3DVec(u);
    return {Cleared(u.x), Cleared(u.y), Cleared(u.z)};
}
