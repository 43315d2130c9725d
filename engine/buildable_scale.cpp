#include "engine/buildable_scale.h"

#include <algorithm>
#include <cmath>

namespace {

// From a scale of 1e-12 to 1, 16 halvings of the logarithm leave a factor
// of 1.0004; from 1e-5, of 1.0002.
constexpr int kBuildableHalvings = 16;
constexpr double kSmallestScale = 1e-12;

} // namespace

double FindSmallestBuildableScale(double too_small, const std::function<bool(double scale)>& builds)
{
    double low = std::log(std::max(too_small, kSmallestScale));
    double high = 0.0;
    for (int halving = 0; halving < kBuildableHalvings; ++halving) {
        const double middle = 0.5 * (low + high);
        (builds(std::exp(middle)) ? high : low) = middle;
    }
    return std::exp(high);
}
