/*
 * Checks who gets a named lock, both within one process and between two. The fixture points
 * XDG_RUNTIME_DIR at a temporary folder, so the locks of real programs play no part. A forked
 * child reports the status it sees through its exit code, and the parent turns that back into a
 * Status.
 */
#include "platform/single_instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/platform/temp_folder.h"

namespace teskra::platform {
namespace {

class SingleInstanceLockTest : public ::testing::Test {
 protected:
  TempFolder runtime_;
  // Must stay below runtime_: it reads that folder's path when constructed, and is destroyed
  // first, so the variable is restored before the folder is removed.
  ScopedEnv xdg_{"XDG_RUNTIME_DIR", runtime_.path().string()};
};

// The status a freshly forked process sees for the lock.
SingleInstanceLock::Status StatusInAnotherProcess(const char* name) {
  const pid_t child = ::fork();
  // _exit ends the child at once, so it never runs the rest of the tests or the fixture's
  // destructors, which would delete the parent's folder.
  if (child == 0) ::_exit(static_cast<int>(SingleInstanceLock(name).status()));
  int status = 0;
  ::waitpid(child, &status, 0);
  return static_cast<SingleInstanceLock::Status>(WEXITSTATUS(status));
}

TEST_F(SingleInstanceLockTest, OnlyTheFirstInstanceHoldsTheLock) {
  {
    const SingleInstanceLock first("teskra-3.0");
    EXPECT_TRUE(first.IsFirstInstance()) << first.error();
    EXPECT_EQ(StatusInAnotherProcess("teskra-3.0"), SingleInstanceLock::Status::Another);
    const SingleInstanceLock second("teskra-3.0");
    EXPECT_EQ(second.status(), SingleInstanceLock::Status::Another);
    EXPECT_FALSE(second.IsFirstInstance());
    EXPECT_TRUE(SingleInstanceLock("other-program").IsFirstInstance());
  }
  // The first instance has ended: the next one is first again.
  EXPECT_EQ(StatusInAnotherProcess("teskra-3.0"), SingleInstanceLock::Status::First);
}

TEST_F(SingleInstanceLockTest, DoubtCountsAsAnotherInstance) {
  const SingleInstanceLock bad_name("../escape");
  EXPECT_EQ(bad_name.status(), SingleInstanceLock::Status::Unknown);
  EXPECT_FALSE(bad_name.IsFirstInstance());
  EXPECT_FALSE(bad_name.error().empty());
  ASSERT_EQ(::chmod(runtime_.path().c_str(), 0700), 0);
  // A plain file takes the name "teskra", so no folder of that name can be made there.
  WriteFileText(runtime_.path() / "teskra", "a file where the folder should be");
  const SingleInstanceLock no_folder("teskra-3.0");
  EXPECT_EQ(no_folder.status(), SingleInstanceLock::Status::Unknown);
  EXPECT_FALSE(no_folder.IsFirstInstance());
}

}  // namespace
}  // namespace teskra::platform
