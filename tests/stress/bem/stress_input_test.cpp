// Section frame, far-field stress records and stress invariants.

#include "stress/bem/section_frame.h"
#include "stress/bem/stress_input.h"
#include "stress/bem/stress_invariants.h"

#include "tests/stress/bem/bem_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
void ExpectVector(const CPoint3D& v, double x, double y, double z)
{
    EXPECT_NEAR(v.x, x, 1e-12);
    EXPECT_NEAR(v.y, y, 1e-12);
    EXPECT_NEAR(v.z, z, 1e-12);
}

CSectionFrame Frame(double trend, double plunge)
{
    CSectionFrame f;
    f.SetAxis(trend, plunge);
    f.Compute();
    return f;
}

CGravityStressInput Gravity(double axisTrend, double horizontalTrend, double along, double across)
{
    CGravityStressInput g;
    g.m_axis_trend = axisTrend;
    g.m_surface_elevation = 100.0;
    g.m_unit_weight = 0.027;
    g.m_horizontal_trend = horizontalTrend;
    g.m_ratio_along = along;
    g.m_ratio_across = across;
    return g;
}
}

TEST(SectionFrame, HorizontalAxisNorth)
{
    const CSectionFrame f = Frame(0.0, 0.0);
    ExpectVector(f.GetZAxis(), 0.0, -1.0, 0.0);
    ExpectVector(f.GetXAxis(), 1.0, 0.0, 0.0);
    ExpectVector(f.GetYAxis(), 0.0, 0.0, 1.0);
}

// A vertical axis takes y' from the trend: (sin 30, cos 30, 0); x' = y' x z'.
TEST(SectionFrame, VerticalAxisTakesItsFrameFromTheTrend)
{
    const CSectionFrame f = Frame(30.0, 90.0);
    ExpectVector(f.GetZAxis(), 0.0, 0.0, 1.0);
    ExpectVector(f.GetYAxis(), 0.5, 0.8660254037844386, 0.0);
    ExpectVector(f.GetXAxis(), 0.8660254037844386, -0.5, 0.0);
}

TEST(SectionFrame, DirectionAlongTheAxisIsExactlyZPrime)
{
    const CSectionFrame f = Frame(30.0, 20.0);
    // z' points against the trend and up: trend 210, plunge -20.
    const CPoint3D d = f.DirectionOf(210.0, -20.0);
    EXPECT_EQ(d.x, 0.0);
    EXPECT_EQ(d.y, 0.0);
    EXPECT_NEAR(d.z, 1.0, 1e-12);
}

// Sigma 1 vertical and sigma 3 along the trend of a horizontal tunnel: y' is
// vertical and z' lies along the axis, so syy = sigma 1, szz = sigma 3 and
// sxx = sigma 2, without shear.
TEST(InSituStressInput, PrincipalAxesAlongTheSectionAxes)
{
    CInSituStressInput input = SectionAlignedStress(30.0, 10.0, 20.0);
    input.m_axis_trend = 40.0;
    input.m_sigma3_trend = 40.0;
    const std::optional<CStressTensor> s = input.GetSectionStress();
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->yy, 30.0, 1e-12);
    EXPECT_NEAR(s->zz, 10.0, 1e-12);
    EXPECT_NEAR(s->xx, 20.0, 1e-12);
    EXPECT_NEAR(std::fabs(s->xy) + std::fabs(s->xz) + std::fabs(s->yz), 0.0, 1e-12);
}

// A stored sigma 3 a few degrees off perpendicular keeps working: its sigma 1
// component is removed, which here leaves the east-west horizontal.
TEST(InSituStressInput, SkewSigma3IsMadePerpendicular)
{
    CInSituStressInput skew = SectionAlignedStress(30.0, 10.0, 20.0);
    skew.m_sigma3_plunge = 12.0;
    const std::optional<CStressTensor> s = skew.GetSectionStress();
    const std::optional<CStressTensor> straight = SectionAlignedStress(30.0, 10.0, 20.0).GetSectionStress();
    ASSERT_TRUE(s && straight);
    EXPECT_NEAR(LargestDifference(*s, *straight), 0.0, 1e-12);
    EXPECT_TRUE(skew.GetProblem().empty());
}

TEST(InSituStressInput, ParallelOrUnsetDirectionsAreRefused)
{
    CInSituStressInput parallel = SectionAlignedStress(30.0, 10.0, 20.0);
    parallel.m_sigma3_plunge = -90.0; // the opposite sense of the same vertical line
    EXPECT_FALSE(parallel.GetSectionStress());
    EXPECT_NE(parallel.GetProblem().find("parallel"), std::string::npos);

    CInSituStressInput unset;
    EXPECT_FALSE(unset.GetSectionStress());
    EXPECT_NE(unset.GetProblem().find("incomplete"), std::string::npos);
}

TEST(GravityStressInput, ThetaWrapsIntoOneTurn)
{
    EXPECT_NEAR(Gravity(350.0, 10.0, 1, 1).GetTheta(), 160.0, 1e-12);
    EXPECT_NEAR(Gravity(10.0, 350.0, 1, 1).GetTheta(), 200.0, 1e-12);
}

// v = unit weight x depth = 0.027 x (100 - 40) = 1.62. With theta = 0 the
// across ratio acts along x' and the along ratio along the axis.
TEST(GravityStressInput, RatiosAtThetaZero)
{
    const auto s = Gravity(0.0, 180.0, 0.8, 0.5).GetSectionStress(40.0);
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->stress.yy, 1.62, 1e-12);
    EXPECT_NEAR(s->stress.xx, 0.5 * 1.62, 1e-12);
    EXPECT_NEAR(s->stress.zz, 0.8 * 1.62, 1e-12);
    EXPECT_NEAR(s->stress.xz, 0.0, 1e-12);
    EXPECT_NEAR(s->principal.major, 1.62, 1e-7);
    EXPECT_NEAR(s->principal.minor, 0.81, 1e-7);
}

TEST(GravityStressInput, AtTheSurfaceEverythingIsZero)
{
    const auto s = Gravity(20.0, 75.0, 2.0, 0.5).GetSectionStress(100.0);
    ASSERT_TRUE(s);
    EXPECT_EQ(LargestDifference(s->stress, CStressTensor{}), 0.0);
    EXPECT_EQ(s->principal.major, 0.0);
    EXPECT_EQ(s->principal.minor, 0.0);
}

// The Lode-angle route loses a few digits where the angle nears +-pi/6 (asin is
// steep there), so principal values are compared to 1e-7 relative.
TEST(StressInvariants, UniaxialTensor)
{
    const CStressInvariants inv = GetStressInvariants(3, 1, 1, 0, 0, 0);
    EXPECT_NEAR(inv.i1, 5.0, 1e-12);
    EXPECT_NEAR(inv.j2, 4.0 / 3.0, 1e-12);
    EXPECT_NEAR(inv.lode, -std::numbers::pi / 6.0, 1e-7);
    const CPrincipalStresses p = PrincipalStressesOf({10, 0, 0, 0, 0, 0});
    EXPECT_NEAR(p.major, 10.0, 1e-6);
    EXPECT_NEAR(p.minor, 0.0, 1e-6);
}

// diag(30, 20, 5) turned by R = Rz(30) Rx(40): the principal values survive
// any rotation, so major 30 and minor 5.
TEST(StressInvariants, PrincipalStressesOfARotatedTensor)
{
    const double a = 30.0 * std::numbers::pi / 180.0;
    const double b = 40.0 * std::numbers::pi / 180.0;
    const double rz[3][3] = {{std::cos(a), -std::sin(a), 0}, {std::sin(a), std::cos(a), 0}, {0, 0, 1}};
    const double rx[3][3] = {{1, 0, 0}, {0, std::cos(b), -std::sin(b)}, {0, std::sin(b), std::cos(b)}};
    double r[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                r[i][j] += rz[i][k] * rx[k][j];
    const double d[3] = {30.0, 20.0, 5.0};
    double s[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                s[i][j] += r[i][k] * d[k] * r[j][k];
    const CPrincipalStresses p = PrincipalStressesOf({s[0][0], s[1][1], s[2][2], s[0][1], s[0][2], s[1][2]});
    EXPECT_NEAR(p.major, 30.0, 3e-6);
    EXPECT_NEAR(p.minor, 5.0, 3e-6);
}

TEST(StressInvariants, OrderAscending)
{
    double a = 3.0, b = 1.0;
    OrderAscending(a, b);
    EXPECT_EQ(a, 1.0);
    EXPECT_EQ(b, 3.0);
}
