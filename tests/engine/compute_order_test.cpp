#include <gtest/gtest.h>

#include "engine/wedge_analysis.h"
#include "tests/engine/square_tunnel.h"
#include "tests/engine/stress/field_stress_model.h"

#include <cmath>
#include <numbers>

namespace {

// Compute runs its steps in a fixed order, each on the results of those
// before it: the section stresses before the factors of safety, and the
// required support pressure after them, its search taking the stressed pass
// at every trial pressure. Run out of order, the search would meet the
// unstressed wedge and ask for Fd W / A_e.
//
// Roof pyramid of the square (weight W, footprint A_e, joint faces A, falling
// at 60 degrees to each joint normal) under a hydrostatic sigma = 10 on its
// joints, Mohr-Coulomb c = 1, phi = 30, no tension; only the stressed factor
// of safety reported. A trial pressure q on the footprint resists with
// q A_e, so
//   FS(q) = [3 A (c + sigma tan phi) sin 60 + q A_e] / (W + sigma A_e)
// and FS(q) = Fd at q = [Fd (W + sigma A_e) - 3 A (c + sigma tan phi) sin 60] / A_e.
TEST(ComputeOrder, RequiredPressureSearchesTheStressedWedge)
{
    const double fd = 1.5, sigma = 10.0, c = 1.0;
    const double tan_phi = std::tan(std::numbers::pi / 6.0), sin60 = std::sin(std::numbers::pi / 3.0);
    SquareTunnel tunnel;
    for (CJointProperty& joint : tunnel.properties) {
        joint.SetCohesion(c);
        joint.SetFrictionAngle(30.0);
    }
    auto engine = tunnel.Fill();
    CFieldStressSettings settings = HydrostaticFieldStress(sigma, 0);
    settings.SetReportStressedFS(true);
    engine->SetFieldStressSettings(settings);
    engine->SetDesignFactorOfSafety(fd);
    engine->Compute();

    const double strength = 3.0 * RoofPyramid::JointFaceArea() * (c + sigma * tan_phi) * sin60;
    const double load = RoofPyramid::Weight() + sigma * RoofPyramid::FootprintArea();
    CWedgeResult result;
    engine->GetWedgeResult(SlotWithApexSide(*engine, 1.0), result);
    EXPECT_NEAR((fd * load - strength) / RoofPyramid::FootprintArea(), result.support_pressure, 1e-6);
    // The search leaves the stressed factor of safety without pressure.
    EXPECT_NEAR(strength / load, result.factor_of_safety, 1e-9);
}

}  // namespace
