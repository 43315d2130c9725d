// The end support designer's input: dispatch by interaction mode, the end
// wedge it shows, its context menus and cursors.

#include "views/end_support_input.h"

#include "document/edit_modes.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "drawing/entity.h"
#include "drawing/input_codes.h"
#include "drawing/vtr_database.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_legend.h"

namespace {

// The two wedge codes that SetEndWedgeVisibility accepts besides kSelectNoWedges.
constexpr int kNearEndSlot = 8;
constexpr int kFarEndSlot = 9;

// While the designer draws or picks, the wedge scene shows only its end
// wedge; the scene's own selection comes back afterwards.
class CEndWedgeScope {
public:
    // A null scene makes the whole scope do nothing. Otherwise the selection is saved before it is
    // replaced, since the destructor has only m_saved to restore from.
    CEndWedgeScope(CEnt_Wedges* wedges, int shown) : m_wedges(wedges)
    {
        if (m_wedges == nullptr)
            return;
        m_wedges->SetTextListBase(-1);
        m_saved = m_wedges->GetWedgeSelection();
        m_wedges->SetWedgeSelection(shown);
    }
    // Being a destructor, this restores the selection on every way out of the block, an exception
    // included.
    ~CEndWedgeScope()
    {
        if (m_wedges == nullptr)
            return;
        m_wedges->SetTextListBase(-1);
        m_wedges->SetWedgeSelection(m_saved);
    }
    // A copy would restore the selection a second time, possibly over a newer one.
    CEndWedgeScope(const CEndWedgeScope&) = delete;
    CEndWedgeScope& operator=(const CEndWedgeScope&) = delete;

private:
    CEnt_Wedges* m_wedges;
    int m_saved = 0;
};

}  // namespace

CEndSupportInput::CEndSupportInput(CTeskraDoc& document, IMainFrame* main_frame, CViewServices& view,
                                   CSupportDialogs dialogs)
    : CTeskraViewInput(document, main_frame, view)
{
    SetSupportDialogs(std::move(dialogs));
}

// The three end support modes go to their own handlers; other modes go to the base class and
// return directly, skipping the prompt step below.
bool CEndSupportInput::OnInputEvent(int code, int key_flags, int x, int y)
{
    bool used = false;
    switch (GetDocument().GetEditMode()) {
    case kEditModePlaceSpotBolt:
        used = OnPlaceSpotBolt(code, x, y);
        break;
    case kEditModeInstallEndPattern:
        used = OnInstallInput(code, x, y);
        break;
    case kEditModeEditEndPattern:
        used = OnEditInput(code, key_flags, x, y);
        break;
    default:
        return CTeskraViewInput::OnInputEvent(code, key_flags, x, y);
    }
    // Typed centres are read from the prompt, so it gets the focus back after a click or key, even
    // one the handler did not use. Mouse moves are left out because they arrive constantly.
    if (code != kInputMouseMove)
        FocusPrompt();
    return used;
}

// Returns false and keeps the wedge shown when the code is not one of the three.
bool CEndSupportInput::SetEndWedgeVisibility(int code)
{
    if (code != kNearEndSlot && code != kFarEndSlot && code != kSelectNoWedges)
        return false;
    SetEndWedgeShown(code);
    return true;
}

void CEndSupportInput::DrawDatabase(CDrawingSurface& surface)
{
    // Has to stay a named local: it lives until the base class has finished drawing, whereas a
    // temporary would restore the selection before the drawing began.
    const CEndWedgeScope scope(GetDocument().GetWedges(), GetEndWedgeShown());
    CTeskraViewInput::DrawDatabase(surface);
}

// A data tip names only the end wedge this designer shows.
std::string CEndSupportInput::GetTooltipText(int x, int y)
{
    const CEndWedgeScope scope(GetDocument().GetWedges(), GetEndWedgeShown());
    return CTeskraViewInput::GetTooltipText(x, y);
}

// -- Context menus and cursors

std::string CEndSupportInput::GetEntityMenuName() const
{
    return EditingEntityMenuName(
        {{kTypeEndBoltPattern, "Ends_BoltPattern"}, {kTypeEndSupportLegend, "Ends_ShotcretePressureLegend"}});
}

// An empty name comes back for a step that has no menu. The flag is cleared first, and only the
// base class, reached for modes not listed here, can set it again.
std::string CEndSupportInput::GetModeMenuName(bool& selection_menu) const
{
    selection_menu = false;
    const int step = GetDocument().GetEditStep();
    switch (GetDocument().GetEditMode()) {
    case kEditModeNone:
        return "DefaultEndSupport";
    case kEditModePlaceSpotBolt:
        return "CancelOnly";
    case kEditModeInstallEndPattern:
        return step == kStepEndPatternCentre ? "SnapOnly" : "";
    case kEditModeEditEndPattern:
        // A range test, so it relies on the step codes from waiting to dragging staying in numeric
        // order, with the hover step between them.
        return step >= kStepEndCentreWait && step <= kStepEndCentreDrag ? "DoneSnapCancel" : "";
    default:
        return CTeskraViewInput::GetModeMenuName(selection_menu);
    }
}

// An edit step other than these three falls through to the base class's cursor, as the other modes
// do.
int CEndSupportInput::GetModeCursor(bool inside) const
{
    if (GetDocument().GetEditMode() == kEditModeEditEndPattern) {
        const int step = GetDocument().GetEditStep();
        if (step == kStepEndCentreWait)
            return kCursorPickBox;
        if (step == kStepEndCentreOver || step == kStepEndCentreDrag)
            return kCursorSizeAll;
    }
    return CTeskraViewInput::GetModeCursor(inside);
}

// Decides whether the install command and the end shotcrete and pressure dialogs are enabled.
bool CEndSupportInput::HasEndWedges() const
{
    return GetDocument().HasOpeningSection() && GetDocument().GetProjectSettings().GetComputeEndWedges();
}

// The step is stored before the prompt is refreshed, so the prompt is worked out from the new
// step.
void CEndSupportInput::SetStep(int step)
{
    GetDocument().SetEditStep(step);
    GetDocument().UpdatePrompt();
}
