#pragma once

#include "foundation/colour/blend_colors.h"
#include "platform/colour_ref.h"

// Colour arithmetic of the output modes and the colour scale. The grey
// mapping is ToGrey (foundation/colour/to_grey.h), the one weighting of the
// whole program; blending is BlendColors (foundation/colour/blend_colors.h).

struct CHsl {
  double hue = 0.0;  // 0-1
  double saturation = 0.0;
  double lightness = 0.0;
};

// The colour with its lightness raised to at least minimum_lightness (0-1).
COLORREF LightenColour(COLORREF colour, double minimum_lightness);
CHsl RgbToHsl(COLORREF colour);
COLORREF HslToRgb(const CHsl& hsl);
