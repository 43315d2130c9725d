#include "foundation/values/rounding_residue.h"

#include <cmath>

namespace {

// Far above the residue of a sum or a product of numbers of the scale (a
// few times 1e-16 of it), below the digits a user can mean in a double.
constexpr double kRelativeResidue = 1e-14;

}  // namespace

double WithoutRoundingResidue(double value, double scale) {
  if (!std::isfinite(value) || !std::isfinite(scale)) return value;
  return std::fabs(value) <= std::fabs(scale) * kRelativeResidue ? 0.0 : value;
}
