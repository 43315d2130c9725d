#include <gtest/gtest.h>

#include "tests/drawing/square_viewport.h"
#include "tests/model/section_document.h"

#include "drawing/testing/fake_view_services.h"
#include "foundation/settings/display_options.h"
#include "model/section_snapping.h"
#include "model/section_vertices.h"
#include "platform/recording_surface.h"

namespace {

// The square section with pattern A along the bottom, (1, 0) to (3, 0), and
// pattern B along the top, (3, 4) to (1, 4), both with spacing 1.
class SectionEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(doc.AddPattern({1, 0}, {3, 0}, 1.0), 0);
        ASSERT_EQ(doc.AddPattern({3, 4}, {1, 4}, 1.0), 1);
    }
    const CBoltPattern& Pattern(int i) { return *doc.patterns->GetPattern(i); }

    SectionDocument doc;
};

void ExpectAnchor(const CPerimeterAnchor& anchor, int segment, double fraction)
{
    EXPECT_EQ(anchor.segment, segment);
    EXPECT_NEAR(anchor.fraction, fraction, 1e-15);
}

TEST_F(SectionEdits, PatternsAreAnchoredWhenAdded)
{
    ExpectAnchor(Pattern(0).GetStartAnchor(), 0, 0.25);
    ExpectAnchor(Pattern(0).GetEndAnchor(), 0, 0.75);
    ExpectAnchor(Pattern(1).GetStartAnchor(), 2, 0.25);
    ExpectAnchor(Pattern(1).GetEndAnchor(), 2, 0.75);
}

// (2, 0) splits the bottom side in halves: A's start (0, 0.25) becomes
// (0, 0.5) on the first half, its end (0, 0.75) becomes (1, 0.5) on the
// second; B's side moves up to segment 3.
TEST_F(SectionEdits, InsertedVertexReanchorsThePatterns)
{
    ASSERT_TRUE(doc.section->InsertVertex(1, CPolyVertex::At(2, 0)));
    ExpectAnchor(Pattern(0).GetStartAnchor(), 0, 0.5);
    ExpectAnchor(Pattern(0).GetEndAnchor(), 1, 0.5);
    ExpectAnchor(Pattern(1).GetStartAnchor(), 3, 0.25);
    EXPECT_EQ(Pattern(0).GetBoltCount(), 3);
}

// A vertex off the side, (2, -10), lies as far from its two ends: it splits
// the path in halves, so A's start (0, 0.25) goes to the middle of the first
// new side and its end (0, 0.75) to the middle of the second, each end
// between the same two vertices as before. (Measured against the side's own
// length of 4, the split would be 10.2 / 4, past the side's end.)
TEST_F(SectionEdits, AVertexOffTheSideSplitsItAtItsShareOfTheNewPath)
{
    ASSERT_TRUE(doc.section->InsertVertex(1, CPolyVertex::At(2, -10)));
    ExpectAnchor(Pattern(0).GetStartAnchor(), 0, 0.5);
    ExpectAnchor(Pattern(0).GetEndAnchor(), 1, 0.5);
    EXPECT_EQ(Pattern(0).GetStartPoint(), (CPoint2D{1, -5}));
}

struct CollinearRow {
    const char* name;
    int index;
    CPoint2D vertex;
};

// A vertex inserted on a side changes no shape, so every anchored point and
// every bolt must stay where it was, wherever the vertex goes: between the
// patterns' ends, on their ends, on another side, on the closing side at
// either end of the list.
TEST_F(SectionEdits, CollinearInsertKeepsEveryAnchoredPoint)
{
    const CollinearRow rows[] = {
        {"inside pattern A", 1, {2.3, 0}},
        {"on A's start", 1, {1, 0}},
        {"before A's start", 1, {0.5, 0}},
        {"inside pattern B", 3, {1.7, 4}},
        {"unrelated side", 2, {4, 1.25}},
        {"closing side, appended", 4, {0, 3}},
        {"closing side, at index 0", 0, {0, 1}},
    };
    for (const CollinearRow& row : rows) {
        SCOPED_TRACE(row.name);
        SectionDocument fresh;
        fresh.AddPattern({1, 0}, {3, 0}, 1.0);
        fresh.AddPattern({3, 4}, {1, 4}, 1.0);
        fresh.AddPattern({0, 3.5}, {0.5, 0}, 0.5);  // across vertex 0
        std::vector<CBoltPattern> before;
        for (int i = 0; i < 3; ++i)
            before.push_back(*fresh.patterns->GetPattern(i));
        ASSERT_TRUE(fresh.section->InsertVertex(row.index, CPolyVertex::At(row.vertex.x, row.vertex.y)));
        ASSERT_EQ(fresh.patterns->GetPatternCount(), 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const CBoltPattern& after = *fresh.patterns->GetPattern(i);
            const CPoint2D start = GetPerimeterPoint(*fresh.section, after.GetStartAnchor());
            const CPoint2D end = GetPerimeterPoint(*fresh.section, after.GetEndAnchor());
            EXPECT_NEAR(start.x, before[i].GetStartPoint().x, 1e-12);
            EXPECT_NEAR(start.y, before[i].GetStartPoint().y, 1e-12);
            EXPECT_NEAR(end.x, before[i].GetEndPoint().x, 1e-12);
            EXPECT_NEAR(end.y, before[i].GetEndPoint().y, 1e-12);
            ASSERT_EQ(after.GetBoltCount(), before[i].GetBoltCount());
            for (int b = 0; b < after.GetBoltCount(); ++b) {
                EXPECT_NEAR(after.GetBolts()[b].GetTipPoint().x, before[i].GetBolts()[b].GetTipPoint().x, 1e-12);
                EXPECT_NEAR(after.GetBolts()[b].GetTipPoint().y, before[i].GetBolts()[b].GetTipPoint().y, 1e-12);
            }
        }
    }
}

TEST_F(SectionEdits, DeletedVertexRemovesThePatternsOnItsSides)
{
    ASSERT_TRUE(doc.section->DeleteVertex(1));  // (4, 0) bounds A's side
    ASSERT_EQ(doc.patterns->GetPatternCount(), 1);
    ExpectAnchor(Pattern(0).GetStartAnchor(), 1, 0.25);  // B moved down a segment
    EXPECT_EQ(Pattern(0).GetStartPoint(), (CPoint2D{3, 4}));
    EXPECT_EQ(Pattern(0).GetBoltCount(), 3);
}

TEST_F(SectionEdits, RefusedEditsLeaveTheSupportsAlone)
{
    EXPECT_FALSE(doc.section->DeleteVertex(9));
    EXPECT_FALSE(doc.section->InsertVertex(-1, CPolyVertex::At(2, 0)));
    EXPECT_EQ(doc.patterns->GetPatternCount(), 2);
    ExpectAnchor(Pattern(0).GetEndAnchor(), 0, 0.75);
}

// Moving vertices keeps the anchors: B's points follow its side up.
TEST_F(SectionEdits, MovedVerticesCarryTheAnchoredPoints)
{
    doc.section->SetVertexSelection(2, true, false);
    doc.section->SetVertexSelection(3, true, false);
    ASSERT_TRUE(doc.section->MoveSelectedVertices(0, 1));
    ExpectAnchor(Pattern(1).GetStartAnchor(), 2, 0.25);
    EXPECT_EQ(Pattern(1).GetStartPoint(), (CPoint2D{3, 5}));
    EXPECT_EQ(Pattern(1).GetBolts()[0].GetTipPoint(), (CPoint2D{3, 7}));
    EXPECT_EQ(Pattern(0).GetStartPoint(), (CPoint2D{1, 0}));

    ASSERT_TRUE(doc.section->Translate(1, 0));
    EXPECT_EQ(Pattern(0).GetStartPoint(), (CPoint2D{2, 0}));
}

TEST(OpeningSection, WorksWithoutSupportsOrDatabase)
{
    COpeningSectionEntity section;
    for (const CPoint2D& p : CPoint2DArray{{0, 0}, {4, 0}, {4, 4}})
        section.AppendPoint(p.x, p.y);
    EXPECT_TRUE(section.InsertVertex(1, CPolyVertex::At(2, 0)));
    EXPECT_TRUE(section.DeleteVertex(1));
    EXPECT_EQ(section.GetVertexCount(), 3);
    EXPECT_EQ(section.GetTypeId(), kTypeOpeningSection);
    EXPECT_EQ(section.GetDrawLevel(1), 7400);
    EXPECT_EQ(section.GetDrawLevel(0), 7200);
    EXPECT_EQ(section.GetExportLayer(0), "EXCAVATIONS");
}

TEST(EnsureVertices, InsertsMissingPointsAndReportsOffOutline)
{
    SectionDocument doc;
    doc.AddPattern({1, 0}, {3, 0}, 1.0);
    int first = -1;
    int second = -1;
    // Through the section, so the pattern re-anchors on the new vertices.
    ASSERT_TRUE(EnsureVerticesAt(*doc.section, {2, 0}, {4, 4}, first, second));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    ExpectAnchor(doc.patterns->GetPattern(0)->GetEndAnchor(), 1, 0.5);
    // A point beside the outline: the foot goes in, but it is not the point.
    ASSERT_TRUE(EnsureVerticesAt(*doc.section, {2, -1}, {2, -1}, first, second));
    EXPECT_EQ(first, -1);
}

// One world unit is 10 pixels over a 100 pixel square.
class SectionViews : public ::testing::Test {
protected:
    void Show(int view_kind)
    {
        viewport.SetViewSource(&view, nullptr, nullptr, &providers, "", view_kind);
        MapWorldSquare(viewport, 100, 10);
        viewport.SetDC(&surface);
    }
    int LinesDrawnAtLevel(int level)
    {
        surface.Clear();
        viewport.SetCurrentDrawLevel(level);
        doc.section->Draw(surface, viewport);
        return static_cast<int>(surface.CallsOf(SurfaceCallKind::Line).size());
    }

    SectionDocument doc;
    CFakeViewServices view{{0, 0, 100, 100}};
    COptionProviderTable providers{};
    CViewTransform viewport;
    CRecordingSurface surface;
};

TEST_F(SectionViews, DrawnOncePerViewInItsPasses)
{
    doc.section->SetShowVertices(false);
    struct Row {
        int view;
        int back;
        int front;
    };
    for (const Row& row : {Row{115, 0, 4}, Row{116, 4, 0}, Row{117, 4, 4}, Row{120, 0, 0}}) {
        SCOPED_TRACE(row.view);
        Show(row.view);
        EXPECT_EQ(LinesDrawnAtLevel(7200), row.back);
        EXPECT_EQ(LinesDrawnAtLevel(7400), row.front);
    }
}

TEST_F(SectionViews, OutlineTakesTheDisplayOptionsColour)
{
    CDisplayOptions options;
    options.m_colour_db_tunnel = MakeColour(0, 128, 0);
    providers[0] = &options;
    doc.section->SetShowVertices(false);
    Show(115);
    ASSERT_EQ(LinesDrawnAtLevel(7400), 4);
    EXPECT_EQ(surface.CallsOf(SurfaceCallKind::Line)[0].state.pen.colour, MakeColour(0, 128, 0));
}

// The add-vertices interaction: the tracked point is the outline point
// nearest the cursor, and the marker shows it in the front pass only.
TEST_F(SectionViews, TrackedPointIsMarkedOnTheOutline)
{
    doc.section->SetShowVertices(false);
    Show(115);
    doc.section->SetEditFlags(true, false);
    doc.section->TrackPoint({2.2, -0.5}, doc.database, viewport, 0);
    EXPECT_EQ(doc.section->GetTrackedPoint(), (CPoint2D{2.2, 0}));
    EXPECT_EQ(doc.section->GetTarget(), doc.section);
    EXPECT_GT(LinesDrawnAtLevel(7400), 4);
    doc.section->ClearVertexMarks();
    EXPECT_EQ(LinesDrawnAtLevel(7400), 4);

    // With snapping on, a vertex within 12 pixels wins over the outline point.
    doc.database.SetOption(kOptionSnap, kOptionOn, false);
    doc.section->TrackPoint({3.2, -0.5}, doc.database, viewport, 0);
    EXPECT_EQ(doc.section->GetTrackedPoint(), (CPoint2D{4, 0}));
}

TEST_F(SectionViews, DataTipOnlyOnAVertex)
{
    Show(115);
    // Vertex (4, 0) is pixel (40, 100); the middle of the bottom side (20, 100).
    EXPECT_TRUE(doc.section->IsPickable({42, 98}, &viewport, kPickDataTip));
    EXPECT_FALSE(doc.section->IsPickable({20, 100}, &viewport, kPickDataTip));
    EXPECT_TRUE(doc.section->IsPickable({20, 100}, &viewport, kPickEdit));
    EXPECT_FALSE(doc.section->IsPickable({20, 50}, &viewport, kPickEdit));
    Show(118);
    EXPECT_FALSE(doc.section->IsPickable({42, 98}, &viewport, kPickDataTip));
}

}  // namespace
