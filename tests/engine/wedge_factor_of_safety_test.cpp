#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "engine/bolts/mechanically_anchored_bolt_model.h"
#include "engine/forces/failure_modes.h"
#include "engine/wedge_analysis.h"
#include "tests/engine/square_tunnel.h"

namespace {

// The 10 x 10 square under joints dipping 60 toward 0, 120 and 240 degrees
// (trend 0, plunge 0: section x' east, y' up, z' south) cuts a regular
// triangular pyramid from the roof and one from the floor: apex height 5,
// footprint an equilateral triangle of side 10 (area 43.30127, perimeter 30),
// each joint face a triangle of area 28.86751 with two corners on the roof
// (y' = 5) and the apex at y' = 10, weight 2.6 * 72.16878 = 187.6388.
constexpr double kRoofWeight = 187.6388;
constexpr double kFootprintArea = 43.30127;
constexpr double kJointFaceArea = 28.86751;

// Joints with cohesion (10, the default) but no tensile strength carry
// nothing once the roof wedge hangs free: it falls with factor of safety 0.
// The floor wedge rests in a bowl of joints: unconditionally stable.
TEST(WedgeFactorOfSafety, RoofWedgeFallsAndFloorWedgeIsStable)
{
    const auto engine = SquareTunnel{}.Compute();
    const int roof = SlotWithApexSide(*engine, 1.0);
    const int floor = SlotWithApexSide(*engine, -1.0);
    ASSERT_GE(roof, 0);
    ASSERT_GE(floor, 0);

    CWedgeResult result;
    engine->GetWedgeResult(roof, result);
    EXPECT_EQ(kModeFalling, result.failure_mode);
    EXPECT_EQ(0.0, result.factor_of_safety);
    EXPECT_NEAR(kRoofWeight, result.driving_force, 1e-4);
    EXPECT_EQ(0.0, result.shear_force);
    // Falling straight down: plunge 90.
    EXPECT_NEAR(90.0, result.sliding_plunge, 1e-9);
    // The weight in the section frame points along -y'.
    const CWedge& wedge = *engine->GetSlot(roof);
    EXPECT_NEAR(-wedge.weight, wedge.loads.weight.y, 1e-9);
    EXPECT_NEAR(0.0, wedge.loads.weight.x, 1e-9);

    engine->GetWedgeResult(floor, result);
    // DBL_MAX with mode 1: the pair the result labels show as "stable".
    EXPECT_EQ(kModeStable, result.failure_mode);
    EXPECT_EQ(DBL_MAX, result.factor_of_safety);
}

// Joints of tensile strength T hold the hanging roof wedge. Once a joint
// can take tension its strength at zero normal stress is the cohesion c, so
// each face (area A, inward normal at 60 degrees to the fall) resists c A
// sin 60 in shear along the fall and T A cos 60 in tension:
// FS = 3 A (c sin 60 + T cos 60) / W.
TEST(WedgeFactorOfSafety, RoofWedgeHangsOnTensileStrength)
{
    for (const double cohesion : {0.0, 10.0}) {
        SCOPED_TRACE(cohesion);
        SquareTunnel tunnel;
        for (CJointProperty& joint : tunnel.properties) {
            joint.SetTensileStrength(2.0);
            joint.SetCohesion(cohesion);
        }
        const auto engine = tunnel.Compute();
        CWedgeResult result;
        engine->GetWedgeResult(SlotWithApexSide(*engine, 1.0), result);
        const double expected =
            3.0 * kJointFaceArea * (cohesion * std::sin(M_PI / 3.0) + 2.0 * 0.5) / kRoofWeight;
        EXPECT_NEAR(expected, result.factor_of_safety, 1e-6 * expected);
        EXPECT_EQ(kModeFalling, result.failure_mode);
    }
}

// Water on the joints. Constant pressure p: p A on each face. Gravity water
// below a table at h: over a plane triangle the mean of the corner heads is
// the head at its centroid, so each face takes gamma_w A (h - 20/3), the face
// centroid standing at y' = (10 + 5 + 5) / 3. Each pushes along the face's
// inward normal; for the roof wedge that is downward, cos 60 of it.
TEST(WedgeFactorOfSafety, WaterForcesOnTheJointFaces)
{
    SquareTunnel tunnel;
    tunnel.properties[0].SetConstantWaterPressure(3.0);
    for (int c : {1, 2}) {
        tunnel.properties[c].SetGravityWaterPressure(true);
        tunnel.properties[c].SetGroundWaterElevation(20.0);
    }
    auto engine = tunnel.Fill();
    CProjectSettings project = engine->GetProjectSettings();
    project.SetWaterUnitWeight(1.5);
    engine->SetProjectSettings(project);
    engine->Compute();
    const CWedge& wedge = *engine->GetSlot(SlotWithApexSide(*engine, 1.0));
    const double constant = 3.0 * kJointFaceArea;
    const double gravity = 1.5 * kJointFaceArea * (20.0 - 20.0 / 3.0);
    EXPECT_NEAR(constant, wedge.joint_water_forces[0], 1e-4);
    EXPECT_NEAR(gravity, wedge.joint_water_forces[1], 1e-3);
    EXPECT_NEAR(gravity, wedge.joint_water_forces[2], 1e-3);
    EXPECT_NEAR(-(constant + 2.0 * gravity) * 0.5, wedge.loads.water.y, 1e-3);
}

// Shotcrete over the whole roof: its weight gamma t A and its shear
// resistance tau t along the footprint's perimeter of 30, upward. The roof
// wedge then hangs on the lining: FS = 30 tau t / (W + gamma t A), with
// t = 10 cm = 0.1 m.
TEST(WedgeFactorOfSafety, ShotcreteLiningHoldsTheRoofWedge)
{
    auto engine = SquareTunnel{}.Fill();
    CShotcretePropertyList properties;
    CShotcreteProperty& lining = *properties.GetProperty(0);
    lining.SetShearStrength(200.0);
    lining.SetUnitWeight(2.4);
    lining.SetThickness(10.0);
    engine->SetShotcreteProperties(properties);
    engine->AddShotcreteLayer({5, 5}, {-5, 5}, 0);
    // A layer naming a property that does not exist is skipped.
    engine->AddShotcreteLayer({5, 5}, {-5, 5}, 7);
    engine->Compute();
    const CWedge& wedge = *engine->GetSlot(SlotWithApexSide(*engine, 1.0));
    const double weight = 2.4 * 0.1 * kFootprintArea;
    EXPECT_NEAR(-weight, wedge.loads.shotcrete_weight.y, 1e-4);
    EXPECT_NEAR(30.0 * 200.0 * 0.1, wedge.loads.shotcrete_resistance.y, 1e-6);
    EXPECT_TRUE(wedge.HasResistingForce());
    EXPECT_NEAR(600.0 / (kRoofWeight + weight), wedge.factor_of_safety, 1e-5);
    EXPECT_EQ(kModeFalling, wedge.force_analysis.GetMode());
}

// Seismic forces: "North / East / Down" with 0.1 down adds a tenth of the
// weight downward; "Sliding" with 0.1 adds that magnitude along the fall.
// Either way the tension-held roof wedge (no cohesion) has
// FS = 3 A T cos 60 / (1.1 W).
TEST(WedgeFactorOfSafety, SeismicForces)
{
    SquareTunnel tunnel;
    for (CJointProperty& joint : tunnel.properties) {
        joint.SetTensileStrength(2.0);
        joint.SetCohesion(0.0);
    }
    for (const int type : {CSeismicSettings::kNorthEastDown, CSeismicSettings::kSliding}) {
        SCOPED_TRACE(type);
        auto engine = tunnel.Fill();
        CSeismicSettings seismic;
        seismic.SetEnabled(true);
        seismic.SetDirectionType(type);
        if (type == CSeismicSettings::kSliding)
            seismic.SetCoefficient(0.1);
        else
            seismic.SetCoefficientDownZ(0.1);
        engine->SetSeismicSettings(seismic);
        engine->Compute();
        const CWedge& wedge = *engine->GetSlot(SlotWithApexSide(*engine, 1.0));
        EXPECT_NEAR(1.1 * kRoofWeight, wedge.driving_force, 1e-4);
        EXPECT_NEAR(3.0 * 2.0 * kJointFaceArea * 0.5 / (1.1 * kRoofWeight), wedge.factor_of_safety, 1e-6);
    }
}

// Support that resists the falling roof wedge along the fall holds it by
// exactly that force: FS = R / W. A passive pressure p over the footprint
// gives R = p A; the same as a trial pressure; a bolt carrying a simple force
// F straight up gives R = F.
TEST(WedgeFactorOfSafety, ResistingSupportOnTheRoofWedge)
{
    // Passive pressure on the roof segment of the section.
    auto engine = SquareTunnel{}.Fill();
    engine->AddSupportPressure({5, 5}, {-5, 5}, 0.5, true);
    engine->Compute();
    const int roof = SlotWithApexSide(*engine, 1.0);
    const CWedge& wedge = *engine->GetSlot(roof);
    EXPECT_NEAR(0.5 * kFootprintArea, wedge.loads.passive_pressure.y, 1e-4);
    EXPECT_NEAR(0.5 * kFootprintArea / kRoofWeight, wedge.factor_of_safety, 1e-6);

    // A trial pressure, as the required-pressure search sets it.
    auto bare = SquareTunnel{}.Compute();
    CWedge& trial = *bare->GetSlot(roof);
    trial.trial_pressure = 0.25;
    bare->ComputeFactorOfSafety(roof);
    EXPECT_NEAR(0.25 * kFootprintArea, trial.loads.trial_pressure.y, 1e-4);
    EXPECT_NEAR(0.25 * kFootprintArea / kRoofWeight, trial.factor_of_safety, 1e-6);

    // A bolt on the wedge, evaluated for its fall.
    trial.trial_pressure = 0.0;
    CSimpleBoltForceModel bolt;
    bolt.SetUp({0, 5, 0}, {0, 9, 0}, 40.0);
    bolt.SetCrossingPoint({0, 7, 0});
    trial.bolt_models.push_back(&bolt);
    bare->ComputeFactorOfSafety(roof);
    EXPECT_NEAR(40.0, trial.loads.bolts.y, 1e-12);
    EXPECT_NEAR(40.0 / kRoofWeight, trial.factor_of_safety, 1e-6);
    trial.bolt_models.clear();
}

}  // namespace
