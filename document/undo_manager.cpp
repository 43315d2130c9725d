/*
 * Keeps the undo list, in which each entry owns a snapshot path, m_current is the present state
 * and m_top the last entry that redo can reach. A push returns the path for the new snapshot, and
 * Step moves m_current and returns the path of the state to go to. Entry 0 is the starting state
 * and has no action to undo; an empty list has both indexes at -1. While m_kept_redo is above
 * zero, an open edit sits before redo steps that can still be brought back.
 */
#include "document/undo_manager.h"

#include <utility>

#include "document/recovery_entries.h"
#include "document/undo_files.h"

namespace fs = std::filesystem;

std::unique_ptr<CUndoEntry> CUndoManager::CreateEntry(const std::string& description) const
{
    auto entry = std::make_unique<CUndoEntry>();
    entry->description = description;
    return entry;
}

fs::path CUndoManager::MakeSnapshotPath() const { return NewSnapshotPath(); }

fs::path CUndoManager::PushAction(const std::string& description)
{
    EndOpenEdit();
    ++m_version;
    const int size = GetEntryCount();
    // Entries left behind by undo are reused with their paths. With five entries and m_current at
    // 2, the action takes index 3 and m_top becomes 3; entry 4 stays in the list, but redo no
    // longer reaches it.
    if (m_current < size - 1) {
        ++m_current;
        // Copied first, because the assignment below destroys the old entry.
        const fs::path reused = m_entries[m_current]->path;
        m_entries[m_current] = CreateEntry(description);
        m_entries[m_current]->path = reused.empty() ? MakeSnapshotPath() : reused;
        m_top = m_current;
        return m_entries[m_current]->path;
    }
    ++m_current;
    m_top = m_current;
    m_entries.push_back(CreateEntry(description));
    m_entries.back()->path = MakeSnapshotPath();
    return m_entries.back()->path;
}

fs::path CUndoManager::PushOpenEditAction(const std::string& description)
{
    const int kept = m_top - m_current;
    if (kept <= 0)
        return PushAction(description);
    EndOpenEdit();
    ++m_version;
    auto entry = CreateEntry(description);
    entry->path = MakeSnapshotPath();
    const fs::path path = entry->path;
    // Inserting moves the redo entries up instead of overwriting them. With m_current 1 and m_top
    // 3, two steps are kept: the edit becomes entry 2, and old entries 2 and 3 become 3 and 4.
    m_entries.insert(m_entries.begin() + m_current + 1, std::move(entry));
    ++m_current;
    m_top = m_current;
    m_kept_redo = kept;
    return path;
}

void CUndoManager::DropOpenEditAction()
{
    const int kept = std::exchange(m_kept_redo, 0);
    EraseCurrentEntry();
    // In that example m_current is back at 1 and m_top at 1 + 2 = 3, as before the edit.
    m_top = m_current + kept;
}

void CUndoManager::EndOpenEdit()
{
    if (m_kept_redo == 0)
        return;
    // The kept entries are not deleted. They lie past m_top, where the next push reuses them.
    m_kept_redo = 0;
    ++m_version;
}

void CUndoManager::DropCurrentEntry()
{
    m_kept_redo = 0;
    EraseCurrentEntry();
    m_top = m_current;
}

void CUndoManager::EraseCurrentEntry()
{
    if (m_current < 0)
        return;
    ++m_version;
    DeleteSnapshotFiles(m_entries[m_current]->path);
    m_entries.erase(m_entries.begin() + m_current);
    // Erasing the first entry leaves -1. Each caller must set m_top itself afterwards, as the two
    // callers need different values.
    --m_current;
}

void CUndoManager::SetPendingAction(const std::string& description)
{
    if (description == m_pending)
        return;
    m_pending = description;
    ++m_version;
}

fs::path CUndoManager::Step(int n, bool undo)
{
    if (n < 1)
        return {};
    const int target = undo ? m_current - n : m_current + n;
    // A step too far is refused, not shortened: with m_current 2 and m_top 4, undo by 3 changes
    // nothing, and an open edit stays open.
    if (target < 0 || target > m_top)
        return {};
    EndOpenEdit();
    ++m_version;
    m_current = target;
    return m_entries[m_current]->path;
}

fs::path CUndoManager::GetCurrentFile() const
{
    if (m_current < 0 || m_entries[m_current]->saved)
        return {};
    return m_entries[m_current]->path;
}

void CUndoManager::MarkCurrentSaved()
{
    // Clearing all flags first leaves at most one entry marked as saved.
    MarkNoneSaved();
    if (m_current >= 0)
        m_entries[m_current]->saved = true;
}

void CUndoManager::MarkNoneSaved()
{
    // The edit's change is what was saved: it ends the redo steps kept.
    EndOpenEdit();
    for (auto& entry : m_entries)
        entry->saved = false;
    if (m_current >= 0)
        RemoveRecoveryEntry(m_entries[m_current]->path);
}

bool CUndoManager::IsCurrentSaved() const { return m_current >= 0 && m_entries[m_current]->saved; }

void CUndoManager::ClearAll(bool keep_current)
{
    m_kept_redo = 0;
    ++m_version;
    // This must come before the loop and the reset of m_current, while the index still finds its
    // entry.
    if (m_current >= 0)
        RemoveRecoveryEntry(m_entries[m_current]->path);
    std::unique_ptr<CUndoEntry> kept;
    for (int i = GetEntryCount() - 1; i >= 0; --i) {
        if (keep_current && i == m_current) {
            // Moved out so that clear() does not destroy it; it returns as entry 0, with nothing
            // to undo or redo.
            kept = std::move(m_entries[i]);
            continue;
        }
        DeleteSnapshotFiles(m_entries[i]->path);
    }
    m_entries.clear();
    if (kept) {
        m_entries.push_back(std::move(kept));
        m_current = m_top = 0;
    } else {
        m_current = m_top = -1;
    }
}

void CUndoManager::UpdateRecovery(const fs::path& previous, const std::string& title) const
{
    // The removal comes first: if previous is also the current path, the other order would delete
    // the entry just set.
    if (!previous.empty())
        RemoveRecoveryEntry(previous);
    if (m_current >= 0 && !m_entries[m_current]->saved && !m_entries[m_current]->path.empty())
        SetRecoveryEntry(m_entries[m_current]->path, title);
}

std::string CUndoManager::GetActionName(bool undo) const
{
    if (undo) {
        if (CanUndoPending())
            return m_pending;
        // A description names the step that led to its entry, so undo reads the current entry and
        // redo the next one.
        return m_current > 0 ? m_entries[m_current]->description : std::string();
    }
    return CanRedo() ? m_entries[m_current + 1]->description : std::string();
}

std::string CUndoManager::GetActionTip(bool undo) const
{
    std::string name = GetActionName(undo);
    if (name.empty())
        name = undo ? "the last action" : "the previously undone action";
    return (undo ? "Undo " : "Redo ") + name;
}

std::vector<std::string> CUndoManager::GetActionList(bool undo) const
{
    std::vector<std::string> list;
    if (undo) {
        if (CanUndoPending())
            list.push_back(m_pending);
        // The nearest step comes first: with m_current 3 the entries are 3, 2, 1. Entry 0 is left
        // out.
        for (int i = m_current; i >= 1; --i)
            list.push_back(m_entries[i]->description);
    } else if (CanRedo()) {
        for (int i = m_current + 1; i <= m_top; ++i)
            list.push_back(m_entries[i]->description);
    }
    return list;
}

std::string CUndoManager::GetUndoMenuText() const
{
    return CanUndo() ? "&Undo " + GetActionName(true) + " \tCtrl+Z" : "&Undo \tCtrl+Z";
}

std::string CUndoManager::GetRedoMenuText() const
{
    return CanRedo() ? "&Redo " + GetActionName(false) + " \tCtrl+Y" : "&Redo \tCtrl+Y";
}

const CUndoEntry* CUndoManager::GetEntry(int i) const
{
    // The check is against the whole list, so entries past m_top are returned too.
    return i >= 0 && i < GetEntryCount() ? m_entries[i].get() : nullptr;
}
