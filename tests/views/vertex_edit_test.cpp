// Editing the section's vertices without a window: the vertex popup's
// moves, the Move Vertices command, deleting and adding vertices.

#include "document/opening_section_validation.h"
#include "drawing/typed_coordinates.h"
#include "model/model_limits.h"
#include "model/opening_section_entity.h"
#include "tests/document/scoped_file_cap.h"
#include "tests/views/section_input_fixture.h"

namespace {

class VertexEditing : public SectionInputTest
{
protected:
    void SetUp() override
    {
        SectionInputTest::SetUp();
        DrawSection(kSquare);
        ASSERT_EQ(SectionVertices().size(), 4U);
    }
    // A right click on the vertex, then a move command of its popup.
    void MoveFromPopup(double x, double y, int mode)
    {
        RightClick(x, y);
        ASSERT_EQ(document->GetEditMode(), kEditModeSelected);
        input->OnMoveVertexFromPopup(mode);
    }
    const std::vector<CPoint2D> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
};

// The popup's three moves and what each reads on the prompt line; the
// vertex ends at the target and the move is one undo step.
TEST_F(VertexEditing, PopupMovesByTypedText)
{
    // 10 at 45 degrees from (10, 10) is (10 + 10 cos 45, 10 + 10 sin 45).
    const double diagonal = 10 + 10 * std::sqrt(0.5);
    const struct {
        const char* name;
        int mode;
        const char* typed;
        CPoint2D corner;
    } rows[] = {
        {"relative", kEditModeMoveVerticesRelative, "3,4", {13, 14}},
        {"relative zero", kEditModeMoveVerticesRelative, "0,0", {10, 10}},
        {"to point", kEditModeMoveVerticesTo, "12, 11", {12, 11}},
        {"to point relative", kEditModeMoveVerticesTo, "@3,4", {13, 14}},
        {"to point at an angle", kEditModeMoveVerticesTo, "@10<45", {diagonal, diagonal}},
        {"distance and angle", kEditModeMoveVerticesDistanceAngle, "10<45", {diagonal, diagonal}},
        {"distance, angle", kEditModeMoveVerticesDistanceAngle, "10,45", {diagonal, diagonal}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MoveFromPopup(10, 10, row.mode);
        EXPECT_EQ(document->GetEditStep(), kVertexStepToPoint);
        EXPECT_TRUE(Type(row.typed));
        const std::vector<CPoint2D> vertices = SectionVertices();
        ASSERT_EQ(vertices.size(), 4U);
        EXPECT_NEAR(vertices[2].x, row.corner.x, 1e-12);
        EXPECT_NEAR(vertices[2].y, row.corner.y, 1e-12);
        EXPECT_EQ(LastUndoText(), "Move vertices");
        EXPECT_EQ(document->GetEditMode(), kEditModeNone);
        EXPECT_TRUE(Messages().empty());
        // Back to the square for the next row.
        document->UndoRedo(1, true);
        ShowWorld();
        ASSERT_EQ(SectionVertices(), kSquare);
    }
}

// '@' is no form of the relative and the distance-and-angle moves: the
// short message, and the move waits for another entry.
TEST_F(VertexEditing, AtSignRefusedWhereOnlyOneFormIsRead)
{
    for (const int mode : {kEditModeMoveVerticesRelative, kEditModeMoveVerticesDistanceAngle}) {
        SCOPED_TRACE(mode);
        MoveFromPopup(10, 10, mode);
        Type("@10<45");
        EXPECT_EQ(Messages().back(), std::string(kAbsoluteCoordinatesMessage));
        EXPECT_EQ(document->GetEditMode(), mode);
        EXPECT_EQ(document->GetEditStep(), kVertexStepToPoint);
        Escape();
        ShowWorld();
    }
    MoveFromPopup(10, 10, kEditModeMoveVerticesTo);
    Type("here");
    EXPECT_EQ(Messages().back(), std::string(kAnyCoordinatesMessage));
}

// A move that makes the section cross itself is refused with the reason;
// the command stays at its target step with the vertex where it was put,
// and Esc puts the section back as it was, with no undo step.
TEST_F(VertexEditing, SelfCrossingMoveStaysThenEscRestores)
{
    MoveFromPopup(10, 10, kEditModeMoveVerticesRelative);
    // (10, 10) to (-10, 5): the side from (10, 0) to it crosses the side
    // from (0, 10) to (0, 0) at (0, 2.5).
    Type("-20,-5");
    ASSERT_EQ(Messages().size(), 1U);
    EXPECT_EQ(Messages()[0],
              std::string("Cannot move vertice(s) due to the following reason:\n  - ") + kSectionCrossesItself);
    EXPECT_EQ(document->GetEditMode(), kEditModeMoveVerticesRelative);
    EXPECT_EQ(document->GetEditStep(), kVertexStepToPoint);
    EXPECT_NE(SectionVertices(), kSquare);
    Escape();
    EXPECT_EQ(SectionVertices(), kSquare);
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);
    EXPECT_EQ(LastUndoText(), "Draw Opening Section");
}

// Move Vertices: a click selects the corner, Enter asks for the base point,
// a click there and a click at the target move it; the tooltip shows where
// the vertex is on its way.
TEST_F(VertexEditing, MoveVerticesByClicks)
{
    input->OnMoveVertices();
    EXPECT_EQ(document->GetEditStep(), kVertexStepSelect);
    Click(10, 0);
    EXPECT_EQ(document->GetOpeningSection()->GetSelectedVertexCount(), 1);
    // Enter with the mouse elsewhere: the base point is the one clicked next.
    MoveTo(5, 5);
    EXPECT_TRUE(Type(""));
    EXPECT_EQ(document->GetEditStep(), kVertexStepFromPoint);
    Click(10, 0);
    EXPECT_EQ(document->GetEditStep(), kVertexStepToPoint);
    // Away from the lines through the neighbours, which Ortho (on in a new
    // document) would pull the vertex onto.
    MoveTo(13, 4);
    EXPECT_EQ(SectionVertices()[1], (CPoint2D{13, 4}));
    EXPECT_EQ(input->GetMoveMeasurement(), "x = 13.000 , y = 4.000");
    Click(13, 4);
    EXPECT_EQ(SectionVertices(), (std::vector<CPoint2D>{{0, 0}, {13, 4}, {10, 10}, {0, 10}}));
    EXPECT_EQ(LastUndoText(), "Move vertices");
}

// The tooltip's measurement of each move mode, from base (10, 10) to
// (13, 14): 3 and 4 apart, 5 long at atan2(4, 3) = 53.130 degrees.
TEST_F(VertexEditing, MoveMeasurementByMode)
{
    const struct {
        int mode;
        const char* text;
    } rows[] = {{kEditModeMoveVerticesTo, "x = 13.000 , y = 14.000"},
                {kEditModeMoveVerticesRelative, "dx = 3.000 , dy = 4.000"},
                {kEditModeMoveVerticesDistanceAngle, "dist = 5.00 ,  angle = 53.13"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        MoveFromPopup(10, 10, row.mode);
        MoveTo(13, 14);
        EXPECT_EQ(input->GetMoveMeasurement(), row.text);
        Escape();
        ShowWorld();
    }
}

// Deleting: the selected corner goes in one undo step; a deletion that
// would leave fewer than three vertices is refused and the mode runs on.
TEST_F(VertexEditing, DeleteVertices)
{
    input->OnDeleteVertices();
    Click(10, 10);
    EXPECT_TRUE(Type(""));
    EXPECT_EQ(SectionVertices(), (std::vector<CPoint2D>{{0, 0}, {10, 0}, {0, 10}}));
    EXPECT_EQ(LastUndoText(), "Delete Vertices");

    input->OnDeleteVertices();
    Click(10, 0);
    Type("");
    EXPECT_EQ(Messages().back(), "Number of remaining vertices must be 3 or more");
    EXPECT_EQ(SectionVertices().size(), 3U);
    EXPECT_EQ(document->GetEditMode(), kEditModeDeleteVertices);
}

// The vertex popup's Delete Vertex removes the corner picked for it; the
// selection popup's Done ends a selection as Enter does.
TEST_F(VertexEditing, PopupDeleteAndSelectionDone)
{
    RightClick(10, 10);
    input->OnDeleteVertex();
    EXPECT_EQ(SectionVertices(), (std::vector<CPoint2D>{{0, 0}, {10, 0}, {0, 10}}));
    EXPECT_EQ(LastUndoText(), "Delete Vertices");

    document->UndoRedo(1, true);
    ShowWorld();
    input->OnDeleteVertices();
    Click(0, 10);
    frame.typed = "left over";
    input->OnVertexSelectionDone();
    EXPECT_EQ(SectionVertices(), (std::vector<CPoint2D>{{0, 0}, {10, 0}, {10, 10}}));
}

// Adding: a click on an edge puts a vertex there, a typed point must lie on
// the outline, and the end of the command records what was added.
TEST_F(VertexEditing, AddVertices)
{
    input->OnAddVertices();
    Click(5, 0);
    EXPECT_TRUE(Type("10, 4"));
    Type("5, 3");
    EXPECT_EQ(Messages().back(), "The point (5, 3) is not on the opening section");
    EXPECT_TRUE(Type(""));
    EXPECT_EQ(SectionVertices(), (std::vector<CPoint2D>{{0, 0}, {5, 0}, {10, 0}, {10, 4}, {10, 10}, {0, 10}}));
    EXPECT_EQ(LastUndoText(), "Add Vertex");
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);
}

// A section of 100000 vertices (the square with its top edge in 99998
// points) takes no vertex more: the click says so and adds nothing, and
// the command then records no step.
TEST_F(VertexEditing, AddVerticesStopsAtTheLimit)
{
    COpeningSectionEntity& section = *document->GetOpeningSection();
    section.RemoveAllVertices();
    section.AppendPoint(0, 0);
    section.AppendPoint(10, 0);
    for (int k = 0; k < kSectionVertexLimit.most - 2; ++k)
        section.AppendPoint(10.0 - 10.0 * k / (kSectionVertexLimit.most - 2), 10);
    const std::string last_step = LastUndoText();
    input->OnAddVertices();
    Click(5, 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"The opening section holds 100000 of 100000 vertices; it takes "
                                                   "no more."});
    EXPECT_EQ(section.GetVertexCount(), kSectionVertexLimit.most);
    EXPECT_TRUE(Type(""));
    EXPECT_EQ(LastUndoText(), last_step);
}

// The model at its file's cap: a vertex added, or a vertex moved to where
// its coordinates take more digits, would pass it. The click adds nothing
// and says why, and the command then records no step; the move is refused
// as well, the vertex goes back where the move began and the command ends.
TEST_F(VertexEditing, AddingAndMovingStopAtTheFileCap)
{
    const ScopedFileCap cap(document->MeasureUndoRecord());
    const std::string last_step = LastUndoText();
    const auto expect_refusal = [this](std::size_t shown) {
        ASSERT_EQ(Messages().size(), shown + 1);
        EXPECT_EQ(Messages().back().rfind("The change was not made: the model's ", 0), 0u) << Messages().back();
        EXPECT_EQ(SectionVertices(), kSquare);
    };

    input->OnAddVertices();
    Click(5, 0);
    expect_refusal(0);
    EXPECT_TRUE(Type(""));
    EXPECT_EQ(LastUndoText(), last_step);
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);

    MoveFromPopup(10, 10, kEditModeMoveVerticesRelative);
    Type("0.123456789,0.987654321");
    expect_refusal(1);
    EXPECT_EQ(LastUndoText(), last_step);
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);
}

}  // namespace
