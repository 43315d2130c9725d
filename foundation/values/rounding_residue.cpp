#include "foundation/values/rounding_residue.h"

#include <cmath>

namespace {

// Far above the residue of a sum of a few dozen terms (a few times 1e-16 of
// the scale), far below any difference a user would mean.
constexpr double kRelativeResidue = 1e-10;

}  // namespace

double WithoutRoundingResidue(double value, double scale) {
  if (!std::isfinite(value) || !std::isfinite(scale)) return value;
  return std::fabs(value) <= std::fabs(scale) * kRelativeResidue ? 0.0 : value;
}
