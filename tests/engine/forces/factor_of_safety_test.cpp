#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "engine/forces/factor_of_safety.h"
#include "engine/forces/failure_modes.h"
#include "foundation/geometry/vector_ops.h"
#include "model/joint_property.h"
#include "tests/engine/forces/force_analysis_steps.h"

namespace {

double TanDeg(double degrees)
{
    return std::tan(degrees * M_PI / 180.0);
}

CJointProperty MohrCoulomb(double cohesion, double phi, double tensile = 0.0)
{
    CJointProperty joint;
    joint.SetCohesion(cohesion);
    joint.SetFrictionAngle(phi);
    joint.SetTensileStrength(tensile);
    return joint;
}

// Three joints of the same strength, each face of the given area.
struct Wedge
{
    CJointProperty joints[3];
    CFactorOfSafetyInputs Inputs(double area, bool resisting = false, double seismic = 0.0) const
    {
        CFactorOfSafetyInputs inputs;
        for (int i = 0; i < 3; ++i) {
            inputs.joints[i] = &joints[i];
            inputs.areas[i] = area;
        }
        inputs.hasResistingForce = resisting;
        inputs.seismicAlongSliding = seismic;
        return inputs;
    }
};

Wedge SameJoints(const CJointProperty& joint)
{
    return {{joint, joint, joint}};
}

// A block on one plane dipping psi toward north, free on its sides (joints 2
// and 3 face away from the sliding direction), under its weight W and a water
// force u A pushing it off the plane (along the inward normal).
WedgeLoads PlaneSliding(double psi, double weight, double waterForce)
{
    const CPoint3D n1 = UpwardNormal(0, psi);
    const CPoint3D w{0, 0, -weight};
    return {{n1, {0.6, 0.8, 0}, {-0.6, 0.8, 0}}, w + waterForce * n1, w, {}};
}

// A roof wedge of weight 10 whose joints all face down (inward normals point
// down): the weight pulls it off every joint.
WedgeLoads RoofWedge()
{
    const CPoint3D weight{0, 0, -10};
    return {{Negated(UpwardNormal(0, 60)), Negated(UpwardNormal(120, 60)), Negated(UpwardNormal(240, 60))},
            weight,
            weight,
            {}};
}

// Cohesionless sliding on one plane: N = W cos psi - uA and the driving shear
// is W sin psi, so FS = (W cos psi - uA) tan phi / (W sin psi); without water
// tan phi / tan psi.
TEST(FactorOfSafety, SinglePlaneSlidingAgainstTheClosedForm)
{
    struct Row
    {
        const char* name;
        double phi, water, expected;
    };
    const double w = 100.0;
    const double psi = 60.0 * M_PI / 180.0;
    const Row rows[] = {
        {"dip 60 phi 30: tan 30 / tan 60", 30.0, 0.0, 1.0 / 3.0},
        {"dip 60 phi 40: tan 40 / tan 60", 40.0, 0.0, 0.4844544},
        {"with water uA = 20", 30.0, 20.0, (w * std::cos(psi) - 20.0) * TanDeg(30.0) / (w * std::sin(psi))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CWedgeForceAnalysis analysis;
        RunForceAnalysis(analysis, PlaneSliding(60.0, w, row.water));
        ASSERT_EQ(kModeSlidingJoint1, analysis.GetMode());
        const Wedge wedge = SameJoints(MohrCoulomb(0.0, row.phi));
        // Any face area: the normal stress N / A times A gives back N.
        const CFactorOfSafetyResult result = EvaluateFactorOfSafety(analysis, wedge.Inputs(7.5));
        EXPECT_NEAR(row.expected, result.factorOfSafety, 1e-7);
        EXPECT_NEAR(w * std::cos(psi) - row.water, result.normalForces[0], 1e-9);
        EXPECT_NEAR(w * std::sin(psi), result.shearForce, 1e-9);
        EXPECT_NEAR(result.resistingForce / result.drivingForce, result.factorOfSafety, 1e-12);
        EXPECT_EQ(kModeSlidingJoint1, analysis.GetMode());
    }
}

// Hoek and Bray's symmetric wedge (joints 50/160 and 50/200, phi 30): FS =
// 2 N tan phi / (W sin psi_i) = tan phi / (tan psi_i cos(xi / 2)) = 0.53421
// with the normal forces 0.345082 W derived in the force analysis' tests.
TEST(FactorOfSafety, SymmetricWedgeMatchesHoekAndBray)
{
    CWedgeForceAnalysis analysis;
    const double w = 50.0;
    RunForceAnalysis(analysis, {{UpwardNormal(160, 50), UpwardNormal(200, 50), {0, -1, 0}},
                                {0, 0, -w},
                                {0, 0, -w},
                                {}});
    const Wedge wedge = SameJoints(MohrCoulomb(0.0, 30.0));
    const CFactorOfSafetyResult result = EvaluateFactorOfSafety(analysis, wedge.Inputs(3.0));
    EXPECT_EQ(kModeSlidingJoints12, analysis.GetMode());
    EXPECT_NEAR(0.53421, result.factorOfSafety, 5e-6);
    EXPECT_NEAR(0.345082 * w, result.normalForces[0], 5e-7 * w);
    EXPECT_NEAR(0.345082 * w, result.normalForces[1], 5e-7 * w);
    EXPECT_EQ(0.0, result.shearStrengths[2]);
}

// A falling roof wedge: with no tensile strength the joints carry
// nothing at zero normal stress, cohesion or not, so every candidate is 0.
TEST(FactorOfSafety, FallingRoofWedgeWithoutTensileStrengthHasZero)
{
    CWedgeForceAnalysis analysis;
    RunForceAnalysis(analysis, RoofWedge());
    ASSERT_EQ(kModeFalling, analysis.GetMode());
    const Wedge wedge = SameJoints(MohrCoulomb(5.0, 35.0));
    const CFactorOfSafetyResult result = EvaluateFactorOfSafety(analysis, wedge.Inputs(2.0));
    EXPECT_EQ(0.0, result.factorOfSafety);
    EXPECT_EQ(kModeFalling, analysis.GetMode());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0.0, result.normalForces[i]);
        EXPECT_EQ(0.0, result.shearStrengths[i]);
    }
    EXPECT_EQ(0.0, result.shearForce);
    EXPECT_DOUBLE_EQ(10.0, result.drivingForce);
}

// The same roof wedge hangs on the joints' tensile strength: each joint's
// capacity T A resolved along the fall (cos 60 with each inward normal) gives
// FS = 3 T A cos 60 / W.
TEST(FactorOfSafety, FallingWedgeHeldByTensileStrength)
{
    CWedgeForceAnalysis analysis;
    RunForceAnalysis(analysis, RoofWedge());
    const Wedge wedge = SameJoints(MohrCoulomb(0.0, 35.0, 1.5));
    const CFactorOfSafetyResult result = EvaluateFactorOfSafety(analysis, wedge.Inputs(2.0));
    EXPECT_NEAR(3.0 * 1.5 * 2.0 * 0.5 / 10.0, result.factorOfSafety, 1e-12);
}

TEST(FactorOfSafety, UnconditionallyStableWedgeIsDblMax)
{
    CWedgeForceAnalysis analysis;
    RunForceAnalysis(analysis, {{UpwardNormal(0, 45), UpwardNormal(120, 45), UpwardNormal(240, 45)},
                                {0, 0, -5},
                                {0, 0, -5},
                                {}});
    const Wedge wedge = SameJoints(MohrCoulomb(0.0, 30.0));
    const CFactorOfSafetyResult result = EvaluateFactorOfSafety(analysis, wedge.Inputs(1.0));
    EXPECT_EQ(kModeStable, analysis.GetMode());
    EXPECT_EQ(DBL_MAX, result.factorOfSafety);
    EXPECT_EQ(0.0, result.drivingForce);
    EXPECT_EQ(0.0, result.resistingForce);
}

// Nothing drives the wedge when a negative seismic force along the sliding
// direction cancels the shear (or the fall): it cannot fail, DBL_MAX, never
// infinity, NaN or a negative number.
TEST(FactorOfSafety, NothingDrivingGivesDblMax)
{
    struct Row
    {
        const char* name;
        WedgeLoads loads;
        // The seismic force as a multiple of what drives the wedge (the
        // shear component when sliding, |F| when falling).
        double seismicFactor;
    };
    const Row rows[] = {
        {"sliding, shear cancelled", PlaneSliding(60.0, 100.0, 0.0), -1.0},
        {"sliding, shear reversed", PlaneSliding(60.0, 100.0, 0.0), -2.0},
        {"falling, fall cancelled",
         RoofWedge(),
         -1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CWedgeForceAnalysis analysis;
        RunForceAnalysis(analysis, row.loads);
        const bool falling = analysis.GetMode() == kModeFalling;
        const double driving = falling ? Length3D(row.loads.driving) : analysis.GetDrivingSliding();
        const Wedge wedge = SameJoints(MohrCoulomb(1.0, 30.0));
        const CFactorOfSafetyResult result =
            EvaluateFactorOfSafety(analysis, wedge.Inputs(1.0, false, row.seismicFactor * driving));
        EXPECT_EQ(DBL_MAX, result.factorOfSafety);
    }
}

// A lifting wedge on strengthless joints: the lift-off and the supported
// candidates tie at the support's share, the lift-off wins and the wedge is
// reported as falling (detached from every joint) along the driving direction.
TEST(FactorOfSafety, LiftingWedgeTieIsReportedAsFalling)
{
    CWedgeForceAnalysis analysis;
    RunForceAnalysis(analysis, {{{0, 0, 1}, {0.6, 0, 0.8}, {0, 0.6, 0.8}}, {0, 0, 10}, {0, 0, -10}, {0, 0, -4}});
    ASSERT_EQ(kModeLifting, analysis.GetMode());
    const Wedge wedge = SameJoints(MohrCoulomb(0.0, 30.0));
    const CFactorOfSafetyResult result = EvaluateFactorOfSafety(analysis, wedge.Inputs(1.0, true));
    EXPECT_EQ(kModeFalling, analysis.GetMode());
    EXPECT_EQ(CPoint3D(0, 0, 1), analysis.GetSlidingDirection());
    EXPECT_DOUBLE_EQ(0.4, result.factorOfSafety);
    EXPECT_DOUBLE_EQ(4.0, result.resistingForce);
    EXPECT_EQ(0.0, result.normalForces[0]);
}

// A joint with a large tensile strength that leans over a sliding block
// (inward normal n2 = (0, -0.6, -0.8), with the fall d = (0, 0, -1): cos 0.8;
// with the sliding s = (0, 0.5, -0.866): cos 0.393) holds it better against
// the fall than along the sliding: lift-off FST = 0.8 T A / W = 8 against
// FS0 = (N tan 30 + 0.393 T A) / (W sin 60) = 4.87. The wedge reads as falling
// with no joint forces.
TEST(FactorOfSafety, LargeTensileStrengthMakesTheLiftOffWin)
{
    const double w = 100.0;
    const CPoint3D weight{0, 0, -w};
    CWedgeForceAnalysis analysis;
    RunForceAnalysis(analysis, {{UpwardNormal(0, 60), {0, -0.6, -0.8}, {0.6, 0.8, 0}}, weight, weight, {}});
    ASSERT_EQ(kModeSlidingJoint1, analysis.GetMode());
    Wedge wedge = SameJoints(MohrCoulomb(0.0, 30.0));
    wedge.joints[1].SetTensileStrength(1000.0);
    const CFactorOfSafetyResult result = EvaluateFactorOfSafety(analysis, wedge.Inputs(1.0));
    EXPECT_EQ(kModeFalling, analysis.GetMode());
    EXPECT_EQ(CPoint3D(0, 0, -1), analysis.GetSlidingDirection());
    EXPECT_NEAR(8.0, result.factorOfSafety, 1e-12);
    EXPECT_NEAR(800.0, result.resistingForce, 1e-9);
    EXPECT_DOUBLE_EQ(w, result.drivingForce);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0.0, result.normalForces[i]);
        EXPECT_EQ(0.0, result.shearStrengths[i]);
    }
    EXPECT_EQ(0.0, result.shearForce);
}

// Support that presses the block onto the plane: a force P along the inward
// normal's opposite adds P tan phi, and its pull against the sliding adds Rs:
// FS = ((W cos psi + P) tan phi + R_up) / (W sin psi).
TEST(FactorOfSafety, SupportRaisesTheSlidingFactorOfSafety)
{
    const double w = 100.0;
    const double psi = 60.0 * M_PI / 180.0;
    WedgeLoads loads = PlaneSliding(60.0, w, 0.0);
    const CPoint3D n1 = loads.normals[0];
    const CPoint3D upSlope{0, -std::cos(psi), std::sin(psi)};
    loads.resisting = -15.0 * n1 + 8.0 * upSlope;
    CWedgeForceAnalysis analysis;
    RunForceAnalysis(analysis, loads);
    const Wedge wedge = SameJoints(MohrCoulomb(0.0, 30.0));
    const CFactorOfSafetyResult result = EvaluateFactorOfSafety(analysis, wedge.Inputs(1.0, true));
    EXPECT_NEAR(((w * std::cos(psi) + 15.0) * TanDeg(30.0) + 8.0) / (w * std::sin(psi)), result.factorOfSafety,
                1e-12);
    EXPECT_NEAR(w * std::cos(psi) + 15.0, result.normalForces[0], 1e-9);
}

// A support pulling a sliding block off its plane harder than the weight
// presses it (80 against W cos 60 = 50), while holding it up the slope with
// 200: the supported candidate wins with the joint's normal force at the
// smallest positive double, never negative, so the joint keeps its cohesion:
// FS = (c A + 200) / (W sin 60).
TEST(FactorOfSafety, SupportPullingTheSlidingJointOpenLeavesDblMin)
{
    const double psi = 60.0 * M_PI / 180.0;
    WedgeLoads loads = PlaneSliding(60.0, 100.0, 0.0);
    const CPoint3D upSlope{0, -std::cos(psi), std::sin(psi)};
    loads.resisting = 80.0 * loads.normals[0] + 200.0 * upSlope;
    CWedgeForceAnalysis analysis;
    RunForceAnalysis(analysis, loads);
    const Wedge wedge = SameJoints(MohrCoulomb(1.0, 30.0));
    const CFactorOfSafetyResult result = EvaluateFactorOfSafety(analysis, wedge.Inputs(1.0, true));
    EXPECT_EQ(DBL_MIN, result.normalForces[0]);
    EXPECT_NEAR(1.0, result.shearStrengths[0], 1e-12);
    EXPECT_NEAR((1.0 + 200.0) / (100.0 * std::sin(psi)), result.factorOfSafety, 1e-12);
}

}  // namespace
