/*
 * Checks the registry store that keeps its hives as text files, alone and with other processes at
 * work on the same folder. A helper program, run through ChildProcess, plays the second process
 * and is told by its arguments what to read or write. The tests look at the result in three ways:
 * through the store that wrote, through a newly opened one, and by parsing the file itself.
 * Problems reach the fixture through the store's message callback, so the tests can also count how
 * often the user would be told.
 */
#include "platform/file_registry_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/config_folder.h"
#include "platform/reg_file_format.h"
#include "tests/platform/child_process.h"
#include "tests/platform/temp_folder.h"

namespace teskra::platform {
namespace {

constexpr Hive kUser = Hive::CurrentUser;
constexpr const char* kApp = "Software\\Stravik\\Teskra 3.0";
// The build passes in the path of the helper program as a macro.
constexpr const char* kChild = TESKRA_REGISTRY_STORE_CHILD;

// Stores find their folder through ConfigFolder() while the file checks use config_, so the tests
// hold only as long as both name the same folder. The callback captures the fixture, so a store
// must not outlive it.
class FileRegistryStoreTest : public ::testing::Test {
 protected:
  FileRegistryStore MakeStore() {
    return FileRegistryStore(ConfigFolder(), [this](const std::string& message) { reports_.push_back(message); });
  }
  std::filesystem::path UserFile() const { return config_.path() / "HKEY_CURRENT_USER.reg"; }
  RegFileContent ReadUserFile() const { return ParseRegFile(ReadFileText(UserFile()), kUser); }

  TempConfigFolder config_;
  std::vector<std::string> reports_;
};

TEST_F(FileRegistryStoreTest, KeepsEachHiveInATextFileOfTheConfigFolder) {
  FileRegistryStore store = MakeStore();
  ASSERT_EQ(store.CreateKey(kUser, kApp), RegistryStatus::Ok);
  ASSERT_EQ(store.SetValue(kUser, kApp, "m_num_trend", RegistryValue::Binary({36, 0, 0, 0})), RegistryStatus::Ok);
  ASSERT_EQ(store.CreateKey(Hive::LocalMachine, kApp), RegistryStatus::Ok);
  // Bytes are written in hexadecimal: 36 becomes 24.
  EXPECT_NE(ReadFileText(UserFile()).find("\"m_num_trend\"=hex:24,00,00,00\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(config_.path() / "HKEY_LOCAL_MACHINE.reg"));
  // A hive that was never written gets no file.
  EXPECT_FALSE(std::filesystem::exists(config_.path() / "HKEY_CLASSES_ROOT.reg"));
  const FileRegistryStore reopened = MakeStore();
  // Read back by a new store, so the value comes from the disk; its name is found whatever the
  // case of its letters.
  EXPECT_EQ(reopened.ReadValue(kUser, kApp, "M_NUM_TREND"), RegistryValue::Binary({36, 0, 0, 0}));
  EXPECT_TRUE(reports_.empty());
}

TEST_F(FileRegistryStoreTest, ASecondProcessReadsWhatTheFirstWroteAndTheOtherWayRound) {
  FileRegistryStore store = MakeStore();
  ASSERT_EQ(store.CreateKey(kUser, kApp), RegistryStatus::Ok);
  ASSERT_EQ(store.SetValue(kUser, kApp, "from parent", RegistryValue::String("0.981")), RegistryStatus::Ok);
  ChildProcess writer(kChild, {"set", kApp, "from child", "written by the child"});
  // The child must have ended before the read below, or its value might not be there yet.
  ASSERT_EQ(writer.Wait(), 0);
  // Both processes wrote: each sees the other's value, and the parent's own survived.
  EXPECT_EQ(store.ReadValue(kUser, kApp, "from child"), RegistryValue::String("written by the child"));
  ChildProcess reader(kChild, {"get", kApp, "from parent"});
  EXPECT_EQ(reader.Wait(), 0);
  EXPECT_EQ(reader.Output(), "0.981\n");
}

TEST_F(FileRegistryStoreTest, ProcessesWritingAtOnceLoseNoValue) {
  constexpr int kPerWriter = 40;
  // Held by pointer because a ChildProcess can be neither copied nor moved.
  std::vector<std::unique_ptr<ChildProcess>> children;
  for (const char* prefix : {"a", "b", "c"}) {
    children.push_back(std::make_unique<ChildProcess>(kChild, std::vector<std::string>{
                                                                  "set-many", kApp, prefix, std::to_string(kPerWriter)}));
  }
  // The children are already running, so the parent's writes compete with theirs for the same
  // file. A writer that saved from an old copy would wipe out values the others had added.
  FileRegistryStore store = MakeStore();
  ASSERT_EQ(store.CreateKey(kUser, kApp), RegistryStatus::Ok);
  for (int i = 0; i < kPerWriter; ++i) {
    ASSERT_EQ(store.SetValue(kUser, kApp, "p" + std::to_string(i), RegistryValue::Dword(1)), RegistryStatus::Ok);
  }
  for (auto& child : children) ASSERT_EQ(child->Wait(), 0);
  const auto values = MakeStore().ListValues(kUser, kApp);
  ASSERT_TRUE(values.has_value());
  // Three children and the parent with 40 values each make 160.
  EXPECT_EQ(values->size(), 4u * kPerWriter);
  for (const char* prefix : {"a", "b", "c", "p"}) {
    for (int i = 0; i < kPerWriter; ++i) {
      EXPECT_TRUE(store.ReadValue(kUser, kApp, prefix + std::to_string(i)).has_value()) << prefix << i;
    }
  }
}

TEST_F(FileRegistryStoreTest, AWriterKilledMidWriteLeavesTheOldOrTheNewStoreWhole) {
  constexpr int kValues = 400;
  // The different delays make the kill land at different points of a rewrite.
  for (const int delay_ms : {0, 2, 5, 11, 23}) {
    SCOPED_TRACE(delay_ms);
    ChildProcess writer(kChild, {"rewrite-forever", kApp, std::to_string(kValues)});
    // Blocks until the child reports a batch, so a complete file exists before the kill.
    ASSERT_EQ(writer.ReadLine(), "written");
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
    writer.Kill();
    // The process must be gone before the file is read, or it could still be replacing it.
    writer.Wait();
    // Every batch writes one generation into all values: a whole file holds one.
    const RegFileContent content = ReadUserFile();
    ASSERT_FALSE(content.problem.has_value()) << content.problem->reason;
    const auto values = content.tree.ListValues(kApp);
    ASSERT_TRUE(values.has_value());
    ASSERT_EQ(values->size(), static_cast<std::size_t>(kValues));
    // Values from two generations would mean that a half-finished batch had reached the file.
    for (const auto& value : *values) EXPECT_EQ(value.value, values->front().value);
  }
  // A user's own file that merely looks dated is no writer's leftover.
  const std::filesystem::path users = config_.path() / "HKEY_CURRENT_USER.reg.tmp-2024-01-15";
  WriteFileText(users, "a user's copy");
  FileRegistryStore store = MakeStore();
  // This write must also clear away the temporary files the killed writers left, which the loop
  // below looks for by their name.
  ASSERT_EQ(store.SetValue(kUser, kApp, "after", RegistryValue::Dword(1)), RegistryStatus::Ok);
  for (const auto& entry : std::filesystem::directory_iterator(config_.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-teskra-"), std::string::npos) << entry.path();
  }
  EXPECT_EQ(ReadFileText(users), "a user's copy");
}

TEST_F(FileRegistryStoreTest, ADamagedFileIsReportedOnceAndBackedUpBeforeItIsReplaced) {
  const std::string damaged =
      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software]\n\"kept\"=dword:00000001\n\"broken\"=hex:zz\n\"lost\"=dword:2\n";
  WriteFileText(UserFile(), damaged);
  FileRegistryStore store = MakeStore();
  EXPECT_EQ(store.ReadValue(kUser, "Software", "kept"), RegistryValue::Dword(1));
  // Reading stops at the first broken line, so what stands after it is not found while the value
  // before it is.
  EXPECT_EQ(store.ReadValue(kUser, "Software", "lost"), std::nullopt);
  EXPECT_TRUE(store.KeyExists(kUser, "Software"));
  // Three reads of the same damaged file give one message, which names the line of the broken
  // value.
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_NE(reports_[0].find("line 5"), std::string::npos) << reports_[0];
  EXPECT_EQ(ReadFileText(UserFile()), damaged) << "reading never rewrites the file";

  ASSERT_EQ(store.SetValue(kUser, "Software", "new", RegistryValue::Dword(3)), RegistryStatus::Ok);
  // The first write replaces the file and would drop the lines that could not be read, so the old
  // bytes must be kept under another name.
  EXPECT_EQ(ReadFileText(config_.path() / "HKEY_CURRENT_USER.reg.damaged-1"), damaged);
  const RegFileContent rewritten = ReadUserFile();
  EXPECT_FALSE(rewritten.problem.has_value());
  EXPECT_EQ(rewritten.tree.ReadValue("Software", "kept"), RegistryValue::Dword(1));
  EXPECT_EQ(rewritten.tree.ReadValue("Software", "new"), RegistryValue::Dword(3));

  // A file damaged again later is reported again and gets a backup of its own.
  WriteFileText(UserFile(), damaged + "garbage\n");
  // The store has to notice that the file changed behind its back, although it wrote a sound one
  // itself just before.
  EXPECT_EQ(store.ReadValue(kUser, "Software", "kept"), RegistryValue::Dword(1));
  ASSERT_EQ(store.SetValue(kUser, "Software", "new", RegistryValue::Dword(4)), RegistryStatus::Ok);
  EXPECT_EQ(ReadFileText(config_.path() / "HKEY_CURRENT_USER.reg.damaged-2"), damaged + "garbage\n");
  // The second backup takes the next number and leaves the first as it was.
  EXPECT_EQ(ReadFileText(config_.path() / "HKEY_CURRENT_USER.reg.damaged-1"), damaged);
}

TEST_F(FileRegistryStoreTest, AStoreThatCannotWriteSaysSoOnceAndChangesNothing) {
  // A folder below a plain file cannot be made even by root, whereas root would get past mere
  // permission bits.
  const std::filesystem::path not_a_folder = config_.path() / "file";
  WriteFileText(not_a_folder, "x");
  FileRegistryStore store(not_a_folder / "teskra", [this](const std::string& message) { reports_.push_back(message); });
  EXPECT_EQ(store.CreateKey(kUser, kApp), RegistryStatus::StorageFailed);
  EXPECT_EQ(store.CreateKey(kUser, kApp), RegistryStatus::StorageFailed);
  // The failed key must not live on in memory, where it would seem to exist until the program
  // ended.
  EXPECT_FALSE(store.KeyExists(kUser, kApp));
  EXPECT_EQ(reports_.size(), 1u);
}

}  // namespace
}  // namespace teskra::platform
