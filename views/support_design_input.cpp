// The perimeter support designer's input: dispatch by interaction mode, its
// context menus and cursors, and the drawing of the wedge scene with it.

#include "views/support_design_input.h"

#include "document/edit_modes.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "drawing/entity.h"
#include "drawing/input_codes.h"
#include "drawing/vtr_database.h"
#include "model/bolt_patterns_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"

// The base class is built without dialogs and receives them here. A dialog left empty is allowed:
// the handlers test for it before they call it.
CSupportDesignInput::CSupportDesignInput(CTeskraDoc& document, IMainFrame* main_frame, CViewServices& view,
                                         CSupportDialogs dialogs)
    : CTeskraViewInput(document, main_frame, view)
{
    SetSupportDialogs(std::move(dialogs));
}

// Routes an event by edit mode. Add modes go straight to their placing handler and delete modes
// only pick, while edit modes have two phases told apart by the step. The step is read once before
// the switch, so a handler that advances it does not affect the routing of the same event.
bool CSupportDesignInput::OnInputEvent(int code, int key_flags, int x, int y)
{
    const int step = GetDocument().GetEditStep();
    bool used = false;
    switch (GetDocument().GetEditMode()) {
    case kEditModePlaceSpotBolt:
        used = OnPlaceSpotBolt(code, x, y);
        break;
    case kEditModeAddShotcreteLayer:
        used = OnPlaceLayer(code, x, y);
        break;
    case kEditModeEditShotcreteLayer:
        // Only kStepPickLayer picks; every other step of this mode is taken as work on the end
        // points. Pressures and bolt patterns follow the same scheme with their own pick steps.
        used = step == kStepPickLayer ? OnPickInput(EItem::kLayer, true, code, key_flags, x, y)
                                      : OnEndPointInput(EItem::kLayer, code, key_flags, x, y);
        break;
    case kEditModeDeleteShotcreteLayers:
        used = OnPickInput(EItem::kLayer, false, code, key_flags, x, y);
        break;
    case kEditModeAddPressure:
        used = OnPlacePressure(code, x, y);
        break;
    case kEditModeEditPressure:
        used = step == kStepPickPressure ? OnPickInput(EItem::kPressure, true, code, key_flags, x, y)
                                         : OnEndPointInput(EItem::kPressure, code, key_flags, x, y);
        break;
    case kEditModeDeletePressures:
        used = OnPickInput(EItem::kPressure, false, code, key_flags, x, y);
        break;
    case kEditModeAddBoltPattern:
        used = OnPlacePattern(code, x, y);
        break;
    case kEditModeEditBoltPattern:
        used = step == kStepPickPattern ? OnPickInput(EItem::kPattern, true, code, key_flags, x, y)
                                        : OnEndPointInput(EItem::kPattern, code, key_flags, x, y);
        break;
    case kEditModeDeleteBoltPatterns:
        used = OnPickInput(EItem::kPattern, false, code, key_flags, x, y);
        break;
    default:
        // Modes not handled here return at once, so the focus handling below does not apply to
        // them.
        return CTeskraViewInput::OnInputEvent(code, key_flags, x, y);
    }
    // Clicks and keys give the focus back to the prompt, where coordinates are typed. Mouse moves
    // are left out, or merely passing over the view would take the focus from another window.
    if (code != kInputMouseMove)
        FocusPrompt();
    return used;
}

// -- Context menus

std::string CSupportDesignInput::GetEntityMenuName() const
{
    return EditingEntityMenuName({{kTypeBoltPatterns, "Perimeter_BoltPattern"},
                                  {kTypeShotcreteLayers, "ShotcreteLayer"},
                                  {kTypeSupportPressures, "Pressure"}});
}

// Names the popup for the current mode and step. An empty string is returned for a step that has
// no popup in its mode. The flag is cleared first, and only the base class, asked for the
// remaining modes, can set it.
std::string CSupportDesignInput::GetModeMenuName(bool& selection_menu) const
{
    selection_menu = false;
    const int step = GetDocument().GetEditStep();
    // Both bounds are included: between(kStepLayerEnds, kStepLayerEnds + 2) accepts three
    // consecutive steps, the search for an end point and the two that follow it. The step
    // constants of a mode must therefore stay consecutive.
    const auto between = [step](int first, int last) { return step >= first && step <= last; };
    switch (GetDocument().GetEditMode()) {
    case kEditModeNone:
        return "DefaultPerimeterSupport";
    case kEditModePlaceSpotBolt:
        return "SnapOnly";
    case kEditModeAddShotcreteLayer:
        return between(kStepLayerStart, kStepLayerEnd) ? "SnapOnly" : "";
    case kEditModeEditShotcreteLayer:
        if (step == kStepPickLayer)
            return "EditDelete_ShotcreteLayer_Pick";
        return between(kStepLayerEnds, kStepLayerEnds + 2) ? "DoneSnapCancel" : "";
    case kEditModeDeleteShotcreteLayers:
        // Deleting shares the pick popup of editing, so a change to that menu shows in both modes.
        return step == kStepPickLayer ? "EditDelete_ShotcreteLayer_Pick" : "";
    case kEditModeAddPressure:
        return between(kStepPressureStart, kStepPressureEnd) ? "SnapOnly" : "";
    case kEditModeEditPressure:
        if (step == kStepPickPressure)
            return "EditDelete_Pressure_Pick";
        return between(kStepPressureEnds, kStepPressureEnds + 2) ? "DoneSnapCancel" : "";
    case kEditModeDeletePressures:
        return step == kStepPickPressure ? "EditDelete_Pressure_Pick" : "";
    case kEditModeAddBoltPattern:
        return between(kStepPatternDrillPoint, kStepPatternEnd) ? "SnapOnly" : "";
    case kEditModeEditBoltPattern:
        // Editing a pattern can also ask for its drill point, a step that otherwise belongs to
        // adding one. It is a plain point pick, hence the snap menu without Done and Cancel.
        if (step == kStepPatternDrillPoint)
            return "SnapOnly";
        if (step == kStepPickPattern)
            return "EditDelete_BoltPattern";
        return between(kStepPatternEnds, kStepPatternEnds + 2) ? "DoneSnapCancel" : "";
    case kEditModeDeleteBoltPatterns:
        return step == kStepPickPattern ? "EditDelete_BoltPattern" : "";
    default:
        return CTeskraViewInput::GetModeMenuName(selection_menu);
    }
}

// -- Cursors: the pick box where items are picked or end points sought,
// the four-headed arrow over an end point and while it is dragged.

int CSupportDesignInput::GetModeCursor(bool inside) const
{
    // Each case returns only for the steps it knows. Any other step leaves the switch and gets the
    // base class's cursor, which is also the only one that depends on whether the pointer is
    // inside.
    const int step = GetDocument().GetEditStep();
    switch (GetDocument().GetEditMode()) {
    case kEditModeEditShotcreteLayer:
        if (step == kStepPickLayer)
            return kCursorCrosshair;
        if (step == kStepLayerEnds)
            return kCursorPickBox;
        // The two steps after kStepLayerEnds share one cursor, so it does not change when a
        // hovered end point is grabbed.
        if (step == kStepLayerEnds + 1 || step == kStepLayerEnds + 2)
            return kCursorSizeAll;
        break;
    case kEditModeDeleteShotcreteLayers:
        if (step == kStepPickLayer)
            return kCursorCrosshair;
        break;
    case kEditModeEditPressure:
        if (step == kStepPressureEnds || step == kStepPickPressure)
            return kCursorPickBox;
        if (step == kStepPressureEnds + 1 || step == kStepPressureEnds + 2)
            return kCursorSizeAll;
        break;
    case kEditModeDeletePressures:
        if (step == kStepPickPressure)
            return kCursorPickBox;
        break;
    case kEditModeEditBoltPattern:
        if (step == kStepPickPattern || step == kStepPatternEnds)
            return kCursorPickBox;
        if (step == kStepPatternEnds + 1 || step == kStepPatternEnds + 2)
            return kCursorSizeAll;
        break;
    case kEditModeDeleteBoltPatterns:
        // No step is tested here, unlike in the other delete modes: the pick box is shown for the
        // whole mode.
        return kCursorPickBox;
    default:
        break;
    }
    return CTeskraViewInput::GetModeCursor(inside);
}

// The 3D text lists of the wedge scene belong to the OpenGL views: none
// while the section is drawn here.
void CSupportDesignInput::DrawDatabase(CDrawingSurface& surface)
{
    // The wedges may be absent, in which case only the base drawing runs.
    CEnt_Wedges* wedges = GetDocument().GetWedges();
    if (wedges != nullptr)
        wedges->SetTextListBase(-1);
    CTeskraViewInput::DrawDatabase(surface);
    // Reset a second time so that no list base set during the drawing stays behind in the entity,
    // which belongs to the document and not to this view.
    if (wedges != nullptr)
        wedges->SetTextListBase(-1);
}

// -- Helpers

void CSupportDesignInput::EnterMode(int mode, int step)
{
    // The mode comes first because SetStep refreshes the prompt: in the other order the prompt
    // would be made from the old mode with the new step.
    GetDocument().SetEditMode(mode);
    SetStep(step);
}

// Changes the step within the current mode. Going through here rather than calling SetEditStep
// directly keeps the prompt in line with the step.
void CSupportDesignInput::SetStep(int step)
{
    GetDocument().SetEditStep(step);
    GetDocument().UpdatePrompt();
}
