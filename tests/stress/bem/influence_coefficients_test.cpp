// Influence coefficients of a constant fictitious-stress element.

#include "stress/bem/influence_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
CInfluenceCoefficients Coefficients(double nu = 0.2)
{
    CInfluenceCoefficients c;
    c.SetElasticConstants(30000.0, nu);
    return c;
}
}

// At its own midpoint a unit normal load carries half of itself on each face:
// sigma_yy = c_s (4 - 4 nu) pi = 1/2, and sigma_xx = c_s 4 nu pi = nu / (2 (1 - nu)),
// 0.125 for nu = 0.2; a unit shear load gives sigma_xy = 1/2 likewise.
TEST(InfluenceCoefficients, SelfEffectAtTheMidpointIsHalfTheLoad)
{
    const CInfluenceCoefficients c = Coefficients();
    CInPlaneInfluence inf;
    ASSERT_TRUE(c.ComputeInPlaneInfluence({0.0, 0.0, 0.5, 1.0, 0.0}, inf));
    EXPECT_NEAR(inf.normal.syy, 0.5, 1e-12);
    EXPECT_NEAR(inf.normal.sxx, 0.125, 1e-12);
    EXPECT_NEAR(inf.normal.sxy, 0.0, 1e-12);
    EXPECT_NEAR(inf.shear.sxy, 0.5, 1e-12);
    EXPECT_NEAR(inf.shear.sxx, 0.0, 1e-12);
    EXPECT_NEAR(inf.shear.syy, 0.0, 1e-12);

    COutOfPlaneInfluence out;
    ASSERT_TRUE(c.ComputeOutOfPlaneInfluence({0.0, 0.0, 0.5, 1.0, 0.0}, out));
    EXPECT_NEAR(out.syz, 0.5, 1e-12);
    EXPECT_NEAR(out.sxz, 0.0, 1e-12);
}

// Off the element at (0.3, 0.7) with a = 0.5: r1^2 = 0.53, r2^2 = 1.13,
// C = ln(0.53 / 1.13) / 2 = -0.378541, and u_y per unit shear load is
// -c_u ybar C with c_u = 2.4 / (8 pi 0.8 30000) = 3.97887e-6: 1.05434e-6.
TEST(InfluenceCoefficients, OffElementValues)
{
    const CInfluenceCoefficients c = Coefficients();
    CInPlaneInfluence inf;
    ASSERT_TRUE(c.ComputeInPlaneInfluence({0.3, 0.7, 0.5, 1.0, 0.0}, inf));
    EXPECT_NEAR(inf.shear.uy, 1.05434e-06, 1e-11);
    EXPECT_NEAR(inf.shear.sxy, -0.104316, 1e-6);
    EXPECT_NEAR(inf.normal.syy, -0.255459, 1e-6);
}

// The end test is relative to the half length: a point 0.5e-4 a from an end
// is refused and one 2e-4 a away is accepted, whatever the length unit.
TEST(InfluenceCoefficients, EndToleranceScalesWithTheElement)
{
    const CInfluenceCoefficients c = Coefficients();
    for (double a : {1e-3, 1.0, 1e3})
    {
        SCOPED_TRACE(a);
        CInPlaneInfluence inf;
        COutOfPlaneInfluence out;
        EXPECT_FALSE(c.ComputeInPlaneInfluence({a * (1.0 + 0.5e-4), 0.0, a, 1.0, 0.0}, inf));
        EXPECT_FALSE(c.ComputeOutOfPlaneInfluence({-a, 0.0, a, 1.0, 0.0}, out));
        EXPECT_EQ(inf.normal.syy, 0.0);
        EXPECT_EQ(out.syz, 0.0);
        EXPECT_TRUE(c.ComputeInPlaneInfluence({a * (1.0 + 2e-4), 0.0, a, 1.0, 0.0}, inf));
    }
}

// The coefficients at scaled coordinates of a scaled element are the same.
TEST(InfluenceCoefficients, StressesDoNotDependOnTheLengthUnit)
{
    const CInfluenceCoefficients c = Coefficients();
    CInPlaneInfluence reference;
    ASSERT_TRUE(c.ComputeInPlaneInfluence({0.3, -0.00004, 0.5, 1.0, 0.0}, reference));
    for (double scale : {1e-2, 10.0, 1e4})
    {
        SCOPED_TRACE(scale);
        CInPlaneInfluence scaled;
        ASSERT_TRUE(c.ComputeInPlaneInfluence({0.3 * scale, -0.00004 * scale, 0.5 * scale, 1.0, 0.0}, scaled));
        EXPECT_NEAR(scaled.normal.syy, reference.normal.syy, 1e-12);
        EXPECT_NEAR(scaled.shear.sxy, reference.shear.sxy, 1e-12);
        EXPECT_NEAR(scaled.normal.sxx, reference.normal.sxx, 1e-12);
    }
}

// Turning the element (and the point with it) by beta turns the stress tensor
// by the same angle: sigma' = R sigma R^T.
TEST(InfluenceCoefficients, RotatingTheElementRotatesTheTensor)
{
    const CInfluenceCoefficients c = Coefficients();
    CInPlaneInfluence flat;
    ASSERT_TRUE(c.ComputeInPlaneInfluence({0.3, 0.7, 0.5, 1.0, 0.0}, flat));
    const double beta = 30.0 * std::numbers::pi / 180.0;
    const double cb = std::cos(beta);
    const double sb = std::sin(beta);
    CInPlaneInfluence turned;
    ASSERT_TRUE(c.ComputeInPlaneInfluence({0.3, 0.7, 0.5, cb, sb}, turned));

    const CInPlaneResponse& f = flat.normal;
    EXPECT_NEAR(turned.normal.sxx, cb * cb * f.sxx + sb * sb * f.syy - 2 * sb * cb * f.sxy, 1e-12);
    EXPECT_NEAR(turned.normal.syy, sb * sb * f.sxx + cb * cb * f.syy + 2 * sb * cb * f.sxy, 1e-12);
    EXPECT_NEAR(turned.normal.sxy, sb * cb * (f.sxx - f.syy) + (cb * cb - sb * sb) * f.sxy, 1e-12);
    EXPECT_NEAR(turned.normal.ux, cb * f.ux - sb * f.uy, 1e-15);
}

// Between 1e-8 a and 1e-4 a from the element's line the in-plane routine takes
// the on-line angle pi, the antiplane routine still the arctangent form.
TEST(InfluenceCoefficients, LineSwitchDiffersBetweenTheRoutines)
{
    const CInfluenceCoefficients c = Coefficients();
    const double y = -1e-5;
    CInPlaneInfluence inf;
    COutOfPlaneInfluence out;
    ASSERT_TRUE(c.ComputeInPlaneInfluence({0.0, y, 1.0, 1.0, 0.0}, inf));
    ASSERT_TRUE(c.ComputeOutOfPlaneInfluence({0.0, y, 1.0, 1.0, 0.0}, out));
    const double arctangent = std::atan(-1.0 / y) - std::atan(1.0 / y);
    EXPECT_NEAR(out.syz, arctangent / (2.0 * std::numbers::pi), 1e-15);
    EXPECT_NE(arctangent, std::numbers::pi);
    // sigma_xx of a normal load is c_s (4 nu theta - M): with theta = pi exactly
    // and M = 2y (x1/r1^2 - x2/r2^2) = 2y (-2) / (1 + y^2).
    const double cs = 1.0 / (8.0 * std::numbers::pi * 0.8);
    EXPECT_NEAR(inf.normal.sxx, cs * (0.8 * std::numbers::pi + 4.0 * y / (1.0 + y * y)), 1e-15);
}

TEST(InfluenceCoefficients, TransferSignCountsZeroAsPositive)
{
    EXPECT_EQ(CInfluenceCoefficients::TransferSign(2.0, 0.0), 2.0);
    EXPECT_EQ(CInfluenceCoefficients::TransferSign(2.0, -0.0), 2.0);
    EXPECT_EQ(CInfluenceCoefficients::TransferSign(2.0, -1.0), -2.0);
}

// The combined evaluation of the field points must equal the two routines,
// also in the band where only the antiplane routine uses the arctangent.
TEST(InfluenceCoefficients, CombinedEvaluationMatchesTheSeparateRoutines)
{
    const CInfluenceCoefficients c = Coefficients();
    for (double y : {0.7, -1e-5, 1e-10, 0.0})
    {
        SCOPED_TRACE(y);
        const CInfluencePoint p{0.2, y, 1.0, 0.6, 0.8};
        CInPlaneInfluence inPlane, inPlaneBoth;
        COutOfPlaneInfluence outOfPlane, outOfPlaneBoth;
        ASSERT_TRUE(c.ComputeInPlaneInfluence(p, inPlane));
        ASSERT_TRUE(c.ComputeOutOfPlaneInfluence(p, outOfPlane));
        ASSERT_TRUE(c.ComputeInfluence(p, inPlaneBoth, outOfPlaneBoth));
        EXPECT_EQ(inPlaneBoth.normal.syy, inPlane.normal.syy);
        EXPECT_EQ(inPlaneBoth.shear.sxy, inPlane.shear.sxy);
        EXPECT_EQ(outOfPlaneBoth.sxz, outOfPlane.sxz);
        EXPECT_EQ(outOfPlaneBoth.syz, outOfPlane.syz);
    }
}
