// The recovery snapshot of changes whose undo step is still to come (a
// modeless dialog's Apply, an axis marker still held): the undo snapshots
// hold only committed steps, so without it a crash would lose those changes.
#include <algorithm>
#include <chrono>

#include "document/document_host.h"
#include "document/recovery_entries.h"
#include "document/teskra_doc.h"
#include "document/undo_files.h"

namespace {

teskra::platform::UtcTime Now()
{
    const teskra::platform::Clock* clock = GetUndoFileSettings().clock;
    return clock != nullptr ? clock->Now() : teskra::platform::SystemClock().Now();
}

} // namespace

void CTeskraDoc::UpdateRecovery(const std::filesystem::path& previous)
{
    m_undo.UpdateRecovery(previous, m_title);
    // Changes without an undo step keep the entry on their own snapshot.
    if (m_recovery_snapshot.empty())
        return;
    const std::filesystem::path committed = m_undo.GetCurrentFile();
    if (!committed.empty())
        RemoveRecoveryEntry(committed);
}

void CTeskraDoc::ScheduleRecoverySnapshot()
{
    m_recovery_stale = true;
    if (m_recovery_due)
        return;
    // A burst of changes is written once its first change is kRecoveryDelayMs
    // old, and never sooner than kRecoveryIntervalMs after the last snapshot:
    // either way within a second of any change.
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(Now() - m_last_recovery_write).count();
    const long long wait = std::max<long long>(kRecoveryDelayMs, kRecoveryIntervalMs - since);
    m_recovery_due = true;
    if (!m_host.ScheduleRecoverySnapshot(*this, static_cast<int>(std::min<long long>(wait, kRecoveryIntervalMs)))) {
        // A host without timers writes at once.
        WriteRecoverySnapshot();
    }
}

void CTeskraDoc::WriteRecoverySnapshot()
{
    m_recovery_due = false;
    if (!m_recovery_stale)
        return;
    if (!m_modified) {
        DiscardRecoverySnapshot();
        return;
    }
    const bool fresh = m_recovery_snapshot.empty();
    if (fresh)
        m_recovery_snapshot = NewSnapshotPath();
    // A snapshot that cannot be written says nothing here: the commits that
    // follow report it, and the entry stays where it was. A name made for it
    // goes again, so no empty file waits for a crash to be found. Without a
    // folder no commit reports anything, so the first change says it.
    if (m_recovery_snapshot.empty()) {
        TellChangesNotKeptOnce();
        return;
    }
    if (!WriteModelFile(WithExtension(m_recovery_snapshot, kModelExtension))) {
        if (fresh) {
            DeleteSnapshotFiles(m_recovery_snapshot);
            m_recovery_snapshot.clear();
        }
        return;
    }
    m_recovery_stale = false;
    m_last_recovery_write = Now();
    const std::filesystem::path committed = m_undo.GetCurrentFile();
    if (!committed.empty())
        RemoveRecoveryEntry(committed);
    SetRecoveryEntry(m_recovery_snapshot, m_title);
}

void CTeskraDoc::DiscardRecoverySnapshot()
{
    m_recovery_stale = false;
    if (m_recovery_snapshot.empty())
        return;
    RemoveRecoveryEntry(m_recovery_snapshot);
    DeleteSnapshotFiles(m_recovery_snapshot);
    m_recovery_snapshot.clear();
}
