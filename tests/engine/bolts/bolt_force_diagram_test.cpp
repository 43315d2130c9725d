#include <gtest/gtest.h>

#include <cfloat>

#include "engine/bolts/mechanically_anchored_bolt_model.h"
#include "engine/forces/failure_modes.h"
#include "foundation/settings/bolt_failure_modes.h"
#include "tests/engine/bolts/evaluated_dowel.h"

namespace {

// A split set that counts how often its force diagram is sampled.
class CountingSplitSet : public CGroutedDowelBoltModel
{
public:
    int samplings = 0;
    int SampleForceDiagram(CPoint3DArray& points, std::vector<double>& forces, std::vector<int>& modes) override
    {
        ++samplings;
        return CGroutedDowelBoltModel::SampleForceDiagram(points, forces, modes);
    }
};

TEST(BoltForceDiagram, SamplingLeavesTheLastEvaluationAlone)
{
    CountingSplitSet model;
    ASSERT_TRUE(SetUpEvaluatedDowel(model));
    EXPECT_DOUBLE_EQ(7.0, model.GetForce());
    CPoint3DArray points;
    std::vector<double> forces;
    std::vector<int> modes;
    ASSERT_EQ(51, model.SampleForceDiagram(points, forces, modes));
    EXPECT_DOUBLE_EQ(7.0, model.GetForce());
    EXPECT_EQ(kBoltFailureStripping, model.GetFailureMode());
    EXPECT_EQ(CPoint3D(0, 0, 7), model.GetForceVector());
    // Positions 1e-9, 0.02, ..., 0.98, 1 - 1e-9 of the length, never the ends.
    EXPECT_DOUBLE_EQ(1e-8, points.front().z);
    EXPECT_DOUBLE_EQ(2.0, points[10].z);
    EXPECT_DOUBLE_EQ(10.0 - 1e-8, points.back().z);
    // Near the collar the whole bond anchors: G = 20 > T = 10 > S = 3, the plate strips.
    EXPECT_NEAR(3.0, forces.front(), 1e-7);
    // Near the toe almost nothing anchors: pull-out with G close to 0.
    EXPECT_EQ(kBoltFailurePullout, modes.back());
    EXPECT_NEAR(0.0, forces.back(), 1e-7);
}

// The diagram holds the 51 samples plus the midpoints, n + 2 = 52 entries;
// the governing mode is that of the first sample whose following midpoint lies
// deeper than the crossing at 2: the midpoint of samples 10 (2.0) and 11 (2.2)
// is 2.1, so sample 10 at x = 2 governs, stripping with S = 7.
TEST(BoltForceDiagram, DiagramAndGoverningModeAreBuiltOnce)
{
    CountingSplitSet model;
    ASSERT_TRUE(SetUpEvaluatedDowel(model));
    EXPECT_EQ(kBoltFailureStripping, model.GetGoverningFailureMode());
    EXPECT_EQ(kBoltFailureStripping, model.GetGoverningFailureMode());
    EXPECT_EQ(1, model.samplings);
    EXPECT_EQ(52u, model.GetDiagramPoints().size());
    EXPECT_EQ(52u, model.GetDiagramForces().size());
    EXPECT_NEAR(0.1, model.GetDiagramPoints()[1].z, 1e-7);
    EXPECT_DOUBLE_EQ(model.GetDiagramForces()[0], model.GetDiagramForces()[1]);
    EXPECT_DOUBLE_EQ(7.0, model.GetSupportForce());
    // The largest capacity: min(2 (10 - x), 10, 3 + 2 x) is the steel's 10.
    EXPECT_DOUBLE_EQ(10.0, model.GetLargestDiagramForce());

    int mask = 0;
    model.CollectFailureModes(mask);
    EXPECT_EQ(kBoltFailurePullout | kBoltFailureTensile | kBoltFailureStripping, mask);
    EXPECT_EQ(1, model.samplings);
}

// A later evaluation does not rebuild the diagram or move the support force.
TEST(BoltForceDiagram, SupportForceIsFixedAtTheFirstRequest)
{
    CGroutedDowelBoltModel model;
    ASSERT_TRUE(SetUpEvaluatedDowel(model));
    model.BuildForceDiagram();
    model.SetCrossingPoint({0, 0, 9});
    CPoint3D force;
    int mode = 0;
    ASSERT_TRUE(model.ComputeForce(force, mode, nullptr));
    // Crossed at 9: G = 2 * 1 = 2.
    EXPECT_DOUBLE_EQ(2.0, model.GetForce());
    EXPECT_DOUBLE_EQ(7.0, model.GetSupportForce());
    model.BuildForceDiagram();
    EXPECT_DOUBLE_EQ(7.0, model.GetSupportForce());
}

// Without a crossing point the crossing lies infinitely deep: the last
// sample's mode governs.
TEST(BoltForceDiagram, UnsetCrossingTakesTheLastMode)
{
    CGroutedDowelBoltModel model;
    SetUpDowel(model);
    model.SetCrossingPoint(CPoint3D::Unset());
    EXPECT_EQ(kBoltFailurePullout, model.GetGoverningFailureMode());
}

// The capacity law's diagram is flat at the last evaluated force, collar to toe.
TEST(BoltForceDiagram, CapacityLawDiagramIsFlat)
{
    CMechanicallyAnchoredBoltModel model;
    model.SetUp({0, 0, 0}, {0, 0, 5}, 10, 20, 30, false, 2, false, 0);
    model.SetSlidingDirection({0, 0, -1});
    model.SetFailureMode(kModeFalling);
    CPoint3D force;
    int mode = 0;
    ASSERT_TRUE(model.ComputeForce(force, mode, nullptr));
    model.BuildForceDiagram();
    ASSERT_EQ(3u, model.GetDiagramPoints().size());
    EXPECT_EQ(CPoint3D(0, 0, 2.5), model.GetDiagramPoints()[1]);
    for (const double f : model.GetDiagramForces())
        EXPECT_DOUBLE_EQ(10.0, f);
    EXPECT_EQ(kBoltFailureTensile, model.GetGoverningFailureMode());
}

}  // namespace
