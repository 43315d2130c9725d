/*
 * Gives a running program its own folder and marks it as in use with a flock on an open
 * descriptor. Make creates, opens, locks and then compares path and descriptor, and tries a new
 * name when one of the last three steps fails. LockAbandonedRunFolder takes the same lock from the
 * clean-up's side, so getting it shows that no live program holds the folder.
 */
#include "platform/run_folder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace teskra::platform {

namespace {

constexpr const char* kPrefix = "run-";
constexpr int kTries = 100;

UniqueFd OpenFolder(const std::filesystem::path& folder) {
  // O_NOFOLLOW refuses a symbolic link as the last path part. O_CLOEXEC keeps the descriptor out
  // of programs started later, which would otherwise hold the lock on after this one ends.
  return UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

bool TryLock(int fd) {
  int result = 0;
  do {
    // LOCK_NB makes a held lock fail at once instead of waiting; only an interrupting signal
    // causes a retry.
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

// The path still names the folder the descriptor holds: a clean-up that
// found the new folder empty before it was locked may have removed it.
bool SameFolder(const std::filesystem::path& folder, int fd) {
  struct stat at_path {};
  struct stat held {};
  // Device and inode together identify a folder, so a new one made under the same name does not
  // match.
  return ::lstat(folder.c_str(), &at_path) == 0 && ::fstat(fd, &held) == 0 && at_path.st_dev == held.st_dev &&
         at_path.st_ino == held.st_ino;
}

}  // namespace

std::optional<RunFolder> RunFolder::Make(const std::filesystem::path& shared, std::string* error) {
  int last_errno = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::string pattern = (shared / (std::string(kPrefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      last_errno = errno;
      break;
    }
    UniqueFd fd = OpenFolder(pattern);
    if (fd.valid() && TryLock(fd.get()) && SameFolder(pattern, fd.get())) return RunFolder(pattern, std::move(fd));
    // Another program's clean-up holds or removed it; it removes the empty folder.
    last_errno = errno;
  }
  if (error != nullptr)
    *error = "Cannot make a folder of this program in \"" + shared.string() + "\": " + std::strerror(last_errno);
  return std::nullopt;
}

RunFolder::~RunFolder() {
  // rmdir refuses a folder with files in it, so those stay. The lock is released after this body,
  // when lock_ is destroyed; a moved-from object has no valid lock and removes nothing.
  if (lock_.valid() && IsIntact()) ::rmdir(path_.c_str());
}

bool RunFolder::IsIntact() const { return lock_.valid() && SameFolder(path_, lock_.get()); }

bool IsRunFolderName(const std::filesystem::path& folder) {
  const std::string name = folder.filename().string();
  // "run-" and six more characters: "run-a1B2c3" fits, "run-1" does not.
  return name.size() == std::strlen(kPrefix) + 6 && name.rfind(kPrefix, 0) == 0;
}

UniqueFd LockAbandonedRunFolder(const std::filesystem::path& folder) {
  UniqueFd fd = OpenFolder(folder);
  if (!fd.valid() || !TryLock(fd.get())) return UniqueFd();
  return fd;
}

}  // namespace teskra::platform
