/*
 * Checks which environment variable decides the configuration folder, and that a newly made folder
 * is open to its owner alone.
 */
#include "platform/config_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/platform/temp_folder.h"

namespace teskra::platform {
namespace {

TEST(ConfigFolder, FollowsTheEnvironmentInOrder) {
  ScopedEnv home("HOME", "/home/someone");
  {
    ScopedEnv teskra("TESKRA_CONFIG_DIR", "/tmp/elsewhere");
    ScopedEnv xdg("XDG_CONFIG_HOME", "/xdg");
    EXPECT_EQ(ConfigFolder(), "/tmp/elsewhere");
  }
  // An empty value counts as not set, so the next variable in the order decides.
  ScopedEnv teskra("TESKRA_CONFIG_DIR", "");
  {
    ScopedEnv xdg("XDG_CONFIG_HOME", "/xdg");
    EXPECT_EQ(ConfigFolder(), "/xdg/teskra");
  }
  // A relative path is passed over as well, which leaves the folder under HOME.
  ScopedEnv relative_xdg("XDG_CONFIG_HOME", "relative/path");
  EXPECT_EQ(ConfigFolder(), "/home/someone/.config/teskra");
}

TEST(ConfigFolder, NewFoldersArePrivateToTheUser) {
  TempFolder temp;
  const auto folder = temp.path() / "a" / "b";
  ASSERT_TRUE(EnsureFolder(folder));
  // The second call finds the folder already there and must succeed too.
  ASSERT_TRUE(EnsureFolder(folder));
  struct stat info {};
  ASSERT_EQ(::stat(folder.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  std::string error;
  WriteFileText(temp.path() / "file", "x");
  // A plain file in the folder's place is a failure, with the reason in the error text.
  EXPECT_FALSE(EnsureFolder(temp.path() / "file", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace teskra::platform
