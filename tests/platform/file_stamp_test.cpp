// A save asks before it overwrites a model file that another program wrote
// since this one read it; the stamp is what tells. It must tell a change of
// one byte that keeps the size, and must not take a file written again with
// the same bytes (an editor's save without a change, a touch) for a change.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_stamp.h"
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
  ASSERT_EQ(StampOfFile(file), stamp);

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
  EXPECT_EQ(StampOfFile(path), std::nullopt);
  EXPECT_EQ(CompareFileWithStamp(path, StampOfContent("teskra model:\n")), StampMatch::Changed);
}

}  // namespace
}  // namespace teskra::platform
