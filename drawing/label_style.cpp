/*
 * Forces label decimals and font sizes into the limits CLabelStyle declares, returning the nearest
 * bound.
 */
#include "drawing/label_style.h"

#include <algorithm>

int ClampLabelDecimals(int decimals) {
  return std::clamp(decimals, 0, CLabelStyle::kMaxDecimals);
}

int ClampLabelFontSize(int points) {
  return std::clamp(points, CLabelStyle::kMinFontSize, CLabelStyle::kMaxFontSize);
}
