#pragma once

#include <string>

#include "platform/colour_ref.h"

// How coordinate and vertex labels look. The values may come from the
// registry, so the numbers are kept to sane ranges before any use.
struct CLabelStyle {
  static constexpr int kMaxDecimals = 15;
  static constexpr int kMinFontSize = 1;
  static constexpr int kMaxFontSize = 200;

  std::string font_face = "Arial";
  int font_size = 9;  // points
  int decimals = 3;
  COLORREF text_colour = 0x000000;
  COLORREF background_colour = 0xFFFFFF;
  bool transparent = false;
};

int ClampLabelDecimals(int decimals);
int ClampLabelFontSize(int points);
