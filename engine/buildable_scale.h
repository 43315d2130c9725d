#pragma once

#include <functional>

// Between a scale at which a wedge cannot be built and its full size (1),
// at which it can, the smallest scale at which `builds` holds. The search
// halves the logarithm of the range, so a limit far below the wedge costs
// few more steps than one close to it; the scale found is one at which the
// wedge was built, at most 1.00002 times the smallest.
double FindSmallestBuildableScale(double too_small, const std::function<bool(double scale)>& builds);
