/*
 * Checks where the private folders are placed, that they are open to their owner only, and which
 * existing paths are refused. The fixture points TMPDIR into a folder of its own, so
 * PrivateTempFolder works there.
 */
#include "platform/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/platform/temp_folder.h"

namespace teskra::platform {
namespace {

class PrivateFolderTest : public ::testing::Test {
 protected:
  TempFolder temp_;
  // Must stay below temp_: members are built in order of declaration, and this one reads temp_'s
  // path.
  ScopedEnv tmpdir_{"TMPDIR", temp_.path().string()};
};

TEST_F(PrivateFolderTest, TheTemporaryFolderIsMadeForThisUserOnly) {
  const FolderResult folder = PrivateTempFolder();
  ASSERT_TRUE(folder.ok()) << folder.error;
  EXPECT_EQ(folder.path, temp_.path() / ("teskra-" + std::to_string(::geteuid())));
  struct stat info {};
  // lstat does not follow links, so a link to a folder would fail the S_ISDIR check.
  ASSERT_EQ(::lstat(folder.path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_TRUE(PrivateTempFolder().ok()) << "an existing private folder is accepted";
}

TEST_F(PrivateFolderTest, APreparedFolderIsRefused) {
  const auto target = temp_.path() / "somewhere";
  ASSERT_EQ(::mkdir(target.c_str(), 0700), 0);
  const auto link = temp_.path() / "link";
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  const auto open_folder = temp_.path() / "open";
  ASSERT_EQ(::mkdir(open_folder.c_str(), 0700), 0);
  // The umask can take bits away from mkdir's mode, so the open mode is set by chmod.
  ASSERT_EQ(::chmod(open_folder.c_str(), 0777), 0);
  const auto file = temp_.path() / "file";
  WriteFileText(file, "x");
  // The link is refused although its target is a proper 0700 folder.
  for (const auto& path : {link, open_folder, file, temp_.path() / "missing" / "parent"}) {
    SCOPED_TRACE(path.string());
    const FolderResult result = EnsurePrivateFolder(path);
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find(path.string()), std::string::npos);
  }
}

TEST_F(PrivateFolderTest, TheRuntimeFolderPrefersXdgRuntimeDir) {
  TempFolder runtime;
  ASSERT_EQ(::chmod(runtime.path().c_str(), 0700), 0);
  {
    ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path().string());
    EXPECT_EQ(PrivateRuntimeFolder().path, runtime.path() / "teskra");
  }
  // An empty variable counts as no runtime folder, and the temporary one takes its place.
  ScopedEnv no_xdg("XDG_RUNTIME_DIR", "");
  EXPECT_EQ(PrivateRuntimeFolder().path, PrivateTempFolder().path);
}

}  // namespace
}  // namespace teskra::platform
