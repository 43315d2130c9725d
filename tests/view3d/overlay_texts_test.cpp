#include "drawing/contour/contour_legend_data.h"
#include "foundation/settings/display_options.h"
#include "view3d/overlay_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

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

// Bands finer than the Forces decimals: -0.02 to 0.06 in 12 bands of
// 0.08 / 12 = 0.00667 would read "-0.01 to -0.01" and "0.01 to 0.01" with two
// decimals; one more tells every boundary from its neighbours (-0.020,
// -0.013, -0.007, 0.000, ..., 0.060). Decimals enough already stay as they
// are, and a range of no width cannot be told apart by any.
TEST(OverlayTexts, StressBandsGetTheDecimalsThatTellNeighboursApart)
{
    struct Row {
        const char* name;
        double minimum;
        double maximum;
        int bands;
        int decimals;
        const char* first;
        const char* last;
    };
    const Row rows[] = {
        {"finer than two decimals", -0.02, 0.06, 12, 2, "-0.020 to -0.013", "0.053 to 0.060"},
        {"two decimals enough", 0.0, 120.0, 12, 2, "0.00 to 10.00", "110.00 to 120.00"},
        {"none asked, one needed", 0.0, 1.0, 5, 0, "0.0 to 0.2", "0.8 to 1.0"},
        {"no width", 5.0, 5.0, 3, 2, "5.00 to 5.00", "5.00 to 5.00"},
    };
    const CDisplayOptions options;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CContourLegendData legend;
        legend.SetMinimum(row.minimum);
        legend.SetMaximum(row.maximum);
        ASSERT_TRUE(legend.SetIntervalCount(row.bands));
        COverlayLegendList list;
        AddStressIntervalEntries(list, legend, row.decimals, options);
        ASSERT_EQ(list.size(), static_cast<std::size_t>(row.bands));
        EXPECT_EQ(list.front().text, row.first);
        EXPECT_EQ(list.back().text, row.last);
        std::set<std::string> labels;
        for (const COverlayLegendEntry& entry : list) {
            labels.insert(entry.text);
            EXPECT_TRUE(entry.swatch);
        }
        if (row.minimum != row.maximum) {
            EXPECT_EQ(labels.size(), list.size()) << "every band its own label";
        }
    }
}

}  // namespace
