// The end support designer without a window: the end pattern's centre
// placed and typed, its commands offered only with end wedges, and the end
// wedge it shows.

#include <gtest/gtest.h>

#include "drawing/typed_coordinates.h"
#include "drawing/vtr_database.h"
#include "model/end_bolt_patterns_entity.h"
#include "tests/views/support_design_fixture.h"
#include "views/end_support_input.h"
#include "widgets/cmd_ui.h"

namespace {

// The horseshoe example: its end pattern is installed with the centre at
// (0, 2), spacings 1.5. 200 x 200 pixels show the world from (-10, -5) to
// (10, 15): a world unit is 10 pixels, so with snapping on a point half a
// unit from the section's vertex (2.5, 3) would land on it.
class EndSupportTest : public DesignerInputTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        OpenExample("tunnel_horseshoe_rock_bolts.tkx");
        view.SetClientRect({0, 0, 200, 200});
        CSupportDialogs dialogs;
        // The document's Edit End Bolt Pattern with its dialog closed to
        // place the centre with the mouse.
        dialogs.edit_end_bolt_pattern = [this](CTeskraDoc& doc, bool adjust) {
            opened.push_back("edit end pattern");
            if (doc.BeginEndBoltPatternEdit())
                doc.FinishEndBoltPatternEdit(true, adjust);
        };
        dialogs.add_end_bolt_pattern = [this](CTeskraDoc&, CEndBoltPattern&) {
            opened.push_back("add end pattern");
            return true;
        };
        dialogs.end_shotcrete = [this](CTeskraDoc&) {
            opened.push_back("end shotcrete");
            return false;
        };
        dialogs.end_pressure = [this](CTeskraDoc&) {
            opened.push_back("end pressure");
            return false;
        };
        owned_input = std::make_unique<CEndSupportInput>(*document, &frame, view, dialogs);
        input = static_cast<CEndSupportInput*>(owned_input.get());
        active = input;
        input->AttachViewport("End Support Designer", kViewEndSupportDesigner);
        ShowWorld();
        document->GetEndBoltPattern()->SetEditable(true);
    }
    CPoint2D Centre() const { return document->GetEndBoltPattern()->GetPattern().GetCentre(); }
    bool Enabled(int id, void (CEndSupportInput::*update)(CCmdUi&) const) const
    {
        CCmdUi ui(id);
        (input->*update)(ui);
        return ui.IsEnabled();
    }

    CEndSupportInput* input = nullptr;
};

TEST_F(EndSupportTest, TypedCentreLandsExactlyWithSnapOn)
{
    CVTRDatabase& database = document->GetDatabase();
    database.SetOption(kOptionSnap, kOptionOn, false);
    input->OnEditEndPattern();
    ASSERT_EQ(Mode(), kEditModeEditEndPattern);
    const int undo_before = UndoCount();
    EXPECT_TRUE(Type("2,3"));
    EXPECT_EQ(Centre().x, 2.0);
    EXPECT_EQ(Centre().y, 3.0);
    EXPECT_TRUE(database.GetOption(kOptionSnap));
    EXPECT_EQ(UndoCount(), undo_before + 1);
    EXPECT_EQ(LastUndoText(), "Edit bolt pattern on ends");
    EXPECT_EQ(Mode(), kEditModeNone);
    // The same point dragged with the snap on lands on the vertex: the typed
    // point did not go the way of the mouse.
    input->OnEditEndPattern();
    MoveTo(2, 3);
    const CPixelPoint at = Pixel(2, 3);
    active->OnInputEvent(kInputLeftDown, 1, at.x, at.y);
    ASSERT_EQ(Step(), kStepEndCentreDrag);
    MoveTo(2.4, 3, 1);
    EXPECT_EQ(Centre().x, 2.5);
    EXPECT_EQ(Centre().y, 3.0);
}

TEST_F(EndSupportTest, UnreadableTextOnlySaysSoAndEscRestoresWithoutStep)
{
    input->OnEditEndPattern();
    EXPECT_TRUE(Type("2;"));
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(kAbsoluteCoordinatesMessage)});
    EXPECT_EQ(Mode(), kEditModeEditEndPattern);
    // A press away from the centre grabs nothing.
    const CPixelPoint away = Pixel(5, 5);
    active->OnInputEvent(kInputLeftDown, 1, away.x, away.y);
    EXPECT_EQ(Step(), kStepEndCentreWait);
    MoveTo(0, 2);
    EXPECT_EQ(Step(), kStepEndCentreOver);
    EXPECT_EQ(input->GetModeCursor(true), kCursorSizeAll);
    const CPixelPoint centre = Pixel(0, 2);
    active->OnInputEvent(kInputLeftDown, 1, centre.x, centre.y);
    MoveTo(1, 1, 1);
    EXPECT_EQ(Centre().x, 1.0);
    const int undo_before = UndoCount();
    const int computes_before = Computes();
    Escape();
    EXPECT_EQ(Centre().x, 0.0);
    EXPECT_EQ(Centre().y, 2.0);
    EXPECT_EQ(UndoCount(), undo_before);
    EXPECT_EQ(Computes(), computes_before + 1);
    EXPECT_EQ(Mode(), kEditModeNone);
}

TEST_F(EndSupportTest, EndCommandsNeedEndWedges)
{
    document->GetEndBoltPattern()->SetInstalled(false);
    EXPECT_TRUE(Enabled(44224, &CEndSupportInput::UpdateInstallEndPattern));
    document->GetContent().project_settings.SetComputeEndWedges(false);
    EXPECT_FALSE(Enabled(44224, &CEndSupportInput::UpdateInstallEndPattern));
    for (const bool offered : {true, false}) {
        CCmdUi ui(44228);
        input->UpdateEndDialog(ui, offered);
        EXPECT_FALSE(ui.IsEnabled());
    }
    document->GetContent().project_settings.SetComputeEndWedges(true);
    CCmdUi ui(44229);
    input->UpdateEndDialog(ui, true);
    EXPECT_TRUE(ui.IsEnabled());
}

// A cancelled end shotcrete or pressure dialog ends the modes and records
// nothing.
TEST_F(EndSupportTest, CancelledEndDialogsRecordNothing)
{
    const int undo_before = UndoCount();
    input->OnEndShotcrete();
    input->OnEndPressure();
    EXPECT_EQ(opened, (std::vector<std::string>{"end shotcrete", "end pressure"}));
    EXPECT_EQ(UndoCount(), undo_before);
}

TEST_F(EndSupportTest, InstallPlacesTheCentreByClick)
{
    document->GetEndBoltPattern()->SetInstalled(false);
    input->OnInstallEndPattern();
    ASSERT_EQ(Mode(), kEditModeInstallEndPattern);
    EXPECT_EQ(Step(), kStepEndPatternCentre);
    bool selection_menu = false;
    EXPECT_EQ(input->GetModeMenuName(selection_menu), "SnapOnly");
    Click(-1, 1);
    EXPECT_TRUE(document->GetEndBoltPattern()->GetInstalledFlag());
    EXPECT_EQ(Centre().x, -1.0);
    EXPECT_EQ(LastUndoText(), "Install bolt pattern on ends");
}

TEST_F(EndSupportTest, VisibilityTakesTheEndsAndNoWedgesOnly)
{
    EXPECT_EQ(input->GetEndWedgeShown(), 8);
    for (const int code : {9, kSelectNoWedges, 8}) {
        EXPECT_TRUE(input->SetEndWedgeVisibility(code));
        EXPECT_EQ(input->GetEndWedgeShown(), code);
    }
    for (const int code : {0, 7, 10, kSelectAllWedges, kSelectEndWedges}) {
        EXPECT_FALSE(input->SetEndWedgeVisibility(code)) << code;
        EXPECT_EQ(input->GetEndWedgeShown(), 8);
    }
}

}  // namespace
