#pragma once

#include <string>

// Hands the program's "\Defaults" key to every settings record that keeps its
// defaults below it (display options with their decimal places, project
// settings, field stresses, orientation scan settings). Until then their
// registry exchanges do nothing; the first key given stays.
void SetSettingsDefaultsKey(const std::string& key);
