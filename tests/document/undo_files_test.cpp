#include <sys/stat.h>

#include "foundation/registry/registry_key.h"
#include "tests/document/document_fixture.h"

namespace fs = std::filesystem;
using teskra::platform::FromFields;
using teskra::platform::UtcFields;

namespace {

class UndoFiles : public DocumentTest
{
protected:
    fs::path Name(const UtcFields& time)
    {
        return MakeTimestampSnapshotName(GetUndoTempFolder(), FromFields(time).value(), {"tkx"});
    }
    static bool Exists(const fs::path& path) { return fs::exists(path); }

    void SetRecovery(const std::string& name, const std::string& path, const std::string& title)
    {
        CRegistryKey paths;
        ASSERT_TRUE(paths.OpenKey(std::string(kAppRegistryKey) + "\\RecoveryPath", true));
        paths.WriteString(name, path);
        CRegistryKey titles;
        ASSERT_TRUE(titles.OpenKey(std::string(kAppRegistryKey) + "\\RecoveryName", true));
        titles.WriteString(name, title);
    }
    std::vector<std::string> RecoveryNames(const char* key)
    {
        CRegistryKey reader;
        std::vector<std::string> names, texts;
        if (reader.OpenKey(std::string(kAppRegistryKey) + "\\" + key, false))
            reader.EnumStringValues(names, texts);
        return names;
    }
};

// The snapshot folder is the user's own: made with mode 0700, and refused
// (snapshots off) when something else already sits under its name. Each
// program keeps its snapshots in a private folder of its own inside it.
TEST_F(UndoFiles, SnapshotFolderIsPrivateAndRefusedWhenOthersCanReachIt)
{
    const fs::path made = GetUndoTempFolder();
    ASSERT_EQ(made.parent_path(), SnapshotFolder());
    EXPECT_EQ(GetUndoTempFolder(), made) << "one folder for the whole run";
    for (const fs::path& path : {SnapshotFolder(), made}) {
        struct stat info {};
        ASSERT_EQ(::lstat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << path;
    }

    ResetUndoFileSettings();
    SetUpUndoFiles();
    fs::remove_all(SnapshotFolder());
    ASSERT_EQ(::mkdir(SnapshotFolder().c_str(), 0755), 0);
    std::string error;
    EXPECT_TRUE(GetUndoTempFolder(&error).empty());
    EXPECT_NE(error.find("other users"), std::string::npos) << error;

    CUndoManager manager;
    EXPECT_TRUE(manager.PushAction("Edit").empty());
}

// The name is the UTC time as hours, minutes, seconds and milliseconds; a
// name taken moves on by one millisecond, carrying into the next minute.
TEST_F(UndoFiles, SnapshotNamesAreTimeStampsThatStepPastTakenNames)
{
    const fs::path folder = GetUndoTempFolder();
    const fs::path first = Name({2026, 12, 14, 9, 5, 7, 42});
    EXPECT_EQ(first, folder / "090507042");
    EXPECT_TRUE(Exists(folder / "090507042.tkx"));
    EXPECT_EQ(Name({2026, 12, 14, 9, 5, 7, 42}), folder / "090507043");

    EXPECT_EQ(Name({2026, 12, 14, 13, 59, 59, 999}), folder / "135959999");
    EXPECT_EQ(Name({2026, 12, 14, 13, 59, 59, 999}), folder / "140000000");
}

TEST_F(UndoFiles, NameSearchIsBoundedAndRetriesOnlyOnATakenName)
{
    const fs::path folder = GetUndoTempFolder();
    // Every name of the next kMaxSnapshotNameTries milliseconds taken: the search gives up.
    for (int ms = 0; ms < kMaxSnapshotNameTries; ++ms) {
        char name[16];
        std::snprintf(name, sizeof name, "1000%02d%03d.tkx", ms / 1000, ms % 1000);
        WriteText(folder / name, "");
    }
    EXPECT_TRUE(Name({2026, 12, 14, 10, 0, 0, 0}).empty());
    // A folder that does not exist fails at once instead of walking on.
    EXPECT_TRUE(
        MakeTimestampSnapshotName(folder / "missing", FromFields({2026, 1, 1, 0, 0, 0, 0}).value(), {"tkx"}).empty());
}

// At start-up the files of programs that no longer run go, but for the
// recovered snapshots: a dead program's folder loses everything else (and goes
// when empty); in the shared folder itself, where earlier versions kept their
// snapshots, only unnamed model files go. A running program's folder, this
// one's included, is left alone.
TEST_F(UndoFiles, StaleFileCleanUpKeepsRecoveredSnapshotsAndRunningProgramsFiles)
{
    const fs::path own = GetUndoTempFolder();
    const fs::path dead = SnapshotFolder() / "run-gone01";
    const fs::path emptied = SnapshotFolder() / "run-gone02";
    fs::create_directory(dead);
    fs::create_directory(emptied);
    for (const char* name : {"101010101.tkx", "202020202.TKX", "303030303.tkx", "notes.txt", "404040404.tkx.bak"})
        WriteText(SnapshotFolder() / name, "x");
    for (const char* name : {"111111111.tkx", "222222222.tkx", "222222222.tkx.tmp-17-0-5"})
        WriteText(dead / name, "x");
    WriteText(emptied / "555555555.tkx", "x");
    WriteText(own / "666666666.tkx", "open model");
    DeleteStaleTempFiles({(SnapshotFolder() / "303030303").string(), (dead / "111111111").string()});

    EXPECT_FALSE(Exists(SnapshotFolder() / "101010101.tkx"));
    EXPECT_FALSE(Exists(SnapshotFolder() / "202020202.TKX"));
    EXPECT_TRUE(Exists(SnapshotFolder() / "303030303.tkx"));
    EXPECT_TRUE(Exists(SnapshotFolder() / "notes.txt"));
    EXPECT_TRUE(Exists(SnapshotFolder() / "404040404.tkx.bak"));
    EXPECT_TRUE(Exists(dead / "111111111.tkx"));
    EXPECT_FALSE(Exists(dead / "222222222.tkx"));
    EXPECT_FALSE(Exists(dead / "222222222.tkx.tmp-17-0-5"));
    EXPECT_FALSE(Exists(emptied));
    EXPECT_TRUE(Exists(own / "666666666.tkx"));
}

// The copies a program hands to the mail program live in folders inside its
// own folder: they go when it ends, or, after a kill, at the next start-up
// (with the rest of its folder), while a running program's copies stay.
TEST_F(UndoFiles, HandedOverCopiesGoWhenTheProgramEndsOrAtTheStartUpAfterAKill)
{
    const fs::path killed_run = GetUndoTempFolder();
    const fs::path killed_copy = NewHandOverFolder();
    ASSERT_FALSE(killed_copy.empty());
    EXPECT_EQ(killed_copy.parent_path(), killed_run);
    WriteText(killed_copy / "square.tkx", "model");
    EndRunAsIfKilled();

    const fs::path own_run = GetUndoTempFolder();
    const fs::path first = NewHandOverFolder();
    const fs::path second = NewHandOverFolder();
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second) << "a folder for each copy";
    WriteText(first / "square.tkx", "model");
    WriteText(second / "square.tkx", "model");
    EXPECT_TRUE(ReadRecoveryFiles().empty());
    EXPECT_FALSE(Exists(killed_run)) << "the killed program's copy went at start-up";
    EXPECT_TRUE(Exists(first / "square.tkx")) << "a running program's copies stay";

    EndUndoRun();
    EXPECT_FALSE(Exists(first));
    EXPECT_FALSE(Exists(second));
    EXPECT_FALSE(Exists(own_run)) << "nothing else was left in the program's folder";
}

// The entries of a run that ended abnormally: an entry whose snapshot is
// gone is dropped, stale files go, and the others stay (a snapshot that
// fails to open is offered again) until dropped one by one or all at once,
// each with its snapshot. The entries of a running program, this one's
// included, are neither listed nor dropped.
TEST_F(UndoFiles, RecoveryListKeepsItsEntriesUntilTheyAreDropped)
{
    const fs::path running = GetUndoTempFolder();
    const fs::path folder = SnapshotFolder() / "run-gone01";
    fs::create_directory(folder);
    WriteText(folder / "111111111.tkx", "model");
    WriteText(folder / "333333333.tkx", "model");
    WriteText(folder / "999999999.tkx", "stale");
    SetRecovery("111111111", (folder / "111111111").string(), "Tunnel A");
    SetRecovery("222222222", (folder / "222222222").string(), "Tunnel B");
    SetRecovery("333333333", (folder / "333333333").string(), "Tunnel C");
    WriteText(running / "444444444.tkx", "model");
    SetRecovery("444444444", (running / "444444444").string(), "Open here");

    const std::vector<CRecoveryFile> files = ReadRecoveryFiles();
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].path, (folder / "111111111").string());
    EXPECT_EQ(files[0].title, "Tunnel A");
    EXPECT_EQ(files[1].path, (folder / "333333333").string());
    EXPECT_EQ(files[1].title, "Tunnel C");
    const std::vector<std::string> names{"111111111", "333333333", "444444444"};
    EXPECT_EQ(RecoveryNames("RecoveryPath"), names);
    EXPECT_EQ(RecoveryNames("RecoveryName"), names);
    EXPECT_TRUE(Exists(folder / "111111111.tkx"));
    EXPECT_FALSE(Exists(folder / "999999999.tkx"));
    EXPECT_EQ(ReadRecoveryFiles().size(), 2u);

    DropRecoveryFile(files[0].path);
    EXPECT_FALSE(Exists(folder / "111111111.tkx"));
    ASSERT_EQ(ReadRecoveryFiles().size(), 1u);
    EXPECT_EQ(ReadRecoveryFiles().front().title, "Tunnel C");

    DropAllRecoveryFiles();
    EXPECT_TRUE(ReadRecoveryFiles().empty());
    EXPECT_EQ(RecoveryNames("RecoveryPath"), std::vector<std::string>{"444444444"});
    EXPECT_EQ(RecoveryNames("RecoveryName"), std::vector<std::string>{"444444444"});
    EXPECT_FALSE(Exists(folder / "333333333.tkx"));
    EXPECT_TRUE(Exists(running / "444444444.tkx"));
}

TEST_F(UndoFiles, ClearUndosAfterSaveIsOffUntilWritten)
{
    EXPECT_FALSE(GetClearUndosAfterSave());
    EXPECT_TRUE(SetClearUndosAfterSave(true));
    EXPECT_TRUE(GetClearUndosAfterSave());
    EXPECT_TRUE(SetClearUndosAfterSave(false));
    EXPECT_FALSE(GetClearUndosAfterSave());

    SetUndoTempFolder(kSnapshotFolder, "");
    EXPECT_FALSE(SetClearUndosAfterSave(true));
    EXPECT_FALSE(GetClearUndosAfterSave());
}

TEST(RecoveredSuffix, IsAddedOnce)
{
    EXPECT_EQ(AddRecoveredSuffix("Tunnel"), "Tunnel (Recovered)");
    EXPECT_EQ(AddRecoveredSuffix("Tunnel (Recovered)"), "Tunnel (Recovered)");
    EXPECT_EQ(AddRecoveredSuffix(""), " (Recovered)");
}

} // namespace
