#include "platform/file_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>

namespace teskra::platform {

std::optional<FileLock> FileLock::Acquire(const std::filesystem::path& path, Wait wait, std::string* error) {
  UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (!fd.valid()) {
    if (error != nullptr) *error = "Cannot open the lock file \"" + path.string() + "\": " + std::strerror(errno);
    return std::nullopt;
  }
  const int operation = wait == Wait::Block ? LOCK_EX : LOCK_EX | LOCK_NB;
  int result = 0;
  do {
    result = ::flock(fd.get(), operation);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    if (error != nullptr) {
      *error = errno == EWOULDBLOCK ? "The lock \"" + path.string() + "\" is already held"
                                    : "Cannot lock \"" + path.string() + "\": " + std::strerror(errno);
    }
    return std::nullopt;
  }
  return FileLock(std::move(fd));
}

}  // namespace teskra::platform
