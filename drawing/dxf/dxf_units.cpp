/*
 * Uses the code as an index into a fixed list of names, so each name must keep its place.
 */
#include "drawing/dxf/dxf_units.h"

#include <array>

std::string DxfUnitName(int code) {
  static constexpr std::array<const char*, 25> kNames = {
      "no unit",       "inches",        "feet",           "miles",           "millimetres",
      "centimetres",   "metres",        "kilometres",     "microinches",     "mils",
      "yards",         "angstroms",     "nanometres",     "micrometres",     "decimetres",
      "decametres",    "hectometres",   "gigametres",     "astronomical units", "light years",
      "parsecs",       "US survey feet", "US survey inches", "US survey yards", "US survey miles"};
  // Tested before the cast, which would turn a negative code into a huge index; 25 gives "unit
  // 25".
  if (code < 0 || code >= static_cast<int>(kNames.size())) return "unit " + std::to_string(code);
  return kNames[static_cast<std::size_t>(code)];
}
