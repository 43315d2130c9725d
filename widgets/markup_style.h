#pragma once

#include <string>
#include <vector>

#include "platform/colour_ref.h"

struct CMarkupRun;

// What a markup label draws its next text run with. The height is a logical
// font's height: negative for a character height, positive for a cell height,
// in device pixels.
struct CMarkupStyle {
  std::string face;
  int height = 0;
  int weight = 400;
  bool italic = false;
  bool underline = false;
  COLORREF colour = 0;
  int y_offset = 0;  // pixels down from the label's top
};

// What a tag is applied against: the device, the label's own font and colour,
// and the colour tables the index tags read.
struct CMarkupContext {
  int dpi = 96;            // vertical pixels per logical inch
  int typical_height = 0;  // height of "ABC" in the label's font
  std::string base_face;
  COLORREF original_colour = 0;
  const std::vector<COLORREF>* own_colours = nullptr;
  const std::vector<COLORREF>* global_colours = nullptr;
  bool case_insensitive = true;
};

// The longest face name a font takes; longer names are cut.
inline constexpr std::size_t kMarkupMaxFaceLength = 31;
// Sizes a tag may give, in points.
inline constexpr int kMarkupMinPoints = 1;
inline constexpr int kMarkupMaxPoints = 400;

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c);

// Applies a tag run to the style; false, leaving the style as it was, when
// the tag or its argument cannot be used (the label then draws the keyword as
// text).
bool ApplyMarkupTag(const CMarkupRun& run, const CMarkupContext& context, CMarkupStyle& style);
