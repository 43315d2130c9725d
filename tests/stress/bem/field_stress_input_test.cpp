// From the document's field-stress settings to the engine's inputs.

#include "stress/bem/field_stress_input.h"

#include "tests/stress/bem/bem_test_support.h"

#include <gtest/gtest.h>

namespace
{
// Checks how stress settings become engine input, first through the two conversion functions alone
// and then through the function that applies them to an engine. The constant field built here is
// the shared starting point; tests that need another stress type change it on their own copy. Its
// values match the section-aligned 20, 10, 15 field, so the expected input can come from that
// helper.
CFieldStressSettings ConstantField()
{
    CFieldStressSettings s;
    s.SetStressType(kStressTypeConstant);
    s.SetSigma1(20.0);
    s.SetSigma1Trend(0.0);
    s.SetSigma1Plunge(90.0);
    s.SetSigma2(15.0);
    s.SetSigma3(10.0);
    s.SetSigma3Trend(90.0);
    s.SetSigma3Plunge(0.0);
    s.SetPoissonRatio(0.2);
    s.SetNumElements(60);
    s.SetSolver(kSolverGaussianElimination);
    return s;
}
}

TEST(FieldStressInput, ConstantFieldCarriesEveryValue)
{
    const CInSituStressInput input = MakeInSituStressInput(ConstantField(), 0.0, 0.0);
    // The helper takes the out-of-plane stress last, so its 15 is compared with sigma 2 and its 10
    // with sigma 3.
    const CInSituStressInput expected = SectionAlignedStress(20.0, 10.0, 15.0);
    EXPECT_EQ(input.m_sigma1, expected.m_sigma1);
    EXPECT_EQ(input.m_sigma2, expected.m_sigma2);
    EXPECT_EQ(input.m_sigma3, expected.m_sigma3);
    EXPECT_EQ(input.m_sigma1_plunge, expected.m_sigma1_plunge);
    EXPECT_EQ(input.m_sigma3_trend, expected.m_sigma3_trend);
    EXPECT_EQ(input.m_axis_plunge, 0.0);
}

TEST(FieldStressInput, GravitationalFieldTakesTheRockUnitWeight)
{
    CFieldStressSettings s;
    s.SetStressType(kStressTypeGravitational);
    s.SetGroundElevation(250.0);
    s.SetMajorStressTrend(45.0);
    s.SetMajorHorizontalRatio(1.5);
    s.SetMinorHorizontalRatio(0.7);
    // Axis trend and unit weight come from the arguments, the other four values from the settings;
    // all six differ, so a mix-up between fields would show.
    const CGravityStressInput g = MakeGravityStressInput(s, 120.0, 0.027);
    EXPECT_EQ(g.m_axis_trend, 120.0);
    EXPECT_EQ(g.m_surface_elevation, 250.0);
    EXPECT_EQ(g.m_unit_weight, 0.027);
    EXPECT_EQ(g.m_horizontal_trend, 45.0);
    EXPECT_EQ(g.m_ratio_along, 1.5);
    EXPECT_EQ(g.m_ratio_across, 0.7);
}

TEST(FieldStressInput, SettingsConfigureTheEngine)
{
    CBoundaryElementEngine engine;
    ASSERT_TRUE(ApplyFieldStressSettings(engine, ConstantField(), 0.0, 0.0, 0.027));
    EXPECT_EQ(engine.GetFieldStressType(), CBoundaryElementEngine::kFieldStressPrincipal);
    EXPECT_EQ(engine.GetSolver(), CBoundaryElementEngine::kSolverGaussianElimination);
    engine.SetBoundary(RegularPolygon(60, 1.0));
    ASSERT_TRUE(engine.Compute());
    EXPECT_EQ(engine.GetElementCount(), 60);

    // The principal stresses stay set in this copy, so the stress type alone must switch the
    // engine already in use to the gravitational field.
    CFieldStressSettings gravity = ConstantField();
    gravity.SetStressType(kStressTypeGravitational);
    ASSERT_TRUE(ApplyFieldStressSettings(engine, gravity, 0.0, 0.0, 0.027));
    EXPECT_EQ(engine.GetFieldStressType(), CBoundaryElementEngine::kFieldStressGravitational);

    CFieldStressSettings off = ConstantField();
    off.SetStressType(kStressTypeNone);
    // A new engine is needed because the first one already holds a field stress and could not show
    // the unset state.
    CBoundaryElementEngine untouched;
    EXPECT_FALSE(ApplyFieldStressSettings(untouched, off, 0.0, 0.0, 0.027));
    EXPECT_EQ(untouched.GetFieldStressType(), CBoundaryElementEngine::kFieldStressUnset);
}
