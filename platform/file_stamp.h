#pragma once
// What a file held when the program last read or wrote it, so that a save can
// tell whether another program has written the file since. The content
// itself counts (its size and a hash of its bytes), not the file's times: a
// file touched, or written again with the same bytes, still holds what the
// program knew, and one rewritten within a tick of the clock does not.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace teskra::platform {

struct ContentStamp {
  std::uint64_t size = 0;
  std::uint64_t hash = 0;
  friend bool operator==(const ContentStamp&, const ContentStamp&) = default;
};

ContentStamp StampOfContent(std::string_view content);
// The stamp of what the file holds now; nullopt when it does not exist,
// cannot be read or holds more than `limit` bytes. A file larger than that
// (by its size, or found so while it is read) is read no further: the stamp
// serves files a reader takes, and a reader refuses a larger one unread.
std::optional<ContentStamp> StampOfFile(const std::filesystem::path& path, std::uint64_t limit);

enum class StampMatch { Same, Changed, Missing };
// Whether the file still holds what `stamp` was taken of. A file that cannot
// be read counts as changed: nothing says it still holds that. No more of
// the file is read than the stamp's size and one byte.
StampMatch CompareFileWithStamp(const std::filesystem::path& path, const ContentStamp& stamp);

}  // namespace teskra::platform
