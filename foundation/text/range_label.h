#pragma once

#include <optional>
#include <string>
#include <string_view>

// The range a numeric field enforces is written at the end of its label, so
// that the limit the user reads is the limit the program checks:
//   "Bolt length (0,inf)"   0 < v
//   "Trend [0,360)"         0 <= v < 360
//   "Pressure (!0)"         v != 0
// "[" and "]" are inclusive, "(" and ")" exclusive; "-inf" (any case) or "-~"
// leaves the lower end open, "inf" or "~" the upper. The grammar is read from
// the right: the last "(" or "[", the last "," and the last ")" or "]". A
// label whose brackets do not follow that order, such as "Depth [0,10] (m)",
// carries no range and every value passes.

struct LabelRange {
    std::string name;        // the text before the opening bracket, or "Value "
    bool nonZero = false;    // the "(!0)" form; the bounds below are then unused
    std::string lowerText;   // bound texts as the label writes them, trimmed
    std::string upperText;
    std::optional<double> lower; // nullopt: unbounded
    std::optional<double> upper;
    bool lowerInclusive = false;
    bool upperInclusive = false;
    std::string bracketText; // from the opening to the closing bracket, inclusive
};

// The range of a label, or nullopt when the label carries none.
std::optional<LabelRange> ParseLabelRange(std::string_view label);

// Whether the value lies in the label's range. The message is emptied first;
// on failure it holds the text the user is shown, such as
// "Trend is out of range. The valid value range is [0,360)."
bool CheckValueAgainstLabel(double value, std::string_view label, std::string& message);
