#include "foundation/colour/to_grey.h"

COLORREF ToGrey(COLORREF colour)
{
    // Summed blue, green, red in that order: the order fixes the rounding of
    // the truncated result for colours that land next to a whole number.
    const double grey = 0.11 * BlueOf(colour) + 0.59 * GreenOf(colour) + 0.30 * RedOf(colour);
    const unsigned level = static_cast<unsigned>(grey) & 0xFFu;
    return MakeColour(level, level, level);
}
