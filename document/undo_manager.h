#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// One undo step: the whole model as it was after the edit, in a snapshot
// file (the path is kept without its extension).
struct CUndoEntry {
    std::string description;
    std::filesystem::path path;
    // This snapshot equals the file the user saved last.
    bool saved = false;
};

// The undo history of one document. Entries 0 to top are the history:
// current is the state shown, those above it can be redone. Entries after top
// are spare; their files are reused by the next pushes. Entry 0 is the state
// the document was created or opened with.
class CUndoManager {
public:
    CUndoManager() = default;
    virtual ~CUndoManager() = default;
    CUndoManager(const CUndoManager&) = delete;
    CUndoManager& operator=(const CUndoManager&) = delete;

    virtual std::unique_ptr<CUndoEntry> CreateEntry(const std::string& description) const;

    // -- History
    // The path of the new step, without extension; the caller writes the
    // snapshot there. Empty when no snapshot file can be made (the step is
    // then still in the history: drop it with DropCurrentEntry).
    std::filesystem::path PushAction(const std::string& description);
    // The step of an edit still open (a side-bar box being typed in) goes to
    // a new file of its own, and the steps Redo offered stay after it with
    // their files, though Redo offers nothing while the edit is open: an
    // edit that ends where it began gives its step up (DropOpenEditAction)
    // and Redo offers them again; one that ends with a change ends them
    // (EndOpenEdit), as any step does. Any other push, step, save or clear
    // ends them too.
    std::filesystem::path PushOpenEditAction(const std::string& description);
    void DropOpenEditAction();
    void EndOpenEdit();
    // Removes the current entry and its files after a snapshot that could not
    // be written, so no step points at an empty file. The redo steps a push
    // replaced stay gone.
    void DropCurrentEntry();
    // Moves n steps back (undo) or forward (redo) when the target exists;
    // the new current path, empty when nothing moved.
    std::filesystem::path Step(int n, bool undo);
    // Empty when there is no current entry or it is the saved one.
    std::filesystem::path GetCurrentFile() const;
    void MarkCurrentSaved();
    // The model saved is in no entry (its step could not be written): no
    // entry is the saved one, and the current one loses its recovery entry,
    // since the document is in its saved state.
    void MarkNoneSaved();
    bool IsCurrentSaved() const;
    // Deletes every entry and its files, the current one too unless kept.
    void ClearAll(bool keep_current);
    // A change already in the model whose step is written only when its
    // editor closes (the Input Data roll-up's applied data), empty for none.
    // Undo would write it and take it back first, so the texts and lists
    // name it as the newest step; Redo has nothing to offer meanwhile, since
    // writing that step ends the redo history. The history itself is not
    // touched: a change put back unrecorded leaves Redo as it was.
    // Undo takes it back to the current entry's snapshot, so without an
    // entry (undo off, or no snapshot written since the open) there is no
    // Undo while it waits.
    void SetPendingAction(const std::string& description);
    bool HasPendingAction() const { return !m_pending.empty(); }

    // -- Recovery: the entry of the previous path goes, the current one (when
    // not saved) is recorded with the title.
    void UpdateRecovery(const std::filesystem::path& previous, const std::string& title) const;

    // -- Texts of the menu, the toolbar tips and the drop-down lists
    std::string GetActionName(bool undo) const;
    std::string GetActionTip(bool undo) const;
    std::vector<std::string> GetActionList(bool undo) const;
    bool CanUndo() const { return m_current > 0 || CanUndoPending(); }
    bool CanRedo() const { return m_current < m_top && !HasPendingAction(); }
    std::string GetUndoMenuText() const;
    std::string GetRedoMenuText() const;

    int GetCurrentIndex() const { return m_current; }
    int GetTopIndex() const { return m_top; }
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    const CUndoEntry* GetEntry(int i) const;
    // Changes whenever what the texts and lists show may change (a step
    // pushed, dropped or taken, the history cleared, a pending step named or
    // gone), so that a list on show can tell it is out of date.
    unsigned GetVersion() const { return m_version; }

private:
    std::filesystem::path MakeSnapshotPath() const;
    bool CanUndoPending() const { return HasPendingAction() && m_current >= 0; }
    void EraseCurrentEntry();

    int m_current = -1;
    int m_top = -1;
    // Redo steps kept after the open edit's step (PushOpenEditAction).
    int m_kept_redo = 0;
    unsigned m_version = 0;
    std::string m_pending;
    std::vector<std::unique_ptr<CUndoEntry>> m_entries;
};
