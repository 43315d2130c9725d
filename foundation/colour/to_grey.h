#pragma once

#include "platform/colour_ref.h"

// The grey a colour prints as: 0.30 R + 0.59 G + 0.11 B, truncated, in all
// three channels. Every grey drawing of the program goes through this one
// weighting so that screen, print and export agree.
COLORREF ToGrey(COLORREF colour);
