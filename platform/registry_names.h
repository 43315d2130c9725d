#pragma once
// Key paths and names: compared without regard to (ASCII) case, kept as written.

#include <string>
#include <string_view>
#include <vector>

namespace teskra::platform {

bool SameRegistryName(std::string_view a, std::string_view b);
// Orders names as the registry lists sub keys: by their case-folded text.
bool RegistryNameLess(std::string_view a, std::string_view b);

// The components of a key path such as "Software\Stravik\Teskra 3.0". Empty
// components (a leading, trailing or doubled backslash) are dropped, so an empty
// path names the hive's root.
std::vector<std::string_view> SplitKeyPath(std::string_view path);

// Names that the text file can hold: a key name of 1 to 255 characters without
// control characters; a value name (empty for the default value) without them.
bool IsValidKeyName(std::string_view name);
bool IsValidValueName(std::string_view name);

}  // namespace teskra::platform
