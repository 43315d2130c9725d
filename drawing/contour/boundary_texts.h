#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

// The texts of a legend's boundary values, printed with `print` at the fewest
// places from `places` up (at most 15) at which no two neighbouring values
// that differ read alike: bands finer than the decimals asked for would
// otherwise be keyed "0.05 to 0.05".
std::vector<std::string> DistinctBoundaryTexts(std::span<const double> values, int places,
                                               const std::function<std::string(int places, double value)>& print);
