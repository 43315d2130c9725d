#pragma once
// Whole-file reads and crash-safe whole-file writes: a reader sees the old file
// or the new one, never a part of either.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/unique_fd.h"

namespace teskra::platform {

// Writes `content` to a new temporary file beside `target`, flushes it to disk,
// renames it over `target` and flushes the folder, so that neither a crash nor a
// kill leaves a truncated target. A `target` that is a symbolic link (or a
// chain of them) stays as it is: the file its last link names is the one
// replaced, with the temporary file in that file's folder. A file replaced
// keeps its mode and, where the user may give it, its owner and group; a group
// that cannot be kept does not stop the write, and the file notice listener is
// told, naming the file and the group. A new file gets the mode the umask
// gives (0666 & ~umask). A target without write permission for the user (no
// write bit at all counts, for root too) is refused. On failure the target is
// untouched, the temporary file is removed and `error` (when given) says why,
// naming the protected file, a file name longer than the folder's file
// system takes, or the folder that takes no new file.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content,
                         std::string* error = nullptr);

// A fresh name for a temporary file beside `target`, as WriteFileAtomically
// names its own: "<name>.tmp-teskra-<pid>-<n>-<ticks>", the writer's process
// id, a counter of this process and the clock's ticks below 1000000, each
// without leading zeros. The program's own word in it keeps a user's files
// ("model.tkx.tmp-2024-01-15") out of what it clears up. When that is longer
// than the folder takes, the name is cut, between characters, and tagged
// with eight hex digits of its hash ("<cut name>~<tag>.tmp-teskra-..."), so
// that the temporary name is as long as the folder takes: a file of the
// longest name the file system allows is saved as any other.
std::string AtomicWriteTempName(const std::filesystem::path& target);
// Whether `name` is exactly such a name made for `target`: a file with it
// that outlives its writer was left by a killed process.
bool IsAtomicWriteTempName(const std::filesystem::path& target, std::string_view name);

// Removes what interrupted saves of `target` left beside the file they were
// to replace (links followed, as WriteFileAtomically follows them): only
// regular files named exactly as its temporary files are (see
// AtomicWriteTempName), owned by this user, last written more than
// `min_age` ago, whose writer's process id is no live process here. A
// writer still at work keeps its file. Returns how many went.
int RemoveLeftoverTempFiles(const std::filesystem::path& target,
                            std::chrono::seconds min_age = std::chrono::hours(1));

// Which version of a file is on disk: a rename or a rewrite changes it.
struct FileIdentity {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  long long size = 0;
  long long modified_ns = 0;
  long long changed_ns = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct FileRead {
  enum class Status { Ok, Missing, Failed } status = Status::Failed;
  std::string content;
  FileIdentity identity;  // of the version read
  // The version read, still open: while it is, its inode cannot be given to a
  // newer version, so a changed inode number reliably means a replaced file.
  UniqueFd file;
  std::string error;
};

// A user's path may name a named pipe, a device, a socket or a folder, whose
// open or read would wait for a writer that never comes: the file is opened
// without waiting, the opened file itself (not its name, which another could
// swap meanwhile) is examined, and anything but a regular file is refused
// with an error that names it, before a byte is read.
FileRead ReadWholeFile(const std::filesystem::path& path);
// The file opened as ReadWholeFile opens it, nothing read: `file` holds it.
FileRead OpenFileForReading(const std::filesystem::path& path);
// The first `limit` bytes (fewer when the file is shorter), with the same
// refusals.
FileRead ReadFileStart(const std::filesystem::path& path, std::size_t limit);
// nullopt when the file does not exist or cannot be examined.
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

}  // namespace teskra::platform
