#include <gtest/gtest.h>

#include "foundation/colour/blend_colors.h"

namespace {

TEST(Colour, BlendColorsTruncatesEachChannel)
{
    // Hand results of a + (b - a) * p / 100 with integer division:
    //   black to white by 90: 255 * 90 = 22950, / 100 = 229 (229.5 truncated);
    //   white to black by 90: 255 + (-255 * 90) / 100 = 255 - 229 = 26 (toward zero);
    //   highlight 0x0078D7 (R 215, G 120, B 0) to white by 90:
    //     R 215 + 40 * 90 / 100 = 215 + 36 = 251, G 120 + 135 * 90 / 100 = 120 + 121 = 241,
    //     B 0 + 255 * 90 / 100 = 229.
    const struct {
        COLORREF a, b;
        int percent;
        COLORREF expected;
    } rows[] = {
        {MakeColour(0, 0, 0), MakeColour(255, 255, 255), 90, MakeColour(229, 229, 229)},
        {MakeColour(255, 255, 255), MakeColour(0, 0, 0), 90, MakeColour(26, 26, 26)},
        {MakeColour(215, 120, 0), MakeColour(255, 255, 255), 90, MakeColour(251, 241, 229)},
        {MakeColour(10, 20, 30), MakeColour(200, 100, 50), 0, MakeColour(10, 20, 30)},
        {MakeColour(10, 20, 30), MakeColour(200, 100, 50), 100, MakeColour(200, 100, 50)},
        {MakeColour(0, 0, 0), MakeColour(255, 255, 255), 150, MakeColour(255, 255, 255)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.percent);
        EXPECT_EQ(BlendColors(row.a, row.b, row.percent), row.expected);
    }
}

} // namespace
