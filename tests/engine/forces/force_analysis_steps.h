#pragma once

#include <cmath>

#include "engine/forces/wedge_force_analysis.h"

// The loads of one wedge in global axes (x east, y north, z up), as the
// analysis of a wedge slot hands them to its force analysis.
struct WedgeLoads
{
    CPoint3D normals[3];   // inward joint normals
    CPoint3D driving;
    CPoint3D weight;
    CPoint3D resisting;
};

// The order in which the analysis of a slot drives the record.
inline void RunForceAnalysis(CWedgeForceAnalysis& analysis, const WedgeLoads& loads)
{
    analysis.Reset();
    analysis.SetJointNormals(loads.normals[0], loads.normals[1], loads.normals[2]);
    analysis.SetDrivingForce(loads.driving, loads.weight);
    analysis.AnalyseKinematics();
    analysis.DecomposeDrivingForce();
    analysis.SetResistingForce(loads.resisting);
    analysis.DecomposeResistingForce();
}

// The upward unit normal of a plane dipping `dip` degrees toward `dipDirection`.
inline CPoint3D UpwardNormal(double dipDirection, double dip)
{
    const double a = dipDirection * M_PI / 180.0;
    const double d = dip * M_PI / 180.0;
    return {std::sin(a) * std::sin(d), std::cos(a) * std::sin(d), std::cos(d)};
}

inline CPoint3D Negated(const CPoint3D& v)
{
    return {-v.x, -v.y, -v.z};
}
