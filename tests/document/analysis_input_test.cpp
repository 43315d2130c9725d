#include <thread>

#include "document/scene/wedges_entity.h"
#include "engine/wedge_analysis.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"
#include "tests/document/document_fixture.h"

namespace {

template <class Item>
Item Anchored(CPerimeterAnchor start, CPerimeterAnchor end)
{
    Item item;
    item.SetStartAnchor(start);
    item.SetEndAnchor(end);
    return item;
}

// The document's 4 x 4 square, counter-clockwise from the origin.
class AnalysisInput : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        document = std::make_unique<CTeskraDoc>(host);
        document->GetOpeningSection()->SetPoints({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    }
    void AddLayer(CPerimeterAnchor start, CPerimeterAnchor end)
    {
        CShotcreteLayer layer = Anchored<CShotcreteLayer>(start, end);
        layer.SetPropertyIndex(0);
        document->GetShotcreteLayers()->SetLayers({layer});
        document->GetShotcreteLayers()->UpdateToSection();
    }

    std::unique_ptr<CTeskraDoc> document;
};

// Support ends inside a segment split it for the analysis; an end on a
// vertex adds nothing, and two supports ending at one place add one point.
TEST_F(AnalysisInput, SupportEndsSplitTheSectionOnce)
{
    AddLayer({0, 0.3}, {1, 0.0});
    CTraction pressure = Anchored<CTraction>({0, 0.3}, {2, 0.5});
    pressure.SetPressure(0.1);
    document->GetSupportPressures()->SetTractions({pressure});
    document->GetSupportPressures()->UpdateToSection();

    const CAnalysisInput input = document->MakeAnalysisInput();
    // 0.3 of the bottom side is (1.2, 0); half of the top side (segment 2,
    // from (4, 4) to (0, 4)) is (2, 4).
    const CPoint2DArray expected{{0, 0}, {1.2, 0}, {4, 0}, {4, 4}, {2, 4}, {0, 4}, {0, 0}};
    ASSERT_EQ(input.section.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(input.section[i].x, expected[i].x, 1e-12);
        EXPECT_NEAR(input.section[i].y, expected[i].y, 1e-12);
    }
    // The wedge scene learns which layers lie on each of those segments.
    const std::vector<std::vector<int>> layers = document->GetSegmentShotcreteLayers();
    EXPECT_EQ(layers, (std::vector<std::vector<int>>{{}, {0}, {}, {}, {}, {}}));
}

TEST_F(AnalysisInput, ClockwiseSectionIsTurnedInTheDocument)
{
    document->GetOpeningSection()->SetPoints({{0, 0}, {0, 4}, {4, 4}, {4, 0}});
    const CAnalysisInput input = document->MakeAnalysisInput();
    EXPECT_FALSE(document->GetOpeningSection()->IsClockwise());
    ASSERT_EQ(input.section.size(), 5u);
    EXPECT_EQ(input.section.front(), input.section.back());
}

// The input is a copy: changing the document afterwards changes nothing in
// it, and placing its bolts leaves it as it was.
TEST_F(AnalysisInput, IsAFrozenCopyOfTheModel)
{
    document->GetContent().project_settings.SetTrend(25.0);
    const CAnalysisInput input = document->MakeAnalysisInput();
    document->GetContent().project_settings.SetTrend(80.0);
    document->GetOpeningSection()->SetPoints({{0, 0}, {8, 0}, {8, 8}});
    EXPECT_EQ(input.GetProjectSettings().GetTrend(), 25.0);
    EXPECT_EQ(input.GetSectionPolygon().size(), 5u);
    ASSERT_EQ(input.GetAnalysedJoints().size(), 3u);
}

} // namespace

namespace {

// The horseshoe example: one perimeter pattern, an end lattice of 10 bolts.
// Placing the bolts over a range works on copies: the same range twice gives
// the same bolts, and the records keep the order the engine refers back to.
TEST_F(DocumentTest, InstalledSupportIsPlacedOnCopies)
{
    CTeskraDoc document(host);
    ASSERT_TRUE(document.OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    const CAnalysisInput input = document.MakeAnalysisInput();
    CBoltPlacementRange range;
    range.wedge_minimum = -4.0;
    range.wedge_maximum = 4.0;
    range.extent_minimum = -6.0;
    range.extent_maximum = 6.0;

    const CInstalledSupport first = input.GetInstalledSupport(range);
    const CInstalledSupport again = input.GetInstalledSupport(range);
    ASSERT_EQ(first.perimeter_bolts.size(), input.bolt_patterns.size() + input.spot_bolts.size());
    EXPECT_EQ(first.perimeter_bolts[0].m_pattern_index, 0);
    EXPECT_FALSE(first.perimeter_bolts[0].m_collar_points.empty());
    EXPECT_EQ(first.perimeter_bolts[0].m_collar_points, again.perimeter_bolts[0].m_collar_points);
    for (const CPoint3D& collar : first.perimeter_bolts[0].m_collar_points) {
        EXPECT_GE(collar.z, range.wedge_minimum - 1e-9);
        EXPECT_LE(collar.z, range.wedge_maximum + 1e-9);
    }
    // Each lattice point gets a bolt on the far face (z = -6) and one on the near face (z = +6).
    ASSERT_FALSE(first.end_bolts.empty());
    const CInstalledBolt& ends = first.end_bolts[0];
    ASSERT_EQ(ends.m_collar_points.size(), 2 * input.end_bolt_points.size());
    EXPECT_EQ(input.end_bolt_points.size(), 10u);
    EXPECT_EQ(ends.m_collar_points.front().z, -6.0);
    EXPECT_EQ(ends.m_collar_points.back().z, 6.0);
    EXPECT_EQ(ends.m_pattern_index, -1);
    // The computation that opening ran handed the bolts to the scene.
    EXPECT_GT(document.GetWedges()->GetBoltCount(), 0);
}

} // namespace

namespace {

// Orientation samples and joint combinations run side by side, each on its
// own copy of the input: the results do not depend on that.
TEST_F(DocumentTest, CopiesComputeAlikeOnSeveralThreads)
{
    CTeskraDoc document(host);
    ASSERT_TRUE(document.OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    const CAnalysisInput input = document.MakeAnalysisInput();
    auto run = [&input](std::vector<double>& values) {
        CAnalysisInput copy = input;
        CWedgeAnalysis engine(&copy);
        copy.ApplyTo(engine);
        engine.Compute();
        for (int slot = 0; slot < CWedgeAnalysis::kSlotCount; ++slot) {
            CWedgeResult result;
            engine.GetWedgeResult(slot, result);
            values.push_back(result.formed ? result.volume : -1.0);
            values.push_back(result.formed ? result.factor_of_safety : -1.0);
        }
    };
    std::vector<double> serial;
    run(serial);
    std::vector<std::vector<double>> parallel(4);
    std::vector<std::thread> threads;
    for (auto& volumes : parallel)
        threads.emplace_back(run, std::ref(volumes));
    for (std::thread& thread : threads)
        thread.join();
    for (const auto& volumes : parallel)
        EXPECT_EQ(volumes, serial);
}

} // namespace
