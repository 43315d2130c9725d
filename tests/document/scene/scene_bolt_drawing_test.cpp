#include "scene_drawing_support.h"

#include "bolted_square_tunnel.h"
#include "engine/bolts/bolt_model.h"
#include "engine/wedge_analysis.h"
#include "foundation/geometry/interpolation.h"
#include "foundation/geometry/vector_ops.h"
#include "foundation/settings/bolt_failure_modes.h"

#include <array>
#include <functional>
#include <set>

namespace {

// A line by its two ends, ordered so lines can be compared as sets.
using Segment = std::array<double, 6>;

Segment SegmentOf(const CPoint3D& a, const CPoint3D& b)
{
    return {a.x, a.y, a.z, b.x, b.y, b.z};
}

// The square tunnel with two installed bolts through the roof wedge (the
// engine adds a force model for each), one through the floor wedge, one
// clear of both, and a record whose collar equals its toe.
class SceneBoltDrawing : public SceneDrawing {
protected:
    SceneBoltDrawing()
    {
        source.support.bolt_properties.SetSize(0);
        CBoltProperty property = SimpleForceProperty(40.0);
        property.SetColour(kBoltColour);
        source.support.bolt_properties.Add(property);
        host.bolts = source.support.bolt_properties;
        source.support.perimeter_bolts.push_back(Record(0, {{{1, 5, 0}, {1, 12, 0}}, {{-1, 5, 0}, {-1, 12, 0}}}));
        source.support.perimeter_bolts.push_back(Record(0, {{{0, -5, 1}, {0, -12, 1}}}));
        source.support.perimeter_bolts.push_back(Record(0, {{{5, 0, 3}, {12, 0, 3}}}));
        source.support.perimeter_bolts.push_back(Record(0, {{{-5, 1, 2}, {-5, 1, 2}}}));
        auto engine = std::make_unique<CWedgeAnalysis>(&source);
        engine->LoadInputs(source);
        engine->Compute();
        scene.Rebuild(engine.get());
    }

    static constexpr COLORREF kBoltColour = 0x123456;

    // The bolt lines drawn (width 2, the property's colour), by their ends.
    std::multiset<Segment> DrawnBolts()
    {
        Draw();
        std::multiset<Segment> drawn;
        for (const Recorded& line : LinesOfColour(Rgba(kBoltColour)))
            if (line.line_width == 2.0f)
                drawn.insert(SegmentOf(line.vertices[0].point, line.vertices[1].point));
        return drawn;
    }

    // The lines the bolts of the filter should give: each end pulled 0.001
    // towards the other.
    std::multiset<Segment> Expected(const std::function<bool(const CBoltModel&)>& filter) const
    {
        std::multiset<Segment> expected;
        for (int b = 0; b < scene.GetBoltCount(); ++b) {
            const CBoltModel& bolt = *scene.GetBolt(b);
            CPoint3D collar, toe;
            bolt.GetEndPoints(collar, toe);
            if (!filter(bolt) || collar == toe)
                continue;
            ShrinkSegment3D(collar, toe, 0.001 / Distance3D(collar, toe));
            expected.insert(SegmentOf(collar, toe));
        }
        return expected;
    }

    static bool Installed(const CBoltModel& bolt) { return bolt.GetType() == CBoltModel::kDisplayOnlyType; }

    BoltedSquareTunnel source;
};

TEST_F(SceneBoltDrawing, VisibilityCodeChoosesInstalledOrForceModels)
{
    int force_models = 0;
    for (int b = 0; b < scene.GetBoltCount(); ++b)
        force_models += Installed(*scene.GetBolt(b)) ? 0 : 1;
    ASSERT_EQ(force_models, 3) << "two through the roof, one through the floor";
    ASSERT_EQ(scene.GetBoltCount(), 8) << "and five installed bolts";

    host.options.SetBoltVisibility(kBoltVisibilityAll);
    EXPECT_EQ(DrawnBolts(), Expected(Installed));
    EXPECT_EQ(DrawnBolts().size(), 4u) << "the bolt whose collar is its toe is not drawn";

    host.options.SetBoltVisibility(kBoltVisibilityIntersecting);
    const auto force_of_shown = [&](const CBoltModel& bolt) {
        return !Installed(bolt) && scene.WedgeIsShown(bolt.GetWedgeIndex());
    };
    EXPECT_EQ(DrawnBolts(), Expected(force_of_shown));
    EXPECT_EQ(DrawnBolts().size(), 3u);
    scene.SetVisible(roof, false);
    EXPECT_EQ(DrawnBolts(), Expected(force_of_shown));
    EXPECT_EQ(DrawnBolts().size(), 1u) << "the roof wedge's bolts went with it";
    scene.SetVisible(roof, true);

    host.options.SetBoltVisibility(kBoltVisibilityNone);
    EXPECT_TRUE(DrawnBolts().empty());

    // Moving spot bolts shows the installed bolts whatever other code is set.
    host.options.SetBoltVisibility(kBoltVisibilityIntersecting);
    host.edit_mode = kEditModeMoveSpotBolts;
    EXPECT_EQ(DrawnBolts(), Expected(Installed));
}

TEST_F(SceneBoltDrawing, FailureModeCodeShowsTheBoltsFailingThatWay)
{
    const int mode = scene.GetBolt(0)->GetFailureMode();
    ASSERT_FALSE(Installed(*scene.GetBolt(0)));
    host.options.SetBoltVisibility(mode);
    const auto failing = [&](const CBoltModel& bolt) {
        return !Installed(bolt) && bolt.GetFailureMode() == mode && scene.WedgeIsShown(bolt.GetWedgeIndex());
    };
    const auto drawn = DrawnBolts();
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(drawn, Expected(failing));
    const int other = mode == kBoltFailureTensile ? kBoltFailurePullout : kBoltFailureTensile;
    host.options.SetBoltVisibility(other);
    EXPECT_EQ(DrawnBolts(), Expected([&](const CBoltModel& bolt) {
                  return !Installed(bolt) && bolt.GetFailureMode() == other;
              }));
}

// Force colouring draws a force model as coloured segments of its diagram
// instead of the plain line; the bolt lines of the installed models stay.
TEST_F(SceneBoltDrawing, ForceColouringReplacesTheLinesOfForceModels)
{
    host.options.m_bolt_force_colouring = 1;
    EXPECT_TRUE(DrawnBolts().empty());
    int diagram_segments = 0;
    for (const Recorded& p : backend.Primitives())
        diagram_segments += p.kind == EPrimitive::LineStrip && p.line_width == 2.0f ? 1 : 0;
    EXPECT_GT(diagram_segments, 3);
    for (const Recorded& p : backend.Primitives())
        EXPECT_FALSE(p.lighting);
}

}  // namespace
