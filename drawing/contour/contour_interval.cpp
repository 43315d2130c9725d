#include "drawing/contour/contour_interval.h"

#include "foundation/values/rounding_residue.h"
#include "foundation/values/wide_range.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace {

bool IsUsableValue(double value) { return std::isfinite(value) && value != DBL_MAX; }

constexpr double kContourTolerance = 1e-9;

double RangeTolerance(double minimum, double maximum, double relative_tolerance) {
  return std::max(relative_tolerance, (std::fabs(minimum) + std::fabs(maximum)) * relative_tolerance);
}

// A range whose intervals would be narrower than the tolerance is widened;
// ends whose tolerance passes the largest double are far from one value.
bool IsDegenerate(double minimum, double maximum, int n, double relative_tolerance) {
  const double tolerance = RangeTolerance(minimum, maximum, relative_tolerance);
  return std::isfinite(tolerance) && std::fabs((maximum - minimum) / n) < tolerance;
}

// The power of ten at or just below the step.
double PowerOfTenBelow(double step) {
  const double exponent = step < 1.0 ? std::trunc(std::log10(step) - 0.99999)
                                     : std::trunc(std::log10(step));
  return std::pow(10.0, exponent);
}

// Today's rounding on ordered, usable ends; false, with nothing changed,
// where the tolerance, the span or a rounded end would pass the largest
// double.
bool RoundFiniteRange(double& minimum, double& maximum, double& interval, int n, double relative_tolerance,
                      bool round_degenerate) {
  const double tolerance = RangeTolerance(minimum, maximum, relative_tolerance);
  double step = (maximum - minimum) / n;
  if (!std::isfinite(tolerance) || !std::isfinite(step)) return false;
  double low = minimum;
  double high = maximum;
  if (IsDegenerate(low, high, n, relative_tolerance)) {
    high += tolerance;
    low -= tolerance;
    step = (high - low) / n;
    if (!round_degenerate) {
      if (!std::isfinite(low) || !std::isfinite(high) || !std::isfinite(step)) return false;
      minimum = low;
      maximum = high;
      interval = step;
      return true;
    }
  }
  const double unit = PowerOfTenBelow(step);
  double rounded = std::trunc(2.0 * step / unit + 1.0) * 0.5 * unit;
  const double start = low < 0.0 ? std::trunc(low / rounded - 0.9999) : std::trunc(low / rounded);
  low = start * rounded;
  while (low + n * rounded < high) rounded += unit;
  high = low + n * rounded;
  if (!std::isfinite(low) || !std::isfinite(high) || !std::isfinite(rounded)) return false;
  minimum = low;
  maximum = high;
  interval = rounded;
  return true;
}

}  // namespace

bool RoundRangeToInterval(double& minimum, double& maximum, double& interval, int n,
                          double relative_tolerance, bool round_degenerate) {
  if (n < 1 || !IsUsableValue(minimum) || !IsUsableValue(maximum)) return false;
  if (maximum < minimum) std::swap(minimum, maximum);
  // Rounded ends beyond the largest double would leave no finite level:
  // the range keeps its own ends, cut into n equal parts.
  if (!RoundFiniteRange(minimum, maximum, interval, n, relative_tolerance, round_degenerate))
    interval = RangeInterval(minimum, maximum, n);
  return true;
}

bool ComputeContourInterval(double& minimum, double& maximum, double& interval, int n) {
  return RoundRangeToInterval(minimum, maximum, interval, n, kContourTolerance, false);
}

std::optional<CContourRange> ContourRangeFor(double minimum, double maximum, int n) {
  CContourRange range{minimum, maximum, 0.0, std::nullopt};
  if (!ComputeContourInterval(range.minimum, range.maximum, range.interval, n)) return std::nullopt;
  if (IsDegenerate(minimum, maximum, n, kContourTolerance)) {
    // Halves first: the sum of two huge ends would overflow.
    range.single_value =
        WithoutRoundingResidue(0.5 * minimum + 0.5 * maximum, std::fabs(minimum) + std::fabs(maximum));
  }
  return range;
}

int SingleValueBand(int n) { return n / 2; }
