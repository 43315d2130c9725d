#include "drawing/annotation/axis_step.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "drawing/contour/contour_interval.h"

namespace {

constexpr double kSequence[] = {1, 2, 2.5, 5, 10, 20, 25, 50, 100, 200, 250};
constexpr int kCandidates = 4;

double AxisStart(double minimum, double step) {
  const double steps = minimum > 0 ? minimum / step : minimum / step - 0.9999999;
  return step * std::trunc(steps);
}

}  // namespace

bool ChooseAxisStep(double& minimum, double& maximum, double& step, int n) {
  if (n < 1 || !std::isfinite(minimum) || !std::isfinite(maximum)) return false;
  if (maximum < minimum) std::swap(minimum, maximum);
  const double tolerance = std::max((std::fabs(minimum) + std::fabs(maximum)) * 1e-9, 1e-9);
  const double raw = (maximum - minimum) / n;
  if (std::fabs(raw) < tolerance) {
    maximum += tolerance;
    minimum -= tolerance;
    step = (maximum - minimum) / n;
    return true;
  }
  step = raw;
  const double power = raw < 1 ? std::trunc(std::log10(raw) - 0.99999) : std::trunc(std::log10(raw));
  const double scale = std::pow(10.0, power);
  int first = 0;
  while (first < 7 && kSequence[first] * scale < raw) ++first;
  for (int k = first; k < first + kCandidates; ++k) {
    const double candidate = kSequence[k] * scale;
    const double start = AxisStart(minimum, candidate);
    const double end = start + n * candidate;
    if (end > maximum) {
      minimum = start;
      maximum = end;
      step = candidate;
      return true;
    }
  }
  return true;
}

bool RoundAxisRange(double& minimum, double& maximum, double& interval, int n) {
  return RoundRangeToInterval(minimum, maximum, interval, n, 1e-6, true);
}
