// The perimeter support designer without a window: placing bolt patterns,
// layers, pressures and spot bolts by clicks and typed points, picking them
// for their popups, editing their end points and undoing nothing on Esc.

#include <gtest/gtest.h>

#include "drawing/typed_coordinates.h"
#include "drawing/view_services.h"
#include "model/spot_bolts_entity.h"
#include "tests/views/support_design_fixture.h"
#include "views/teskra_view_input.h"

namespace {

// The right wall of the square section runs from (3, 0) up to (3, 6); its
// outward normal is +x. A pattern normal to the section from (3, 1) to
// (3, 5) at an in-plane spacing of 1 puts a collar at every whole y from 1
// to 5 (path length 4: bolts at 0, 1, 2, 3, 4 along it) and each tip 2
// (the bolt length) further out along +x, at (5, y).
TEST_F(SupportDesignTest, TwoClicksInstallOnePatternOfFiveBolts)
{
    const int undo_before = UndoCount();
    const int computes_before = Computes();
    AddWallPattern();
    const CEnt_BoltPatterns& patterns = *document->GetBoltPatterns();
    ASSERT_EQ(patterns.GetPatternCount(), 1);
    const CBoltPattern& pattern = *patterns.GetPattern(0);
    ASSERT_EQ(pattern.GetBoltCount(), 5);
    for (int i = 0; i < 5; ++i) {
        const CBolt& bolt = pattern.GetBolts()[static_cast<size_t>(i)];
        EXPECT_NEAR(bolt.GetCollarPoint().x, 3.0, 1e-9) << i;
        EXPECT_NEAR(bolt.GetCollarPoint().y, 1.0 + i, 1e-9) << i;
        EXPECT_NEAR(bolt.GetTipPoint().x, 5.0, 1e-9) << i;
        EXPECT_NEAR(bolt.GetTipPoint().y, 1.0 + i, 1e-9) << i;
    }
    EXPECT_EQ(UndoCount(), undo_before + 1);
    EXPECT_EQ(LastUndoText(), "Add bolt pattern on perimeter");
    EXPECT_EQ(Computes(), computes_before + 1);
    EXPECT_EQ(Mode(), kEditModeNone);
    EXPECT_EQ(opened, std::vector<std::string>{"add pattern"});
    // The next pattern starts from these settings.
    EXPECT_EQ(document->GetSupportDefaults().perimeter_bolt_pattern.GetBoltLength(), 2.0);
}

TEST_F(SupportDesignTest, RadialPatternsAskForTheDrillPointFirst)
{
    const struct {
        int orientation;
        int first_step;
    } rows[] = {{kBoltAngleToLocalX, kStepPatternStart},
                {kBoltNormalToBoundary, kStepPatternStart},
                {kBoltRadialFromDrillPoint, kStepPatternDrillPoint}};
    for (const auto& row : rows) {
        pattern_settings.SetOrientation(row.orientation);
        input->OnAddBoltPattern();
        EXPECT_EQ(Mode(), kEditModeAddBoltPattern) << row.orientation;
        EXPECT_EQ(Step(), row.first_step) << row.orientation;
        // The command again ends it.
        input->OnAddBoltPattern();
        EXPECT_EQ(Mode(), kEditModeNone) << row.orientation;
    }
    // The drill point given, the start point is asked for.
    pattern_settings.SetOrientation(kBoltRadialFromDrillPoint);
    input->OnAddBoltPattern();
    Click(0, 3);
    EXPECT_EQ(Step(), kStepPatternStart);
    EXPECT_EQ(host.prompt, "Enter starting vertex on opening section [esc=cancel] :");
}

TEST_F(SupportDesignTest, TypedPointsPlaceAndUnreadableTextOnlySaysSo)
{
    input->OnAddBoltPattern();
    EXPECT_TRUE(Type("3,1"));
    EXPECT_EQ(Step(), kStepPatternEnd);
    EXPECT_TRUE(Type("@1,1"));
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(kAbsoluteCoordinatesMessage)});
    EXPECT_EQ(Step(), kStepPatternEnd);
    EXPECT_EQ(document->GetBoltPatterns()->GetPatternCount(), 0);
    EXPECT_TRUE(Type("3,5"));
    ASSERT_EQ(document->GetBoltPatterns()->GetPatternCount(), 1);
    EXPECT_EQ(document->GetBoltPatterns()->GetPattern(0)->GetBoltCount(), 5);
}

TEST_F(SupportDesignTest, CancelledDialogChangesNothing)
{
    accept = false;
    const int undo_before = UndoCount();
    input->OnAddBoltPattern();
    input->OnAddShotcreteLayer();
    input->OnAddPressure();
    EXPECT_EQ(Mode(), kEditModeNone);
    EXPECT_EQ(UndoCount(), undo_before);
    EXPECT_EQ(opened, (std::vector<std::string>{"add pattern", "add layer", "add pressure, whole offered"}));
}

// Right-clicking a bolt of the pattern picks it for its popup; Edit opens
// the dialog on it at once; its end point dragged from (3, 5) to (3, 4)
// leaves four bolts, and Esc puts the five back without an undo step but
// with one more analysis of the restored model.
TEST_F(SupportDesignTest, EndPointDraggedThenEscRestoresThePattern)
{
    AddWallPattern();
    RightClick(4, 3);
    ASSERT_EQ(Mode(), kEditModeSelected);
    bool selection_menu = false;
    EXPECT_EQ(input->GetModeMenuName(selection_menu), "Perimeter_BoltPattern");
    EXPECT_TRUE(selection_menu);
    const int undo_before = UndoCount();
    const int computes_before = Computes();

    input->OnEditItem(CSupportDesignInput::EItem::kPattern);
    EXPECT_EQ(opened.back(), "edit pattern, adjust");
    EXPECT_EQ(Mode(), kEditModeEditBoltPattern);
    EXPECT_EQ(Step(), kStepPatternEnds);
    MoveTo(3, 5);
    EXPECT_EQ(Step(), kStepPatternEnds + 1);
    EXPECT_EQ(input->GetModeCursor(true), kCursorSizeAll);
    const CPixelPoint end = Pixel(3, 5);
    input->OnInputEvent(kInputLeftDown, 1, end.x, end.y);
    EXPECT_EQ(Step(), kStepPatternEnds + 2);
    MoveTo(3, 4, 1);
    const CBoltPattern& dragged = *document->GetBoltPatterns()->GetPattern(0);
    EXPECT_EQ(dragged.GetBoltCount(), 4);
    EXPECT_NEAR(dragged.GetEndPoint().y, 4.0, 1e-9);
    const CPixelPoint at = Pixel(3, 4);
    input->OnInputEvent(kInputLeftUp, 0, at.x, at.y);
    EXPECT_EQ(Step(), kStepPatternEnds);

    Escape();
    const CBoltPattern& restored = *document->GetBoltPatterns()->GetPattern(0);
    EXPECT_EQ(restored.GetBoltCount(), 5);
    EXPECT_NEAR(restored.GetEndPoint().x, 3.0, 1e-9);
    EXPECT_NEAR(restored.GetEndPoint().y, 5.0, 1e-9);
    EXPECT_EQ(UndoCount(), undo_before);
    EXPECT_EQ(Computes(), computes_before + 1);
    EXPECT_EQ(Mode(), kEditModeNone);
}

TEST_F(SupportDesignTest, EnterKeepsTheDraggedEndAsOneStep)
{
    AddWallPattern();
    input->OnEditItem(CSupportDesignInput::EItem::kPattern);
    ASSERT_EQ(Step(), kStepPickPattern);
    Click(4, 2);
    EXPECT_EQ(document->GetBoltPatterns()->CountSelected(), 1);
    EXPECT_TRUE(Type(""));
    ASSERT_EQ(Step(), kStepPatternEnds);
    MoveTo(3, 5);
    const CPixelPoint end = Pixel(3, 5);
    input->OnInputEvent(kInputLeftDown, 1, end.x, end.y);
    MoveTo(3, 3, 1);
    const CPixelPoint at = Pixel(3, 3);
    input->OnInputEvent(kInputLeftUp, 0, at.x, at.y);
    // Typed coordinates are not taken here: the text stays on the line.
    EXPECT_TRUE(Type("1,1"));
    EXPECT_EQ(frame.prompt_keeps, 1);
    EXPECT_EQ(Mode(), kEditModeEditBoltPattern);
    const int undo_before = UndoCount();
    EXPECT_TRUE(Type(""));
    EXPECT_EQ(UndoCount(), undo_before + 1);
    EXPECT_EQ(LastUndoText(), "Edit bolt pattern on perimeter");
    EXPECT_EQ(document->GetBoltPatterns()->GetPattern(0)->GetBoltCount(), 3);
    document->OnEditUndo();
    EXPECT_EQ(document->GetBoltPatterns()->GetPattern(0)->GetBoltCount(), 5);
}

TEST_F(SupportDesignTest, DeletingPicksPatternsThenEnterRemovesThem)
{
    AddWallPattern();
    input->OnAddBoltPattern();
    Click(-3, 5);
    Click(-3, 1);
    ASSERT_EQ(document->GetBoltPatterns()->GetPatternCount(), 2);
    input->OnDeleteItem(CSupportDesignInput::EItem::kPattern);
    EXPECT_EQ(Mode(), kEditModeDeleteBoltPatterns);
    EXPECT_EQ(input->GetModeCursor(true), kCursorPickBox);
    // Nothing picked: Enter is not used.
    EXPECT_FALSE(Type(""));
    Click(4, 2);
    Click(-4, 2);
    Click(-4, 2);
    EXPECT_EQ(document->GetBoltPatterns()->CountSelected(), 1);
    EXPECT_TRUE(Type(""));
    ASSERT_EQ(document->GetBoltPatterns()->GetPatternCount(), 1);
    EXPECT_NEAR(document->GetBoltPatterns()->GetPattern(0)->GetStartPoint().x, -3.0, 1e-9);
    EXPECT_EQ(LastUndoText(), "Delete Bolt Pattern(s) on perimeter");
}

// The other placements: a layer and a pressure by their two end points, a
// spot bolt by one click, each one undo step.
TEST_F(SupportDesignTest, LayersPressuresAndSpotBoltsArePlacedByClicks)
{
    input->OnAddShotcreteLayer();
    EXPECT_EQ(Step(), kStepLayerStart);
    Click(3, 0);
    EXPECT_EQ(Step(), kStepLayerEnd);
    Click(3, 6);
    EXPECT_EQ(document->GetShotcreteLayers()->GetLayerCount(), 1);
    EXPECT_EQ(LastUndoText(), "Add shotcrete layer on perimeter");

    input->OnAddPressure();
    EXPECT_EQ(Step(), kStepPressureStart);
    Click(-3, 6);
    Click(-3, 0);
    ASSERT_EQ(document->GetSupportPressures()->GetTractionCount(), 1);
    EXPECT_EQ(LastUndoText(), "Add pressure on perimeter");
    CTraction traction;
    ASSERT_TRUE(document->GetSupportPressures()->GetTraction(0, traction));
    EXPECT_EQ(traction.GetPressure(), 0.25);
    EXPECT_EQ(document->GetSupportDefaults().default_perimeter_pressure, 0.25);
    // With a pressure installed the whole opening is no longer offered.
    input->OnAddPressure();
    EXPECT_EQ(opened.back(), "add pressure");
    Escape();

    input->OnAddSpotBolt();
    EXPECT_EQ(opened.back(), "new spot bolt");
    EXPECT_EQ(Mode(), kEditModePlaceSpotBolt);
    Click(0, 6);
    EXPECT_EQ(document->GetSpotBolts()->GetLastIndex(), 0);
    EXPECT_EQ(LastUndoText(), "Add spot bolt on perimeter");
    EXPECT_EQ(Mode(), kEditModeNone);
}

// A layer and a pressure picked, their edit dialogs answered with "adjust",
// an end point dragged along the outline: Enter keeps the change as one
// undo step, after which the item ends where it was dropped.
TEST_F(SupportDesignTest, LayerAndPressureEndPointsAreDraggedAndKept)
{
    AddWallLayerAndPressure();
    ASSERT_EQ(document->GetShotcreteLayers()->GetLayerCount(), 1);
    ASSERT_EQ(document->GetSupportPressures()->GetTractionCount(), 1);

    using EItem = CSupportDesignInput::EItem;
    const struct {
        EItem item;
        CPoint2D pick;
        int pick_step;
        CPoint2D from;
        CPoint2D to;
        int ends_step;
        const char* undo_text;
    } rows[] = {
        {EItem::kLayer, {2.98, 3}, kStepPickLayer, {3, 6}, {3, 4}, kStepLayerEnds, "Edit shotcrete layer on perimeter"},
        {EItem::kPressure, {-3, 3}, kStepPickPressure, {-3, 0}, {-3, 2}, kStepPressureEnds,
         "Edit pressure on perimeter"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.undo_text);
        input->OnEditItem(row.item);
        ASSERT_EQ(Step(), row.pick_step);
        Click(row.pick.x, row.pick.y);
        EXPECT_TRUE(Type(""));
        ASSERT_EQ(Step(), row.ends_step);
        MoveTo(row.from.x, row.from.y);
        EXPECT_EQ(Step(), row.ends_step + 1);
        const CPixelPoint grab = Pixel(row.from.x, row.from.y);
        input->OnInputEvent(kInputLeftDown, 1, grab.x, grab.y);
        EXPECT_EQ(Step(), row.ends_step + 2);
        MoveTo(row.to.x, row.to.y, 1);
        const CPixelPoint drop = Pixel(row.to.x, row.to.y);
        input->OnInputEvent(kInputLeftUp, 0, drop.x, drop.y);
        const int undo_before = UndoCount();
        EXPECT_TRUE(Type(""));
        EXPECT_EQ(UndoCount(), undo_before + 1);
        EXPECT_EQ(LastUndoText(), row.undo_text);
        EXPECT_EQ(Mode(), kEditModeNone);
    }
    CShotcreteLayer layer;
    ASSERT_TRUE(document->GetShotcreteLayers()->GetLayer(0, layer));
    EXPECT_NEAR(layer.GetEndPoint().y, 4.0, 1e-9);
    CTraction traction;
    ASSERT_TRUE(document->GetSupportPressures()->GetTraction(0, traction));
    EXPECT_NEAR(traction.GetEndPoint().y, 2.0, 1e-9);
}

// Picked for the popup, a layer or a pressure is deleted at once by the
// popup's Delete, each as its own undo step.
TEST_F(SupportDesignTest, PopupDeleteTakesThePickedItem)
{
    AddWallLayerAndPressure();
    RightClick(2.98, 3);
    bool selection_menu = false;
    ASSERT_EQ(input->GetModeMenuName(selection_menu), "ShotcreteLayer");
    input->OnDeleteItem(CSupportDesignInput::EItem::kLayer);
    EXPECT_EQ(document->GetShotcreteLayers()->GetLayerCount(), 0);
    EXPECT_EQ(LastUndoText(), "Delete shotcrete layer on perimeter");
    RightClick(-3, 3);
    ASSERT_EQ(input->GetModeMenuName(selection_menu), "Pressure");
    input->OnDeleteItem(CSupportDesignInput::EItem::kPressure);
    EXPECT_EQ(document->GetSupportPressures()->GetTractionCount(), 0);
    EXPECT_EQ(LastUndoText(), "Delete pressure on perimeter");
}

TEST_F(SupportDesignTest, WholeOpeningPressureIsOneStepWithoutPicking)
{
    whole_opening = true;
    input->OnAddPressure();
    EXPECT_EQ(Mode(), kEditModeNone);
    EXPECT_EQ(document->GetSupportPressures()->GetTractionCount(), 1);
    EXPECT_FALSE(document->GetSupportPressures()->HasUncoveredStretch());
    EXPECT_EQ(LastUndoText(), "Add pressure on perimeter");
}

TEST_F(SupportDesignTest, PopupsFollowModeAndStep)
{
    const struct {
        int mode;
        int step;
        const char* popup;
    } rows[] = {
        {kEditModeNone, 0, "DefaultPerimeterSupport"},
        {kEditModePlaceSpotBolt, kStepPlaceSpotBolt, "SnapOnly"},
        {kEditModeAddShotcreteLayer, kStepLayerEnd, "SnapOnly"},
        {kEditModeEditShotcreteLayer, kStepPickLayer, "EditDelete_ShotcreteLayer_Pick"},
        {kEditModeEditShotcreteLayer, kStepLayerEnds + 2, "DoneSnapCancel"},
        {kEditModeDeleteShotcreteLayers, kStepPickLayer, "EditDelete_ShotcreteLayer_Pick"},
        {kEditModeAddPressure, kStepPressureStart, "SnapOnly"},
        {kEditModeEditPressure, kStepPressureEnds + 1, "DoneSnapCancel"},
        {kEditModeEditPressure, kStepPickPressure, "EditDelete_Pressure_Pick"},
        {kEditModeDeletePressures, kStepPickPressure, "EditDelete_Pressure_Pick"},
        {kEditModeAddBoltPattern, kStepPatternDrillPoint, "SnapOnly"},
        {kEditModeEditBoltPattern, kStepPatternDrillPoint, "SnapOnly"},
        {kEditModeEditBoltPattern, kStepPickPattern, "EditDelete_BoltPattern"},
        {kEditModeEditBoltPattern, kStepPatternEnds, "DoneSnapCancel"},
        {kEditModeDeleteBoltPatterns, kStepPickPattern, "EditDelete_BoltPattern"},
        // Other steps of these modes show no menu.
        {kEditModeAddShotcreteLayer, 0, ""},
        {kEditModeDeleteBoltPatterns, 0, ""},
        // The section editor's modes keep theirs.
        {kEditModePan, 0, "Pan"},
    };
    for (const auto& row : rows) {
        document->SetEditMode(row.mode);
        document->SetEditStep(row.step);
        bool selection_menu = true;
        EXPECT_EQ(input->GetModeMenuName(selection_menu), row.popup) << row.mode << " " << row.step;
        EXPECT_FALSE(selection_menu);
    }
}

TEST_F(SupportDesignTest, CursorsFollowModeAndStep)
{
    const struct {
        int mode;
        int step;
        int cursor;
    } rows[] = {
        {kEditModeEditShotcreteLayer, kStepPickLayer, kCursorCrosshair},
        {kEditModeEditShotcreteLayer, kStepLayerEnds, kCursorPickBox},
        {kEditModeEditShotcreteLayer, kStepLayerEnds + 2, kCursorSizeAll},
        {kEditModeDeleteShotcreteLayers, kStepPickLayer, kCursorCrosshair},
        {kEditModeEditPressure, kStepPickPressure, kCursorPickBox},
        {kEditModeEditPressure, kStepPressureEnds + 1, kCursorSizeAll},
        {kEditModeDeletePressures, kStepPickPressure, kCursorPickBox},
        {kEditModeEditBoltPattern, kStepPickPattern, kCursorPickBox},
        {kEditModeEditBoltPattern, kStepPatternEnds + 2, kCursorSizeAll},
        {kEditModeDeleteBoltPatterns, 0, kCursorPickBox},
        {kEditModeAddBoltPattern, kStepPatternStart, kCursorArrow},
    };
    for (const auto& row : rows) {
        document->SetEditMode(row.mode);
        document->SetEditStep(row.step);
        EXPECT_EQ(input->GetModeCursor(true), row.cursor) << row.mode << " " << row.step;
    }
}

}  // namespace
