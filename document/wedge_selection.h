#pragma once

#include <string>

// Wedge selections: which wedge slots a study or a summary looks at. Besides
// these codes, a slot number 0-9 selects that one wedge.
inline constexpr int kWedgeSelectionAll = 6500;
inline constexpr int kWedgeSelectionUserDefined = 6501;
inline constexpr int kWedgeSelectionBelowDesign = 6502;
inline constexpr int kWedgeSelectionNone = 6503;
inline constexpr int kWedgeSelectionPerimeter = 6504;
inline constexpr int kWedgeSelectionEnds = 6505;

// "All Wedges" ... "End Wedges" for 6500-6505, "Wedge <code>" for any other
// code. The form flag is kept for callers that pass one; both forms agree.
std::string GetWedgeSelectionText(int code, bool form = false);
// Exact match over 6500-6505, then "Wedge 0" to "Wedge 9"; 6504 when nothing matches.
int ParseWedgeSelection(const std::string& text, bool form = false);
// 6500 every slot, 6504 slots 0-7, 6505 slots 8-9, otherwise the slot equal to the code.
bool IsSlotInWedgeSelection(int slot, int selection);
