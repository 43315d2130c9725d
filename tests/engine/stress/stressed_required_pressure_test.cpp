#include <gtest/gtest.h>

#include "engine/forces/failure_modes.h"
#include "engine/wedge_analysis.h"
#include "tests/engine/square_tunnel.h"
#include "tests/engine/stress/field_stress_model.h"

#include <cmath>
#include <numbers>

namespace {

int CountSamples(const CWedge& wedge)
{
    int count = 0;
    for (int g = 0; g < 3; ++g)
        count += static_cast<int>(wedge.face_groups[g].stress_samples.size());
    return count;
}

} // namespace

// The roof pyramid (RoofPyramid) under a hydrostatic far field sigma = 10,
// only the stressed factor of safety reported. It falls; each joint face
// (area A) is pressed by sigma A and holds S = 3 A (c + sigma tan phi) sin 60
// along the fall, the stress adds sigma A_e to the weight W, and a pressure p
// on the footprint A_e resists with p A_e:
//   FS(p) = (S + p A_e) / (W + sigma A_e),
// linear in p, so the secant search lands on
//   p = (Fd (W + sigma A_e) - S) / A_e
// with its first secant step. Every trial pressure must see the same stress
// forces for that to hold.
TEST(StressedRequiredPressure, RoofPyramidUnderHydrostaticStressNeedsTheClosedFormPressure)
{
    constexpr double kSigma = 10.0;
    const double held = 3.0 * RoofPyramid::JointFaceArea() * (1.0 + kSigma * std::tan(std::numbers::pi / 6.0)) *
                        std::sin(std::numbers::pi / 3.0);
    const double load = RoofPyramid::Weight() + kSigma * RoofPyramid::FootprintArea();
    for (const double design : {1.0, 1.5, 2.5}) {
        SCOPED_TRACE(design);
        auto engine = FrictionalTunnel().Fill();
        CFieldStressSettings stress = HydrostaticFieldStress(kSigma, 0);
        stress.SetReportStressedFS(true);
        engine->SetFieldStressSettings(stress);
        engine->SetDesignFactorOfSafety(design);
        engine->Compute();
        CWedgeResult result;
        const int roof = SlotWithApexSide(*engine, 1.0);
        engine->GetWedgeResult(roof, result);
        ASSERT_EQ(kModeFalling, result.failure_mode);
        ASSERT_NEAR(held / load, result.factor_of_safety, 1e-9) << "below every design factor here";
        const double expected = (design * load - held) / RoofPyramid::FootprintArea();
        EXPECT_NEAR(expected, result.support_pressure, 1e-9 * expected);
        EXPECT_EQ(0.0, engine->GetSlot(roof)->trial_pressure);
    }
}

// The search takes the slot's stress pass as it stands: it samples the faces
// no more, whatever the settings say meanwhile. The pressure it finds is that
// of the analysis, bit for bit, and the samples stay those of the analysis.
// Outside the search a new factor of safety samples the faces again.
TEST(StressedRequiredPressure, SearchKeepsTheSlotsStressSamplesAndForces)
{
    auto engine = FrictionalTunnel().Fill();
    // Perimeter 40 over 24 elements is well below the roof's apex height 5.
    CFieldStressSettings stress = SectionAlignedFieldStress(10.0, 4.0, 6.0, 24);
    stress.SetNumJointSamplePoints(100);
    stress.SetReportStressedFS(true);
    engine->SetFieldStressSettings(stress);
    engine->SetDesignFactorOfSafety(2.5);
    engine->Compute();
    const int roof = SlotWithApexSide(*engine, 1.0);
    CWedge& wedge = *engine->GetSlot(roof);
    const double found = wedge.required_support_pressure;
    const double before = wedge.factor_of_safety;
    const int samples = CountSamples(wedge);
    ASSERT_GT(found, 0.0);
    ASSERT_GT(samples, 30);

    stress.SetNumJointSamplePoints(9);
    engine->SetFieldStressSettings(stress);
    double again = 0.0;
    ASSERT_TRUE(engine->ComputeWedgeSupportPressure(roof, 2.5, again));
    EXPECT_EQ(found, again);
    EXPECT_EQ(before, wedge.factor_of_safety);
    EXPECT_EQ(samples, CountSamples(wedge));

    // The pressure found holds the wedge at the design factor when its faces
    // are sampled afresh at the original density.
    stress.SetNumJointSamplePoints(100);
    engine->SetFieldStressSettings(stress);
    wedge.trial_pressure = found;
    engine->ComputeFactorOfSafety(roof);
    EXPECT_NEAR(2.5, wedge.factor_of_safety, 0.001);

    stress.SetNumJointSamplePoints(9);
    engine->SetFieldStressSettings(stress);
    wedge.trial_pressure = 0.0;
    engine->ComputeFactorOfSafety(roof);
    EXPECT_LT(CountSamples(wedge), samples) << "a factor of safety outside the search samples again";
}
