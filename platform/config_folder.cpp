/*
 * Works out where the user's settings live and creates folders on request. ConfigFolder reads the
 * environment anew at each call and falls back on HomeFolder, while EnsureFolder builds a path
 * part by part and reports failure by its result and, when given, the error string.
 */
#include "platform/config_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace teskra::platform {

namespace {

std::filesystem::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
    return entry->pw_dir;
  }
  return "/";
}

}  // namespace

std::filesystem::path ConfigFolder() {
  if (const char* folder = std::getenv("TESKRA_CONFIG_DIR"); folder != nullptr && *folder != '\0') return folder;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg) / "teskra";
  }
  return HomeFolder() / ".config" / "teskra";
}

bool EnsureFolder(const std::filesystem::path& folder, std::string* error) {
  std::filesystem::path built;
  for (const auto& part : folder) {
    built /= part;
    // EEXIST passes even if a plain file has the name: in mid-path it makes the next mkdir fail,
    // and at the end the stat below refuses it.
    if (::mkdir(built.c_str(), 0700) == 0 || errno == EEXIST) continue;
    if (error != nullptr) *error = "Cannot create the folder \"" + built.string() + "\": " + std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
  if (error != nullptr) *error = std::string("\"").append(folder.string()).append("\" is not a folder");
  return false;
}

}  // namespace teskra::platform
