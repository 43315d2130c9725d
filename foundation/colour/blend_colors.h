#pragma once

#include "platform/colour_ref.h"

// A colour part of the way from a towards b: each channel is
// a + (b - a) * percent / 100 in integer arithmetic, truncated towards zero,
// so 0 gives a and 100 gives b. The pale selection colours of the lists and
// grids are highlight blended towards the window colour.
COLORREF BlendColors(COLORREF a, COLORREF b, int percent);
