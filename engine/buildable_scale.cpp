#include "engine/buildable_scale.h"

#include <algorithm>
#include <cmath>

namespace {

// The search closes in until the scale is known within a factor of 1.00002:
// well within the fit of a limit (kScaleFitLow), so a wedge whose limit is
// just what can be built counts as meeting it, for a volume (whose scale is
// its cube root) as for a length. From a scale of 1e-12 that takes 21
// halvings.
constexpr double kLogTolerance = 2e-5;
constexpr double kSmallestScale = 1e-12;

} // namespace

double FindSmallestBuildableScale(double too_small, const std::function<bool(double scale)>& builds)
{
    double low = std::log(std::max(too_small, kSmallestScale));
    double high = 0.0;
    while (high - low > kLogTolerance) {
        const double middle = 0.5 * (low + high);
        (builds(std::exp(middle)) ? high : low) = middle;
    }
    return std::exp(high);
}
