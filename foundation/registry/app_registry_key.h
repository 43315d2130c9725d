#pragma once

#include <string>

// The program's own key under HKEY_CURRENT_USER and, below it, the key of the
// user defaults every settings record keeps; every stored setting builds its
// path from one of the two.
std::string GetAppRegistryKey();
std::string GetAppDefaultsRegistryKey();
