/*
 * Chooses a folder for temporary or runtime files and lets it through only after checking what is
 * really on disk. Both choosers end in EnsurePrivateFolder, which reports failure as text in the
 * result and does not throw for a refused folder.
 */
#include "platform/private_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace teskra::platform {

namespace {

FolderResult Refuse(const std::filesystem::path& folder, const std::string& why) {
  return {folder, "The folder \"" + folder.string() + "\" cannot be used: " + why};
}

// An unset, empty or relative value gives the fallback, so the result never depends on the working
// folder through the variable.
std::filesystem::path AbsoluteEnvFolder(const char* name, const std::filesystem::path& fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value == '/' ? std::filesystem::path(value) : fallback;
}

}  // namespace

FolderResult EnsurePrivateFolder(const std::filesystem::path& folder) {
  // EEXIST only means that something has the name. The checks below decide whether it is usable,
  // and they run for a new folder too.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return Refuse(folder, std::strerror(errno));
  // lstat, so that a symbolic link planted under our name is seen for what it is.
  struct stat info {};
  if (::lstat(folder.c_str(), &info) != 0) return Refuse(folder, std::strerror(errno));
  if (S_ISLNK(info.st_mode)) return Refuse(folder, "it is a symbolic link");
  if (!S_ISDIR(info.st_mode)) return Refuse(folder, "it is not a folder");
  if (info.st_uid != ::geteuid()) return Refuse(folder, "it belongs to another user");
  // Mode 0750 leaves 050 here and is refused, while 0700 leaves 0. The mode is not repaired.
  if ((info.st_mode & 077) != 0) return Refuse(folder, "other users have access to it");
  return {folder, {}};
}

FolderResult PrivateTempFolder() {
  const std::filesystem::path base = AbsoluteEnvFolder("TMPDIR", "/tmp");
  return EnsurePrivateFolder(base / ("teskra-" + std::to_string(::geteuid())));
}

FolderResult PrivateRuntimeFolder() {
  const std::filesystem::path runtime = AbsoluteEnvFolder("XDG_RUNTIME_DIR", {});
  if (runtime.empty()) return PrivateTempFolder();
  return EnsurePrivateFolder(runtime / "teskra");
}

}  // namespace teskra::platform
