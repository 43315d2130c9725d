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

// A snapshot too large for the reader is refused as one the folder cannot
// take: undo could not read it back.
bool CTeskraDoc::WriteSnapshot(const fs::path& path, const std::string* text)
{
    std::string error;
    const bool written = !path.empty() && (text != nullptr ? CModelFile::WriteModelText(SnapshotFile(path), *text, error)
                                                           : WriteModelFile(SnapshotFile(path)));
    if (!written)
        TellSnapshotFailure();
    return written;
}

// A snapshot folder that cannot be made turns undo off, said once a run; a
// program that names none keeps no undo by its own choice and hears nothing.
// The opening of a model has no step of the user's to lose: it says, once for
// the model, what its changes face. A change says what its own step lost,
// whether the folder is full or takes no new file.
void CTeskraDoc::TellSnapshotFailure()
{
    const bool no_folder = GetUndoTempFolder().empty();
    if (no_folder && !IsUndoTempFolderUnusable())
        return;
    std::vector<std::string> messages;
    if (no_folder) {
        if (const std::optional<std::string> error = TakeUndoFolderFailure())
            messages.push_back(std::string(kMessageUndoOff) + "\n" + *error);
    }
    if (m_recording_unmodified) {
        if (!std::exchange(m_told_changes_not_kept, true))
            messages.push_back(kMessageChangesNotKept);
    } else if (!no_folder) {
        messages.push_back(kMessageUndoSave);
    }
    ShowMessages(messages);
}

void CTeskraDoc::TellChangesNotKeptOnce()
{
    if (m_told_changes_not_kept || !IsUndoTempFolderUnusable())
        return;
    m_told_changes_not_kept = true;
    ShowMessage(kMessageChangesNotKept);
}

void CTeskraDoc::RewriteCurrentSnapshot()
{
    const CUndoEntry* current = m_undo.GetEntry(m_undo.GetCurrentIndex());
    if (current == nullptr)
        return;
    KeepInputDataApplied(std::nullopt);
    // A rewrite that fails drops the step: no entry then holds the model.
    m_step_not_written = !WriteSnapshot(current->path);
    if (m_step_not_written)
        m_undo.DropCurrentEntry();
    m_changed_since_snapshot = false;
}

// The history names the applied data as the step Undo would write and take
// back first; Redo has nothing to offer until that step is written.
void CTeskraDoc::KeepInputDataApplied(std::optional<std::string> snapshot)
{
    m_undo.SetPendingAction(snapshot ? kStepInputData : "");
    m_input_data_applied = std::move(snapshot);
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
    MarkModelSaved();
    UpdateRecovery(previous);
}

void CTeskraDoc::MarkModelSaved()
{
    if (m_step_not_written)
        m_undo.MarkNoneSaved();
    else
        m_undo.MarkCurrentSaved();
}

fs::path CTeskraDoc::PushUndoStep(const std::string& description, bool update_views, bool recompute)
{
    // The open roll-ups close here, before the step is written: the Input
    // Data roll-up's own step, if any, comes first.
    CancelAllModes();
    const fs::path previous = WriteUndoStep(description);
    if (recompute) {
        Compute(false);
        m_host.UpdateModelessDialogs(*this);
    }
    if (update_views)
        UpdateAllViewsAndSideBar();
    return previous;
}

fs::path CTeskraDoc::WriteUndoStep(const std::string& description, const std::string* text, bool keep_redo)
{
    DiscardRecoverySnapshot();
    CloseOpenDirectStep();
    KeepInputDataApplied(std::nullopt);
    const fs::path previous = m_undo.GetCurrentFile();
    // An end pattern installed in a step is the model's end pattern: the one
    // kept aside from the model file is replaced, and must not come back on
    // a save after the new one is deleted.
    if (m_end_bolt_pattern->GetInstalledFlag())
        m_content.set_aside.end_pattern_installed = false;
    // A step whose snapshot cannot be written is no step: undo would read an empty file.
    const fs::path path = keep_redo ? m_undo.PushOpenEditAction(description) : m_undo.PushAction(description);
    m_step_not_written = !WriteSnapshot(path, text);
    if (m_step_not_written) {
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
    // A change that continues the last direct step would put this one into it.
    CloseOpenDirectStep();
    m_changed_since_snapshot = true;
    SetModifiedFlag(true);
    ScheduleRecoverySnapshot();
}

// Written from the snapshot taken at the last Apply, the step is the roll-up's
// change alone however late the roll-up closes: a command in a mode changes
// the model before its step closes the roll-ups (a vertex added, a layer's
// dialog applied), and closing the roll-up when such a command starts would
// also close it for one that ends up changing nothing. The step computes
// nothing: its model was computed at the Apply, and a model that differs
// from it now goes on to the step of the command that changed it.
void CTeskraDoc::FinishInputDataEdit(bool applied)
{
    const std::optional<std::string> snapshot = std::move(m_input_data_applied);
    KeepInputDataApplied(std::nullopt);
    if (!applied || !snapshot)
        return;
    UpdateRecovery(WriteUndoStep(kStepInputData, &*snapshot));
    if (GetSnapshotText() != *snapshot)
        ModelChangedWithoutUndo();
    UpdateAllViewsAndSideBar();
}

// -- Direct changes

// The roll-ups close before the change enters the model, as they do before
// any step: their copies would not show the change, and the Input Data
// roll-up's step comes before the step of the change.
void CTeskraDoc::PrepareChange(const std::string& continuing)
{
    m_host.CloseRollups();
    if (m_held_change && m_held_change->name != continuing)
        SettleDirectChange();
}

// Its step is written at once, so no recovery snapshot of the change is
// scheduled only to be discarded. A held change of the same name is part of
// this one, and is where the step's edit began.
void CTeskraDoc::RecordDirectChange(const std::string& change, EDirectEdit edit)
{
    std::optional<CHeldChange> held = std::exchange(m_held_change, std::nullopt);
    if (edit == EDirectEdit::GoesOn && ContinuesOpenDirectStep(change)) {
        const fs::path path = m_undo.GetCurrentFile();
        DiscardRecoverySnapshot();
        std::optional<CHeldChange>& before = m_open_direct_step->before;
        if (before && GetModelText() == before->model_before) {
            DropOpenDirectStep(std::move(*before));
            return;
        }
        RewriteCurrentSnapshot();
        SetModifiedFlag(true);
        UpdateRecovery(path);
        return;
    }
    const int index = m_undo.GetCurrentIndex();
    UpdateRecovery(WriteUndoStep(change, nullptr, edit != EDirectEdit::None));
    // A step whose snapshot could not be written is gone: nothing to continue.
    if (m_undo.GetCurrentIndex() != index + 1)
        return;
    if (held && held->name != change)
        held.reset();
    m_open_direct_step = COpenDirectStep{m_undo.GetCurrentIndex(), std::move(held)};
}

void CTeskraDoc::EndDirectEdit() { CloseOpenDirectStep(); }

void CTeskraDoc::CloseOpenDirectStep()
{
    m_open_direct_step.reset();
    m_undo.EndOpenEdit();
}

bool CTeskraDoc::ContinuesOpenDirectStep(const std::string& change) const
{
    const CUndoEntry* current = m_undo.GetEntry(m_undo.GetCurrentIndex());
    return m_open_direct_step && m_open_direct_step->index == m_undo.GetCurrentIndex() && current != nullptr &&
           current->description == change && !m_undo.IsCurrentSaved();
}

// The edit came back to where it began (a trend typed over and typed back):
// its step goes, the modified flag and the changes without a step are those
// of before the edit, as for a drag dropped where it started, and Redo
// offers what it offered before the edit.
void CTeskraDoc::DropOpenDirectStep(CHeldChange before)
{
    const fs::path dropped = m_undo.GetCurrentFile();
    m_undo.DropOpenEditAction();
    m_open_direct_step.reset();
    m_changed_since_snapshot = before.changed_since_snapshot_before;
    m_step_not_written = before.step_not_written_before;
    SetModifiedFlag(before.modified_before);
    UpdateRecovery(dropped);
    if (m_changed_since_snapshot)
        ScheduleRecoverySnapshot();
}

void CTeskraDoc::HoldDirectChange(const std::string& change)
{
    if (m_held_change && m_held_change->name == change)
        return;
    PrepareChange(change);
    m_held_change = CHeldChange{change, GetModelText(), m_modified, m_changed_since_snapshot, m_step_not_written};
}

// Without its own step the change would go into the next step recorded, and
// undoing that step would take both back. The step ends no interactive
// command: the change was made within one (a spot bolt dropped while moving
// bolts) or beside one.
bool CTeskraDoc::SettleDirectChange()
{
    if (!m_held_change)
        return false;
    const CHeldChange held = std::move(*m_held_change);
    m_held_change.reset();
    if (GetModelText() == held.model_before) {
        // Dropped where it was picked up: nothing to undo, nothing to save.
        m_changed_since_snapshot = held.changed_since_snapshot_before;
        m_step_not_written = held.step_not_written_before;
        if (!m_changed_since_snapshot)
            DiscardRecoverySnapshot();
        SetModifiedFlag(held.modified_before);
        return false;
    }
    UpdateRecovery(WriteUndoStep(held.name));
    return true;
}

// -- Undo and redo

void CTeskraDoc::UndoRedo(int steps, bool undo)
{
    // A drag under way ends first, as its release ends it: its change is a
    // step of its own, and it goes on pulling nothing the undo replaces.
    m_host.EndMouseWork();
    // Nothing to redo while the roll-up's applied data waits for its step:
    // writing that step would end the redo history.
    if (!undo && m_undo.HasPendingAction())
        return;
    // The roll-up's applied data and a held change are steps of their own
    // before any step is taken back.
    PrepareChange();
    CloseOpenDirectStep();
    const fs::path previous = m_undo.GetCurrentFile();
    const fs::path path = m_undo.Step(steps, undo);
    if (!path.empty())
        LoadSnapshot(SnapshotFile(path), steps, undo);
    UpdateRecovery(previous);
}

void CTeskraDoc::LoadSnapshot(const fs::path& file, int steps, bool undo)
{
    CancelAllModes();
    KeepInputDataApplied(std::nullopt);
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
    m_step_not_written = false;
    DiscardRecoverySnapshot();
    Compute(false);
    SetModifiedFlag(!m_undo.IsCurrentSaved());
    // A model without a section (a Delete Opening Section undone to, or
    // redone) leaves the windows as that command does.
    RefreshViewFrames();
    UpdateAllViewsAndSideBar();
}

void CTeskraDoc::OnEditUndo() { UndoRedoChosen(1, true); }

void CTeskraDoc::OnEditRedo() { UndoRedoChosen(1, false); }

void CTeskraDoc::UndoRedoChosen(int steps, bool undo, bool listed)
{
    const bool pending = m_undo.HasPendingAction();
    // Both are grey then; one that comes all the same (a key pressed before
    // the menus caught up) leaves the roll-up open and its applied data
    // unrecorded. Redo waits for that data's step, which would end the redo
    // steps; Undo has no snapshot to take the data back to.
    if (pending && (!undo || !m_undo.CanUndo()))
        return;
    const int before = m_undo.GetCurrentIndex();
    m_host.EndInteractiveCommand();
    const int recorded = m_undo.GetCurrentIndex() - before;
    if (!undo) {
        // A step that ending the command recorded ended the redo steps.
        UndoRedo(steps, false);
        return;
    }
    int count = steps;
    if (pending && recorded == 0) {
        RestoreCurrentSnapshot();
        --count;
    } else if (listed) {
        count += recorded - (pending ? 1 : 0);
    }
    if (count > 0)
        UndoRedo(count, true);
}

// The roll-up's applied data whose step could not be written goes back to
// the snapshot it was applied on, the current one: Undo takes back that data
// and nothing before it.
void CTeskraDoc::RestoreCurrentSnapshot()
{
    const CUndoEntry* current = m_undo.GetEntry(m_undo.GetCurrentIndex());
    if (current == nullptr)
        return;
    const fs::path previous = m_undo.GetCurrentFile();
    LoadSnapshot(SnapshotFile(current->path), 0, true);
    UpdateRecovery(previous);
}

// -- Interaction modes

void CTeskraDoc::CancelAllModes()
{
    m_host.CloseRollups();
    // A drag cut short by another command is the step it made so far.
    SettleDirectChange();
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
