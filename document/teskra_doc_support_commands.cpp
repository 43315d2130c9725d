#include "document/document_host.h"
#include "document/edit_modes.h"
#include "document/teskra_doc.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"

// The support commands whose dialogs run above the document: the deletions,
// and the halves of the edit commands that commit or abandon what a dialog did.

void CTeskraDoc::DeletePerimeterBoltPattern(int index)
{
    if (m_bolt_patterns->GetPattern(index) == nullptr)
        return;
    // An edit under way would otherwise go into the step half done.
    CancelAllModes();
    m_bolt_patterns->DeletePattern(index);
    RecordUndoableAction("Delete bolt pattern on perimeter");
}

void CTeskraDoc::DeleteEndBoltPattern()
{
    m_host.EndInteractiveCommand();
    CancelAllModes();
    if (!m_end_bolt_pattern->GetInstalledFlag())
        return;
    m_end_bolt_pattern->ClearBolts();
    m_end_bolt_pattern->SetInstalled(false);
    RecordUndoableAction("Delete bolt pattern on ends");
}

void CTeskraDoc::FinishSpotBoltEdit(bool accepted)
{
    if (accepted)
        RecordUndoableAction("Edit spot bolt");
    else
        CancelAllModes();
}

bool CTeskraDoc::BeginEndBoltPatternEdit()
{
    const bool was_editing = m_edit_mode == kEditModeEditEndPattern;
    m_host.EndInteractiveCommand();
    CancelAllModes();
    if (was_editing)
        return false;
    m_edit_mode = kEditModeEditEndPattern;
    m_edit_step = 0;
    m_end_bolt_pattern->SaveForEdit();
    UpdateAllViews(nullptr);
    return true;
}

void CTeskraDoc::FinishEndBoltPatternEdit(bool accepted, bool adjust)
{
    if (!accepted) {
        CancelAllModes();
        return;
    }
    if (!adjust)
        return;
    m_edit_mode = kEditModeEditEndPattern;
    m_edit_step = kStepEndCentreWait;
    UpdatePrompt();
}
