// The end support designer's modes and commands: the bolt pattern on the
// ends installed by its centre (mode 27) and edited by dragging or typing
// the centre (mode 28), spot bolts on the end face (mode 2), and the end
// shotcrete and pressure dialogs.

#include "document/edit_modes.h"
#include "document/support_defaults.h"
#include "document/teskra_doc.h"
#include "drawing/input_codes.h"
#include "drawing/typed_coordinates.h"
#include "drawing/vtr_database.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "model/spot_bolts_entity.h"
#include "views/end_support_input.h"
#include "widgets/cmd_ui.h"

namespace {

constexpr const char* kSpotBoltRefused = "Could not add new spot bolt for the following reason:\n\n";

}  // namespace

// -- Mode 2: a spot bolt on the end face

bool CEndSupportInput::OnPlaceSpotBolt(int code, int x, int y)
{
    if (code != kInputMouseMove && code != kInputLeftDown)
        return false;
    CTeskraDoc& document = GetDocument();
    CEnt_SpotBolts& bolts = *document.GetSpotBolts();
    const COpeningSectionEntity& section = *document.GetOpeningSection();
    const CPoint2D point = GetViewport().ScreenToWorld(x, y);
    bolts.PlaceOnEnd(GetViewport(), point, section);
    if (code == kInputLeftDown) {
        if (!bolts.ValidatePlacement(section, true))
            ShowMessage(kSpotBoltRefused + bolts.GetMessage());
        else if (bolts.AddSpotBolt(section, true))
            document.RecordUndoableAction("Add spot bolt on Ends");
    } else {
        ShowStatusPoint(point, kStatusCodeSupport);
    }
    UpdateViews();
    return true;
}

// -- Mode 27: the new pattern follows the cursor (or the typed point) with
// its centre; a click or Enter installs it.

bool CEndSupportInput::OnInstallInput(int code, int x, int y)
{
    CTeskraDoc& document = GetDocument();
    if (document.GetEditStep() != kStepEndPatternCentre) {
        if (code == kInputMouseMove)
            ShowStatusPoint(GetViewport().ScreenToWorld(x, y), kStatusCodeSupport);
        UpdateViews();
        return code == kInputMouseMove;
    }
    CPoint2D point = GetViewport().ScreenToWorld(x, y);
    if (code == kInputDone && !ParseTypedCoordinates(GetPromptText(), point.x, point.y)) {
        ShowMessage(std::string(kAbsoluteCoordinatesMessage));
        return true;
    }
    if (code != kInputMouseMove && code != kInputLeftDown && code != kInputDone)
        return false;
    CEnt_Ends_BoltPatterns& pattern = *document.GetEndBoltPattern();
    pattern.DragCentre(GetDatabase(), GetViewport(), point);
    if (code == kInputMouseMove)
        ShowStatusPoint(point, kStatusCodeSupport);
    else if (pattern.ApplyPreview())
        document.RecordUndoableAction("Install bolt pattern on ends");
    else {
        // A centre where the pattern installs nothing says why; the preview
        // and the mode stay for another centre, or Esc.
        ShowMessage(pattern.GetMessage());
    }
    UpdateViews();
    return true;
}

// -- Mode 28: the centre is dragged, or typed as x,y; Enter keeps the
// pattern when bolts are installed, Esc puts it back.

bool CEndSupportInput::OnEditInput(int code, int key_flags, int x, int y)
{
    CTeskraDoc& document = GetDocument();
    CEnt_Ends_BoltPatterns& pattern = *document.GetEndBoltPattern();
    const int step = document.GetEditStep();
    switch (code) {
    case kInputMouseMove: {
        const CPoint2D point = GetViewport().ScreenToWorld(x, y);
        if (step == kStepEndCentreDrag && (key_flags & 1) != 0) {
            pattern.ContinueDrag(GetDatabase(), GetViewport(), point);
        } else if (step == kStepEndCentreWait || step == kStepEndCentreOver) {
            FollowHandleHover(pattern.HitTestCentre(GetViewport(), {x, y}, false), kStepEndCentreWait,
                              kStepEndCentreOver);
        }
        ShowStatusPoint(point, kStatusCodeSupport);
        UpdateViews();
        return true;
    }
    case kInputLeftDown:
        // Grabbing always succeeds: only a press over the centre grabs it,
        // or a click anywhere would move the pattern there.
        if (pattern.HitTestCentre(GetViewport(), {x, y}, false) && pattern.HitTestCentre(GetViewport(), {x, y}, true))
            SetStep(kStepEndCentreDrag);
        return true;
    case kInputLeftUp:
        SetStep(kStepEndCentreWait);
        return true;
    case kInputDone:
        return FinishEdit();
    case kInputCancel:
        if (pattern.CancelEdit())
            document.DataChanged();
        else
            document.CancelAllModes();
        return true;
    default:
        return false;
    }
}

// A typed centre lands exactly where typed: the grid snap is off for it and
// back as it was afterwards.
bool CEndSupportInput::FinishEdit()
{
    CTeskraDoc& document = GetDocument();
    CEnt_Ends_BoltPatterns& pattern = *document.GetEndBoltPattern();
    const std::string text = GetPromptText();
    if (!text.empty()) {
        CPoint2D point;
        if (!ParseTypedCoordinates(text, point.x, point.y)) {
            ShowMessage(std::string(kAbsoluteCoordinatesMessage));
            return true;
        }
        CVTRDatabase& database = GetDatabase();
        const bool snap = database.GetOption(kOptionSnap);
        database.SetOption(kOptionSnap, kOptionOff, false);
        pattern.DragCentre(database, GetViewport(), point);
        database.SetOption(kOptionSnap, CVTRDatabase::BoolToOnOff(snap), false);
    }
    if (!pattern.IsInstalled()) {
        ShowMessage(pattern.GetMessage());
        return true;
    }
    pattern.ClearEditFlag();
    document.RecordUndoableAction("Edit bolt pattern on ends");
    return true;
}

// -- Commands

void CEndSupportInput::OnInstallEndPattern()
{
    CTeskraDoc& document = GetDocument();
    const bool running = document.GetEditMode() == kEditModeInstallEndPattern;
    EndInteractiveCommand();
    const CSupportDialogs& dialogs = GetSupportDialogs();
    if (running || !dialogs.add_end_bolt_pattern)
        return;
    CSupportDefaults& defaults = document.GetSupportDefaults();
    CEndBoltPattern record = defaults.end_bolt_pattern;
    if (!dialogs.add_end_bolt_pattern(document, record))
        return;
    document.GetEndBoltPattern()->PreviewPattern(record);
    defaults.end_bolt_pattern = record;
    document.SetEditMode(kEditModeInstallEndPattern);
    SetStep(kStepEndPatternCentre);
    RefreshCursor();
}

void CEndSupportInput::OnEditEndPattern()
{
    if (const CSupportDialogs& dialogs = GetSupportDialogs(); dialogs.edit_end_bolt_pattern)
        dialogs.edit_end_bolt_pattern(GetDocument(), true);
}

void CEndSupportInput::OnDeleteEndPattern()
{
    if (const CSupportDialogs& dialogs = GetSupportDialogs(); dialogs.delete_end_bolt_pattern)
        dialogs.delete_end_bolt_pattern(GetDocument());
}

void CEndSupportInput::OnEndShotcrete() { RunEndDialog(GetSupportDialogs().end_shotcrete); }

void CEndSupportInput::OnEndPressure() { RunEndDialog(GetSupportDialogs().end_pressure); }

// The end shotcrete and pressure dialogs commit themselves; a picked item's
// selection ends first, and a cancel ends the modes.
void CEndSupportInput::RunEndDialog(const std::function<bool(CTeskraDoc&)>& dialog)
{
    CTeskraDoc& document = GetDocument();
    if (!dialog)
        return;
    if (document.GetEditMode() == kEditModeSelected)
        document.CancelAllModes();
    if (!dialog(document))
        document.CancelAllModes();
}

// The properties dialog opens on the end pattern's property while the
// pattern was picked for its popup.
void CEndSupportInput::OnBoltProperties()
{
    CTeskraDoc& document = GetDocument();
    const CSupportDialogs& dialogs = GetSupportDialogs();
    if (!dialogs.edit_bolt_properties)
        return;
    const CEnt_Ends_BoltPatterns& pattern = *document.GetEndBoltPattern();
    const bool taken = document.GetEditMode() == kEditModeSelected && pattern.IsEditing();
    if (taken)
        document.GetSupportDefaults().current_bolt_property = pattern.GetPattern().GetBoltProperty();
    dialogs.edit_bolt_properties(document);
    if (taken)
        document.CancelAllModes();
}

void CEndSupportInput::UpdateInstallEndPattern(CCmdUi& ui) const
{
    ui.Enable(HasEndWedges() && !GetDocument().GetEndBoltPattern()->GetInstalledFlag() &&
              static_cast<bool>(GetSupportDialogs().add_end_bolt_pattern));
    ui.SetCheck(GetDocument().GetEditMode() == kEditModeInstallEndPattern ? 1 : 0);
}

void CEndSupportInput::UpdateEndPatternCommand(CCmdUi& ui, bool offered, int mode) const
{
    ui.Enable(offered && GetDocument().HasOpeningSection() && GetDocument().GetEndBoltPattern()->GetInstalledFlag());
    ui.SetCheck(mode != 0 && GetDocument().GetEditMode() == mode ? 1 : 0);
}

void CEndSupportInput::UpdateEndDialog(CCmdUi& ui, bool offered) const { ui.Enable(offered && HasEndWedges()); }
