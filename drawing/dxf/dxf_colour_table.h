#pragma once

#include "platform/colour_ref.h"

// The 256 colours a DXF colour number stands for.
struct CDxfRgb {
  unsigned char red;
  unsigned char green;
  unsigned char blue;
};

const CDxfRgb& DxfColourEntry(int index);

// The index (0-255) of the table entry nearest to the colour by squared RGB
// distance; the lowest index wins a tie, so pure white gives 7, not 255.
int NearestDxfColourNumber(COLORREF colour);
