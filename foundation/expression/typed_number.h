#pragma once

#include <optional>
#include <string_view>

// The value of a number as typed in an equation: decimal digits with at most
// one point ("12", "1.5", ".5", "2."), no sign and no exponent. nullopt for any
// other text, such as "1.2.3" or a lone point. A number too large for a double
// reads as infinity, as the evaluation carries every other overflow on.
std::optional<double> ReadTypedNumber(std::string_view text);
