#pragma once
// Whether a file's content was read: its access time, set far back, moves
// on the next read (the relatime default updates an access time older than
// the file's last change), while a look at its size or an open does not
// move it. A folder on a file system mounted noatime tells nothing, which
// AccessTimesShowReads says.

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace teskra::platform {

inline constexpr time_t kAccessTimeSetBack = 946684800;  // 2000-01-01

inline bool SetAccessTimeBack(const std::filesystem::path& file) {
  const struct timespec times[2] = {{kAccessTimeSetBack, 0}, {0, UTIME_OMIT}};
  return ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
}

// True once a read of the file followed SetAccessTimeBack.
inline bool ReadSinceSetBack(const std::filesystem::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 && info.st_atim.tv_sec != kAccessTimeSetBack;
}

inline bool AccessTimesShowReads(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / "access-time-probe";
  std::ofstream(probe) << "probe";
  SetAccessTimeBack(probe);
  std::string word;
  std::ifstream(probe) >> word;
  const bool shown = ReadSinceSetBack(probe);
  std::filesystem::remove(probe);
  return shown;
}

}  // namespace teskra::platform
