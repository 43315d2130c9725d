#pragma once

// What the chart windows (the XY chart and the surface chart) share: the
// kits' clipboard formats that the views' copy formats map to, and how long
// a data tip stays.
inline constexpr int kKitFormatBitmap = 1;
inline constexpr int kKitFormatEnhancedMetafile = 3;
inline constexpr int kKitFormatMetafile = 4;

inline constexpr bool IsKitCopyFormat(int format) {
  return format == kKitFormatBitmap || format == kKitFormatEnhancedMetafile || format == kKitFormatMetafile;
}

// A tip stays while the mouse rests on its point, as long as a tip can.
inline constexpr int kChartTipMilliseconds = 0x7FFF;
