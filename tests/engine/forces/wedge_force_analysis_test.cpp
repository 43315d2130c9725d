#include <gtest/gtest.h>

#include <cfloat>

#include "engine/forces/failure_modes.h"
#include "engine/forces/wedge_force_analysis.h"
#include "tests/engine/forces/force_analysis_steps.h"

namespace {

void ExpectVector(const CPoint3D& expected, const CPoint3D& actual, double tolerance = 1e-12)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

TEST(WedgeForceAnalysis, ResetLeavesNothingAnalysed)
{
    CWedgeForceAnalysis analysis;
    EXPECT_EQ(kModeNotAnalysed, analysis.GetMode());
    EXPECT_TRUE(analysis.GetSlidingDirection().IsUnset());
    EXPECT_TRUE(analysis.GetDrivingForce().IsUnset());
    EXPECT_EQ(CPoint3D(), analysis.GetResistingForce());
    EXPECT_EQ(DBL_MAX, analysis.GetSine(0));
}

// A force pulling the wedge off all three joints: the weight's sign decides
// between falling and lifting. (Normals at right angles to the force would
// not do: a dot product of 0 does not exceed the tolerance.)
TEST(WedgeForceAnalysis, ForceAwayFromEveryJointFallsOrLifts)
{
    CWedgeForceAnalysis analysis;
    WedgeLoads loads{{{0, 0, 1}, {0.6, 0, 0.8}, {0, 0.6, 0.8}}, {0, 0, 10}, {0, 0, 10}, {}};
    RunForceAnalysis(analysis, loads);
    EXPECT_EQ(kModeFalling, analysis.GetMode());
    ExpectVector({0, 0, 1}, analysis.GetSlidingDirection());

    loads.weight = {0, 0, -10};
    RunForceAnalysis(analysis, loads);
    EXPECT_EQ(kModeLifting, analysis.GetMode());
}

// F = (0, 0, -10) on n1 = (0, 0.6, 0.8): the projection on plane 1 is
// F - (F.n1) n1 = (0, 4.8, -3.6), unit (0, 0.8, -0.6); it leaves joints 2 and
// 3 (dots 0.64), so the wedge slides on joint 1 with N1 = -F.n1 = 8 and a
// sliding component F.s1 = 6.
TEST(WedgeForceAnalysis, SingleJointSlidingAndItsDecomposition)
{
    CWedgeForceAnalysis analysis;
    const WedgeLoads loads{{{0, 0.6, 0.8}, {0.6, 0.8, 0}, {-0.6, 0.8, 0}}, {0, 0, -10}, {0, 0, -10}, {}};
    RunForceAnalysis(analysis, loads);
    EXPECT_EQ(kModeSlidingJoint1, analysis.GetMode());
    ExpectVector({0, 0.8, -0.6}, analysis.GetSlidingDirection());
    EXPECT_NEAR(8.0, analysis.GetDrivingNormal(0), 1e-12);
    EXPECT_NEAR(6.0, analysis.GetDrivingSliding(), 1e-12);
    EXPECT_EQ(0.0, analysis.GetDrivingNormal(1));
    EXPECT_EQ(0.0, analysis.GetDrivingNormal(2));
    // The sliding direction lies in plane 1: sine 1 with its normal.
    EXPECT_NEAR(1.0, analysis.GetSine(0), 1e-12);
}

// The tolerance follows the signed sum of the force's components.
TEST(WedgeForceAnalysis, ToleranceFromTheSignedComponentSum)
{
    CWedgeForceAnalysis analysis;
    analysis.SetDrivingForce({1, 1, -10}, {0, 0, -10});
    EXPECT_EQ(1e-9, analysis.GetTolerance());
    analysis.SetDrivingForce({10, 20, 30}, {0, 0, -10});
    EXPECT_DOUBLE_EQ(6e-8, analysis.GetTolerance());
}

// A force pulling joint 1 open in a one-joint mode keeps the smallest positive
// normal force as driving component, and its exact negative as resisting one.
TEST(WedgeForceAnalysis, OpeningDrivingNormalIsSmallestPositive)
{
    CWedgeForceAnalysis analysis;
    const WedgeLoads loads{{{0, 0.6, 0.8}, {0.6, 0.8, 0}, {-0.6, 0.8, 0}}, {0, 0, -10}, {0, 0, -10}, {}};
    RunForceAnalysis(analysis, loads);
    double normal[3];
    double sliding = 0.0;
    analysis.DecomposeForce({0, 0, 5}, normal, sliding, false);
    EXPECT_EQ(2.2250738585072014e-308, normal[0]);
    analysis.DecomposeForce({0, 0, 5}, normal, sliding, true);
    EXPECT_DOUBLE_EQ(-4.0, normal[0]);
    EXPECT_DOUBLE_EQ(-3.0, sliding);
}

TEST(WedgeForceAnalysis, UnsetInputsLeaveTheWedgeUnanalysed)
{
    CWedgeForceAnalysis analysis;
    analysis.SetJointNormals({0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    analysis.AnalyseKinematics();
    EXPECT_EQ(kModeNotAnalysed, analysis.GetMode());
    EXPECT_TRUE(analysis.GetSlidingDirection().IsUnset());
    analysis.DecomposeDrivingForce();
    EXPECT_EQ(0.0, analysis.GetDrivingNormal(0));
    EXPECT_EQ(0.0, analysis.GetDrivingSliding());
}

TEST(WedgeForceAnalysis, ZeroForceIsStableWithZeroDirection)
{
    CWedgeForceAnalysis analysis;
    RunForceAnalysis(analysis, {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 0}, {0, 0, 0}, {}});
    EXPECT_EQ(kModeStable, analysis.GetMode());
    ExpectVector({0, 0, 0}, analysis.GetSlidingDirection());
}

// Hoek and Bray's symmetric wedge, joints 50/160 and 50/200, with a free face
// to the south: it slides along the line of intersection (trend 180), and
// each joint takes N = W cos(psi_i) / (2 cos(xi / 2)) = 0.345082 W, with
// tan psi_i = tan 50 cos 20 (psi_i = 48.2367 deg) and xi = 30.38 deg the angle
// between the normals (cos xi = sin^2 50 cos 40 + cos^2 50).
TEST(WedgeForceAnalysis, SymmetricWedgeSlidesOnTheLineOfIntersection)
{
    CWedgeForceAnalysis analysis;
    const WedgeLoads loads{{UpwardNormal(160, 50), UpwardNormal(200, 50), {0, -1, 0}}, {0, 0, -1}, {0, 0, -1}, {}};
    RunForceAnalysis(analysis, loads);
    EXPECT_EQ(kModeSlidingJoints12, analysis.GetMode());
    const double psi = std::atan(std::tan(50 * M_PI / 180) * std::cos(20 * M_PI / 180));
    ExpectVector({0, -std::cos(psi), -std::sin(psi)}, analysis.GetSlidingDirection());
    EXPECT_NEAR(0.345082, analysis.GetDrivingNormal(0), 5e-7);
    EXPECT_NEAR(0.345082, analysis.GetDrivingNormal(1), 5e-7);
    EXPECT_EQ(0.0, analysis.GetDrivingNormal(2));
    EXPECT_NEAR(std::sin(psi), analysis.GetDrivingSliding(), 1e-12);
}

// The two-joint decomposition rebuilds the force from its parts:
// F = -N_i n_i - N_j n_j + (F.L) L for the unit line L.
TEST(WedgeForceAnalysis, TwoJointDecompositionRebuildsTheForce)
{
    const CPoint3D n1 = UpwardNormal(130, 55);
    const CPoint3D n2 = UpwardNormal(220, 40);
    CWedgeForceAnalysis analysis;
    RunForceAnalysis(analysis, {{n1, n2, {0, -1, 0}}, {0, 0, -1}, {0, 0, -1}, {0.2, 0.3, 0.5}});
    ASSERT_EQ(kModeSlidingJoints12, analysis.GetMode());
    const CPoint3D& s = analysis.GetSlidingDirection();
    const CPoint3D rebuilt = -analysis.GetResistingNormal(0) * n1 - analysis.GetResistingNormal(1) * n2 +
                             analysis.GetResistingSliding() * s;
    ExpectVector({0.2, 0.3, 0.5}, rebuilt);
}

// A bowl of three joints below the wedge: every way out leads into rock.
TEST(WedgeForceAnalysis, BowlIsUnconditionallyStable)
{
    CWedgeForceAnalysis analysis;
    RunForceAnalysis(analysis, {{UpwardNormal(0, 45), UpwardNormal(120, 45), UpwardNormal(240, 45)},
                                {0, 0, -5},
                                {0, 0, -5},
                                {}});
    EXPECT_EQ(kModeStable, analysis.GetMode());
    ExpectVector({0, 0, 1}, analysis.GetSlidingDirection());
}

TEST(WedgeForceAnalysis, FreeComponentsAndCosineScaling)
{
    CWedgeForceAnalysis analysis;
    RunForceAnalysis(analysis, {{{0, 0, 1}, {0.6, 0, 0.8}, {0, 0.6, 0.8}}, {0, 0, 10}, {0, 0, 10}, {0, 0, -3}});
    double driving = 0.0;
    double resisting = 0.0;
    CPoint3D direction;
    analysis.GetFreeComponents(driving, resisting, direction);
    EXPECT_DOUBLE_EQ(10.0, driving);
    EXPECT_DOUBLE_EQ(3.0, resisting);
    // A resistance along the driving force does not oppose it.
    analysis.SetResistingForce({0, 0, 2});
    analysis.GetFreeComponents(driving, resisting, direction);
    EXPECT_EQ(0.0, resisting);

    double values[3] = {2.0, 2.0, 2.0};
    analysis.ScaleByCosines(values);   // sliding direction (0, 0, 1): cosines 1, 0.8, 0.8
    EXPECT_DOUBLE_EQ(2.0, values[0]);
    EXPECT_DOUBLE_EQ(1.6, values[1]);
    double tilted[3] = {4.0, 4.0, 4.0};
    analysis.ScaleByDirectionCosines({0, -0.6, -0.8}, tilted);   // cosines -0.8, -0.64, -1
    EXPECT_EQ(0.0, tilted[0]);
    analysis.ScaleByDirectionCosines({0, 0.6, 0.8}, tilted);   // cosines 0.8, 0.64, 1: 0 stays 0
    EXPECT_EQ(0.0, tilted[0]);
    double more[3] = {5.0, 5.0, 5.0};
    analysis.ScaleByDirectionCosines({0, 0.6, 0.8}, more);
    EXPECT_DOUBLE_EQ(4.0, more[0]);
    EXPECT_DOUBLE_EQ(3.2, more[1]);
    EXPECT_DOUBLE_EQ(5.0, more[2]);
}

}  // namespace
