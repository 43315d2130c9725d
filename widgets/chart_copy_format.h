#pragma once

// The chart copy formats the user chooses among in Preferences.
inline constexpr int kChartCopyMetafile = 68;
inline constexpr int kChartCopyBitmap = 69;
inline constexpr int kChartCopyEnhancedMetafile = 70;

// The chart's own clipboard format for a chosen copy format: 4 and 3 for the
// metafiles (the bitmap with SVG beside it), 1 for the bitmap; 0, which
// copies nothing, for any other code.
constexpr int ChartClipboardFormat(int copy_format) {
  switch (copy_format) {
    case kChartCopyMetafile: return 4;
    case kChartCopyBitmap: return 1;
    case kChartCopyEnhancedMetafile: return 3;
    default: return 0;
  }
}
