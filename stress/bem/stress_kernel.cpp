#include "stress/bem/stress_kernel.h"

#include <cmath>
#include <numbers>

namespace
{
constexpr double kEightPi = 25.132741228718345;
constexpr double kOneOverTwoPi = 0.15915494309189535;

// Below these distances from the element's line (times a) the angle takes its
// limit on the line.
constexpr double kInPlaneLineSwitch = 1e-4;
constexpr double kOutOfPlaneLineSwitch = 1e-8;

// The angle atan(x1 / y) - atan(x2 / y) in one arctangent: its sine and
// cosine are y (x1 - x2) / (r1 r2) and (y^2 + x1 x2) / (r1 r2).
double SubtendedAngle(double x1, double x2, double y)
{
    return std::atan2(y * (x1 - x2), y * y + x1 * x2);
}

// The angle's limit on the element's line, from the rock side (y < 0): pi
// between the ends, 0 beyond them.
double AngleOnTheLine(double x1, double x2)
{
    return 0.5 * (TransferSign(std::numbers::pi, x2) - TransferSign(std::numbers::pi, x1));
}
}

void CStressKernel::SetPoissonRatio(double poissonRatio)
{
    m_poisson = poissonRatio;
    m_stressFactor = 1.0 / (kEightPi * (1.0 - poissonRatio));
}

bool CStressKernel::Terms(const CInfluencePoint& p, CElementTerms& t)
{
    if (p.IsAtElementEnd())
        return false;
    t.x1 = p.xbar - p.a;
    t.x2 = p.xbar + p.a;
    t.r1sq = t.x1 * t.x1 + p.ybar * p.ybar;
    t.r2sq = t.x2 * t.x2 + p.ybar * p.ybar;
    t.logRatio = 0.5 * std::log(t.r1sq / t.r2sq);
    const double y = std::fabs(p.ybar);
    if (y > kInPlaneLineSwitch * p.a)
    {
        t.inPlaneAngle = SubtendedAngle(t.x1, t.x2, p.ybar);
        t.outOfPlaneAngle = t.inPlaneAngle;
        return true;
    }
    t.inPlaneAngle = AngleOnTheLine(t.x1, t.x2);
    t.outOfPlaneAngle = y > kOutOfPlaneLineSwitch * p.a ? SubtendedAngle(t.x1, t.x2, p.ybar) : t.inPlaneAngle;
    return true;
}

CStressInfluence CStressKernel::Stresses(const CInfluencePoint& p, const CElementTerms& t) const
{
    const double nu = m_poisson;
    const double cs = m_stressFactor;
    const double y = p.ybar;
    const double theta = t.inPlaneAngle;
    const double m = 2.0 * y * (t.x1 / t.r1sq - t.x2 / t.r2sq);
    const double tt = 2.0 * y * y * (1.0 / t.r1sq - 1.0 / t.r2sq);

    // Local (element-axis) stresses of a unit shear and a unit normal load.
    const double sxx = cs * ((6.0 - 4.0 * nu) * t.logRatio + tt);
    const double syy = cs * (-(2.0 - 4.0 * nu) * t.logRatio - tt);
    const double sxy = cs * ((4.0 - 4.0 * nu) * theta - m);
    const double nxx = cs * (4.0 * nu * theta - m);
    const double nyy = cs * ((4.0 - 4.0 * nu) * theta + m);
    const double nxy = cs * ((2.0 - 4.0 * nu) * t.logRatio - tt);

    // Turned into section axes.
    const double c = p.cosb;
    const double s = p.sinb;
    const double cc = c * c;
    const double ss = s * s;
    const double sc = s * c;
    CStressInfluence out;
    out.shearXX = cc * sxx + ss * syy - 2.0 * sc * sxy;
    out.shearYY = ss * sxx + cc * syy + 2.0 * sc * sxy;
    out.shearXY = sc * (sxx - syy) + (cc - ss) * sxy;
    out.normalXX = cc * nxx + ss * nyy - 2.0 * sc * nxy;
    out.normalYY = ss * nxx + cc * nyy + 2.0 * sc * nxy;
    out.normalXY = sc * (nxx - nyy) + (cc - ss) * nxy;

    const double a = t.logRatio * kOneOverTwoPi;
    const double b = t.outOfPlaneAngle * kOneOverTwoPi;
    out.xz = c * a - s * b;
    out.yz = s * a + c * b;
    return out;
}
