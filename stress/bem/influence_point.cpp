#include "stress/bem/influence_point.h"

namespace
{
// End test, relative to the half length a: within 1e-4 a of either end.
constexpr double kEndTolerance = 1e-8;
}

CInfluencePoint CInfluencePoint::Local(double x, double y, double xm, double ym, double halfLength, double cosb,
                                       double sinb)
{
    const double dx = x - xm;
    const double dy = y - ym;
    return {cosb * dx + sinb * dy, cosb * dy - sinb * dx, halfLength, cosb, sinb};
}

bool CInfluencePoint::IsAtElementEnd() const
{
    const double x1 = xbar - a;
    const double x2 = xbar + a;
    const double ysq = ybar * ybar;
    const double limit = kEndTolerance * a * a;
    return x1 * x1 + ysq < limit || x2 * x2 + ysq < limit;
}
