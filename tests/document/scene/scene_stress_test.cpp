#include "scene_fixture.h"

#include "foundation/settings/field_stress_names.h"
#include "tests/engine/stress/field_stress_model.h"

namespace {

class SceneStress : public SceneTest {
protected:
    // The square tunnel under sigma_v = 30, sigma_h = 10, sigma_axial = 20
    // taken as the far field on the joint faces (no elements), contouring
    // the normal stress with the given count.
    void Rebuild(CEnt_Wedges& scene, int contour_count, double vertical = 30.0, double horizontal = 10.0,
                 double axial = 20.0)
    {
        host.stress = SectionAlignedFieldStress(vertical, horizontal, axial, 0);
        host.stress.SetContourDataType(kContourDataNormalStress);
        host.stress.SetContourCount(contour_count);
        SquareTunnel tunnel;
        for (CJointProperty& joint : tunnel.properties)
            joint.SetCohesion(100.0);
        auto engine = tunnel.Fill();
        engine->SetFieldStressSettings(host.stress);
        engine->Compute();
        scene.Rebuild(engine.get());
    }
};

// The normal stress on the joint planes in that field (engine tests): joint 1
// (dipping toward north) has n' = (0, 1/2, -sqrt3/2), sigma_n = 30/4 + 20 x 3/4
// = 22.5; joints 2 and 3 have n' = (+-3/4, 1/2, sqrt3/4), sigma_n = 10 x 9/16 +
// 30/4 + 20 x 3/16 = 16.875. The field is uniform, so both wedges see the same.
TEST_F(SceneStress, RangeAndLegendSpanTheJointFaceStresses)
{
    CEnt_Wedges scene(&host);
    Rebuild(scene, 16);
    ASSERT_TRUE(scene.GetStressRange().IsValid());
    EXPECT_NEAR(16.875, scene.GetStressRange().GetMin(), 1e-9);
    EXPECT_NEAR(22.5, scene.GetStressRange().GetMax(), 1e-9);

    const CContourLegendData& legend = scene.GetStressLegend();
    EXPECT_EQ(16, legend.GetIntervalCount());
    EXPECT_EQ(16u, legend.fills.GetSize());
    EXPECT_LE(legend.GetMinimum(), 16.875);
    EXPECT_GE(legend.GetMaximum(), 22.5);
    ASSERT_EQ(1u, legend.titles.size());
    EXPECT_EQ(FieldStressContourName(kContourDataNormalStress), legend.titles[0]);
    // The two stresses lie in different intervals and take their colours.
    const int low = legend.GetEntryIndexForValue(16.875), high = legend.GetEntryIndexForValue(22.5);
    EXPECT_LT(low, high);
    EXPECT_EQ(legend.fills[static_cast<std::size_t>(high)].colour, scene.GetStressColour(22.5));
}

// A hydrostatic field of 30 puts the normal stress 30 on every plane, which
// the rotation onto each joint face gives up to rounding: 29.999999999999996
// on some faces, 30.000000000000004 on others. The widened range's middle
// boundary, 30, lies between them, so the faces took bands 7 and 8 of 16.
// The legend stands for 30 and every face takes the one colour it keys (the
// middle band, 8).
TEST_F(SceneStress, AFieldEqualUpToRoundingIsKeyedAsItsOneValue)
{
    CEnt_Wedges scene(&host);
    Rebuild(scene, 16, 30.0, 30.0, 30.0);
    ASSERT_TRUE(scene.GetStressRange().IsValid());
    const double low = scene.GetStressRange().GetMin();
    const double high = scene.GetStressRange().GetMax();
    EXPECT_NEAR(low, 30.0, 1e-12);
    EXPECT_NEAR(high, 30.0, 1e-12);
    EXPECT_LT(low, high) << "the faces' stresses must differ by rounding";
    const CContourLegendData& legend = scene.GetStressLegend();
    ASSERT_TRUE(legend.GetSingleValue().has_value());
    EXPECT_NEAR(*legend.GetSingleValue(), 30.0, 1e-12);
    EXPECT_LT(legend.GetMinimum(), low);
    EXPECT_GT(legend.GetMaximum(), high);
    const COLORREF keyed = legend.fills[8].colour;
    EXPECT_EQ(scene.GetStressColour(low), scene.GetStressColour(high));
    EXPECT_EQ(scene.GetStressColour(30.0), scene.GetStressColour(low));
    EXPECT_EQ(legend.GetEntryForValue(low).colour, keyed);
}

TEST_F(SceneStress, ContourCountOutsideTwoToSixtyOneTakesTheScaleDefault)
{
    CEnt_Wedges scene(&host);
    Rebuild(scene, 1);
    EXPECT_EQ(24, scene.GetStressLegend().GetIntervalCount());
}

TEST_F(SceneStress, WithoutContoursNoRangeIsKept)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    EXPECT_FALSE(scene.GetStressRange().IsValid());
    EXPECT_EQ(0u, scene.GetStressLegend().fills.GetSize());
}

}  // namespace
