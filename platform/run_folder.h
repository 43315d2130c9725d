#pragma once
// A folder of one running program inside a folder that several programs of
// the same user share (the undo snapshots in the private temporary folder).
// The program holds a lock on its folder while it runs; the system drops the
// lock when the program exits or dies, so another program's clean-up can tell
// the files of a live program, which it must leave, from those a dead one left.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/unique_fd.h"

namespace teskra::platform {

class RunFolder {
 public:
  // Makes a new folder "run-XXXXXX" (mode 0700) in `shared` and locks it.
  // nullopt when that fails; `error` (when given) says why.
  static std::optional<RunFolder> Make(const std::filesystem::path& shared, std::string* error = nullptr);

  RunFolder(RunFolder&&) = default;
  RunFolder& operator=(RunFolder&&) = default;
  // Removes the folder when nothing is left in it, then gives up the lock.
  ~RunFolder();

  const std::filesystem::path& path() const { return path_; }
  // The folder is still the one this program made and locked.
  bool IsIntact() const;

 private:
  RunFolder(std::filesystem::path path, UniqueFd lock) : path_(std::move(path)), lock_(std::move(lock)) {}
  std::filesystem::path path_;
  UniqueFd lock_;
};

// A name RunFolder::Make gives.
bool IsRunFolderName(const std::filesystem::path& folder);

// The lock of the run folder of a program that no longer runs, held while the
// caller clears the folder; empty (not valid) when the program still runs or
// the folder cannot be examined.
UniqueFd LockAbandonedRunFolder(const std::filesystem::path& folder);

}  // namespace teskra::platform
