#pragma once

#include "stress/bem/influence_point.h"

#include <cmath>
#include <numbers>

// What a point sees of one element, in the element's local axes: the offsets
// to its ends x1 = xbar - a and x2 = xbar + a, their squared distances, the
// log term C = ln(r1 / r2) and the angle the element subtends, taken on the
// element's line (within the switch distance) as its limit from the rock
// side. The in-plane and the antiplane stresses switch to that limit at
// different distances, hence two angles; they differ only in the band between.
struct CElementTerms
{
    double x1, x2, r1sq, r2sq;
    double logRatio;
    double inPlaneAngle;
    double outOfPlaneAngle;
};

// Stresses in section axes per unit load of one element, tension positive.
struct CStressInfluence
{
    double shearXX, shearYY, shearXY;    // unit load along the element
    double normalXX, normalYY, normalXY; // unit load along its left-hand normal
    double xz, yz;                       // unit out-of-plane load
};

// The stresses of the fictitious-stress method with constant elements, for
// the matrices and the field points, which need no displacements: one
// logarithm and at most one arctangent per point and element. Defined here so
// that the loops over all pairs of points and elements compile it inline.
class CStressKernel
{
public:
    void SetPoissonRatio(double poissonRatio);
    double GetPoissonRatio() const { return m_poisson; }
    // 1 / (8 pi (1 - nu)), the factor of every in-plane stress.
    double GetStressFactor() const { return m_stressFactor; }

    // False, leaving the terms alone, when the point lies at an end of the
    // element (within 1e-4 of its half length).
    static bool Terms(const CInfluencePoint& p, CElementTerms& t);
    // Terms in two halves, for callers that take the logarithms and
    // arctangents of many pairs at once: BeginTerms (false at an element end)
    // fills the offsets and distances and gives the arguments, r1^2 / r2^2
    // and the subtended angle's tangent; FinishTerms takes their logarithm
    // and arctangent. Terms is the two with std::log and std::atan between.
    struct CArguments
    {
        double ratio;
        double tangent;
    };
    static bool BeginTerms(const CInfluencePoint& p, CElementTerms& t, CArguments& arguments);
    static void FinishTerms(const CInfluencePoint& p, CElementTerms& t, double logOfRatio, double atanOfTangent);
    CStressInfluence Stresses(const CInfluencePoint& p, const CElementTerms& t) const;
    // False, leaving `out` alone, when the point lies at an end of the element.
    bool Evaluate(const CInfluencePoint& p, CStressInfluence& out) const
    {
        CElementTerms t;
        if (!Terms(p, t))
            return false;
        out = Stresses(p, t);
        return true;
    }

private:
    // Below these distances from the element's line (times a) the angle takes
    // its limit on the line.
    static constexpr double kInPlaneLineSwitch = 1e-4;
    static constexpr double kOutOfPlaneLineSwitch = 1e-8;
    static constexpr double kOneOverTwoPi = 0.15915494309189535;

    // The subtended angle from the arctangent of SubtendedTangent.
    static double SubtendedTangent(double x1, double x2, double y);
    static double SubtendedAngle(double x1, double x2, double y, double atanOfTangent);
    static double AngleOnTheLine(double x1, double x2);

    double m_poisson = 0.0;
    double m_stressFactor = 0.0; // 1 / (8 pi (1 - nu))
};

// The angle atan(x1 / y) - atan(x2 / y) in one arctangent: its sine and
// cosine are y (x1 - x2) / (r1 r2) and (y^2 + x1 x2) / (r1 r2), and the angle
// lies between -pi and pi with the sign of y (x1 - x2). The tangent is 0
// where the cosine is, whose angle needs no arctangent.
inline double CStressKernel::SubtendedTangent(double x1, double x2, double y)
{
    const double cosine = y * y + x1 * x2;
    return cosine != 0.0 ? y * (x1 - x2) / cosine : 0.0;
}

inline double CStressKernel::SubtendedAngle(double x1, double x2, double y, double atanOfTangent)
{
    const double sine = y * (x1 - x2);
    const double cosine = y * y + x1 * x2;
    if (cosine > 0.0)
        return atanOfTangent;
    if (cosine < 0.0)
        return atanOfTangent + (sine >= 0.0 ? std::numbers::pi : -std::numbers::pi);
    return sine >= 0.0 ? 0.5 * std::numbers::pi : -0.5 * std::numbers::pi;
}

// The angle's limit on the element's line, from the rock side (y < 0): pi
// between the ends, 0 beyond them.
inline double CStressKernel::AngleOnTheLine(double x1, double x2)
{
    return 0.5 * (TransferSign(std::numbers::pi, x2) - TransferSign(std::numbers::pi, x1));
}

inline bool CStressKernel::BeginTerms(const CInfluencePoint& p, CElementTerms& t, CArguments& arguments)
{
    if (p.IsAtElementEnd())
        return false;
    t.x1 = p.xbar - p.a;
    t.x2 = p.xbar + p.a;
    t.r1sq = t.x1 * t.x1 + p.ybar * p.ybar;
    t.r2sq = t.x2 * t.x2 + p.ybar * p.ybar;
    arguments.ratio = t.r1sq / t.r2sq;
    arguments.tangent = SubtendedTangent(t.x1, t.x2, p.ybar);
    return true;
}

inline void CStressKernel::FinishTerms(const CInfluencePoint& p, CElementTerms& t, double logOfRatio,
                                       double atanOfTangent)
{
    t.logRatio = 0.5 * logOfRatio;
    const double y = std::fabs(p.ybar);
    if (y > kInPlaneLineSwitch * p.a)
    {
        t.inPlaneAngle = SubtendedAngle(t.x1, t.x2, p.ybar, atanOfTangent);
        t.outOfPlaneAngle = t.inPlaneAngle;
        return;
    }
    t.inPlaneAngle = AngleOnTheLine(t.x1, t.x2);
    t.outOfPlaneAngle =
        y > kOutOfPlaneLineSwitch * p.a ? SubtendedAngle(t.x1, t.x2, p.ybar, atanOfTangent) : t.inPlaneAngle;
}

inline bool CStressKernel::Terms(const CInfluencePoint& p, CElementTerms& t)
{
    CArguments arguments;
    if (!BeginTerms(p, t, arguments))
        return false;
    FinishTerms(p, t, std::log(arguments.ratio), std::atan(arguments.tangent));
    return true;
}

inline CStressInfluence CStressKernel::Stresses(const CInfluencePoint& p, const CElementTerms& t) const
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
