#include "stress/bem/influence_coefficients.h"

#include <cmath>
#include <numbers>

struct CElementTerms
{
    double x1, x2, r1sq, r2sq, l1, l2, logDiff;
};

namespace
{
constexpr double kEightPi = 25.132741228718345;
constexpr double kOneOverTwoPi = 0.15915494309189535;

// End test, relative to the half length a: within 1e-4 a of either end.
constexpr double kEndTolerance = 1e-8;
// Below these distances from the element's line (times a) the angle term takes
// its limit on the line instead of the arctangent form.
constexpr double kInPlaneLineSwitch = 1e-4;
constexpr double kOutOfPlaneLineSwitch = 1e-8;

// The offsets to the two ends, their squared distances and the log terms.
CElementTerms ElementTerms(const CInfluencePoint& p)
{
    CElementTerms t{};
    t.x1 = p.xbar - p.a;
    t.x2 = p.xbar + p.a;
    t.r1sq = t.x1 * t.x1 + p.ybar * p.ybar;
    t.r2sq = t.x2 * t.x2 + p.ybar * p.ybar;
    t.l1 = 0.5 * std::log(t.r1sq);
    t.l2 = 0.5 * std::log(t.r2sq);
    t.logDiff = t.l1 - t.l2;
    return t;
}

// The angle the element subtends at the point. On the element's line it takes
// the limit from the rock side.
double SubtendedAngle(const CInfluencePoint& p, const CElementTerms& t, double lineSwitch)
{
    if (std::fabs(p.ybar) > lineSwitch * p.a)
        return std::atan(t.x1 / p.ybar) - std::atan(t.x2 / p.ybar);
    return 0.5 * (CInfluenceCoefficients::TransferSign(std::numbers::pi, t.x2) -
                  CInfluenceCoefficients::TransferSign(std::numbers::pi, t.x1));
}

// Rotates local (element-axis) displacements and stresses into section axes and
// adds them.
void AddRotated(double c, double s, double ux, double uy, double sxx, double syy, double sxy,
                CInPlaneResponse& out)
{
    out.ux += c * ux - s * uy;
    out.uy += s * ux + c * uy;
    out.sxx += c * c * sxx + s * s * syy - 2.0 * s * c * sxy;
    out.syy += s * s * sxx + c * c * syy + 2.0 * s * c * sxy;
    out.sxy += s * c * (sxx - syy) + (c * c - s * s) * sxy;
}
}

void CInfluenceCoefficients::SetElasticConstants(double youngsModulus, double poissonRatio)
{
    m_poisson = poissonRatio;
    m_stressFactor = 1.0 / (kEightPi * (1.0 - poissonRatio));
    m_displacementFactor = 2.0 * (1.0 + poissonRatio) / (kEightPi * (1.0 - poissonRatio) * youngsModulus);
}

bool CInfluenceCoefficients::IsAtElementEnd(const CInfluencePoint& p)
{
    const double x1 = p.xbar - p.a;
    const double x2 = p.xbar + p.a;
    const double ysq = p.ybar * p.ybar;
    const double limit = kEndTolerance * p.a * p.a;
    return x1 * x1 + ysq < limit || x2 * x2 + ysq < limit;
}

CInfluencePoint CInfluenceCoefficients::LocalPoint(double x, double y, double xm, double ym, double halfLength,
                                                   double cosb, double sinb)
{
    const double dx = x - xm;
    const double dy = y - ym;
    return {cosb * dx + sinb * dy, cosb * dy - sinb * dx, halfLength, cosb, sinb};
}

bool CInfluenceCoefficients::ComputeInPlaneInfluence(const CInfluencePoint& p, CInPlaneInfluence& out) const
{
    if (IsAtElementEnd(p))
        return false;
    const CElementTerms t = ElementTerms(p);
    AddInPlane(p, t, SubtendedAngle(p, t, kInPlaneLineSwitch), out);
    return true;
}

bool CInfluenceCoefficients::ComputeOutOfPlaneInfluence(const CInfluencePoint& p, COutOfPlaneInfluence& out) const
{
    if (IsAtElementEnd(p))
        return false;
    const CElementTerms t = ElementTerms(p);
    AddOutOfPlane(p, t, SubtendedAngle(p, t, kOutOfPlaneLineSwitch), out);
    return true;
}

bool CInfluenceCoefficients::ComputeInfluence(const CInfluencePoint& p, CInPlaneInfluence& inPlane,
                                              COutOfPlaneInfluence& outOfPlane) const
{
    if (IsAtElementEnd(p))
        return false;
    const CElementTerms t = ElementTerms(p);
    const double theta = SubtendedAngle(p, t, kInPlaneLineSwitch);
    AddInPlane(p, t, theta, inPlane);
    // The two routines switch to the on-line angle at different distances;
    // only between them does the antiplane angle need its own evaluation.
    const double y = std::fabs(p.ybar);
    const bool sameAngle = y > kInPlaneLineSwitch * p.a || y <= kOutOfPlaneLineSwitch * p.a;
    AddOutOfPlane(p, t, sameAngle ? theta : SubtendedAngle(p, t, kOutOfPlaneLineSwitch), outOfPlane);
    return true;
}

void CInfluenceCoefficients::AddInPlane(const CInfluencePoint& p, const CElementTerms& t, double theta,
                                        CInPlaneInfluence& out) const
{
    const double nu = m_poisson;
    const double kappa = 3.0 - 4.0 * nu;
    const double y = p.ybar;
    const double m = 2.0 * y * (t.x1 / t.r1sq - t.x2 / t.r2sq);
    const double tt = 2.0 * y * y * (1.0 / t.r1sq - 1.0 / t.r2sq);
    const double cu = m_displacementFactor;
    const double cs = m_stressFactor;

    AddRotated(p.cosb, p.sinb, cu * (kappa * (t.l1 * t.x1 - t.l2 * t.x2) + (4.0 - 4.0 * nu) * (theta * y + 2.0 * p.a)),
               -cu * y * t.logDiff, cs * ((6.0 - 4.0 * nu) * t.logDiff + tt),
               cs * (-(2.0 - 4.0 * nu) * t.logDiff - tt), cs * ((4.0 - 4.0 * nu) * theta - m), out.shear);

    AddRotated(p.cosb, p.sinb, -cu * y * t.logDiff,
               cu * (kappa * ((t.l1 - 1.0) * t.x1 - (t.l2 - 1.0) * t.x2) + (2.0 - 4.0 * nu) * y * theta),
               cs * (4.0 * nu * theta - m), cs * ((4.0 - 4.0 * nu) * theta + m),
               cs * ((2.0 - 4.0 * nu) * t.logDiff - tt), out.normal);
}

void CInfluenceCoefficients::AddOutOfPlane(const CInfluencePoint& p, const CElementTerms& t, double theta,
                                           COutOfPlaneInfluence& out) const
{
    out.uz += ((t.l1 - 1.0) * t.x1 - (t.l2 - 1.0) * t.x2 + theta * p.ybar) * (4.0 - 4.0 * m_poisson) *
              m_displacementFactor;
    const double a = t.logDiff * kOneOverTwoPi;
    const double b = theta * kOneOverTwoPi;
    out.sxz += p.cosb * a - p.sinb * b;
    out.syz += p.sinb * a + p.cosb * b;
}
