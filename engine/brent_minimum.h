#pragma once

#include <functional>

// Brent's one-dimensional minimisation (parabolic interpolation with golden
// section steps) of `objective` over the interval between `first` and
// `third`, starting at `second` (moved into the interval when it lies
// outside). Each step's tolerance is tolerance * |x| + 1e-10. True, with the
// abscissa of the smallest objective found, on convergence; false after
// `max_iterations` or when the objective returns a negative value.
bool FindBrentMinimum(const std::function<double(double)>& objective, double first, double second, double third,
                      double tolerance, int max_iterations, double& minimum);
