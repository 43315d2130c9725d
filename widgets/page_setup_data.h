#pragma once

#include "widgets/page_rect.h"

// The wedge-information panel of one preset layout.
struct CWedgeInfoSettings {
  bool print = true;
  bool on_right = true;
  double width = 3.0;  // in the layout's unit
  friend bool operator==(const CWedgeInfoSettings&, const CWedgeInfoSettings&) = default;
};

// What Page Setup edits of the current layout.
struct CPageSetupData {
  bool portrait = false;
  bool inches = true;
  CPageMargins margins;
  CWedgeInfoSettings wedge_info;
  bool print_borders = true;
  int layout_index = 0;
  bool preview_shown = false;
};
