/*
 * Finds the principal stresses of a symmetric tensor in closed form: the invariants give a mean, a
 * radius and a Lode angle, and sines of that angle, shifted by thirds of a turn, give the three
 * values.
 */
#include "stress/bem/stress_invariants.h"

#include <cmath>
#include <utility>

namespace
{
constexpr double kTwoOverRootThree = 1.154700536758503;
constexpr double kTwoPiOverThree = 2.0943951023931953;
constexpr double kFourPiOverThree = 4.1887902047863905;
}

CStressInvariants GetStressInvariants(double a, double b, double c, double d, double e, double f)
{
    CStressInvariants inv;
    inv.i1 = a + b + c;
    inv.j2 = ((a - b) * (a - b) + (c - a) * (c - a) + (b - c) * (b - c)) / 6.0 + d * d + e * e + f * f;
    // With almost no deviatoric part the Lode angle is undefined, so it stays 0 and the division
    // by j2 below is avoided.
    if (inv.j2 < 1e-10)
        return inv;

    const double mean = inv.i1 / 3.0;
    const double sa = a - mean;
    const double sb = b - mean;
    const double sc = c - mean;
    const double j3 = sa * sb * sc + 2.0 * d * e * f - sa * e * e - sb * f * f - sc * d * d;
    double q = -1.5 * std::sqrt(3.0) * j3 / std::pow(std::sqrt(inv.j2), 3);
    // Rounding can push q just past 1, where asin gives NaN.
    if (std::fabs(q) > 1.0)
        q = std::copysign(1.0, q);
    inv.lode = std::asin(q) / 3.0;
    return inv;
}

void OrderAscending(double& first, double& second)
{
    if (first > second)
        std::swap(first, second);
}

CPrincipalStresses PrincipalStressesOf(const CStressTensor& s)
{
    const CStressInvariants inv = GetStressInvariants(s.xx, s.yy, s.zz, s.xy, s.yz, s.xz);
    const double mean = inv.i1 / 3.0;
    const double radius = kTwoOverRootThree * std::sqrt(inv.j2);

    double middle = mean + radius * std::sin(inv.lode);
    double minor = mean + radius * std::sin(inv.lode + kFourPiOverThree);
    // At a Lode angle of -pi/6 both values coincide and rounding may reverse them. Uniaxial xx = 3
    // has mean 1 and radius 2, giving major 3 and twice 0.
    OrderAscending(minor, middle);
    return {mean + radius * std::sin(inv.lode + kTwoPiOverThree), minor};
}
