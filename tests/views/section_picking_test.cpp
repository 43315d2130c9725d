// The default and selection modes without a window: what a right click
// selects and which popup it names, snapping while drawing, and the middle
// button's pan inside a running command.

#include "model/spot_bolts_entity.h"
#include "model/view_kinds.h"
#include "tests/views/section_input_fixture.h"

namespace {

class SectionPicking : public SectionInputTest
{
protected:
    const std::vector<CPoint2D> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
};

// Empty space picks nothing; a corner selects that vertex; an edge away
// from the corners selects the whole section. A popup dismissed without a
// choice leaves nothing selected.
TEST_F(SectionPicking, RightClickSelectsWhatIsUnderTheCursor)
{
    DrawSection(kSquare);
    const COpeningSectionEntity& section = *document->GetOpeningSection();
    const struct {
        const char* name;
        CPoint2D at;
        int mode;
        const char* popup;
        int selected_vertices;
        bool whole_section;
    } rows[] = {{"empty space", {-3, -3}, kEditModeNone, "Default", 0, false},
                {"vertex", {10, 10}, kEditModeSelected, "OpeningSection_Vertex", 1, false},
                {"edge", {5, 0}, kEditModeSelected, "OpeningSection", 0, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RightClick(row.at.x, row.at.y);
        EXPECT_EQ(document->GetEditMode(), row.mode);
        bool selection_menu = false;
        EXPECT_EQ(input->GetModeMenuName(selection_menu), row.popup);
        EXPECT_EQ(selection_menu, row.mode == kEditModeSelected);
        EXPECT_EQ(section.GetSelectedVertexCount(), row.selected_vertices);
        EXPECT_EQ(section.GetState(kStateHighlight), row.whole_section);
        input->OnContextMenuDismissed(selection_menu);
        EXPECT_EQ(document->GetEditMode(), kEditModeNone);
        EXPECT_EQ(section.GetSelectedVertexCount(), 0);
        EXPECT_FALSE(section.GetState(kStateHighlight));
    }
}

// Each mode names its popup.
TEST_F(SectionPicking, PopupOfEachMode)
{
    DrawSection(kSquare);
    const struct {
        void (CTeskraViewInput::*command)();
        const char* popup;
    } rows[] = {{&CTeskraViewInput::OnAddVertices, "VertexAdd"},
                {&CTeskraViewInput::OnDeleteVertices, "VertexSelection"},
                {&CTeskraViewInput::OnMoveVertices, "VertexSelection"},
                {&CTeskraViewInput::OnPan, "Pan"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.popup);
        document->CancelAllModes();
        (input->*row.command)();
        bool selection_menu = true;
        EXPECT_EQ(input->GetModeMenuName(selection_menu), row.popup);
        EXPECT_FALSE(selection_menu);
    }
}

// With Snap on, a click near the first vertex lands on it and closes the
// boundary; without, the click is a fifth point. (Ortho, on in a new
// document, is off here: it would pull the click onto the line through the
// last point.)
TEST_F(SectionPicking, SnapPullsAClickOntoAVertex)
{
    document->GetDatabase().SetOption(kOptionOrtho, kOptionOff, false);
    for (const bool snap : {true, false}) {
        SCOPED_TRACE(snap);
        if (document->HasOpeningSection())
            document->DeleteOpeningSection();
        document->GetDatabase().SetOption(kOptionSnap, CVTRDatabase::BoolToOnOff(snap), false);
        input->OnAddOpeningSection();
        for (const CPoint2D& p : kSquare)
            Click(p.x, p.y);
        Click(0.3, 0.2);
        EXPECT_EQ(document->HasOpeningSection(), snap);
        if (snap) {
            EXPECT_EQ(SectionVertices(), kSquare);
        } else {
            EXPECT_EQ(document->GetDrawPolyline()->GetVertexCount(), 6);
            document->CancelAllModes();
        }
        ShowWorld();
    }
}

// The middle button pans while a section is drawn: the world grabbed stays
// under the pointer, and on release the drawing goes on at its step.
TEST_F(SectionPicking, MiddleDragPansThenTheCommandGoesOn)
{
    input->OnAddOpeningSection();
    Click(0, 0);
    Click(10, 0);
    const std::string prompt = host.prompt;
    const CPoint2D origin = input->GetViewport().GetWorldOrigin();
    const CPixelPoint grab = Pixel(5, 5);
    input->OnMiddleButtonDown(grab.x, grab.y);
    EXPECT_EQ(document->GetEditMode(), kEditModePan);
    // 20 pixels right and 10 down are 2 world units right and 1 down: the
    // world's origin moves 2 left and 1 up.
    input->OnMouseMove(1, grab.x + 20, grab.y + 10);
    input->OnMiddleButtonUp(grab.x + 20, grab.y + 10);
    const CPoint2D moved = input->GetViewport().GetWorldOrigin();
    EXPECT_NEAR(moved.x, origin.x - 2, 1e-12);
    EXPECT_NEAR(moved.y, origin.y + 1, 1e-12);
    EXPECT_EQ(document->GetEditMode(), kEditModeDrawSection);
    EXPECT_EQ(document->GetEditStep(), kDrawSectionPlacePoint);
    EXPECT_EQ(host.prompt, prompt);
    Click(10, 10);
    EXPECT_EQ(document->GetDrawPolyline()->GetVertexPoint(2), (CPoint2D{10, 10}));
}

}  // namespace

namespace {

// The cursor of each mode and step inside the view: none while a point is
// placed (the drawing shows it), the pick box where vertices or bolts are
// picked, the arrow where a number is typed.
TEST_F(SectionPicking, CursorOfEachMode)
{
    const struct {
        int mode;
        int step;
        int cursor;
    } rows[] = {{kEditModeNone, 0, kCursorArrow},
                {kEditModeDrawSection, kDrawSectionPlacePoint, kCursorNone},
                {kEditModeDrawSection, kDrawSectionArcSegments, kCursorArrow},
                {kEditModeDrawSection, kDrawSectionArcEnd, kCursorNone},
                {kEditModeDeleteVertices, kVertexStepSelect, kCursorPickBox},
                {kEditModeMoveVerticesTo, kVertexStepSelect, kCursorPickBox},
                {kEditModeMoveVerticesRelative, kVertexStepToPoint, kCursorNone},
                {kEditModePickSpotBoltToDelete, 0, kCursorPickBox},
                {kEditModePan, 0, kCursorPan},
                {kEditModeZoom, 0, kCursorZoom}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << row.mode << " step " << row.step);
        document->SetEditMode(row.mode);
        document->SetEditStep(row.step);
        EXPECT_EQ(input->GetModeCursor(true), row.cursor);
        input->RefreshCursor();
        EXPECT_EQ(view.Cursor(), row.cursor);
    }
    // Outside the client area a moving point shows the crosshair.
    document->SetEditMode(kEditModeMoveVerticesTo);
    document->SetEditStep(kVertexStepFromPoint);
    EXPECT_EQ(input->GetModeCursor(false), kCursorCrosshair);
}

}  // namespace

namespace {

// Delete Spot Bolt: a click on a perimeter bolt's line toggles it, Enter
// deletes what is selected in one undo step; Enter with nothing selected
// leaves the mode running.
TEST_F(SectionPicking, SpotBoltsPickedAndDeleted)
{
    DrawSection(kSquare);
    CEnt_SpotBolts& bolts = *document->GetSpotBolts();
    bolts.BeginPlacement(false, false);
    CPoint2D at{5, 0};
    ASSERT_TRUE(bolts.PlaceOnPerimeter(document->GetDatabase(), input->GetViewport(), at,
                                       *document->GetOpeningSection()));
    ASSERT_TRUE(bolts.AddSpotBolt(*document->GetOpeningSection(), false));
    ASSERT_EQ(bolts.GetLastIndex(), 0);

    // A view that does not draw spot bolts picks none.
    input->OnPickSpotBolts(kEditModePickSpotBoltToDelete);
    Click(5, -0.5);
    EXPECT_EQ(bolts.CountSelected(), 0);
    input->OnPickSpotBolts(kEditModePickSpotBoltToDelete);
    ASSERT_EQ(document->GetEditMode(), kEditModeNone);

    // The perimeter designer draws it.
    input->AttachViewport("Perimeter Support Designer", kViewPerimeterDesigner);
    input->OnPickSpotBolts(kEditModePickSpotBoltToDelete);
    EXPECT_EQ(document->GetEditMode(), kEditModePickSpotBoltToDelete);
    EXPECT_FALSE(Type(""));
    EXPECT_EQ(document->GetEditMode(), kEditModePickSpotBoltToDelete);
    // The bolt runs from (5, 0) out of the section, down from the floor.
    Click(5, -0.5);
    EXPECT_EQ(bolts.CountSelected(), 1);
    EXPECT_TRUE(Type(""));
    EXPECT_EQ(bolts.GetLastIndex(), -1);
    EXPECT_EQ(LastUndoText(), "Delete Spot Bolt on Perimeter");
    EXPECT_EQ(document->GetEditMode(), kEditModeNone);
}

}  // namespace

namespace {

// The tooltip: the data tip of a vertex under the cursor at rest, nothing
// over empty space or with data tips off, the measurement while moving.
TEST_F(SectionPicking, TooltipTexts)
{
    DrawSection(kSquare);
    document->GetDatabase().SetDataTipMode(kDataTipMaximum);
    const CPixelPoint corner = Pixel(10, 10);
    const std::string tip = input->GetTooltipText(corner.x, corner.y);
    EXPECT_NE(tip.find("10"), std::string::npos) << tip;
    const CPixelPoint empty = Pixel(-3, -3);
    EXPECT_EQ(input->GetTooltipText(empty.x, empty.y), "");

    RightClick(10, 10);
    input->OnMoveVertexFromPopup(kEditModeMoveVerticesRelative);
    MoveTo(12, 13);
    EXPECT_EQ(input->GetTooltipText(corner.x, corner.y), "dx = 2.000 , dy = 3.000");

    document->GetDatabase().SetDataTipMode(kDataTipNone);
    EXPECT_EQ(input->GetTooltipText(corner.x, corner.y), "");
}

// The wheel zooms about the view, except in the zoom modes.
TEST_F(SectionPicking, WheelZoomsExceptInZoomModes)
{
    const CWorldRect before = input->GetViewport().GetWorldRect();
    document->SetEditMode(kEditModeZoom);
    input->OnMouseWheel(120, 100, 100);
    EXPECT_EQ(input->GetViewport().GetWorldRect().left, before.left);
    document->SetEditMode(kEditModeNone);
    input->OnMouseWheel(120, 100, 100);
    // One notch in is a factor of 0.9 on the visible width.
    const CWorldRect after = input->GetViewport().GetWorldRect();
    EXPECT_NEAR(after.right - after.left, 0.9 * (before.right - before.left), 1e-9);
}

}  // namespace

namespace {

// A right click on a spot bolt names the SpotBolts popup; its Delete
// removes that bolt in its own undo step. Spot bolts show (and are picked)
// in the perimeter support designer, which runs on the same input.
TEST_F(SectionPicking, SpotBoltPopupDeletesThePickedBolt)
{
    DrawSection(kSquare);
    CEnt_SpotBolts& bolts = *document->GetSpotBolts();
    for (const double x : {3.0, 7.0}) {
        bolts.BeginPlacement(false, false);
        CPoint2D at{x, 0};
        ASSERT_TRUE(bolts.PlaceOnPerimeter(document->GetDatabase(), input->GetViewport(), at,
                                           *document->GetOpeningSection()));
        ASSERT_TRUE(bolts.AddSpotBolt(*document->GetOpeningSection(), false));
    }
    CFakeViewServices designer_view{{0, 0, 200, 200}, kViewPerimeterDesigner, 2};
    designer_view.SetDocument(document);
    CTeskraViewInput designer(*document, &frame, designer_view);
    designer.AttachViewport("Perimeter Support Designer", kViewPerimeterDesigner);
    designer.GetViewport().SetWorldRect(-5, -5, 15, 15);
    // Below the floor, clear of the section's own pick box.
    const CPixelPoint on_bolt = designer.GetViewport().WorldToScreen(7, -1.5);
    designer.OnInputEvent(kInputRightDown, 2, on_bolt.x, on_bolt.y);
    bool selection_menu = false;
    EXPECT_EQ(designer.GetModeMenuName(selection_menu), "SpotBolts");
    designer.OnPopupDeleteSpotBolt();
    ASSERT_EQ(bolts.GetLastIndex(), 0);
    EXPECT_EQ(bolts.GetSpotBolt(0)->GetExcavationPoint().x, 3.0);
    EXPECT_EQ(LastUndoText(), "Delete spot bolt");
}

}  // namespace
