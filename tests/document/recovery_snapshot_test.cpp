// Changes whose undo step is still to come (a marker held while it is
// dragged over a plot, a dialog's Apply) used to mark the model modified
// without ever reaching a recovery snapshot: after a kill the model came back
// without the change, and a model changed only so was not offered at all.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/recovery_entries.h"
#include "document/registry_paths.h"
#include "document/teskra_doc.h"
#include "foundation/registry/registry_key.h"
#include "tests/document/document_fixture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSquare = "tunnel_square_three_joints.tkx";

class RecoverySnapshot : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        host.keeps_timers = true;
    }
    std::unique_ptr<CTeskraDoc> OpenSquare()
    {
        auto document = std::make_unique<CTeskraDoc>(host);
        EXPECT_TRUE(document->OnOpenDocument(ExampleModel(kSquare)));
        return document;
    }
    // The axis marker dragged to the trend and still held: no step yet.
    static void DragTrend(CTeskraDoc& document, double trend)
    {
        document.SetTunnelAxis(trend, document.GetTunnelPlunge(), false);
    }
    // What the host's timer does once the requested delay has passed.
    void FireTimer(CTeskraDoc& document)
    {
        ASSERT_FALSE(host.recovery_requests.empty());
        clock.Set(clock.Now() + std::chrono::milliseconds(host.recovery_requests.back().delay_ms));
        document.WriteRecoverySnapshot();
    }
    // The trend of the one model the next start offers, read as start-up reads it.
    double RecoveredTrend(const std::string& title)
    {
        EndRunAsIfKilled();
        const std::vector<CRecoveryFile> files = ReadRecoveryFiles();
        EXPECT_EQ(files.size(), 1u);
        if (files.size() != 1)
            return -1.0;
        EXPECT_EQ(files[0].title, title);
        CTeskraDoc recovered(host);
        EXPECT_TRUE(recovered.OnOpenDocument(WithExtension(files[0].path, CTeskraDoc::kModelExtension), true));
        return recovered.GetContent().project_settings.GetTrend();
    }
};

bool HasRecoveryEntry()
{
    CRegistryKey key;
    std::vector<std::string> names, paths;
    if (key.OpenKey(std::string(kAppRegistryKey) + "\\" + kRecoveryPathKey, false))
        key.EnumStringValues(names, paths);
    return !names.empty();
}

// Looks for a recovery entry each time the document tells its windows
// something, that is at every stage of an opening.
class EntryWatchingHost : public CHeadlessDocumentHost {
public:
    void UpdateFrameTitles(const CTeskraDoc& document) override
    {
        CHeadlessDocumentHost::UpdateFrameTitles(document);
        entry_seen = entry_seen || HasRecoveryEntry();
    }
    void UpdateModelessDialogs(const CTeskraDoc& document) override
    {
        CHeadlessDocumentHost::UpdateModelessDialogs(document);
        entry_seen = entry_seen || HasRecoveryEntry();
    }
    bool entry_seen = false;
};

} // namespace

// A new or opened model starts in its saved state, which has nothing to
// recover: no recovery entry exists at any moment of the opening, so a crash
// or a kill while a model opens offers nothing at the next start.
TEST_F(RecoverySnapshot, OpeningOrCreatingAModelNeverWritesARecoveryEntry)
{
    EntryWatchingHost watching;
    {
        CTeskraDoc opened(watching);
        ASSERT_TRUE(opened.OnOpenDocument(ExampleModel(kSquare)));
        CTeskraDoc created(watching);
        ASSERT_TRUE(created.OnNewDocument());
        EXPECT_FALSE(opened.IsModified());
        EXPECT_FALSE(created.IsModified());
    }
    EXPECT_GT(watching.title_updates, 2);
    EXPECT_FALSE(watching.entry_seen);
    EXPECT_FALSE(HasRecoveryEntry());
}

// Input Data sets the trend to 77 (an undo step), a held marker then to 88:
// the snapshot the next start recovers holds 88.
TEST_F(RecoverySnapshot, AChangeAfterACommitReachesTheRecoverySnapshot)
{
    const auto document = OpenSquare();
    document->GetContent().project_settings.SetTrend(77.0);
    document->RecordUndoableAction("Input Data");
    DragTrend(*document, 88.0);
    ASSERT_EQ(host.recovery_requests.size(), 1u);
    EXPECT_LE(host.recovery_requests[0].delay_ms, 1000);
    FireTimer(*document);
    EXPECT_EQ(RecoveredTrend(kSquare), 88.0);
}

// Opened and changed only by a held marker: the model is offered back.
TEST_F(RecoverySnapshot, AModelChangedOnlyByAHeldMarkerIsOfferedBack)
{
    const auto document = OpenSquare();
    DragTrend(*document, 88.0);
    FireTimer(*document);
    EXPECT_EQ(RecoveredTrend(kSquare), 88.0);
}

// A burst of changes asks for one snapshot; the next one comes no
// sooner than a second after it and no later than a second after the change.
TEST_F(RecoverySnapshot, ABurstWritesOneSnapshotAndTheNextWaitsForTheSecond)
{
    const auto document = OpenSquare();
    for (double trend : {81.0, 82.0, 83.0})
        DragTrend(*document, trend);
    ASSERT_EQ(host.recovery_requests.size(), 1u);
    EXPECT_EQ(host.recovery_requests[0].delay_ms, CTeskraDoc::kRecoveryDelayMs);
    FireTimer(*document);

    struct Case {
        int after_ms;  // since the last snapshot
        int delay_ms;  // the next snapshot waits so long
    };
    for (const Case row : {Case{300, 700}, Case{0, 1000}, Case{900, 200}, Case{5000, 200}}) {
        SCOPED_TRACE(row.after_ms);
        clock.Set(clock.Now() + std::chrono::milliseconds(row.after_ms));
        DragTrend(*document, 84.0 + row.after_ms / 1000.0);
        ASSERT_EQ(host.recovery_requests.size(), 2u);
        EXPECT_EQ(host.recovery_requests[1].delay_ms, row.delay_ms);
        FireTimer(*document);
        host.recovery_requests.pop_back();
    }
}

// A commit, a save or the close makes the recovery snapshot needless: it
// goes with its entry, and one entry per model is left at most. The commit
// and the save each settle the held change into a step of its own first.
TEST_F(RecoverySnapshot, ACommitOrASaveRetiresTheRecoverySnapshot)
{
    {
        const auto document = OpenSquare();
        DragTrend(*document, 88.0);
        FireTimer(*document);
        EXPECT_EQ(CountSnapshotFiles(), 2) << "the open snapshot and the recovery snapshot";
        document->GetContent().joint_sets.GetJointSet(0)->SetDip(71.0);
        document->RecordUndoableAction("Joint Orientations");
        EXPECT_EQ(CountSnapshotFiles(), 3) << "the open snapshot, the settled drag's and the step's";

        DragTrend(*document, 89.0);
        FireTimer(*document);
        ASSERT_TRUE(document->OnSaveDocument(folder / "saved.tkx"));
        EXPECT_EQ(CountSnapshotFiles(), 4) << "and the drag the save settled";
        DragTrend(*document, 90.0);
        FireTimer(*document);
        EXPECT_EQ(CountSnapshotFiles(), 5) << "and the recovery snapshot of the drag held now";
    }
    EXPECT_EQ(CountSnapshotFiles(), 0) << "a closed model leaves nothing";
    EndRunAsIfKilled();
    EXPECT_TRUE(ReadRecoveryFiles().empty());
}

// Undo while a marker is held takes back the drag, and no more: the model
// goes back to the last committed step's state, and the recovery entry with
// it.
TEST_F(RecoverySnapshot, UndoMovesTheEntryBackToTheUndoSnapshots)
{
    const auto document = OpenSquare();
    document->GetContent().project_settings.SetTrend(77.0);
    document->RecordUndoableAction("Input Data");
    document->GetContent().project_settings.SetTrend(78.0);
    document->RecordUndoableAction("Input Data");
    DragTrend(*document, 88.0);
    FireTimer(*document);
    document->OnEditUndo();
    EXPECT_EQ(document->GetContent().project_settings.GetTrend(), 78.0);
    EXPECT_EQ(RecoveredTrend(kSquare), 78.0);
}
