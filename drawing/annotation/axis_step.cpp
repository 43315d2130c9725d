#include "drawing/annotation/axis_step.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/contour/contour_interval.h"
#include "foundation/values/wide_range.h"

namespace {

constexpr double kSequence[] = {1, 2, 2.5, 5, 10, 20, 25, 50, 100, 200, 250};
constexpr int kCandidates = 4;

double AxisStart(double minimum, double step) {
  const double steps = minimum > 0 ? minimum / step : minimum / step - 0.9999999;
  return step * std::trunc(steps);
}

// Today's choice on ordered, finite ends; false, with nothing changed, where
// the tolerance, the span or a chosen end would pass the largest double.
bool ChooseFiniteStep(double& minimum, double& maximum, double& step, int n) {
  const double tolerance = std::max((std::fabs(minimum) + std::fabs(maximum)) * 1e-9, 1e-9);
  const double raw = (maximum - minimum) / n;
  if (!std::isfinite(tolerance) || !std::isfinite(raw)) return false;
  if (std::fabs(raw) < tolerance) {
    const double high = maximum + tolerance;
    const double low = minimum - tolerance;
    if (!std::isfinite(high) || !std::isfinite(low)) return false;
    maximum = high;
    minimum = low;
    step = (maximum - minimum) / n;
    return true;
  }
  const double power = raw < 1 ? std::trunc(std::log10(raw) - 0.99999) : std::trunc(std::log10(raw));
  const double scale = std::pow(10.0, power);
  int first = 0;
  while (first < 7 && kSequence[first] * scale < raw) ++first;
  for (int k = first; k < first + kCandidates; ++k) {
    const double candidate = kSequence[k] * scale;
    const double start = AxisStart(minimum, candidate);
    const double end = start + n * candidate;
    if (end > maximum) {
      if (!std::isfinite(start) || !std::isfinite(end)) return false;
      minimum = start;
      maximum = end;
      step = candidate;
      return true;
    }
  }
  step = raw;
  return true;
}

}  // namespace

bool ChooseAxisStep(double& minimum, double& maximum, double& step, int n) {
  if (n < 1 || !std::isfinite(minimum) || !std::isfinite(maximum)) return false;
  if (maximum < minimum) std::swap(minimum, maximum);
  // Nice ends beyond the largest double would leave no finite tick: the
  // range keeps its own ends, cut into n equal steps.
  if (!ChooseFiniteStep(minimum, maximum, step, n)) step = RangeInterval(minimum, maximum, n);
  return true;
}

bool RoundAxisRange(double& minimum, double& maximum, double& interval, int n) {
  return RoundRangeToInterval(minimum, maximum, interval, n, 1e-6, true);
}
