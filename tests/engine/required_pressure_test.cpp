#include <gtest/gtest.h>

#include <cfloat>

#include "engine/forces/failure_modes.h"
#include "engine/wedge_analysis.h"
#include "tests/engine/square_tunnel.h"

namespace {

SquareTunnel Cohesionless()
{
    SquareTunnel tunnel;
    for (CJointProperty& joint : tunnel.properties)
        joint.SetCohesion(0.0);
    return tunnel;
}

// The roof wedge of the square tunnel is a tetrahedron of apex height h = 5
// over a footprint of area A: W = gamma A h / 3. Without cohesion or tension
// on its joints it falls, held only by a uniform pressure p on its footprint:
// FS(p) = p A / W = 3 p / (gamma h). The design factor Fd thus needs
// p = Fd gamma h / 3 (gamma = 2.6), whatever the footprint.
TEST(RequiredSupportPressure, FallingWedgeNeedsTheDesignFactorTimesItsWeightPerArea)
{
    for (const double design : {1.0, 1.5, 3.0}) {
        SCOPED_TRACE(design);
        auto engine = Cohesionless().Fill();
        engine->SetDesignFactorOfSafety(design);
        engine->Compute();
        const int roof = SlotWithApexSide(*engine, 1.0);
        ASSERT_GE(roof, 0);
        CWedgeResult result;
        engine->GetWedgeResult(roof, result);
        EXPECT_NEAR(design * 2.6 * 5.0 / 3.0, result.support_pressure, 1e-9);
        // The reported results are those without the trial pressure.
        EXPECT_EQ(0.0, result.factor_of_safety);
        EXPECT_EQ(kModeFalling, result.failure_mode);
        EXPECT_EQ(0.0, engine->GetSlot(roof)->trial_pressure);
        EXPECT_EQ(0.0, engine->GetSlot(roof)->loads.trial_pressure.y);

        // The floor wedge cannot fail (DBL_MAX): it needs no support.
        engine->GetWedgeResult(SlotWithApexSide(*engine, -1.0), result);
        EXPECT_EQ(DBL_MAX, result.factor_of_safety);
        EXPECT_EQ(0.0, result.support_pressure);
    }
}

// Joints of tensile strength T hold the roof wedge with
// FS0 = 3 A_j T cos 60 / W (each face of area A_j = 28.86751 pulls along its
// inward normal, 60 degrees off the fall; W = 187.6388), here
// 3 * 28.86751 * 2 * 0.5 / 187.6388 = 0.46154. The pressure adds p A / W
// (A = 43.30127): p = (Fd - FS0) W / A. A wedge already at Fd needs none.
TEST(RequiredSupportPressure, PressureMakesUpWhatTheJointsLack)
{
    constexpr double kWeight = 187.6388, kFootprint = 43.30127, kJointFace = 28.86751;
    const double held = 3.0 * kJointFace * 2.0 * 0.5 / kWeight;
    for (const double design : {held / 2.0, 1.2, 2.0}) {
        SCOPED_TRACE(design);
        SquareTunnel tunnel = Cohesionless();
        for (CJointProperty& joint : tunnel.properties)
            joint.SetTensileStrength(2.0);
        auto engine = tunnel.Fill();
        engine->SetDesignFactorOfSafety(design);
        engine->Compute();
        CWedgeResult result;
        engine->GetWedgeResult(SlotWithApexSide(*engine, 1.0), result);
        const double expected = design > held ? (design - held) * kWeight / kFootprint : 0.0;
        // The search stops within 0.001 of Fd: within 0.001 W / A of p.
        EXPECT_NEAR(expected, result.support_pressure, 0.001 * kWeight / kFootprint);
        EXPECT_NEAR(held, result.factor_of_safety, 1e-6);
    }
}

// A sliding wedge: the search is nonlinear there (the pressure also presses
// the wedge onto its joints). Whatever pressure it reports must give Fd
// within the search's tolerance when applied as the trial pressure, and the
// wedge must fall short of Fd without it.
TEST(RequiredSupportPressure, SlidingWedgeReachesTheDesignFactor)
{
    SquareTunnel tunnel;
    tunnel.dip_directions = {0.0, 120.0, 240.0};
    tunnel.plunge = 0.0;
    tunnel.trend = 30.0;
    tunnel.dip = 45.0;
    for (CJointProperty& joint : tunnel.properties) {
        joint.SetCohesion(0.0);
        joint.SetFrictionAngle(30.0);
    }
    auto engine = tunnel.Fill();
    engine->SetDesignFactorOfSafety(1.5);
    engine->Compute();
    int searched = 0;
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot) {
        CWedge& wedge = *engine->GetSlot(slot);
        const int mode = wedge.force_analysis.GetMode();
        const bool sliding = IsModeSlidingOnJoint(mode, 0) || IsModeSlidingOnJoint(mode, 1) ||
                             IsModeSlidingOnJoint(mode, 2);
        if (!wedge.formed || !sliding || wedge.factor_of_safety >= 1.5)
            continue;
        SCOPED_TRACE(slot);
        ++searched;
        const double before = wedge.factor_of_safety;
        const double pressure = wedge.required_support_pressure;
        EXPECT_GT(pressure, 0.0);
        wedge.trial_pressure = pressure;
        engine->ComputeFactorOfSafety(slot);
        EXPECT_NEAR(1.5, wedge.factor_of_safety, 0.001);
        wedge.trial_pressure = 0.0;
        engine->ComputeFactorOfSafety(slot);
        EXPECT_EQ(before, wedge.factor_of_safety);
    }
    EXPECT_GT(searched, 0);
}

// Only flagged slots are searched; without a request nothing is reported.
TEST(RequiredSupportPressure, OnlyFlaggedSlotsOnRequest)
{
    auto engine = Cohesionless().Fill();
    engine->SetDesignFactorOfSafety(1.5);
    engine->SetWedgeFlags(CWedgeFlags(false));
    engine->Compute();
    const int roof = SlotWithApexSide(*engine, 1.0);
    EXPECT_EQ(0.0, engine->GetSlot(roof)->required_support_pressure);

    auto unasked = Cohesionless().Compute();
    CWedgeResult result;
    unasked->GetWedgeResult(roof, result);
    EXPECT_EQ(0.0, unasked->GetSlot(roof)->required_support_pressure);
    EXPECT_EQ(DBL_MAX, result.support_pressure);
}

// An unformed slot cannot be searched.
TEST(RequiredSupportPressure, UnformedSlotFails)
{
    auto engine = Cohesionless().Compute();
    for (int slot = 0; slot < CWedgeAnalysis::kSlotCount; ++slot) {
        if (engine->GetSlot(slot)->formed)
            continue;
        double pressure = -1.0;
        EXPECT_FALSE(engine->ComputeWedgeSupportPressure(slot, 1.5, pressure));
        EXPECT_EQ(-1.0, pressure);
    }
}

// Searches that cannot succeed leave the wedge as it was: one without an
// excavation face to press on fails at once; one whose excavation polygons
// are gone gets no force from the pressure, so two evaluations agree and
// the secant has no slope.
TEST(RequiredSupportPressure, SearchesThatCannotSucceedChangeNothing)
{
    for (const bool no_area : {true, false}) {
        SCOPED_TRACE(no_area);
        auto engine = Cohesionless().Compute();
        const int roof = SlotWithApexSide(*engine, 1.0);
        CWedge& wedge = *engine->GetSlot(roof);
        if (no_area)
            wedge.excavation_face.area = 0.0;
        else
            wedge.excavation_face.polygons.clear();
        double pressure = -1.0;
        EXPECT_FALSE(engine->ComputeWedgeSupportPressure(roof, 1.5, pressure));
        EXPECT_EQ(-1.0, pressure);
        EXPECT_EQ(0.0, wedge.required_support_pressure);
        EXPECT_EQ(0.0, wedge.factor_of_safety);
        EXPECT_EQ(0.0, wedge.trial_pressure);
    }
}

}  // namespace
