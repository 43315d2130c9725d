#include <utility>

#include "document/document_host.h"
#include "document/edit_prompts.h"
#include "document/teskra_doc.h"
#include "document/scene/measure_line_entity.h"
#include "document/scene/wedges_entity.h"
#include "document/undo_files.h"
#include "drawing/draw_polyline_entity.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"

namespace fs = std::filesystem;

namespace {

// The state code that marks an entity under an interactive edit.
constexpr int kStateEditing = 24;

fs::path SnapshotFile(const fs::path& path) { return WithExtension(path, CTeskraDoc::kModelExtension); }

} // namespace

// -- Snapshots

bool CTeskraDoc::WriteSnapshot(const fs::path& path)
{
    if (path.empty()) {
        // Without a folder undo is off, said once; a folder that takes no new
        // file fails this step as a snapshot that cannot be written does.
        if (GetUndoTempFolder().empty())
            ShowUndoFolderFailureOnce();
        else
            ShowMessage(kMessageUndoSave);
        return false;
    }
    return SaveModel(SnapshotFile(path), true);
}

void CTeskraDoc::ShowUndoFolderFailureOnce()
{
    if (const std::optional<std::string> error = TakeUndoFolderFailure())
        ShowMessage(std::string(kMessageUndoOff) + "\n" + *error);
}

void CTeskraDoc::TellChangesNotKeptOnce()
{
    if (m_told_changes_not_kept || m_recording_unmodified || !GetUndoTempFolder().empty())
        return;
    m_told_changes_not_kept = true;
    ShowMessage(kMessageChangesNotKept);
}

void CTeskraDoc::RewriteCurrentSnapshot()
{
    const CUndoEntry* current = m_undo.GetEntry(m_undo.GetCurrentIndex());
    if (current == nullptr)
        return;
    if (!WriteSnapshot(current->path))
        m_undo.DropCurrentEntry();
    m_changed_since_snapshot = false;
}

// -- Commits

void CTeskraDoc::RecordUndoableAction(const std::string& description, bool update_views, bool recompute)
{
    UpdateRecovery(PushUndoStep(description, update_views, recompute));
}

void CTeskraDoc::RecordUnmodifiedState(const std::string& description)
{
    const bool outer = std::exchange(m_recording_unmodified, true);
    const fs::path previous = PushUndoStep(description, false, true);
    m_recording_unmodified = outer;
    SetModifiedFlag(false);
    m_undo.MarkCurrentSaved();
    UpdateRecovery(previous);
}

fs::path CTeskraDoc::PushUndoStep(const std::string& description, bool update_views, bool recompute)
{
    const bool outer = std::exchange(m_recording_action, true);
    CancelAllModes();
    m_recording_action = outer;
    const fs::path previous = WriteUndoStep(description);
    if (recompute) {
        Compute(false);
        m_host.UpdateModelessDialogs(*this);
    }
    if (update_views)
        UpdateAllViewsAndSideBar();
    return previous;
}

fs::path CTeskraDoc::WriteUndoStep(const std::string& description)
{
    DiscardRecoverySnapshot();
    const fs::path previous = m_undo.GetCurrentFile();
    // A step whose snapshot cannot be written is no step: undo would read an empty file.
    if (!WriteSnapshot(m_undo.PushAction(description))) {
        m_undo.DropCurrentEntry();
        TellChangesNotKeptOnce();
    }
    m_changed_since_snapshot = false;
    SetModifiedFlag(true);
    return previous;
}

void CTeskraDoc::RecordAppliedStep(const std::string& description)
{
    RecordUndoableAction(description, true, !AreResultsCurrent());
}

void CTeskraDoc::DataChanged(bool cancel_modes)
{
    if (cancel_modes)
        CancelAllModes();
    Compute(false);
    m_host.UpdateModelessDialogs(*this);
    ModelChangedWithoutUndo();
    UpdateAllViewsAndSideBar();
}

void CTeskraDoc::ModelChangedWithoutUndo()
{
    // The step still to come takes whatever changed, a noted change too.
    m_unsettled_change.clear();
    m_changed_since_snapshot = true;
    SetModifiedFlag(true);
    ScheduleRecoverySnapshot();
}

// -- Direct changes

// Its step is written at once, so no recovery snapshot of the change is
// scheduled only to be discarded.
void CTeskraDoc::RecordDirectChange(const std::string& change)
{
    m_unsettled_change.clear();
    UpdateRecovery(WriteUndoStep(change));
}

void CTeskraDoc::NoteDirectChange(const std::string& change)
{
    ModelChangedWithoutUndo();
    m_unsettled_change = change;
}

// Without its own step the change would go into the next step recorded, and
// undoing that step would take both back. The step ends no interactive
// command: the change was made within one (a spot bolt dropped while moving
// bolts) or beside one (the side bar while a roll-up is open).
void CTeskraDoc::SettleDirectChange()
{
    const std::string change = std::exchange(m_unsettled_change, {});
    if (change.empty() || !m_changed_since_snapshot)
        return;
    UpdateRecovery(WriteUndoStep(change));
}

// -- Undo and redo

void CTeskraDoc::UndoRedo(int steps, bool undo)
{
    SettleDirectChange();
    const fs::path previous = m_undo.GetCurrentFile();
    const fs::path path = m_undo.Step(steps, undo);
    if (!path.empty())
        LoadSnapshot(SnapshotFile(path), steps, undo);
    UpdateRecovery(previous);
}

void CTeskraDoc::LoadSnapshot(const fs::path& file, int steps, bool undo)
{
    CancelAllModes();
    // Tried first on a model of its own, so a snapshot that does not load
    // leaves this one as it was.
    CTeskraDoc scratch(m_host);
    if (scratch.ReadModel(file, true)) {
        ShowMessage(kMessageUndoLoad);
        m_undo.Step(steps, !undo);
        return;
    }
    RebuildEntities();
    m_scale_wedges.SetDefaults();
    ReadModel(file, true);
    m_changed_since_snapshot = false;
    DiscardRecoverySnapshot();
    Compute(false);
    SetModifiedFlag(!m_undo.IsCurrentSaved());
    UpdateAllViewsAndSideBar();
}

void CTeskraDoc::OnEditUndo()
{
    m_host.EndInteractiveCommand();
    UndoRedo(1, true);
}

void CTeskraDoc::OnEditRedo()
{
    m_host.EndInteractiveCommand();
    UndoRedo(1, false);
}

// -- Interaction modes

void CTeskraDoc::CancelAllModes()
{
    m_host.CloseRollups();
    m_draw_polyline->ResetDrawing();
    m_draw_polyline->SetVisible(false);
    m_section->ClearVertexMarks();
    m_section->SetEditFlags(false, false);
    EndSupportEdits();
    for (CEnt_MeasureLine* line : m_measure_lines)
        line->SetVisible(false);
    m_wedges->ClearPick();
    for (int i = 0; i < m_database.GetEntityCount(); ++i)
        m_database.GetEntity(i)->SetEditing(false);
    m_database.ClearStateAll(kStateEditing);
    m_database.ClearAllVertexSelections();
    m_database.ClearAllSegmentSelections();
    m_database.ClearSnapPoint();
    m_database.ClearSnapCandidates();
    m_edit_mode = 0;
    m_edit_step = 0;
    UpdatePrompt();
    UpdateAllViewsAndSideBar();
}

// A commit snapshots the model right after this, so every support edit ends
// with the model as it was before the edit: an item half placed is dropped,
// an item being edited gets back the copy taken when its edit began, and no
// current item or held handle stays behind.
void CTeskraDoc::EndSupportEdits()
{
    m_shotcrete_layers->CancelNewLayer();
    m_shotcrete_layers->EndLayerEdit();
    m_shotcrete_layers->ClearSelection();
    m_bolt_patterns->ClearCreationFlags();
    m_bolt_patterns->EndPatternEdit();
    m_bolt_patterns->ClearSelection();
    m_spot_bolts->CancelModes();
    m_pressures->CancelNewTraction();
    m_pressures->EndTractionEdit();
    m_pressures->ClearSelection();
    m_end_bolt_pattern->ClearPreview();
    m_end_bolt_pattern->CancelEdit();
    m_end_bolt_pattern->RegenerateIfQuick();
}

void CTeskraDoc::SaveEditMode()
{
    m_saved_edit_mode = m_edit_mode;
    m_saved_edit_step = m_edit_step;
    m_edit_mode_saved = true;
}

void CTeskraDoc::RestoreEditMode()
{
    if (!m_edit_mode_saved)
        return;
    m_edit_mode = m_saved_edit_mode;
    m_edit_step = m_saved_edit_step;
    m_edit_mode_saved = false;
}

void CTeskraDoc::UpdatePrompt()
{
    const int vertices = m_draw_polyline->GetVertexCount();
    const std::optional<std::string> text =
        GetEditPrompt(m_edit_mode, m_edit_step, vertices, m_draw_polyline->GetArcSegmentCount());
    if (text)
        m_host.SetPrompt(*text);
    m_host.FocusPrompt();
}
