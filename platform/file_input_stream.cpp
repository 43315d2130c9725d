#include "platform/file_input_stream.h"

#include <cerrno>
#include <unistd.h>

namespace teskra::platform {

FileInputStream::FileInputStream(const std::filesystem::path& path) : std::istream(nullptr) {
  FileRead opened = OpenFileForReading(path);
  status_ = opened.status;
  error_ = std::move(opened.error);
  buffer_.Attach(std::move(opened.file));
  rdbuf(&buffer_);
  if (!buffer_.IsOpen()) setstate(std::ios::failbit);
}

FileInputStream::Buffer::int_type FileInputStream::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (!fd_.valid()) return traits_type::eof();
  while (true) {
    const ssize_t got = ::read(fd_.get(), data_, sizeof data_);
    if (got < 0 && errno == EINTR) continue;
    // A read error ends the stream as its end does; the reader then finds
    // the lines it expected missing.
    if (got <= 0) return traits_type::eof();
    setg(data_, data_, data_ + got);
    return traits_type::to_int_type(*gptr());
  }
}

}  // namespace teskra::platform
