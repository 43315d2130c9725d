// Editing and deleting perimeter support in the perimeter support designer:
// bolt patterns (modes 15, 16), shotcrete layers (6, 7) and pressures (9,
// 10) follow one scheme: the item is picked (or was picked for the popup),
// its edit dialog opens, and its end points may then be dragged along the
// section's outline; Enter keeps the change as one undo step, Esc puts the
// item back as it was.

#include "document/edit_modes.h"
#include "document/teskra_doc.h"
#include "drawing/input_codes.h"
#include "drawing/vtr_database.h"
#include "model/bolt_patterns_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"
#include "views/support_design_input.h"
#include "widgets/cmd_ui.h"
#include "widgets/main_frame_interface.h"

namespace {

using EItem = CSupportDesignInput::EItem;

// One set of numbers per kind of support lets the same methods serve all three. The commands
// compare the document's mode with edit_mode and delete_mode, and HasPickedItem holds entity_type
// against the entity being edited.
struct CItemModes {
    int edit_mode;
    int delete_mode;
    // Editing and deleting share this step, so the step alone does not tell them apart; the mode
    // does.
    int pick_step;
    // The first of the three end-point steps.
    int ends_step;
    int entity_type;
};

// The braces fill CItemModes in the order of its fields, and as these are all plain int, a swapped
// pair would compile unnoticed. A new EItem value without a case of its own would be handled as a
// pressure.
CItemModes ModesOf(EItem item)
{
    switch (item) {
    case EItem::kPattern:
        return {kEditModeEditBoltPattern, kEditModeDeleteBoltPatterns, kStepPickPattern, kStepPatternEnds,
                kTypeBoltPatterns};
    case EItem::kLayer:
        return {kEditModeEditShotcreteLayer, kEditModeDeleteShotcreteLayers, kStepPickLayer, kStepLayerEnds,
                kTypeShotcreteLayers};
    default:
        return {kEditModeEditPressure, kEditModeDeletePressures, kStepPickPressure, kStepPressureEnds,
                kTypeSupportPressures};
    }
}

}  // namespace

// -- The edit and delete commands

void CSupportDesignInput::OnEditItem(EItem item)
{
    CTeskraDoc& document = GetDocument();
    const CItemModes modes = ModesOf(item);
    // The command works as a switch: chosen again while its mode runs, it ends the mode and starts
    // nothing.
    if (document.GetEditMode() == modes.edit_mode) {
        EndInteractiveCommand();
        return;
    }
    // An item already picked for the popup skips the pick step. The mode is set directly, without
    // a step, because the end-point step follows only if the dialog asks for it.
    if (document.GetEditMode() == kEditModeSelected && HasPickedItem(item)) {
        document.SetEditMode(modes.edit_mode);
        OpenEditDialog(item);
        return;
    }
    // Whatever other command is running ends first, so that picking starts from a clean step.
    EndInteractiveCommand();
    EnterMode(modes.edit_mode, modes.pick_step);
}

// The same three ways as OnEditItem: stop the running mode, act on the popup's item, or start
// picking. The popup's item is deleted by its hover index, picked items by their selection in
// DeleteSelected.
void CSupportDesignInput::OnDeleteItem(EItem item)
{
    CTeskraDoc& document = GetDocument();
    const CItemModes modes = ModesOf(item);
    if (document.GetEditMode() == modes.delete_mode) {
        EndInteractiveCommand();
        return;
    }
    if (document.GetEditMode() == kEditModeSelected && HasPickedItem(item)) {
        const CSupportDialogs& dialogs = GetSupportDialogs();
        // The dialog gets the pattern's index and no undo step is recorded here. Without a dialog
        // none of the three branches applies, and the command falls through to the picking mode
        // below.
        if (item == EItem::kPattern && dialogs.delete_perimeter_bolt_pattern) {
            dialogs.delete_perimeter_bolt_pattern(document, document.GetBoltPatterns()->GetHoverIndex());
            return;
        }
        if (item == EItem::kLayer) {
            CEnt_ShotcreteLayers& layers = *document.GetShotcreteLayers();
            // HasPickedItem has just found the hover index to be zero or more, so it is not
            // checked again here.
            layers.DeleteLayer(layers.GetHoverIndex());
            document.RecordUndoableAction("Delete shotcrete layer on perimeter");
            return;
        }
        if (item == EItem::kPressure) {
            CEnt_SupportPressure& pressures = *document.GetSupportPressures();
            pressures.DeleteTraction(pressures.GetHoverIndex());
            document.RecordUndoableAction("Delete pressure on perimeter");
            return;
        }
    }
    EndInteractiveCommand();
    EnterMode(modes.delete_mode, modes.pick_step);
}

void CSupportDesignInput::OnDoneSelection()
{
    // The prompt is emptied before Done goes out, since half-typed text can hold Done up:
    // OnEndPointInput does not finish while the prompt has text.
    if (IMainFrame* frame = GetMainFrame())
        frame->SetPromptText({});
    OnInputEvent(kInputDone, 0, 0, 0);
}

// -- Picking the item

bool CSupportDesignInput::OnPickInput(EItem item, bool edit, int code, int key_flags, int x, int y)
{
    // No return here: a move updates the status bar and then also goes on to the pick window
    // below.
    if (code == kInputMouseMove)
        ShowStatusPoint(GetViewport().ScreenToWorld(x, y));
    // These three codes are used up even when nothing is picked. While TrackPickWindow returns no
    // window there is nothing to pick yet, and the views are redrawn only when PickInWindow
    // returns true.
    if (code == kInputLeftDown || code == kInputMouseMove || code == kInputLeftUp) {
        const std::optional<CPickWindow> window = TrackPickWindow(code, key_flags, x, y);
        if (window && PickInWindow(item, edit, *window, x, y))
            UpdateViews();
        return true;
    }
    if (code != kInputDone)
        return false;
    // Editing needs exactly one selected item, deleting at least one. With two selected, Done in
    // the delete mode removes both, while in the edit mode it is returned as unused and the
    // selection stays.
    const int selected = CountSelected(item);
    if (edit && selected == 1) {
        // The step is reset before the dialog opens; OpenEditDialog sets the end-point step
        // afterwards, and only when the dialog asks to move the ends.
        GetDocument().SetEditStep(0);
        OpenEditDialog(item);
        return true;
    }
    if (!edit && selected > 0) {
        DeleteSelected(item);
        return true;
    }
    return false;
}

// Editing goes through SelectAt, deleting through the toggling calls, so picking an item a second
// time for deletion takes it out again. The cursor position x, y matters to the layers alone;
// patterns and pressures go by the window's corners.
bool CSupportDesignInput::PickInWindow(EItem item, bool edit, const CPickWindow& window, int x, int y)
{
    CTeskraDoc& document = GetDocument();
    const CPoint2D& a = window.first;
    const CPoint2D& b = window.second;
    switch (item) {
    case EItem::kPattern: {
        CEnt_BoltPatterns& patterns = *document.GetBoltPatterns();
        // The patterns take each corner with y before x, unlike the layers and pressures: a corner
        // at x = 3, y = 8 is passed as 8, 3.
        return edit ? patterns.SelectAt(a.y, a.x, b.y, b.x) : patterns.ToggleSelectionInRect(a.y, a.x, b.y, b.x);
    }
    case EItem::kLayer: {
        CEnt_ShotcreteLayers& layers = *document.GetShotcreteLayers();
        const CPoint2D point = GetViewport().ScreenToWorld(x, y);
        if (edit)
            return layers.SelectAt(GetViewport(), point);
        // A click toggles the layer at the cursor point; a dragged window toggles by its
        // rectangle.
        return window.click ? layers.ToggleSelectionAt(GetViewport(), point)
                            : layers.ToggleSelectionInRect(GetViewport(), a, b);
    }
    default: {
        CEnt_SupportPressure& pressures = *document.GetSupportPressures();
        return edit ? pressures.SelectAt(GetViewport(), a, b) : pressures.ToggleSelectionInRect(GetViewport(), a, b);
    }
    }
}

// However many items are selected, their deletion is one undo step. OnPickInput calls this with at
// least one selected; the count is not checked again here, so a new caller must do the same or it
// records an empty step.
void CSupportDesignInput::DeleteSelected(EItem item)
{
    CTeskraDoc& document = GetDocument();
    switch (item) {
    case EItem::kPattern:
        document.GetBoltPatterns()->DeleteSelectedPatterns();
        document.RecordUndoableAction("Delete Bolt Pattern(s) on perimeter");
        break;
    case EItem::kLayer:
        document.GetShotcreteLayers()->DeleteSelectedLayers();
        document.RecordUndoableAction("Delete Shotcrete Layer(s) on perimeter");
        break;
    case EItem::kPressure:
        document.GetSupportPressures()->DeleteSelectedTractions();
        document.RecordUndoableAction("Delete pressure(s) on perimeter");
        break;
    }
}

// -- The edit dialog: the entity keeps a copy of its item for a cancel; the
// dialog commits on OK, or asks for the end points to be moved here.

void CSupportDesignInput::OpenEditDialog(EItem item)
{
    CTeskraDoc& document = GetDocument();
    const CSupportDialogs& dialogs = GetSupportDialogs();
    // Starting from kCancelled makes a dialog that is not set count as a cancel: the begin call
    // below still runs, and CancelAllModes then ends the edit.
    CSupportEditOutcome result = CSupportEditOutcome::kCancelled;
    switch (item) {
    case EItem::kPattern:
        // The begin call has to come before the dialog, because the copy it keeps must hold the
        // item as yet unchanged.
        document.GetBoltPatterns()->BeginPatternEdit();
        UpdateViews();
        if (dialogs.edit_bolt_pattern)
            result = dialogs.edit_bolt_pattern(document, true);
        break;
    case EItem::kLayer:
        document.GetShotcreteLayers()->BeginLayerEdit();
        UpdateViews();
        if (dialogs.edit_shotcrete_layer)
            result = dialogs.edit_shotcrete_layer(document);
        break;
    case EItem::kPressure:
        document.GetSupportPressures()->BeginTractionEdit();
        UpdateViews();
        if (dialogs.edit_pressure)
            result = dialogs.edit_pressure(document);
        break;
    }
    if (result == CSupportEditOutcome::kCancelled) {
        document.CancelAllModes();
        return;
    }
    // After a plain OK the dialog has done the work, so no undo step is recorded here. Only the
    // way through the end points records one, in FinishEndPoints.
    if (result != CSupportEditOutcome::kAdjust)
        return;
    // Layers and pressures start a handle edit that FinishEndPoints closes with EndHandleEdit;
    // patterns only have their handles shown.
    switch (item) {
    case EItem::kPattern:
        document.GetBoltPatterns()->SetShowHandles(true);
        break;
    case EItem::kLayer:
        document.GetShotcreteLayers()->BeginHandleEdit();
        break;
    case EItem::kPressure:
        document.GetSupportPressures()->BeginHandleEdit();
        break;
    }
    // The mode is the same as before, but the step is now the first of the three that
    // OnEndPointInput accepts.
    EnterMode(ModesOf(item).edit_mode, ModesOf(item).ends_step);
    RefreshCursor();
    UpdateViews();
}

// -- Moving the end points along the outline

bool CSupportDesignInput::OnEndPointInput(EItem item, int code, int key_flags, int x, int y)
{
    CTeskraDoc& document = GetDocument();
    // The three steps are counted from this one: ends waits, ends + 1 has the cursor over an end
    // point, ends + 2 drags. If ends were 20, a press on an end point would lead to 22 and its
    // release back to 20.
    const int ends = ModesOf(item).ends_step;
    const int step = document.GetEditStep();
    if (step < ends || step > ends + 2)
        return false;
    switch (code) {
    case kInputMouseMove: {
        CPoint2D point = GetViewport().ScreenToWorld(x, y);
        // Bit 0 of the flags is the held left button. In the drag step a move without it neither
        // drags nor tests for hover; the step stays until the button-up event.
        if (step == ends + 2 && (key_flags & 1) != 0) {
            DragEndPoint(item, point);
        } else if (step != ends + 2) {
            FollowHandleHover(HitEndPoint(item, x, y, false), ends, ends + 1);
        }
        ShowStatusPoint(point, kStatusCodeSupport);
        UpdateViews();
        return true;
    }
    case kInputLeftDown:
        // Only a press that hits an end point starts a drag. A press elsewhere leaves the step as
        // it is but is still used up.
        if (HitEndPoint(item, x, y, true))
            SetStep(ends + 2);
        UpdateViews();
        return true;
    case kInputLeftUp:
        // A release ends the drag, not the edit: the ends can be dragged again and again until
        // Done or Cancel. The next move finds out whether the cursor is still over an end point.
        SetStep(ends);
        UpdateViews();
        return true;
    case kInputDone:
        if (!GetPromptText().empty()) {
            // Coordinates are not taken here: the text stays to be mended.
            if (IMainFrame* frame = GetMainFrame())
                frame->KeepPromptText();
            return true;
        }
        // Done counts as used even when the entity refuses the new ends; the message has then been
        // shown.
        FinishEndPoints(item);
        return true;
    case kInputCancel:
        CancelEndPoints(item);
        return true;
    default:
        return false;
    }
}

// Hovering asks with `grab` false, a press with true. DragEndPoint names no end point, so the
// entity itself has to know which one was grabbed.
bool CSupportDesignInput::HitEndPoint(EItem item, int x, int y, bool grab)
{
    CTeskraDoc& document = GetDocument();
    switch (item) {
    case EItem::kPattern:
        return document.GetBoltPatterns()->HitHandle(GetViewport(), {x, y}, grab);
    case EItem::kLayer:
        return document.GetShotcreteLayers()->HitHandles(GetViewport(), {x, y}, grab);
    default:
        return document.GetSupportPressures()->HitHandles(GetViewport(), {x, y}, grab);
    }
}

// The entity works on a copy of the point, so the status bar goes on showing the cursor's own
// position. No undo step is recorded for a move; FinishEndPoints records one for the whole edit.
void CSupportDesignInput::DragEndPoint(EItem item, const CPoint2D& point)
{
    CTeskraDoc& document = GetDocument();
    CPoint2D moved = point;
    switch (item) {
    case EItem::kPattern:
        document.GetBoltPatterns()->DragHandle(GetDatabase(), GetViewport(), moved);
        break;
    case EItem::kLayer:
        document.GetShotcreteLayers()->DragHandle(GetDatabase(), GetViewport(), moved);
        break;
    case EItem::kPressure:
        document.GetSupportPressures()->DragHandle(GetDatabase(), GetViewport(), moved);
        break;
    }
}

// Patterns and pressures can refuse their new ends. The entity's message is then shown and the
// method returns before RecordUndoableAction, so a refused change leaves no undo step. Layers have
// no such check.
void CSupportDesignInput::FinishEndPoints(EItem item)
{
    CTeskraDoc& document = GetDocument();
    switch (item) {
    case EItem::kPattern: {
        CEnt_BoltPatterns& patterns = *document.GetBoltPatterns();
        // Anchoring comes before FinishPatternEdit, so that after a refusal the pattern edit is
        // still open and Cancel can restore the pattern.
        if (!patterns.ReanchorCurrentPattern()) {
            ShowMessage(patterns.GetMessage());
            return;
        }
        patterns.FinishPatternEdit();
        document.RecordUndoableAction("Edit bolt pattern on perimeter");
        return;
    }
    case EItem::kLayer: {
        CEnt_ShotcreteLayers& layers = *document.GetShotcreteLayers();
        layers.EndHandleEdit();
        layers.LeaveEditMode();
        document.RecordUndoableAction("Edit shotcrete layer on perimeter");
        return;
    }
    case EItem::kPressure: {
        CEnt_SupportPressure& pressures = *document.GetSupportPressures();
        pressures.EndHandleEdit();
        if (!pressures.ReleaseCurrent()) {
            ShowMessage(pressures.GetMessage());
            return;
        }
        document.RecordUndoableAction("Edit pressure on perimeter");
        return;
    }
    }
}

// The item as it was when its edit began; a change that had reached the
// model is taken back without an undo step.
void CSupportDesignInput::CancelEndPoints(EItem item)
{
    CTeskraDoc& document = GetDocument();
    // The entity's answer chooses the ending: true announces the restored data through
    // DataChanged, false only ends the modes.
    bool restored = false;
    switch (item) {
    case EItem::kPattern:
        restored = document.GetBoltPatterns()->EndPatternEdit();
        break;
    case EItem::kLayer:
        restored = document.GetShotcreteLayers()->EndLayerEdit();
        break;
    case EItem::kPressure:
        restored = document.GetSupportPressures()->EndTractionEdit();
        break;
    }
    if (restored)
        document.DataChanged();
    else
        document.CancelAllModes();
}

// -- What the commands ask

int CSupportDesignInput::CountSelected(EItem item) const
{
    // The count decides both whether OnPickInput acts on Done and whether UpdateDoneSelection
    // enables the Done command.
    const CTeskraDoc& document = GetDocument();
    switch (item) {
    case EItem::kPattern:
        return document.GetBoltPatterns()->CountSelected();
    case EItem::kLayer:
        return document.GetShotcreteLayers()->CountSelected();
    default:
        return document.GetSupportPressures()->CountSelected();
    }
}

// The item the right click picked for the popup.
bool CSupportDesignInput::HasPickedItem(EItem item) const
{
    // A hover index alone does not make an item picked: its entity must also be the one the
    // database is editing. Otherwise an index kept by one entity could open the dialog for an item
    // the user did not pick.
    const CEntity* editing = GetDatabase().GetEditingEntity();
    if (editing == nullptr || editing->GetTypeId() != ModesOf(item).entity_type)
        return false;
    const CTeskraDoc& document = GetDocument();
    switch (item) {
    case EItem::kPattern:
        // For a pattern the index must lead to an existing pattern; for layers and pressures its
        // sign is enough.
        return document.GetBoltPatterns()->GetPattern(document.GetBoltPatterns()->GetHoverIndex()) != nullptr;
    case EItem::kLayer:
        return document.GetShotcreteLayers()->GetHoverIndex() >= 0;
    default:
        return document.GetSupportPressures()->GetHoverIndex() >= 0;
    }
}

// UpdateEditDelete keeps the edit and delete commands disabled while this count is zero.
bool CSupportDesignInput::HasInstalledItems(EItem item) const
{
    const CTeskraDoc& document = GetDocument();
    switch (item) {
    case EItem::kPattern:
        return document.GetBoltPatterns()->GetPatternCount() > 0;
    case EItem::kLayer:
        return document.GetShotcreteLayers()->GetInstalledCount() > 0;
    default:
        return document.GetSupportPressures()->GetInstalledCount() > 0;
    }
}

// Serves the pattern and layer commands only: a mode other than kEditModeAddBoltPattern is taken
// to need the shotcrete dialog. Pressures have a further condition, hence UpdateAddPressure.
void CSupportDesignInput::UpdateAddCommand(CCmdUi& ui, int mode) const
{
    const CSupportDialogs& dialogs = GetSupportDialogs();
    const bool dialog = mode == kEditModeAddBoltPattern ? static_cast<bool>(dialogs.add_bolt_pattern)
                                                        : static_cast<bool>(dialogs.add_shotcrete_layer);
    ui.Enable(GetDocument().HasOpeningSection() && dialog);
    // The check mark shows that the mode is running, in which case choosing the command again ends
    // it.
    ui.SetCheck(GetDocument().GetEditMode() == mode ? 1 : 0);
}

void CSupportDesignInput::UpdateAddPressure(CCmdUi& ui) const
{
    const CTeskraDoc& document = GetDocument();
    // Beyond the section and the dialog, a new pressure needs a stretch of the outline that is not
    // yet covered.
    ui.Enable(document.HasOpeningSection() && document.GetSupportPressures()->HasUncoveredStretch() &&
              static_cast<bool>(GetSupportDialogs().add_pressure));
    ui.SetCheck(document.GetEditMode() == kEditModeAddPressure ? 1 : 0);
}

void CSupportDesignInput::UpdateEditDelete(CCmdUi& ui, EItem item, int mode, bool offered) const
{
    // Patterns and layers need an opening section for these commands; pressures are offered
    // without asking for one.
    const bool section = item == EItem::kPressure || GetDocument().HasOpeningSection();
    ui.Enable(offered && section && HasInstalledItems(item));
    ui.SetCheck(GetDocument().GetEditMode() == mode ? 1 : 0);
}

void CSupportDesignInput::UpdateDoneSelection(CCmdUi& ui, EItem item) const { ui.Enable(CountSelected(item) > 0); }

void CSupportDesignInput::UpdateDialogCommand(CCmdUi& ui, bool offered) const { ui.Enable(offered); }
