#pragma once

#include <string>

// The units a drawing's header names in $INSUNITS (the codes of the DXF
// reference: 0 unitless, 1 inches, 2 feet, 4 millimetres, 6 metres, ...).
constexpr int kDxfUnitless = 0;
constexpr int kDxfFeet = 2;
constexpr int kDxfMetres = 6;

// The unit's name in the plural ("millimetres"); "unit <code>" for a code the
// reference does not give.
std::string DxfUnitName(int code);
