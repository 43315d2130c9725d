#pragma once
// File system calls that refuse what a test cannot arrange for real: a group
// the user is not in (root, as the build machines run, may give any group),
// and a full disk.

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <grp.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/file_notices.h"
#include "platform/file_system_calls.h"

namespace teskra::platform {

// A user outside the group of one file: that file's replacement (named
// after it) cannot be given its group; with no name given, no file can.
class NoGroupChangeCalls : public FileSystemCalls {
 public:
  explicit NoGroupChangeCalls(std::string file_name = {}) : file_name_(std::move(file_name)) {}
  int ChangeOwner(int fd, uid_t owner, gid_t group) const override {
    std::error_code error;
    const std::string open_file =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).filename().string();
    if (!file_name_.empty() && open_file.rfind(file_name_, 0) != 0)
      return FileSystemCalls::ChangeOwner(fd, owner, group);
    errno = EPERM;
    return -1;
  }

 private:
  std::string file_name_;
};

// A disk with no room left: nothing can be written; with `files_too` no new
// file can be made either (no free entry left), else empty files still can.
// With a `folder`, only the disk under that folder is full (a full temporary
// folder, while the models' disk has room).
class FullDiskCalls : public FileSystemCalls {
 public:
  explicit FullDiskCalls(bool files_too, const std::filesystem::path& folder = {})
      : files_too_(files_too), folder_(folder.empty() ? folder : std::filesystem::weakly_canonical(folder)) {}
  int Open(const char* path, int flags, mode_t mode) const override {
    if (files_too_ && (flags & O_CREAT) != 0 && IsOnTheFullDisk(path)) {
      errno = ENOSPC;
      return -1;
    }
    return FileSystemCalls::Open(path, flags, mode);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) const override {
    if (!IsOnTheFullDisk(OpenFile(fd))) return FileSystemCalls::Write(fd, data, size);
    errno = ENOSPC;
    return -1;
  }

 private:
  // The file open under `fd`, as the system names it (links resolved).
  static std::filesystem::path OpenFile(int fd) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
  }
  bool IsOnTheFullDisk(const std::filesystem::path& path) const {
    if (folder_.empty()) return true;
    std::error_code error;
    const std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
    if (error || file.empty()) return false;
    const auto [folder_end, file_end] = std::mismatch(folder_.begin(), folder_.end(), file.begin(), file.end());
    return folder_end == folder_.end();
  }

  bool files_too_;
  std::filesystem::path folder_;
};

// The file notices told while it lives.
class RecordedFileNotices {
 public:
  RecordedFileNotices() {
    SetFileNoticeListener([this](const std::string& text) { texts.push_back(text); });
  }
  ~RecordedFileNotices() { SetFileNoticeListener(nullptr); }
  RecordedFileNotices(const RecordedFileNotices&) = delete;
  RecordedFileNotices& operator=(const RecordedFileNotices&) = delete;

  std::vector<std::string> texts;
};

inline std::string NameOfGroup(gid_t group) {
  const struct group* entry = ::getgrgid(group);
  return entry != nullptr ? entry->gr_name : std::to_string(group);
}

}  // namespace teskra::platform
