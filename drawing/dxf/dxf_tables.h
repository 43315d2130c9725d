#pragma once

#include <vector>

// Fixed parts of the TABLES section shared by the DXF writers, one line per
// entry: the line-type table (CONTINUOUS only) and the text-style table
// (STANDARD only).
const std::vector<const char*>& DxfLineTypeTable();
const std::vector<const char*>& DxfStyleTable();
