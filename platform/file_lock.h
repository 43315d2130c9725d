#pragma once
// An exclusive advisory lock (flock) on a file, held while the object lives.
// Locks taken through different FileLock objects exclude each other even in one
// process, and the system drops a lock when its process dies.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/unique_fd.h"

namespace teskra::platform {

struct FileLockAttempt;

class FileLock {
 public:
  enum class Wait { Block, DontBlock };

  // Creates the lock file (mode 0600) when missing.
  static FileLockAttempt Acquire(const std::filesystem::path& path, Wait wait);

  FileLock(FileLock&&) = default;
  FileLock& operator=(FileLock&&) = default;

 private:
  explicit FileLock(UniqueFd fd) : fd_(std::move(fd)) {}
  UniqueFd fd_;  // closing the descriptor releases the lock
};

struct FileLockAttempt {
  std::optional<FileLock> lock;  // empty when not taken
  bool held_elsewhere = false;   // DontBlock found the lock taken
  std::string error;             // why the lock was not taken
};

}  // namespace teskra::platform
