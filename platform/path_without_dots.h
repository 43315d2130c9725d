#pragma once

#include <filesystem>

namespace teskra::platform {

// The file `path` names, written absolute and without "." or "..", as the
// system reads it: a ".." steps up from the folder a link names, not back
// along the text ("dir/link/.." is the folder above where the link leads,
// where cleaning the text would give "dir", another file or none), while a
// link followed by no ".." stays a link, as the user named it. Relative
// paths start at the working folder.
std::filesystem::path PathWithoutDots(const std::filesystem::path& path);

}  // namespace teskra::platform
