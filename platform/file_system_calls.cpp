/*
 * Sends three system calls through a replaceable object. Callers fetch the current one from an
 * atomic pointer, which starts at the plain system version.
 */
#include "platform/file_system_calls.h"

#include <atomic>
#include <fcntl.h>
#include <unistd.h>

namespace teskra::platform {

namespace {

const FileSystemCalls g_system_calls;
std::atomic<const FileSystemCalls*> g_calls{&g_system_calls};

}  // namespace

int FileSystemCalls::Open(const char* path, int flags, mode_t mode) const { return ::open(path, flags, mode); }

int FileSystemCalls::ChangeOwner(int fd, uid_t owner, gid_t group) const { return ::fchown(fd, owner, group); }

ssize_t FileSystemCalls::Write(int fd, const void* data, std::size_t size) const { return ::write(fd, data, size); }

const FileSystemCalls& CurrentFileSystemCalls() { return *g_calls.load(); }

// Nested scopes must end in reverse order, since each puts back the pointer it found; the
// installed object must outlive its scope.
FileSystemCallsScope::FileSystemCallsScope(const FileSystemCalls& calls) : previous_(g_calls.exchange(&calls)) {}

FileSystemCallsScope::~FileSystemCallsScope() { g_calls = previous_; }

}  // namespace teskra::platform
