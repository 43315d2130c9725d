/*
 * Holds a plane's coefficients and derives heights and sides from them. The normal and d are set
 * separately, and SetPoint computes d from the normal held at that moment, so the normal must be
 * set and scaled first.
 */
#include "foundation/geometry/plane.h"

#include <cmath>

void CPlane::Set(double pa, double pb, double pc, double pd)
{
    a = pa;
    b = pb;
    c = pc;
    d = pd;
}

void CPlane::SetNormal(double pa, double pb, double pc, bool normalise)
{
    a = pa;
    b = pb;
    c = pc;
    if (normalise)
        Normalize();
}

void CPlane::SetNormalFrom(const CPoint3D& normal, bool normalise)
{
    SetNormal(normal.x, normal.y, normal.z, normalise);
}

void CPlane::Normalize()
{
    // Squaring DBL_MAX overflows to infinity, and dividing by that would turn the unset marker
    // into 0.
    if (a == DBL_MAX || b == DBL_MAX || c == DBL_MAX)
        return;
    const double length = std::sqrt(a * a + b * b + c * c);
    if (length > 0.0) {
        a /= length;
        b /= length;
        c /= length;
    }
}

void CPlane::SetPoint(double x, double y, double z)
{
    // With normal (0, 0, 2) and a point at z = 3, d becomes -6, and SolveZ then returns 6 / 2 = 3.
    d = -(a * x + b * y + c * z);
}

double CPlane::SolveZ(double x, double y) const
{
    if (c > -1e-9 && c < 1e-9)
        return 0.0;
    return -(a * x + b * y + d) / c;
}

bool CPlane::IsAbove(const CPoint3D& p) const
{
    return IsAbove(p.x, p.y, p.z);
}

bool CPlane::IsAbove(double x, double y, double z) const
{
    return a * x + b * y + c * z + d > 0.0;
}

void CPlane::GetNormal(double& pa, double& pb, double& pc) const
{
    pa = a;
    pb = b;
    pc = c;
}

void CPlane::GetCoefficients(double& pa, double& pb, double& pc, double& pd) const
{
    GetNormal(pa, pb, pc);
    pd = d;
}
