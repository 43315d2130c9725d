#pragma once
// An exclusive advisory lock (flock) on a file, held while the object lives.
// Locks taken through different FileLock objects exclude each other even in one
// process, and the system drops a lock when its process dies.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/unique_fd.h"

namespace teskra::platform {

class FileLock {
 public:
  enum class Wait { Block, DontBlock };

  // Creates the lock file (mode 0600) when missing. nullopt when the file cannot
  // be opened or, with DontBlock, when another holder has the lock; `error` says
  // which.
  static std::optional<FileLock> Acquire(const std::filesystem::path& path, Wait wait,
                                         std::string* error = nullptr);

  FileLock(FileLock&&) = default;
  FileLock& operator=(FileLock&&) = default;

 private:
  explicit FileLock(UniqueFd fd) : fd_(std::move(fd)) {}
  UniqueFd fd_;  // closing the descriptor releases the lock
};

}  // namespace teskra::platform
