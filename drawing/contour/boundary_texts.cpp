/*
 * Prints all values again with one more decimal place until neighbours differ, or the limit is
 * reached.
 */
#include "drawing/contour/boundary_texts.h"

#include <algorithm>

#include "foundation/text/number_format.h"

std::vector<std::string> DistinctBoundaryTexts(std::span<const double> values, int places,
                                               const std::function<std::string(int places, double value)>& print) {
  std::vector<std::string> texts;
  for (int shown = std::clamp(places, 0, kMaxDecimals);; ++shown) {
    texts.clear();
    for (double value : values) texts.push_back(WithoutNegativeZero(print(shown, value)));
    bool distinct = true;
    // Equal values may share a text, since no precision could part them; 0.050 and 0.052 need a
    // third decimal.
    for (std::size_t i = 1; i < texts.size() && distinct; ++i)
      distinct = texts[i] != texts[i - 1] || values[i] == values[i - 1];
    if (distinct || shown >= kMaxDecimals) return texts;
  }
}
