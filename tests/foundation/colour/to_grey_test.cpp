#include <gtest/gtest.h>

#include "foundation/colour/to_grey.h"

namespace {

TEST(Colour, ToGreyWeightsTheChannels)
{
    // Hand results of 0.11 B + 0.59 G + 0.30 R, truncated:
    //   red 255: 76.5 -> 76; green 255: 150.45 -> 150; blue 255: 28.05 -> 28;
    //   0x98FB98 (R 0x98=152, G 0xFB=251, B 152): 16.72 + 148.09 + 45.6 = 210.41 -> 210;
    //   white: 28.05 + 150.45 + 76.5 = 255.0 (to within rounding) -> 255.
    const struct {
        COLORREF colour;
        unsigned grey;
    } rows[] = {{0x0000FF, 76}, {0x00FF00, 150}, {0xFF0000, 28}, {0x98FB98, 210},
                {0x808080, 128}, {0xFFFFFF, 255}, {0x000000, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.colour);
        EXPECT_EQ(ToGrey(row.colour), MakeColour(row.grey, row.grey, row.grey));
    }
}

} // namespace
