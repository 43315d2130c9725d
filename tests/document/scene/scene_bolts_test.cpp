#include "scene_fixture.h"

#include "bolted_square_tunnel.h"
#include "engine/bolts/bolt_model.h"

namespace {

using SceneBolts = SceneTest;

// Two vertical bolts from the roof (y' = 5) up to y' = 12 at x' = +-1 both
// cross the roof pyramid (engine tests): the engine makes one force model for
// each. Besides them the scene draws every installed bolt: the two of the
// first record and the one of the end record; a record whose point lists
// differ in length gives none. The engine keeps no model afterwards.
TEST_F(SceneBolts, SceneTakesOverTheEngineModelsAndDrawsEveryInstalledBolt)
{
    BoltedSquareTunnel source;
    source.support.bolt_properties.SetSize(0);
    source.support.bolt_properties.Add(SimpleForceProperty(40.0));
    source.support.perimeter_bolts.push_back(Record(0, {{{1, 5, 0}, {1, 12, 0}}, {{-1, 5, 0}, {-1, 12, 0}}}));
    CInstalledBolt broken = Record(0, {{{0, 5, 1}, {0, 12, 1}}});
    broken.m_tip_points.clear();
    source.support.perimeter_bolts.push_back(broken);
    source.support.end_bolts.push_back(Record(0, {{{0, 0, 20}, {0, 0, 25}}}));

    auto engine = std::make_unique<CWedgeAnalysis>(&source);
    engine->LoadInputs(source);
    engine->Compute();
    CEnt_Wedges scene(&host);
    scene.Rebuild(engine.get());
    EXPECT_EQ(0, engine->GetBoltModelCount());
    engine.reset();

    ASSERT_EQ(5, scene.GetBoltCount());
    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        EXPECT_NE(CBoltModel::kDisplayOnlyType, scene.GetBolt(b)->GetType());
        EXPECT_EQ(7, scene.GetBolt(b)->GetWedgeIndex());
    }
    for (int b = 2; b < 5; ++b) {
        SCOPED_TRACE(b);
        const CBoltModel& bolt = *scene.GetBolt(b);
        EXPECT_EQ(CBoltModel::kDisplayOnlyType, bolt.GetType());
        EXPECT_EQ(4, bolt.GetPatternIndex());
        EXPECT_EQ(0, bolt.GetBoltPropertyIndex());
        EXPECT_EQ(b == 4, bolt.IsEndBolt());
    }
    CPoint3D collar, toe;
    scene.GetBolt(4)->GetEndPoints(collar, toe);
    EXPECT_EQ(CPoint3D(0, 0, 20), collar);
    EXPECT_EQ(CPoint3D(0, 0, 25), toe);

    scene.Rebuild(nullptr);
    EXPECT_EQ(0, scene.GetBoltCount());
}

TEST_F(SceneBolts, PropertyColourFallsBackToRed)
{
    CEnt_Wedges scene(&host);
    CBoltProperty property;
    property.SetColour(0x123456);
    host.bolts.SetSize(0);
    host.bolts.Add(property);
    EXPECT_EQ(0x123456u, scene.GetBoltPropertyColour(0));
    EXPECT_EQ(0x0000FFu, scene.GetBoltPropertyColour(1));
    EXPECT_EQ(0x0000FFu, scene.GetBoltPropertyColour(-1));
}

}  // namespace
