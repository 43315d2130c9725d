#include "widgets/page_rect.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMostPixels = 1.0e6;

}  // namespace

int LengthToPixels(double length, bool inches, int pixels_per_inch) {
  const double in_inches = inches ? length : length / kMillimetresPerInch;
  const double pixels = pixels_per_inch * in_inches + 0.5;
  if (!std::isfinite(pixels)) return 0;
  return static_cast<int>(std::clamp(pixels, -kMostPixels, kMostPixels));
}

CPixelRect ComputePageRect(const CPageMargins& margins, bool inches, const CPageMetrics& m) {
  const int min_left = m.offset_x;
  const int min_top = m.offset_y;
  const int min_right = m.physical_width - m.printable_width - m.offset_x;
  const int min_bottom = m.physical_height - m.printable_height - m.offset_y;
  int left = std::max(LengthToPixels(margins.left, inches, m.pixels_per_inch_x), min_left);
  int top = std::max(LengthToPixels(margins.top, inches, m.pixels_per_inch_y), min_top);
  int right = std::max(LengthToPixels(margins.right, inches, m.pixels_per_inch_x), min_right);
  int bottom = std::max(LengthToPixels(margins.bottom, inches, m.pixels_per_inch_y), min_bottom);
  if (top + bottom > m.physical_height) bottom = min_bottom;
  if (top + bottom > m.physical_height) top = min_top;
  if (left + right > m.physical_width) right = min_right;
  if (left + right > m.physical_width) left = min_left;
  return {left - m.offset_x, top - m.offset_y, m.physical_width - m.offset_x - right - 1,
          m.physical_height - m.offset_y - bottom - 1};
}
