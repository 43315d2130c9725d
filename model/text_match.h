#pragma once

#include <string_view>

// ASCII comparison ignoring case, for the code names of the model records
// (strength models, bolt types, efficiency methods, seismic directions).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
