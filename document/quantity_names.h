#pragma once

#include <string>

// The result quantities that summarise a joint combination (and that the
// orientation study also plots).
inline constexpr int kQuantityCodeWedgeVolume = 8202;
inline constexpr int kQuantityCodeWedgeWeight = 8203;
inline constexpr int kQuantityCodeFactorOfSafety = 8204;
inline constexpr int kQuantityCodeBelowDesignCount = 8215;
inline constexpr int kQuantityCodeSupportPressure = 8216;
inline constexpr int kQuantityCodeExcavationArea = 8217;

// The name of one of the six quantities; the short form (true) differs for
// 8215 and 8216. Any other code gives an empty text.
std::string GetQuantityName(int code, bool shortForm);
// Exact match with the names of 8215, 8204, 8202, 8203, 8217, 8216 in that
// order in the given form; 8215 when nothing matches.
int ParseQuantityName(const std::string& text, bool shortForm);
