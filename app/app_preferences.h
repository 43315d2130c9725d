#pragma once

#include "widgets/chart_copy_format.h"

// The application's preferences, kept under "\Preferences" of the
// application key (and the side bar's side under "\DocForm"), read when the
// main window is made. A missing or unusable value keeps its default.
struct CAppPreferences {
  // Chart copy formats.
  static constexpr int kCopyMetafile = kChartCopyMetafile;
  static constexpr int kCopyBitmap = kChartCopyBitmap;
  static constexpr int kCopyEnhancedMetafile = kChartCopyEnhancedMetafile;
  // Data-tip states of new documents.
  static constexpr int kDataTipNone = 116;
  static constexpr int kDataTipMinimum = 117;
  static constexpr int kDataTipMaximum = 118;
  // The Preferences dialog's limits of the DXF values.
  static constexpr int kMinArcDisc = 1;
  static constexpr int kMaxArcDisc = 10000;
  static constexpr double kMaxDxfEpsilon = 1e300;

  // Kept and written back; the menus look the same either way.
  bool flat_menus = true;
  int chart_copy_format = kCopyEnhancedMetafile;
  int initial_data_tip_state = kDataTipMaximum;
  bool maximize_perspective = false;
  int dxf_arc_disc = 16;
  double dxf_epsilon = 1e-8;
  int initial_view_kind = 120;
  bool mdi_tabs_on = true;
  bool side_bar_on_left = false;

  void Read();
  // The values the Preferences dialog edits, as Read takes them back.
  void Write() const;
};
