#pragma once
// A stream over a file a user named, opened as ReadWholeFile opens it: a
// named pipe, a device or a folder is refused at once, by name, instead of
// a read that waits for a writer; a regular file is read as it goes, for
// readers that stop early in a large file.

#include <filesystem>
#include <istream>
#include <streambuf>
#include <string>

#include "platform/atomic_file.h"
#include "platform/unique_fd.h"

namespace teskra::platform {

class FileInputStream : public std::istream {
 public:
  explicit FileInputStream(const std::filesystem::path& path);
  FileInputStream(const FileInputStream&) = delete;
  FileInputStream& operator=(const FileInputStream&) = delete;

  bool is_open() const { return buffer_.IsOpen(); }
  FileRead::Status status() const { return status_; }
  // Why the file was not opened, naming it; empty when it was.
  const std::string& error() const { return error_; }

 private:
  class Buffer : public std::streambuf {
   public:
    void Attach(UniqueFd fd) { fd_ = std::move(fd); }
    bool IsOpen() const { return fd_.valid(); }

   protected:
    int_type underflow() override;

   private:
    UniqueFd fd_;
    char data_[65536];
  };

  Buffer buffer_;
  FileRead::Status status_ = FileRead::Status::Failed;
  std::string error_;
};

}  // namespace teskra::platform
