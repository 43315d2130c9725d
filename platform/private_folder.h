#pragma once
// Folders only this user can reach: the private temporary folder (undo
// snapshots, recovery files) and the runtime folder of the single-instance lock.

#include <filesystem>
#include <string>

namespace teskra::platform {

struct FolderResult {
  std::filesystem::path path;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// Makes `folder` (its parent must exist) with mode 0700, or accepts it when it
// exists already as a real folder (not a symbolic link) owned by this user with
// no access for group or others. Anything else is refused, since another user
// could have prepared it to read or replace our files.
FolderResult EnsurePrivateFolder(const std::filesystem::path& folder);

// "teskra-<uid>" in $TMPDIR (when absolute) or /tmp, made private as above.
FolderResult PrivateTempFolder();

// "teskra" in $XDG_RUNTIME_DIR when that is set and absolute, else the private
// temporary folder.
FolderResult PrivateRuntimeFolder();

}  // namespace teskra::platform
