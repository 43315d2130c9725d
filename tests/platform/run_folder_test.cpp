// The folder of one running program among the folders of others: a live
// program's folder cannot be taken, a dead one's can, so a start-up's clean-up
// never removes the snapshots of a program that still runs.

#include "platform/run_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/platform/temp_folder.h"

namespace teskra::platform {
namespace {

namespace fs = std::filesystem;

TEST(RunFolder, ALiveProgramsFolderCannotBeTakenAndGoesWhenLeftEmpty) {
  const TempFolder shared;
  fs::path path;
  {
    std::string error;
    const std::optional<RunFolder> own = RunFolder::Make(shared.path(), &error);
    ASSERT_TRUE(own) << error;
    path = own->path();
    EXPECT_EQ(path.parent_path(), shared.path());
    EXPECT_TRUE(IsRunFolderName(path));
    struct stat info {};
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(own->IsIntact());
    EXPECT_FALSE(LockAbandonedRunFolder(path).valid()) << "the program still runs";
  }
  EXPECT_FALSE(fs::exists(path)) << "an empty folder goes with its program";
  EXPECT_FALSE(IsRunFolderName(shared.path() / "StravikTempTeskra3"));
}

// A program killed with its snapshots: its folder stays, and the next
// program's clean-up can take it.
TEST(RunFolder, ADeadProgramsFolderStaysAndCanBeTaken) {
  const TempFolder shared;
  const pid_t child = ::fork();
  if (child == 0) {
    std::optional<RunFolder> own = RunFolder::Make(shared.path());
    if (!own) ::_exit(1);
    WriteFileText(own->path() / "101010101.tkx", "snapshot");
    ::_exit(0);  // no destructors: as a kill ends it
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(shared.path())) folders.push_back(entry.path());
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_TRUE(IsRunFolderName(folders[0]));
  EXPECT_TRUE(fs::exists(folders[0] / "101010101.tkx"));
  const UniqueFd lock = LockAbandonedRunFolder(folders[0]);
  EXPECT_TRUE(lock.valid());
  EXPECT_FALSE(RunFolder::Make(shared.path())->path() == folders[0]) << "a new program makes a folder of its own";
}

}  // namespace
}  // namespace teskra::platform
