#pragma once

#include "foundation/geometry/point2d.h"
#include "stress/bem/boundary_element_engine.h"
#include "stress/bem/stress_input.h"

#include <cmath>
#include <numbers>

// Models shared by the boundary-element tests.

// A regular n-gon with its vertices on a circle of the given radius about the
// origin, counter-clockwise from (radius, 0), the last point repeating the first.
inline CPoint2DArray RegularPolygon(int n, double radius)
{
    CPoint2DArray points;
    for (int k = 0; k <= n; ++k)
    {
        const double angle = 2.0 * std::numbers::pi * (k % n) / n;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

// A horizontal tunnel driven north (trend 0, plunge 0) has x' east, y' up and
// z' south. Principal stresses along those axes: sigma 1 vertical, sigma 3
// east-west, sigma 2 along the axis.
inline CInSituStressInput SectionAlignedStress(double vertical, double horizontal, double axial)
{
    CInSituStressInput input;
    input.m_axis_trend = 0.0;
    input.m_axis_plunge = 0.0;
    input.m_sigma1 = vertical;
    input.m_sigma1_trend = 0.0;
    input.m_sigma1_plunge = 90.0;
    input.m_sigma2 = axial;
    input.m_sigma3 = horizontal;
    input.m_sigma3_trend = 90.0;
    input.m_sigma3_plunge = 0.0;
    return input;
}

// A field inclined to the axis (sigma 1 trending 30 and plunging 60, sigma 3
// trending 120), so that the in-plane and the antiplane systems both carry load.
inline CInSituStressInput InclinedFieldStress()
{
    CInSituStressInput input = SectionAlignedStress(20.0, 10.0, 15.0);
    input.m_sigma1_trend = 30.0;
    input.m_sigma1_plunge = 60.0;
    input.m_sigma3_trend = 120.0;
    return input;
}

// The point at radius r and angle theta (degrees, anticlockwise from x').
inline CPoint2D PolarPoint(double r, double thetaDegrees)
{
    const double t = thetaDegrees * std::numbers::pi / 180.0;
    return {r * std::cos(t), r * std::sin(t)};
}

// Section-frame tensor from polar components (rr, tt, rt) at angle theta (radians).
inline CStressTensor FromPolar(double rr, double tt, double rt, double theta)
{
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    CStressTensor out;
    out.xx = rr * c * c + tt * s * s - 2.0 * rt * s * c;
    out.yy = rr * s * s + tt * c * c + 2.0 * rt * s * c;
    out.xy = (rr - tt) * s * c + rt * (c * c - s * s);
    return out;
}

inline CStressTensor ResultTensor(const CFieldPoint& p)
{
    return {p.sxx, p.syy, p.szz, p.sxy, p.sxz, p.syz};
}

inline double LargestDifference(const CStressTensor& a, const CStressTensor& b)
{
    const double d[] = {a.xx - b.xx, a.yy - b.yy, a.zz - b.zz, a.xy - b.xy, a.xz - b.xz, a.yz - b.yz};
    double largest = 0.0;
    for (double v : d)
        largest = std::fmax(largest, std::fabs(v));
    return largest;
}
