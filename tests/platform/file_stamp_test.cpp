// A save asks before it overwrites a model file that another program wrote
// since this one read it; the stamp is what tells. It must tell a change of
// one byte that keeps the size, and must not take a file written again with
// the same bytes (an editor's save without a change, a touch) for a change.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/file_stamp.h"
#include "tests/platform/access_time.h"
#include "tests/platform/temp_folder.h"

namespace teskra::platform {
namespace {

namespace fs = std::filesystem;

TEST(FileStamp, TheFileComparesByItsBytes) {
  TempFolder folder;
  const fs::path file = folder.path() / "m.tkx";
  const std::string text = "teskra model:\n  version: 3.009\n  tunnel trend: 35\n";
  WriteFileText(file, text);
  const ContentStamp stamp = StampOfContent(text);
  ASSERT_EQ(StampOfFile(file, text.size()), stamp);

  struct Row {
    const char* name;
    std::string now;  // empty: no file
    StampMatch expected;
  };
  const Row rows[] = {
      {"the same bytes written again", text, StampMatch::Same},
      {"one digit changed, the size kept", "teskra model:\n  version: 3.009\n  tunnel trend: 36\n",
       StampMatch::Changed},
      {"a line added", text + "\n", StampMatch::Changed},
      {"gone", "", StampMatch::Missing},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::remove(file);
    if (row.expected != StampMatch::Missing) WriteFileText(file, row.now);
    EXPECT_EQ(CompareFileWithStamp(file, stamp), row.expected);
  }
}

// A path that holds no file that can be read (a folder in its place) counts
// as changed: nothing says it still holds what was read.
TEST(FileStamp, AFileThatCannotBeReadCountsAsChanged) {
  TempFolder folder;
  const fs::path path = folder.path() / "m.tkx";
  fs::create_directory(path);
  EXPECT_EQ(StampOfFile(path, 1000), std::nullopt);
  EXPECT_EQ(CompareFileWithStamp(path, StampOfContent("teskra model:\n")), StampMatch::Changed);
}

// Every open stamped the file by reading all of it, before the reader
// refused it by its size: a file of gigabytes took seconds and as much
// memory, or ended the program. A file past the limit is stamped as none,
// its content unread; one within it is stamped whole; the comparison reads
// no more than the stamp's size, whatever the file has become.
TEST(FileStamp, NoMoreIsReadThanTheLimitOrTheStampsSize) {
  TempFolder folder;
  if (!AccessTimesShowReads(folder.path())) GTEST_SKIP() << "the file system keeps no access times";
  const fs::path file = folder.path() / "m.tkx";
  const std::string text = "teskra model:\n  version: 3.009\n";
  WriteFileText(file, text);
  EXPECT_EQ(StampOfFile(file, text.size()), StampOfContent(text)) << "a file of the limit's size";

  constexpr std::uintmax_t kGrown = 2ull << 30;
  fs::resize_file(file, kGrown);
  struct Row {
    const char* name;
    std::function<bool()> ok;
  };
  const Row rows[] = {
      {"stamped under a limit", [&] { return StampOfFile(file, 64u << 20) == std::nullopt; }},
      {"compared with the stamp of its old text",
       [&] { return CompareFileWithStamp(file, StampOfContent(text)) == StampMatch::Changed; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(SetAccessTimeBack(file));
    EXPECT_TRUE(row.ok());
    EXPECT_FALSE(ReadSinceSetBack(file)) << "a file of 2 GiB was read";
  }
}

}  // namespace
}  // namespace teskra::platform
