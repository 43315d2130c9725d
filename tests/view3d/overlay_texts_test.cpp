#include "foundation/settings/display_options.h"
#include "view3d/overlay_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(OverlayTexts, PaneTitlesFollowTheTunnelsSteepness)
{
    struct Row {
        int projection;
        const char* level;
        const char* steep;
    };
    const Row rows[] = {{101, "Top", "Side"}, {102, "Front", "Top"}, {103, "Side", "Side"},
                        {104, "Perspective", "Perspective"}, {105, "", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.projection);
        EXPECT_EQ(GetPaneTitle(row.projection, false), row.level);
        EXPECT_EQ(GetPaneTitle(row.projection, true), row.steep);
    }
}

// Modes 4 (tensile) and 32 (compression) give exactly their two lines, in
// the order of the bits, each behind a swatch of its mode's colour.
TEST(OverlayTexts, BoltModesListedInBitOrderWithTheirColours)
{
    CDisplayOptions options;
    COverlayLegendList list;
    AddBoltModeEntries(list, 32 | 4, options);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].text, "Bolt Mode: Tensile");
    EXPECT_EQ(list[1].text, "Bolt Mode: Compression");
    EXPECT_TRUE(list[0].swatch && list[1].swatch);
    EXPECT_EQ(list[0].colour, options.GetBoltFailureColour(4));
    EXPECT_EQ(list[1].colour, options.GetBoltFailureColour(32));

    list.clear();
    AddBoltModeEntries(list, 2 | 8 | 16 | 64 | 1, options);
    ASSERT_EQ(list.size(), 4u) << "bit 1 is no failure mode";
    EXPECT_EQ(list[0].text, "Bolt Mode: Pullout");
    EXPECT_EQ(list[3].text, "Bolt Mode: User Defined");
}

// R + G + B of 384 or more is light enough for black text.
TEST(OverlayTexts, BaseColourIsBlackOnLightAndWhiteOnDarkBackgrounds)
{
    struct Row {
        COLORREF background;
        COLORREF text;
    };
    const Row rows[] = {{MakeColour(255, 255, 255), 0x000000}, {MakeColour(0, 0, 0), 0xFFFFFF},
                        {MakeColour(128, 128, 127), 0xFFFFFF}, {MakeColour(128, 128, 128), 0x000000},
                        {MakeColour(255, 129, 0), 0x000000}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.background);
        EXPECT_EQ(GetOverlayBaseColour(row.background), row.text);
    }
}

}  // namespace
