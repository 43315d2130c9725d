#pragma once

#include "foundation/geometry/point3d.h"

#include <cfloat>

// The plane a*x + b*y + c*z + d = 0. A new plane is unset (all four DBL_MAX);
// the normal (a, b, c) has unit length only when the caller asked for it.
class CPlane {
public:
    double a = DBL_MAX;
    double b = DBL_MAX;
    double c = DBL_MAX;
    double d = DBL_MAX;

    CPlane() = default;

    void Set(double pa, double pb, double pc, double pd);
    void SetNormal(double pa, double pb, double pc, bool normalise);
    void SetNormalFrom(const CPoint3D& normal, bool normalise);
    // Divides the normal by its length; d is never touched, an unset or zero normal stays.
    void Normalize();
    // Keeps the normal and moves the plane through (x, y, z).
    void SetPoint(double x, double y, double z);

    // z of the plane above (x, y); 0 for a (near) vertical plane, |c| < 1e-9.
    double SolveZ(double x, double y) const;
    // Strictly on the positive side: a point on the plane is not above it.
    bool IsAbove(const CPoint3D& p) const;
    bool IsAbove(double x, double y, double z) const;

    void GetNormal(double& pa, double& pb, double& pc) const;
    void GetCoefficients(double& pa, double& pb, double& pc, double& pd) const;
};
