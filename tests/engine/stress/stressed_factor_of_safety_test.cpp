#include <gtest/gtest.h>

#include "engine/forces/failure_modes.h"
#include "engine/wedge_analysis.h"
#include "tests/engine/square_tunnel.h"
#include "tests/engine/stress/field_stress_model.h"

#include <cmath>
#include <numbers>

namespace {

const double kSin60 = std::sin(std::numbers::pi / 3.0);
const double kCos60 = 0.5;

double TanDegrees(double degrees)
{
    return std::tan(degrees * std::numbers::pi / 180.0);
}

// The roof pyramid's factor of safety under a hydrostatic field sigma on its
// joint faces (far field, no elements), Mohr-Coulomb joints (c, phi) with
// tensile strength T. Each joint face (area A) carries the normal force
// sigma A; the joint faces' inward area vectors sum to the footprint area A_e
// pointing down (the wedge is closed by its wall face), so the stress adds
// sigma A_e to the weight W. The pyramid falls straight down, at 60 degrees
// to each joint normal:
//   FS = 3 A [(c + sigma tan phi) sin 60 + T cos 60] / (W + sigma A_e),
// the strength taken only when sigma lies above the cut-off -T.
double HandFactorOfSafety(double sigma, double c, double phi, double tensile)
{
    const double strength = sigma > -tensile ? c + sigma * TanDegrees(phi) : 0.0;
    return 3.0 * RoofPyramid::JointFaceArea() * (strength * kSin60 + tensile * kCos60) /
           (RoofPyramid::Weight() + sigma * RoofPyramid::FootprintArea());
}

struct StressedRow {
    const char* name;
    double sigma;
    double cohesion;
    double friction;
    double tensile;
    bool report_stressed;
    // Which hand value is reported: the stressed one or the unstressed (sigma 0).
    bool stressed_expected;
};

// Unless only the stressed result is wanted, a stressed factor of safety
// below the unstressed one gives way to it. A joint pulled open by the stress
// (sigma = -1 above the cut-off -2) keeps its negative normal force and loses
// strength; taken as a length it would gain friction instead.
TEST(StressedFactorOfSafety, RoofPyramidUnderHydrostaticStress)
{
    const StressedRow rows[] = {
        {"compression raises the strength", 10.0, 1.0, 30.0, 0.0, false, true},
        {"stress only adds load: unstressed kept", 10.0, 0.0, 0.0, 2.0, false, false},
        {"stress only adds load: stressed reported", 10.0, 0.0, 0.0, 2.0, true, true},
        {"a pull above the cut-off weakens the joints", -1.0, 5.0, 30.0, 2.0, true, true},
    };
    for (const StressedRow& row : rows) {
        SCOPED_TRACE(row.name);
        SquareTunnel tunnel;
        for (CJointProperty& joint : tunnel.properties) {
            joint.SetCohesion(row.cohesion);
            joint.SetFrictionAngle(row.friction);
            joint.SetTensileStrength(row.tensile);
        }
        auto engine = tunnel.Fill();
        CFieldStressSettings settings = HydrostaticFieldStress(row.sigma, 0);
        settings.SetReportStressedFS(row.report_stressed);
        engine->SetFieldStressSettings(settings);
        engine->Compute();

        CWedgeResult result;
        engine->GetWedgeResult(SlotWithApexSide(*engine, 1.0), result);
        const double sigma = row.stressed_expected ? row.sigma : 0.0;
        EXPECT_NEAR(HandFactorOfSafety(sigma, row.cohesion, row.friction, row.tensile), result.factor_of_safety,
                    1e-6);
        EXPECT_EQ(kModeFalling, result.failure_mode);
    }
}

// The stressed pass reports the joints' stress normal forces sigma A.
TEST(StressedFactorOfSafety, JointNormalForcesFromTheStress)
{
    const SquareTunnel tunnel = FrictionalTunnel();
    auto engine = tunnel.Fill();
    engine->SetFieldStressSettings(HydrostaticFieldStress(10.0, 0));
    engine->Compute();
    CWedgeResult result;
    engine->GetWedgeResult(SlotWithApexSide(*engine, 1.0), result);
    for (int joint = 0; joint < 3; ++joint) {
        SCOPED_TRACE(joint);
        EXPECT_NEAR(10.0 * RoofPyramid::JointFaceArea(), result.joint_normal_forces[joint], 1e-6);
        EXPECT_NEAR((1.0 + 10.0 * TanDegrees(30.0)) * kSin60 * RoofPyramid::JointFaceArea(),
                    result.joint_shear_strengths[joint], 1e-6);
    }
    EXPECT_NEAR(RoofPyramid::Weight() + 10.0 * RoofPyramid::FootprintArea(), result.driving_force, 1e-6);
}

// A wedge too small for the element size gets no samples: the stressed pass
// sees no joint normal forces, and the larger unstressed result stands.
TEST(StressedFactorOfSafety, UnsampledWedgeKeepsTheUnstressedResult)
{
    SquareTunnel tunnel;
    for (CJointProperty& joint : tunnel.properties)
        joint.SetTensileStrength(2.0);
    auto plain = tunnel.Compute();
    auto engine = tunnel.Fill();
    // Perimeter 40 over 4 elements is longer than the apex height 5.
    engine->SetFieldStressSettings(HydrostaticFieldStress(10.0, 4));
    engine->Compute();
    ASSERT_NE(nullptr, engine->GetStressEngine());
    const int roof = SlotWithApexSide(*engine, 1.0);
    EXPECT_TRUE(engine->GetSlot(roof)->face_groups[0].stress_samples.empty());
    EXPECT_EQ(plain->GetSlot(roof)->factor_of_safety, engine->GetSlot(roof)->factor_of_safety);
}

// The end wedges reach past the section the stresses belong to: they never
// get the stress pass, so their samples stay empty and their factors of
// safety are those of the model without field stress, while the perimeter
// wedges' change.
TEST(StressedFactorOfSafety, EndWedgesGetNoStressPass)
{
    const SquareTunnel tunnel = FrictionalTunnel();
    auto plain = tunnel.Compute();
    auto engine = tunnel.Fill();
    engine->SetFieldStressSettings(HydrostaticFieldStress(10.0, 0));
    engine->Compute();
    for (int slot = CWedgeAnalysis::kPerimeterSlotCount; slot < CWedgeAnalysis::kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const CWedge& wedge = *engine->GetSlot(slot);
        ASSERT_TRUE(wedge.formed);
        for (const CWedgeFaceGroup& group : wedge.face_groups)
            EXPECT_TRUE(group.stress_samples.empty());
        EXPECT_EQ(plain->GetSlot(slot)->factor_of_safety, wedge.factor_of_safety);
    }
    const int roof = SlotWithApexSide(*engine, 1.0);
    EXPECT_NE(plain->GetSlot(roof)->factor_of_safety, engine->GetSlot(roof)->factor_of_safety);
}

}  // namespace
