/*
 * Divides a length in whole pixels among page boxes or splitter rows. Both functions cut fractions
 * down and keep a running remainder, so the lengths never add up to more than the space given.
 * What is left over goes to the share children or to the splitter rows, from the first on; a
 * container without share children leaves it unused.
 */
#include "widgets/layout_sizes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A truncated pixel count, 0 for what is negative or not a number, at most
// `limit`.
int PixelsUpTo(double pixels, int limit) {
  if (!(pixels > 0.0)) return 0;
  return static_cast<int>(std::min(std::trunc(pixels), static_cast<double>(limit)));
}

// The remainder is passed by reference from one pass to the next, so earlier modes and earlier
// children come first. Once it is 0 the loop ends and later children keep their 0.
template <typename PixelsOf>
void TakeLengths(const std::vector<CBoxLength>& children, BoxSizeMode mode, int& remaining,
                 std::vector<int>& lengths, PixelsOf pixels_of) {
  for (std::size_t i = 0; i < children.size() && remaining > 0; ++i) {
    if (children[i].mode != mode) continue;
    lengths[i] = PixelsUpTo(pixels_of(children[i].size), remaining);
    remaining -= lengths[i];
  }
}

}  // namespace

std::vector<int> ComputeChildLengths(const std::vector<CBoxLength>& children, int length,
                                     double pixels_per_unit) {
  std::vector<int> lengths(children.size(), 0);
  int remaining = std::max(length, 0);
  TakeLengths(children, BoxSizeMode::Fixed, remaining, lengths,
              [&](double size) { return pixels_per_unit * size; });
  // A negative length does no harm here: the remainder is then 0 and the function is not called.
  TakeLengths(children, BoxSizeMode::Percent, remaining, lengths,
              [&](double size) { return length * size * 0.01; });
  const auto shares = std::count_if(children.begin(), children.end(),
                                    [](const CBoxLength& child) { return child.mode == BoxSizeMode::Share; });
  if (remaining <= 0 || shares == 0) return lengths;
  // With 1001 pixels, a fixed child of 200, one of 50 percent (500.5, cut to 500) and two shares,
  // 301 remain and the shares get 151 and 150. The return above rules out a division by zero.
  const int each = remaining / static_cast<int>(shares);
  int extra = remaining % static_cast<int>(shares);
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (children[i].mode != BoxSizeMode::Share) continue;
    lengths[i] = each + (extra > 0 ? 1 : 0);
    if (extra > 0) --extra;
  }
  return lengths;
}

std::vector<int> ScaleSplitterLengths(const std::vector<int>& current, int target) {
  std::vector<int> lengths(current.size(), 0);
  // Summing as double avoids integer overflow and makes the fractions below real ones.
  const double total = std::accumulate(current.begin(), current.end(), 0.0);
  if (total <= 0.0 || target <= 0) return lengths;
  int free = target;
  for (std::size_t i = 0; i < current.size(); ++i) {
    // Lengths 1, 1, 1 scaled to 100 give 33 each, and the loop below makes them 34, 33, 33. The
    // cap matters with a negative entry: -10 and 20 add up to 10, so the second would ask for 200.
    lengths[i] = PixelsUpTo(target * (std::max(current[i], 0) / total), free);
    free -= lengths[i];
  }
  for (std::size_t i = 0; free > 0 && !lengths.empty(); i = (i + 1) % lengths.size(), --free) ++lengths[i];
  return lengths;
}
