#include "platform/file_stamp.h"

#include <algorithm>
#include <limits>

#include "platform/atomic_file.h"

namespace teskra::platform {

// FNV-1a: the stamp guards against another program's save, not against an
// adversary, and a size that differs already tells most changes apart.
ContentStamp StampOfContent(std::string_view content) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : content) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return {content.size(), hash};
}

namespace {

// At most `limit` bytes and one more, which tells a file that grew past it.
FileRead ReadAtMost(const std::filesystem::path& path, std::uint64_t limit) {
  const std::uint64_t wanted = std::min<std::uint64_t>(limit, std::numeric_limits<std::size_t>::max() - 1) + 1;
  return ReadFileStart(path, static_cast<std::size_t>(wanted));
}

}  // namespace

std::optional<ContentStamp> StampOfFile(const std::filesystem::path& path, std::uint64_t limit) {
  const std::optional<FileIdentity> identity = IdentityOf(path);
  if (identity && static_cast<std::uint64_t>(identity->size) > limit) return std::nullopt;
  const FileRead file = ReadAtMost(path, limit);
  if (file.status != FileRead::Status::Ok || file.content.size() > limit) return std::nullopt;
  return StampOfContent(file.content);
}

StampMatch CompareFileWithStamp(const std::filesystem::path& path, const ContentStamp& stamp) {
  // A size that differs says so without reading the file.
  const std::optional<FileIdentity> identity = IdentityOf(path);
  if (identity && static_cast<std::uint64_t>(identity->size) != stamp.size) return StampMatch::Changed;
  const FileRead file = ReadAtMost(path, stamp.size);
  if (file.status == FileRead::Status::Missing) return StampMatch::Missing;
  if (file.status != FileRead::Status::Ok) return StampMatch::Changed;
  return StampOfContent(file.content) == stamp ? StampMatch::Same : StampMatch::Changed;
}

}  // namespace teskra::platform
