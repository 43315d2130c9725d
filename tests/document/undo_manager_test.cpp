#include <chrono>

#include "foundation/registry/registry_key.h"
#include "tests/document/document_fixture.h"

namespace fs = std::filesystem;

namespace {

class UndoHistory : public DocumentTest
{
protected:
    // Pushes a step and writes its snapshot, as a commit does.
    fs::path Push(const std::string& description)
    {
        const fs::path path = manager.PushAction(description);
        WriteText(WithExtension(path, "tkx"), description);
        clock.Advance(std::chrono::milliseconds(1));
        return path;
    }
    std::string RecoveryPathOf(const fs::path& path)
    {
        CRegistryKey key;
        if (!key.OpenKey(std::string(kAppRegistryKey) + "\\RecoveryPath", false))
            return {};
        return key.ReadString(path.filename().string(), "");
    }

    CUndoManager manager;
};

TEST_F(UndoHistory, StepsBackAndForthWithinTheHistoryOnly)
{
    const fs::path opened = Push("Open Document");
    const fs::path first = Push("Add Vertex");
    const fs::path second = Push("Delete Vertices");
    EXPECT_EQ(manager.GetActionName(true), "Delete Vertices");
    EXPECT_EQ(manager.GetUndoMenuText(), "&Undo Delete Vertices \tCtrl+Z");
    EXPECT_EQ(manager.GetRedoMenuText(), "&Redo \tCtrl+Y");

    EXPECT_TRUE(manager.Step(3, true).empty()) << "beyond the first entry";
    EXPECT_TRUE(manager.Step(0, true).empty());
    EXPECT_EQ(manager.Step(2, true), opened);
    EXPECT_FALSE(manager.CanUndo());
    EXPECT_EQ(manager.GetActionList(false), (std::vector<std::string>{"Add Vertex", "Delete Vertices"}));
    EXPECT_EQ(manager.GetActionTip(true), "Undo the last action");
    EXPECT_EQ(manager.GetActionTip(false), "Redo Add Vertex");
    EXPECT_EQ(manager.Step(1, false), first);
    EXPECT_TRUE(manager.Step(2, false).empty()) << "beyond the top";
    EXPECT_EQ(manager.GetActionList(true), std::vector<std::string>{"Add Vertex"});
    EXPECT_EQ(manager.Step(1, false), second);
}

// A commit after an undo reuses the redo entry's file; the redo list is gone.
TEST_F(UndoHistory, CommitAfterUndoReusesTheRedoFileAndDropsRedo)
{
    Push("Open Document");
    const fs::path undone = Push("Add Vertex");
    Push("Delete Vertices");
    manager.Step(2, true);

    const fs::path reused = manager.PushAction("Move Vertices");
    EXPECT_EQ(reused, undone);
    EXPECT_FALSE(manager.CanRedo());
    EXPECT_EQ(manager.GetTopIndex(), 1);
    EXPECT_EQ(manager.GetActionName(true), "Move Vertices");
    EXPECT_EQ(CountSnapshotFiles(), 3) << "the spare entry above the top keeps its file";
}

TEST_F(UndoHistory, ClearKeepingTheCurrentEntryDeletesEveryOtherFile)
{
    std::vector<fs::path> paths;
    for (const char* name : {"Open Document", "A", "B", "C", "D"})
        paths.push_back(Push(name));
    manager.Step(1, true);
    ASSERT_EQ(manager.GetCurrentIndex(), 3);

    manager.ClearAll(true);
    EXPECT_EQ(manager.GetEntryCount(), 1);
    EXPECT_EQ(manager.GetCurrentIndex(), 0);
    EXPECT_EQ(manager.GetTopIndex(), 0);
    EXPECT_EQ(CountSnapshotFiles(), 1);
    EXPECT_TRUE(fs::exists(WithExtension(paths[3], "tkx")));

    manager.ClearAll(false);
    EXPECT_EQ(manager.GetCurrentIndex(), -1);
    EXPECT_EQ(CountSnapshotFiles(), 0);
}

// A step whose snapshot could not be written is taken back whole: no entry
// points at an empty file, and the file made for it is gone.
TEST_F(UndoHistory, DroppedEntryLeavesNoStepAndNoFile)
{
    Push("Open Document");
    const fs::path failed = manager.PushAction("Add Vertex");
    ASSERT_TRUE(fs::exists(WithExtension(failed, "tkx")));
    manager.DropCurrentEntry();
    EXPECT_FALSE(manager.CanUndo());
    EXPECT_FALSE(fs::exists(WithExtension(failed, "tkx")));
    EXPECT_EQ(manager.GetEntryCount(), 1);
}

// Every document not in its saved state has exactly one recovery entry, and
// it follows the current snapshot.
TEST_F(UndoHistory, RecoveryEntryFollowsTheCurrentUnsavedSnapshot)
{
    const fs::path opened = Push("Open Document");
    manager.MarkCurrentSaved();
    manager.UpdateRecovery({}, "Tunnel");
    EXPECT_EQ(RecoveryPathOf(opened), "") << "the saved state needs no recovery";

    const fs::path previous = manager.GetCurrentFile();
    const fs::path edited = Push("Add Vertex");
    manager.UpdateRecovery(previous, "Tunnel");
    EXPECT_EQ(RecoveryPathOf(edited), edited.string());

    const fs::path before_undo = manager.GetCurrentFile();
    manager.Step(1, true);
    manager.UpdateRecovery(before_undo, "Tunnel");
    EXPECT_EQ(RecoveryPathOf(edited), "");
    EXPECT_EQ(RecoveryPathOf(opened), "") << "back on the saved state";
    EXPECT_TRUE(manager.IsCurrentSaved());
}

// The step of a side-bar edit while the edit is open, with two steps to
// redo: once it took over the next step's file and Redo was gone for good,
// even when the edit ended where it began. Now it has a new file, the redo
// steps stay with theirs, though Redo offers nothing while the edit is open;
// how the edit ends decides what becomes of them.
TEST_F(UndoHistory, AnOpenEditKeepsTheRedoStepsUntilItEnds)
{
    struct Ending {
        const char* name;
        void (*end)(CUndoManager&);
        std::vector<std::string> redo_after;
        std::vector<std::string> undo_after;
    };
    const Ending endings[] = {
        {"where it began", [](CUndoManager& m) { m.DropOpenEditAction(); }, {"B", "C"}, {"A"}},
        {"with a change", [](CUndoManager& m) { m.EndOpenEdit(); }, {}, {"Edit", "A"}},
        {"by another step", [](CUndoManager& m) { m.PushAction("D"); }, {}, {"D", "Edit", "A"}},
        {"by an undo", [](CUndoManager& m) { m.Step(1, true); }, {"Edit"}, {"A"}},
        {"by a save", [](CUndoManager& m) { m.MarkCurrentSaved(); }, {}, {"Edit", "A"}},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        manager.ClearAll(false);
        Push("Open Document");
        Push("A");
        const fs::path b = Push("B");
        const fs::path c = Push("C");
        manager.Step(2, true);
        const unsigned version = manager.GetVersion();

        const fs::path edit = manager.PushOpenEditAction("Edit");
        WriteText(WithExtension(edit, "tkx"), "Edit");
        EXPECT_NE(manager.GetVersion(), version);
        EXPECT_NE(edit, b) << "a file of its own";
        EXPECT_NE(edit, c);
        EXPECT_FALSE(manager.CanRedo());
        EXPECT_TRUE(manager.GetActionList(false).empty());
        EXPECT_EQ(manager.GetRedoMenuText(), "&Redo \tCtrl+Y");
        EXPECT_EQ(manager.GetActionList(true), (std::vector<std::string>{"Edit", "A"}));
        EXPECT_TRUE(fs::exists(WithExtension(b, "tkx")));
        EXPECT_TRUE(fs::exists(WithExtension(c, "tkx")));

        ending.end(manager);
        EXPECT_EQ(manager.GetActionList(false), ending.redo_after);
        EXPECT_EQ(manager.GetActionList(true), ending.undo_after);
        if (!ending.redo_after.empty() && ending.redo_after.front() == "B") {
            EXPECT_EQ(manager.Step(2, false), c) << "the kept steps redo from their own files";
            EXPECT_FALSE(fs::exists(WithExtension(edit, "tkx"))) << "the dropped step's file goes";
        }
    }
}

// The same push with nothing to redo is an ordinary push; dropping it
// leaves the history as before.
TEST_F(UndoHistory, AnOpenEditWithNothingToRedoIsAnOrdinaryStep)
{
    Push("Open Document");
    Push("A");
    const fs::path edit = manager.PushOpenEditAction("Edit");
    EXPECT_EQ(manager.GetActionList(true), (std::vector<std::string>{"Edit", "A"}));
    manager.DropOpenEditAction();
    EXPECT_EQ(manager.GetActionList(true), std::vector<std::string>{"A"});
    EXPECT_FALSE(manager.CanRedo());
    EXPECT_FALSE(fs::exists(WithExtension(edit, "tkx")));
}

} // namespace

// A change in the model whose step comes only when its editor closes (the
// Input Data roll-up's applied data): once the menu named the step before
// it, and Undo took back the applied data instead, ending the redo history
// Redo still offered. Undo now names it first, in every text and list, and
// Redo offers nothing; the history itself is left alone, so Redo comes back
// unchanged once the change is put back without a step.
TEST_F(UndoHistory, AStepStillToBeWrittenIsNamedFirstAndHoldsRedoBack)
{
    const struct {
        const char* name;
        int undone;  // steps undone before the change is applied
        const char* undo_text_before;
        const char* redo_text_before;
        std::vector<std::string> undo_list_after;
    } rows[] = {
        {"nothing to redo", 0, "&Undo Delete Vertices \tCtrl+Z", "&Redo \tCtrl+Y",
         {"Change Input Data", "Delete Vertices", "Add Vertex"}},
        {"one step to redo", 1, "&Undo Add Vertex \tCtrl+Z", "&Redo Delete Vertices \tCtrl+Y",
         {"Change Input Data", "Add Vertex"}},
        {"at the opened model", 2, "&Undo \tCtrl+Z", "&Redo Add Vertex \tCtrl+Y", {"Change Input Data"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        manager.ClearAll(false);
        Push("Open Document");
        Push("Add Vertex");
        Push("Delete Vertices");
        manager.Step(row.undone, true);
        const std::vector<std::string> redo_before = manager.GetActionList(false);
        ASSERT_EQ(manager.GetUndoMenuText(), row.undo_text_before);
        ASSERT_EQ(manager.GetRedoMenuText(), row.redo_text_before);

        manager.SetPendingAction("Change Input Data");
        EXPECT_TRUE(manager.CanUndo());
        EXPECT_EQ(manager.GetUndoMenuText(), "&Undo Change Input Data \tCtrl+Z");
        EXPECT_EQ(manager.GetActionName(true), "Change Input Data");
        EXPECT_EQ(manager.GetActionTip(true), "Undo Change Input Data");
        EXPECT_EQ(manager.GetActionList(true), row.undo_list_after);
        EXPECT_FALSE(manager.CanRedo());
        EXPECT_EQ(manager.GetRedoMenuText(), "&Redo \tCtrl+Y");
        EXPECT_EQ(manager.GetActionName(false), "");
        EXPECT_EQ(manager.GetActionTip(false), "Redo the previously undone action");
        EXPECT_TRUE(manager.GetActionList(false).empty());

        manager.SetPendingAction("");
        EXPECT_EQ(manager.GetUndoMenuText(), row.undo_text_before);
        EXPECT_EQ(manager.GetRedoMenuText(), row.redo_text_before);
        EXPECT_EQ(manager.GetActionList(false), redo_before);
    }
}

// Without an entry (undo off, or no snapshot written since the open) a
// pending change has no state to go back to: Undo is grey and names
// nothing, where it once offered a step that did nothing.
TEST_F(UndoHistory, APendingChangeWithoutASnapshotCannotBeUndone)
{
    manager.SetPendingAction("Change Input Data");
    EXPECT_FALSE(manager.CanUndo());
    EXPECT_EQ(manager.GetUndoMenuText(), "&Undo \tCtrl+Z");
    EXPECT_TRUE(manager.GetActionList(true).empty());
    EXPECT_EQ(manager.GetActionTip(true), "Undo the last action");

    Push("Open Document");
    EXPECT_TRUE(manager.CanUndo()) << "the opened model's snapshot is the state to go back to";
    EXPECT_EQ(manager.GetActionList(true), std::vector<std::string>{"Change Input Data"});
}
