#pragma once

// The page of a print device, in device pixels: where the printable area
// starts on the paper, the resolution, the paper and the printable area.
// Until a printer can be asked, every figure is 1 and the offsets 0, so
// sizes computed from them stay nominal but never divide by zero.
struct CPageMetrics {
  int offset_x = 0;
  int offset_y = 0;
  int pixels_per_inch_x = 1;
  int pixels_per_inch_y = 1;
  int physical_width = 1;
  int physical_height = 1;
  int printable_width = 1;
  int printable_height = 1;
  friend bool operator==(const CPageMetrics&, const CPageMetrics&) = default;
};
