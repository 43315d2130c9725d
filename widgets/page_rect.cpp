/*
 * Turns page margins into a pixel rectangle within the printable area. ComputePageRect converts
 * each margin to pixels, raises it to the unprintable strip on its side, lets LeaveLeastPaper
 * shrink an opposite pair that leaves too little paper, and shifts the result to the printable
 * area's origin.
 */
#include "widgets/page_rect.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMostPixels = 1.0e6;

// Opposite margins (pixels, each at least its strip) that leave less than
// `least` of the paper between them, or overlap on it, keep their share;
// rounded down, so never less is left.
void LeaveLeastPaper(int& before, int& after, int before_strip, int after_strip, int paper, int least) {
  const double share = MarginShareLeavingLeastPaper(before, after, before_strip, after_strip, paper, least);
  before = before_strip + static_cast<int>((before - before_strip) * share);
  after = after_strip + static_cast<int>((after - after_strip) * share);
}

}  // namespace

double MarginShareLeavingLeastPaper(double before, double after, double before_strip, double after_strip,
                                    double paper, double least) {
  before = std::max(before, before_strip);
  after = std::max(after, after_strip);
  if (paper - before - after >= least) return 1.0;
  // With paper 100, least 10, strips of 5 and margins 65 and 45, the parts beyond the strips are
  // 60 and 40 and the room is 80. The share is 0.8, so the margins become 53 and 37 and leave 10.
  const double beyond_strips = (before - before_strip) + (after - after_strip);
  const double room_beyond_strips = paper - least - before_strip - after_strip;
  if (beyond_strips <= 0.0 || room_beyond_strips <= 0.0) return 0.0;
  return room_beyond_strips / beyond_strips;
}

int LengthToPixels(double length, bool inches, int pixels_per_inch) {
  const double in_inches = inches ? length : length / kMillimetresPerInch;
  const double pixels = pixels_per_inch * in_inches + 0.5;
  // Tested before the cast, since clamp does not catch a NaN and converting one to int is
  // undefined.
  if (!std::isfinite(pixels)) return 0;
  return static_cast<int>(std::clamp(pixels, -kMostPixels, kMostPixels));
}

CPixelRect ComputePageRect(const CPageMargins& margins, bool inches, const CPageMetrics& m) {
  const int min_left = m.offset_x;
  const int min_top = m.offset_y;
  // The far strip is what the near offset and the printable width leave: 2550 - 2400 - 75 gives
  // 75.
  const int min_right = m.physical_width - m.printable_width - m.offset_x;
  const int min_bottom = m.physical_height - m.printable_height - m.offset_y;
  int left = std::max(LengthToPixels(margins.left, inches, m.pixels_per_inch_x), min_left);
  int top = std::max(LengthToPixels(margins.top, inches, m.pixels_per_inch_y), min_top);
  int right = std::max(LengthToPixels(margins.right, inches, m.pixels_per_inch_x), min_right);
  int bottom = std::max(LengthToPixels(margins.bottom, inches, m.pixels_per_inch_y), min_bottom);
  LeaveLeastPaper(top, bottom, min_top, min_bottom, m.physical_height,
                  LengthToPixels(kLeastPageMillimetres, false, m.pixels_per_inch_y));
  LeaveLeastPaper(left, right, min_left, min_right, m.physical_width,
                  LengthToPixels(kLeastPageMillimetres, false, m.pixels_per_inch_x));
  return {left - m.offset_x, top - m.offset_y, m.physical_width - m.offset_x - right - 1,
          m.physical_height - m.offset_y - bottom - 1};
}
