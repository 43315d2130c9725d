#include "foundation/values/wide_range.h"

#include <cmath>

double RangeInterval(double minimum, double maximum, int n) {
  const double span = maximum - minimum;
  if (std::isfinite(span)) return span / n;
  return maximum / n - minimum / n;
}

double RangeLevel(double minimum, double maximum, int i, int n) {
  const double level = minimum + i * ((maximum - minimum) / n);
  if (std::isfinite(level) || !std::isfinite(minimum) || !std::isfinite(maximum)) return level;
  if (i == n) return maximum;
  // Each share is at most its end in size; ends of opposite signs (the only
  // ones whose span can pass the largest double) give shares of opposite
  // signs, whose sum stays between them.
  return minimum / n * (n - i) + maximum / n * i;
}

double RangeFraction(double minimum, double maximum, double value) {
  const double span = maximum - minimum;
  const double distance = value - minimum;
  if (std::isfinite(span) && std::isfinite(distance)) return distance / span;
  return (value / 2 - minimum / 2) / (maximum / 2 - minimum / 2);
}
