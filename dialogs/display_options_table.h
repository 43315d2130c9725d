#pragma once

#include <span>

#include "foundation/settings/display_options.h"

// What every control of the Display Options dialog shows and edits: one row
// per control, naming the option it belongs to, so the dialog's pages, its
// exchange and its click handling all walk the same tables.

enum DisplayOptionsPage {
  kDisplayPageGeneral,
  kDisplayPageWedgeViews,
  kDisplayPageOpeningSection,
  kDisplayPageSupport,
  kDisplayPageTunnelAxisPlot,
  kDisplayPageCount
};

// A box on a page (an empty title: a frame without caption); each page lays
// its boxes out in two columns, in table order.
struct CDisplayOptionsGroup {
  int page;
  int column;
  const char* title;
};

// A check box or radio button. A click on a check box inverts its option; a
// click on a radio button sets it. Options that affect others go through the
// record's own setters.
struct CDisplayFlagAccess {
  bool (*get)(const CDisplayOptions&);
  void (*set)(CDisplayOptions&, bool);
};

struct CDisplayCheckRow {
  int id;
  int group;
  const char* text;
  CDisplayFlagAccess access;
  bool radio = false;
};

// A colour picker beside its label. The "Default" entry of the joint and
// wedge colours gives the colour the option held when the defaults were
// last taken; every other picker's gives the stored default.
struct CDisplayColourRow {
  int id;
  int group;
  const char* label;
  COLORREF& (*colour)(CDisplayOptions&);
  bool default_from_edit = false;
};

// A whole percentage typed in an edit with spin arrows, 0-100.
struct CDisplaySpinRow {
  int edit_id;
  int spin_id;
  int group;
  const char* label;
  const char* suffix;
  int CDisplayOptions::* field;
  int spin_minimum;
  int spin_maximum;
  int spin_step;
};

// A list of the decimals ("0" to "14") of one quantity.
struct CDisplayDecimalRow {
  int id;
  const char* label;
  int quantity;
};

// The fonts of the side bar and the 3D views.
enum DisplayFont { kSideBarFont, kWedgeViewFont };
struct CDisplayFontRow {
  int button_id;
  int description_id;
  const char* label;
};

inline constexpr int kDisplayShowOptimizationId = 16595;
inline constexpr int kDisplayLegendBorderId = 16788;
inline constexpr int kDisplayLegendFillId = 16352;
inline constexpr int kDisplayDefaultsId = 16320;
inline constexpr int kDisplayApplyId = 16335;
// The groups that hold the fonts and the decimal places.
inline constexpr int kDisplayFontGroup = 2;
inline constexpr int kDisplayDecimalGroup = 4;
inline constexpr int kDisplayJointColourGroup = 1;

std::span<const CDisplayOptionsGroup> DisplayOptionsGroups();
std::span<const CDisplayCheckRow> DisplayCheckRows();
std::span<const CDisplayColourRow> DisplayColourRows();
std::span<const CDisplaySpinRow> DisplaySpinRows();
std::span<const CDisplayDecimalRow> DisplayDecimalRows();
std::span<const CDisplayFontRow> DisplayFontRows();
const char* DisplayOptionsPageTitle(int page);
