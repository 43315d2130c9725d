#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/strength/hoek_brown_criterion.h"

namespace {

// Derived envelope of sigci 30, mi 10, GSI 50, D 0 by hand:
//   mb = 10 exp(-50/28) = 1.676772, s = exp(-50/9) = 0.003865920,
//   a = 1/2 + (exp(-10/3) - exp(-20/3)) / 6 = 0.5057336,
//   sigma_t = -s 30 / mb = -0.06916717, sigma_c = 30 s^a = 1.806817.
TEST(HoekBrownCriterion, ConstructionDerivesTheEnvelopeFromTheDefaultInputs)
{
    const CHoekBrownCriterion criterion;
    EXPECT_NEAR(1.6767724875, criterion.GetMb(), 1e-9);
    EXPECT_NEAR(0.0038659201, criterion.GetS(), 1e-10);
    EXPECT_NEAR(0.5057335599, criterion.GetA(), 1e-9);
    double sigmaC = 0.0, sigmaT = 0.0, mb = 0.0, a = 0.0;
    criterion.GetEnvelope(sigmaC, sigmaT, mb, a);
    EXPECT_NEAR(-0.0691671679, sigmaT, 1e-9);
    EXPECT_NEAR(1.8068165655, sigmaC, 1e-9);
}

// Closed form for sigci 100, mb 10, s 1 at sigma_n 10:
//   h = 1 + 16 (10 * 10 + 100) / (3 * 100 * 100) = 1.1066667,
//   theta = (pi/2 + atan(1 / sqrt(h^3 - 1))) / 3, phi = atan(1 / sqrt(4 h cos^2 theta - 1)) = 47.337 deg,
//   tau = (cot phi - cos phi) * 10 * 100 / 8 = 30.48590.
TEST(HoekBrownCriterion, ClosedFormShearStrength)
{
    CHoekBrownCriterion criterion;
    criterion.SetEnvelope(100.0, 10.0, 1.0, 0.5);
    double tau = -1.0;
    EXPECT_TRUE(criterion.GetShearStrength(10.0, tau));
    EXPECT_NEAR(30.48590, tau, 5e-6);
}

// The uniaxial tensile strength of that envelope is (10 - sqrt(104)) * 100 / 2 = -9.902;
// a normal stress beyond it carries no shear.
TEST(HoekBrownCriterion, ClosedFormGivesZeroBeyondTheUniaxialTensileStrength)
{
    CHoekBrownCriterion criterion;
    criterion.SetEnvelope(100.0, 10.0, 1.0, 0.5);
    double tau = -1.0;
    EXPECT_TRUE(criterion.GetShearStrength(-9.95, tau));
    EXPECT_EQ(0.0, tau);
    EXPECT_TRUE(criterion.GetShearStrength(-9.85, tau));
    EXPECT_GT(tau, 0.0);
}

// The iterative solution for any a must meet the closed form as a tends to 0.5:
// an exponent 1e-12 away differs from the closed form only by that order.
TEST(HoekBrownCriterion, IterativeSolutionAgreesWithTheClosedForm)
{
    CHoekBrownCriterion closed;
    closed.SetEnvelope(100.0, 10.0, 1.0, 0.5);
    CHoekBrownCriterion iterative;
    iterative.SetEnvelope(100.0, 10.0, 1.0, 0.5 + 1e-12);
    for (const double sigmaN : {-5.0, -0.5, 0.0, 0.3, 1.0, 10.0, 50.0, 250.0}) {
        SCOPED_TRACE(sigmaN);
        double expected = 0.0;
        double tau = 0.0;
        ASSERT_TRUE(closed.GetShearStrength(sigmaN, expected));
        ASSERT_TRUE(iterative.GetShearStrength(sigmaN, tau));
        EXPECT_NEAR(expected, tau, 1e-6 * std::max(1.0, expected));
    }
}

TEST(HoekBrownCriterion, IterativeSolutionNearHalfExponent)
{
    CHoekBrownCriterion criterion;
    criterion.SetEnvelope(100.0, 10.0, 1.0, 0.5000001);
    double tau = 0.0;
    EXPECT_TRUE(criterion.GetShearStrength(10.0, tau));
    EXPECT_NEAR(30.4859, tau, 5e-4);
}

// Below 0.9999 sigma_t (sigma_t = -s sigci / mb = -10) nothing is iterated and
// the strength is 0.
TEST(HoekBrownCriterion, IterationBeyondTheTensileStrengthGivesZero)
{
    CHoekBrownCriterion criterion;
    criterion.SetEnvelope(100.0, 10.0, 1.0, 0.6);
    double tau = -1.0;
    EXPECT_TRUE(criterion.GetShearStrength(-9.9995, tau));
    EXPECT_EQ(0.0, tau);
}

// Balmer's relations must reproduce a point on the envelope: the normal and
// shear stress at sigma3 lie on the Mohr circle of (sigma1, sigma3).
TEST(HoekBrownCriterion, BalmerPointLiesOnTheMohrCircle)
{
    CHoekBrownCriterion criterion;
    criterion.SetEnvelope(50.0, 5.0, 0.2, 0.55);
    const double sigma3 = 4.0;
    const double sigma1 = criterion.GetMajorPrincipalStress(sigma3);
    EXPECT_NEAR(sigma3 + 50.0 * std::pow(5.0 * 4.0 / 50.0 + 0.2, 0.55), sigma1, 1e-12);
    const double centre = (sigma1 + sigma3) / 2.0;
    const double radius = (sigma1 - sigma3) / 2.0;
    const double dn = criterion.GetNormalStress(sigma3) - centre;
    const double tau = criterion.GetShearStressAt(sigma3);
    EXPECT_NEAR(radius * radius, dn * dn + tau * tau, 1e-9 * radius * radius);
}

TEST(HoekBrownCriterion, BelowTheTensileLimitBalmerRelationsGiveTheLimit)
{
    CHoekBrownCriterion criterion;
    criterion.SetEnvelope(100.0, 10.0, 1.0, 0.5);
    EXPECT_EQ(0.0, criterion.GetMajorPrincipalStress(-11.0));
    EXPECT_EQ(0.0, criterion.GetShearStressAt(-11.0));
    EXPECT_EQ(-10.0, criterion.GetNormalStress(-11.0));
}

// An envelope without strength (no intact strength, no mb) or an undefined
// normal stress gives a defined 0 and reports failure rather than NaN.
TEST(HoekBrownCriterion, UnusableEnvelopeGivesZeroAndFailure)
{
    struct Row
    {
        const char* name;
        double sigci, mb, s, a, sigmaN;
    };
    const Row rows[] = {
        {"zero intact strength", 0.0, 10.0, 1.0, 0.5, 5.0},
        {"zero mb", 100.0, 0.0, 1.0, 0.6, 5.0},
        {"negative s", 100.0, 10.0, -1.0, 0.5, 5.0},
        {"unset a", 100.0, 10.0, 1.0, DBL_MAX, 5.0},
        {"NaN normal stress", 100.0, 10.0, 1.0, 0.5, std::nan("")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CHoekBrownCriterion criterion;
        criterion.SetEnvelope(row.sigci, row.mb, row.s, row.a);
        double tau = -1.0;
        EXPECT_FALSE(criterion.GetShearStrength(row.sigmaN, tau));
        EXPECT_EQ(0.0, tau);
    }
}

}  // namespace
