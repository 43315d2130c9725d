#include <gtest/gtest.h>

#include <cmath>

#include "engine/bolts/bolt_model.h"
#include "engine/wedge_analysis.h"
#include "engine/wedge_model_source.h"
#include "model/bolt_type_params.h"
#include "tests/engine/square_tunnel.h"
#include "tests/engine/square_tunnel_source.h"

namespace {

// The square-tunnel model with the bolts the test installs. Its roof wedge
// is a regular triangular pyramid with its apex at (0, 10, 0) in the section
// frame (x' east, y' up, z' south) and weight 2.6 * 72.16878.
class BoltedSource : public SquareTunnelSource {
public:
    CInstalledSupport GetInstalledSupport(const CBoltPlacementRange& placed) const override
    {
        range = placed;
        ++requests;
        return support;
    }

    CInstalledSupport support;
    mutable CBoltPlacementRange range;
    mutable int requests = 0;
};

constexpr double kRoofWeight = 2.6 * 72.16878;

CBoltProperty SimpleForceProperty(double force)
{
    CBoltProperty property;
    property.SetType(kBoltSimpleForce);
    property.GetSimpleBoltForce().SetForce(force);
    return property;
}

CInstalledBolt Record(int property, std::initializer_list<std::pair<CPoint3D, CPoint3D>> bolts)
{
    CInstalledBolt record;
    record.m_bolt_property = property;
    for (const auto& [collar, toe] : bolts) {
        record.m_collar_points.push_back(collar);
        record.m_tip_points.push_back(toe);
    }
    return record;
}

std::unique_ptr<CWedgeAnalysis> Analyse(BoltedSource& source)
{
    auto engine = std::make_unique<CWedgeAnalysis>(&source);
    engine->LoadInputs(source);
    engine->Compute();
    return engine;
}

// Vertical bolts up through the roof wedge. The wedge's upper surface over a
// point h (x', z') of the roof lies at y' = 10 - tan 60 * max_i(h . D_i),
// D_i the horizontal dip directions of the joints in (x', z'): joint 1
// (north) (0, -1), joint 2 (120) (0.866, 0.5), joint 3 (240) (-0.866, 0.5).
// A bolt at x' = +1 therefore crosses joint 2 at y' = 10 - 1.732 * 0.866
// = 8.5, one at x' = -1 joint 3 at 8.5. A toe at y' = 6 stays inside the
// wedge (at (0, 1) the surface is at 10 - 1.732 * 0.5 = 9.13), and a
// collar at y' = 5.5 is inside the rock, off the roof at y' = 5.
// Each simple-force bolt holds F straight up against the fall, so the
// falling wedge (no tensile strength on the joints, FS 0 bare) gets
// FS = (number of bolts) F / W.
TEST(SupportInstallation, BoltsCrossingTheRoofWedgeHoldItByTheirForce)
{
    BoltedSource source;
    source.support.bolt_properties.SetSize(0);
    source.support.bolt_properties.Add(SimpleForceProperty(40.0));
    source.support.perimeter_bolts.push_back(Record(0, {{{1, 5, 0}, {1, 12, 0}}, {{-1, 5, 0}, {-1, 12, 0}}}));
    // Too short, collar off the face, a property that does not exist.
    source.support.perimeter_bolts.push_back(Record(0, {{{0, 5, 1}, {0, 6, 1}}, {{0, 5.5, -1}, {0, 12, -1}}}));
    source.support.perimeter_bolts.push_back(Record(3, {{{0, 5, -1}, {0, 12, -1}}}));
    const auto engine = Analyse(source);

    const int roof = SlotWithApexSide(*engine, 1.0);
    ASSERT_GE(roof, 0);
    const CWedge& wedge = *engine->GetSlot(roof);
    EXPECT_NEAR(0.0, wedge.apex.x, 1e-9);
    EXPECT_NEAR(0.0, wedge.apex.z, 1e-9);
    ASSERT_EQ(2u, wedge.bolt_models.size());
    EXPECT_EQ(2, engine->GetBoltModelCount());
    const struct {
        double x;
        int joint;
    } expected[] = {{1.0, 1}, {-1.0, 2}};
    for (int b = 0; b < 2; ++b) {
        SCOPED_TRACE(b);
        const CBoltModel& model = *wedge.bolt_models[b];
        CPoint3D crossing;
        ASSERT_TRUE(model.GetCrossingPoint(crossing));
        EXPECT_NEAR(expected[b].x, crossing.x, 1e-9);
        EXPECT_NEAR(8.5, crossing.y, 1e-9);
        EXPECT_NEAR(0.0, crossing.z, 1e-9);
        EXPECT_EQ(expected[b].joint, model.GetCrossedJoint());
        EXPECT_EQ(roof, model.GetWedgeIndex());
        EXPECT_FALSE(model.IsEndBolt());
        EXPECT_EQ(0, model.GetBoltPropertyIndex());
    }
    EXPECT_NEAR(80.0 / kRoofWeight, wedge.factor_of_safety, 1e-5);
    // The floor wedge lies nowhere near these bolts.
    int models = 0;
    for (int slot = 0; slot < CWedgeAnalysis::kSlotCount; ++slot)
        models += static_cast<int>(engine->GetSlot(slot)->bolt_models.size());
    EXPECT_EQ(2, models);
}

// The pattern rings are laid along the wedges just formed. The roof and floor
// footprints are equilateral triangles of side 10 centred on z' = 0, each with
// a corner 10 / sqrt 3 from the centre: the roof's toward -D_1 (+z'), the
// floor's (the mirror image) toward -z'. The wedges thus span z' = +-5.7735.
TEST(SupportInstallation, SourcePlacesTheBoltsOverTheFormedWedges)
{
    BoltedSource source;
    source.support.end_bolts.push_back(Record(0, {{{0, 0, -20}, {0, 0, -23}}}));
    const auto engine = Analyse(source);
    EXPECT_EQ(1, source.requests);
    const double corner = 10.0 / std::sqrt(3.0);
    EXPECT_NEAR(-corner, source.range.wedge_minimum, 1e-9);
    EXPECT_NEAR(corner, source.range.wedge_maximum, 1e-9);
    double minimum = 0.0, maximum = 0.0;
    engine->GetAxialExtent(minimum, maximum);
    EXPECT_EQ(minimum, source.range.extent_minimum);
    EXPECT_EQ(maximum, source.range.extent_maximum);
    ASSERT_EQ(1u, engine->GetEndInstalledBolts().size());
    EXPECT_EQ(-23.0, engine->GetEndInstalledBolts()[0].m_tip_points[0].z);
    EXPECT_TRUE(engine->GetPerimeterInstalledBolts().empty());
}

TEST(SupportInstallation, WithoutASourceNothingIsInstalled)
{
    auto engine = SquareTunnel{}.Compute();
    EXPECT_TRUE(engine->GetPerimeterInstalledBolts().empty());
    EXPECT_TRUE(engine->GetEndInstalledBolts().empty());
    EXPECT_EQ(0, engine->GetBoltModelCount());
    double minimum = 0.0, maximum = 0.0;
    EXPECT_TRUE(engine->GetPerimeterWedgeAxialRange(minimum, maximum));
}

// The scene takes the models; the slots still list them and the analysis,
// once destroyed, frees none of them (the sanitizer would see a double free
// or a use after free).
TEST(SupportInstallation, DetachedBoltModelsOutliveTheAnalysis)
{
    BoltedSource source;
    source.support.bolt_properties.Add(SimpleForceProperty(40.0));
    source.support.perimeter_bolts.push_back(Record(1, {{{1, 5, 0}, {1, 12, 0}}}));
    auto engine = Analyse(source);
    const CWedge& wedge = *engine->GetSlot(SlotWithApexSide(*engine, 1.0));
    ASSERT_EQ(1u, wedge.bolt_models.size());

    std::vector<std::unique_ptr<CBoltModel>> taken;
    engine->DetachBoltModels(taken);
    ASSERT_EQ(1u, taken.size());
    EXPECT_EQ(wedge.bolt_models[0], taken[0].get());
    EXPECT_EQ(0, engine->GetBoltModelCount());
    engine.reset();
    EXPECT_EQ(1, taken[0]->GetBoltPropertyIndex());
    CPoint3D crossing;
    EXPECT_TRUE(taken[0]->GetCrossingPoint(crossing));
}

// Unequal collar and toe arrays and an empty property list install nothing
// they cannot pair.
TEST(SupportInstallation, BrokenRecordsInstallNothing)
{
    BoltedSource source;
    source.support.bolt_properties.SetSize(0);
    source.support.perimeter_bolts.push_back(Record(0, {{{1, 5, 0}, {1, 12, 0}}}));
    auto engine = Analyse(source);
    EXPECT_EQ(0, engine->GetBoltModelCount());

    source.support.bolt_properties.Add(SimpleForceProperty(40.0));
    source.support.perimeter_bolts[0].m_tip_points.clear();
    engine = Analyse(source);
    EXPECT_EQ(0, engine->GetBoltModelCount());
    EXPECT_EQ(nullptr, engine->CreateBoltModel(SlotWithApexSide(*engine, 1.0), 0, 0, false));
    EXPECT_EQ(nullptr, engine->CreateBoltModel(SlotWithApexSide(*engine, 1.0), 5, 0, false));
}

}  // namespace
