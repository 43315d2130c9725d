/*
 * Rebuilds the absolute path part by part, so that each ".." steps up from the folder reached so
 * far, looked up on disk. With "/a/link" leading to "/b/c", "/a/link/../f" becomes "/b/f".
 */
#include "platform/path_without_dots.h"

namespace teskra::platform {

namespace {

// The folder that ".." after `folder` names: a link is resolved before the step.
std::filesystem::path FolderAbove(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(folder, error))) {
    const std::filesystem::path real = std::filesystem::canonical(folder, error);
    if (!error) return real.parent_path();
  }
  // Also taken for a link that cannot be resolved. The parent of the root is the root, so "/.."
  // stays "/".
  return folder.parent_path();
}

}  // namespace

std::filesystem::path PathWithoutDots(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return path.lexically_normal();
  std::filesystem::path kept = absolute.root_path();
  for (const std::filesystem::path& part : absolute.relative_path()) {
    if (part.empty() || part == ".") continue;
    kept = part == ".." ? FolderAbove(kept) : kept / part;
  }
  return kept;
}

}  // namespace teskra::platform
