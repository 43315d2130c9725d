#pragma once

#include <filesystem>

namespace teskra::platform {

// The folder of the user's settings files: $TESKRA_CONFIG_DIR when set, else
// $XDG_CONFIG_HOME/teskra (an absolute XDG_CONFIG_HOME only, as the XDG rules
// say), else ~/.config/teskra. The folder is not created here.
std::filesystem::path ConfigFolder();

// Creates the folder and its missing parents, new ones private to the user (0700).
bool EnsureFolder(const std::filesystem::path& folder, std::string* error = nullptr);

}  // namespace teskra::platform
