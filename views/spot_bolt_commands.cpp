// Adding a spot bolt and editing the one picked for the popup: the spot
// bolt dialog first, then the support designers place a new bolt (mode 2).

#include "document/edit_modes.h"
#include "document/teskra_doc.h"
#include "model/spot_bolts_entity.h"
#include "views/teskra_view_input.h"
#include "widgets/cmd_ui.h"

void CTeskraViewInput::OnAddSpotBolt()
{
    // Read before EndInteractiveCommand, because the mode may be gone afterwards. This makes the
    // command a toggle: chosen while a bolt is being placed, it only ends that placement.
    const bool running = m_document.GetEditMode() == kEditModePlaceSpotBolt;
    EndInteractiveCommand();
    CEnt_SpotBolts* bolts = m_document.GetSpotBolts();
    if (running || bolts == nullptr || !m_support_dialogs.new_spot_bolt)
        return;
    const bool ends = m_view.GetViewKind() == kViewEndSupportDesigner;
    // The new bolt has to exist before the dialog opens, as the dialog edits it. A cancelled
    // dialog therefore goes through CancelAllModes instead of simply returning.
    bolts->BeginPlacement(ends, m_end_wedge_shown == 8);
    if (!m_support_dialogs.new_spot_bolt(m_document)) {
        m_document.CancelAllModes();
        return;
    }
    // The mode and its step are set before the prompt and the cursor are refreshed, so both show
    // the new state.
    m_document.SetEditMode(kEditModePlaceSpotBolt);
    m_document.SetEditStep(kStepPlaceSpotBolt);
    m_document.UpdatePrompt();
    RefreshCursor();
}

void CTeskraViewInput::OnPopupEditSpotBolt()
{
    const CEnt_SpotBolts* bolts = m_document.GetSpotBolts();
    if (bolts == nullptr || !m_support_dialogs.edit_spot_bolt)
        return;
    const int index = bolts->GetCurrentIndex();
    // The index is tested as well as the pointer, since -1 is no stored bolt: it is the index the
    // dialog gets for a new one.
    if (bolts->GetSpotBolt(index) != nullptr && index != -1)
        m_support_dialogs.edit_spot_bolt(m_document, index);
}

void CTeskraViewInput::UpdateAddSpotBolt(CCmdUi& ui) const
{
    ui.Enable(m_document.HasOpeningSection() && static_cast<bool>(m_support_dialogs.new_spot_bolt));
    ui.SetCheck(m_document.GetEditMode() == kEditModePlaceSpotBolt ? 1 : 0);
}
