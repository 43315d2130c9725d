#include "drawing/contour/contour_interval.h"

#include "foundation/values/rounding_residue.h"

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

// A range whose intervals would be narrower than the tolerance is widened.
bool IsDegenerate(double minimum, double maximum, int n, double relative_tolerance) {
  return std::fabs((maximum - minimum) / n) < RangeTolerance(minimum, maximum, relative_tolerance);
}

// The power of ten at or just below the step.
double PowerOfTenBelow(double step) {
  const double exponent = step < 1.0 ? std::trunc(std::log10(step) - 0.99999)
                                     : std::trunc(std::log10(step));
  return std::pow(10.0, exponent);
}

}  // namespace

bool RoundRangeToInterval(double& minimum, double& maximum, double& interval, int n,
                          double relative_tolerance, bool round_degenerate) {
  if (n < 1 || !IsUsableValue(minimum) || !IsUsableValue(maximum)) return false;
  if (maximum < minimum) std::swap(minimum, maximum);
  const double tolerance = RangeTolerance(minimum, maximum, relative_tolerance);
  double step = (maximum - minimum) / n;
  if (IsDegenerate(minimum, maximum, n, relative_tolerance)) {
    maximum += tolerance;
    minimum -= tolerance;
    step = (maximum - minimum) / n;
    if (!round_degenerate) {
      interval = step;
      return true;
    }
  }
  const double unit = PowerOfTenBelow(step);
  interval = std::trunc(2.0 * step / unit + 1.0) * 0.5 * unit;
  const double start = minimum < 0.0 ? std::trunc(minimum / interval - 0.9999)
                                     : std::trunc(minimum / interval);
  minimum = start * interval;
  while (minimum + n * interval < maximum) interval += unit;
  maximum = minimum + n * interval;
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
