#include <filesystem>
#include <gtest/gtest.h>

#include "app/recent_list.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"
#include "tests/platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Folders(int count) {
  std::vector<std::string> folders;
  for (int i = 1; i <= count; ++i) folders.push_back("/m" + std::to_string(i) + "/");
  return folders;
}

// Most recent first, an equal entry moved up, six at most.
TEST(RecentList, AddsToTheTopKeepsOneOfEachAndSixAtMost) {
  struct Row {
    const char* name;
    std::vector<std::string> added;
    std::vector<std::string> entries;
  };
  const Row rows[] = {
      {"one folder twice", {"/m/", "/m/"}, {"/m/"}},
      {"an earlier one moves up", {"/a/", "/b/", "/a/"}, {"/a/", "/b/"}},
      {"the seventh drops the oldest", Folders(7), {"/m7/", "/m6/", "/m5/", "/m4/", "/m3/", "/m2/"}},
      {"empty paths are not kept", {"", "/a/"}, {"/a/"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CRecentList list(44051, "Recent Folders", "Folder");
    for (const std::string& path : row.added) list.Add(path);
    EXPECT_EQ(list.Entries(), row.entries);
  }
}

TEST(RecentList, MenuTextsNumberTheEntriesAndDoubleAmpersands) {
  CRecentList list(57616, "Recent File List", "File");
  list.Add("/m/R&D/b.tkx");
  list.Add("/m/a.tkx");
  EXPECT_EQ(list.MenuText(0), "&1 /m/a.tkx");
  EXPECT_EQ(list.MenuText(1), "&2 /m/R&&D/b.tkx");
  EXPECT_TRUE(list.HoldsCommand(57621));
  EXPECT_FALSE(list.HoldsCommand(57622));
  EXPECT_FALSE(list.HoldsCommand(57615));
}

// Written as File1.. and read back in order; a shorter list clears the
// places it no longer fills.
TEST(RecentList, TheSettingsKeepTheListBetweenRuns) {
  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope(&store);
  CRecentList written(57616, "Recent File List", "File");
  for (const std::string& path : Folders(3)) written.Add(path + "x.tkx");
  written.Write();
  CRecentList shorter(57616, "Recent File List", "File");
  shorter.Add("/only.tkx");
  CRecentList read(57616, "Recent File List", "File");
  read.Read();
  EXPECT_EQ(read.Entries(), written.Entries());
  shorter.Write();
  read.Read();
  EXPECT_EQ(read.Entries(), std::vector<std::string>{"/only.tkx"});
}

// The lists keep the path as the user named it, "." and ".." taken out but
// no link followed: a link named in it stays (nothing here exists on disk,
// so nothing could be followed anyway; the frame test opens a real link).
TEST(RecentList, AFileAndItsFolderAreKeptAbsoluteWithoutDotsAndLinks) {
  struct Row {
    const char* file;
    const char* kept;
    const char* folder;
  };
  for (const Row& row : {Row{"/m/a.tkx", "/m/a.tkx", "/m/"}, Row{"/m/sub/../b.tkx", "/m/b.tkx", "/m/"},
                         Row{"/m/./links/c.tkx", "/m/links/c.tkx", "/m/links/"}}) {
    SCOPED_TRACE(row.file);
    EXPECT_EQ(RecentPathOf(row.file), row.kept);
    EXPECT_EQ(RecentFolderOf(row.file), row.folder);
  }
  const std::string relative = RecentPathOf("x/../y.tkx");
  EXPECT_EQ(relative, (std::filesystem::current_path() / "y.tkx").string());
}

// The system resolves "dir/link/.." by stepping up from the folder the link
// names, not back to "dir": the list once cleaned such a path by its text
// alone and named another file (or none), which Recent Files then opened.
// Each path names the file the system opens; a link at the end, or one not
// followed by "..", stays as typed.
TEST(RecentList, ADotDotAfterALinkStepsUpFromTheFolderTheLinkNames) {
  const teskra::platform::TempFolder temp;
  const fs::path root = fs::canonical(temp.path());
  fs::create_directories(root / "dir" / "real");
  fs::create_directories(root / "elsewhere" / "sub");
  fs::create_directory_symlink("../elsewhere/sub", root / "dir" / "link");
  fs::create_directory_symlink("link", root / "dir" / "hop");
  fs::create_directory_symlink(root / "elsewhere" / "sub", root / "dir" / "absolute");
  fs::create_symlink("../elsewhere/x.tkx", root / "dir" / "model.tkx");
  struct Row {
    const char* typed;  // under the test's folder
    const char* kept;
  };
  const Row rows[] = {
      {"dir/link/../x.tkx", "elsewhere/x.tkx"},
      {"dir/link/./../x.tkx", "elsewhere/x.tkx"},
      {"dir/hop/../x.tkx", "elsewhere/x.tkx"},
      {"dir/absolute/../x.tkx", "elsewhere/x.tkx"},
      {"dir/link/../../dir/x.tkx", "dir/x.tkx"},
      {"dir/real/../x.tkx", "dir/x.tkx"},
      {"dir/link/x.tkx", "dir/link/x.tkx"},
      {"dir/./model.tkx", "dir/model.tkx"},
      {"dir/gone/../x.tkx", "dir/x.tkx"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    EXPECT_EQ(RecentPathOf((root / row.typed).string()), (root / row.kept).string());
  }
  EXPECT_EQ(RecentFolderOf((root / "dir/link/../x.tkx").string()), (root / "elsewhere").string() + "/");
}

}  // namespace
