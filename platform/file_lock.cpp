/*
 * Opens or creates the lock file, takes the flock on its descriptor and moves that descriptor into
 * the returned lock; on a failure the descriptor closes on return.
 */
#include "platform/file_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>

namespace teskra::platform {

FileLockAttempt FileLock::Acquire(const std::filesystem::path& path, Wait wait) {
  FileLockAttempt attempt;
  UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (!fd.valid()) {
    attempt.error = "Cannot open the lock file \"" + path.string() + "\": " + std::strerror(errno);
    return attempt;
  }
  const int operation = wait == Wait::Block ? LOCK_EX : LOCK_EX | LOCK_NB;
  int result = 0;
  // A signal can interrupt a blocking wait, so EINTR starts the call again instead of counting as
  // a failure.
  do {
    result = ::flock(fd.get(), operation);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    attempt.lock = FileLock(std::move(fd));
  } else if (errno == EWOULDBLOCK) {
    attempt.held_elsewhere = true;
    attempt.error = "The lock \"" + path.string() + "\" is already held";
  } else {
    attempt.error = "Cannot lock \"" + path.string() + "\": " + std::strerror(errno);
  }
  return attempt;
}

}  // namespace teskra::platform
