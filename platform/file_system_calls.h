#pragma once
// The system calls of a file replacement that a test must be able to make
// fail: root, as the build machines run, may give a file any group, and a
// full disk cannot be arranged without privileges. The program uses the
// system's own; a test installs its own for one scope.

#include <sys/types.h>

#include <cstddef>

namespace teskra::platform {

class FileSystemCalls {
 public:
  virtual ~FileSystemCalls() = default;
  // As open(2) with a mode.
  virtual int Open(const char* path, int flags, mode_t mode) const;
  // As fchown(2).
  virtual int ChangeOwner(int fd, uid_t owner, gid_t group) const;
  // As write(2).
  virtual ssize_t Write(int fd, const void* data, std::size_t size) const;
};

const FileSystemCalls& CurrentFileSystemCalls();

// Installs `calls` for one scope and puts the previous ones back.
class FileSystemCallsScope {
 public:
  explicit FileSystemCallsScope(const FileSystemCalls& calls);
  ~FileSystemCallsScope();
  FileSystemCallsScope(const FileSystemCallsScope&) = delete;
  FileSystemCallsScope& operator=(const FileSystemCallsScope&) = delete;

 private:
  const FileSystemCalls* previous_;
};

}  // namespace teskra::platform
