#include "drawing/contour/contour_interval.h"
#include "drawing/contour/contour_legend_data.h"
#include "foundation/settings/display_options.h"
#include "foundation/text/number_format.h"
#include "view3d/overlay_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

// The legend's range cut into `bands` bands, band k filled with colour k + 1.
bool SetBands(CContourLegendData& legend, double minimum, double maximum, int bands)
{
    legend.SetMinimum(minimum);
    legend.SetMaximum(maximum);
    for (int band = 0; band < bands; ++band) {
        CLegendFillEntry fill;
        fill.Set(static_cast<COLORREF>(band + 1), 0, true);
        legend.fills.Add(fill);
    }
    return legend.SetIntervalCount(bands);
}

// Bands finer than the Forces decimals: -0.02 to 0.06 in 12 bands of
// 0.08 / 12 = 0.00667 would read "-0.01 to -0.01" and "0.01 to 0.01" with two
// decimals; one more tells every boundary from its neighbours (-0.020,
// -0.013, -0.007, 0.000, ..., 0.060). Decimals enough already stay as they
// are, and a range of no width is keyed once with its one value.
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
    };
    const CDisplayOptions options;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CContourLegendData legend;
        legend.SetMinimum(row.minimum);
        legend.SetMaximum(row.maximum);
        ASSERT_TRUE(legend.SetIntervalCount(row.bands));
        COverlayLegendList list;
        AddStressIntervalEntries(list, legend, row.decimals, options, row.bands);
        ASSERT_EQ(list.size(), static_cast<std::size_t>(row.bands));
        EXPECT_EQ(list.front().text, row.first);
        EXPECT_EQ(list.back().text, row.last);
        std::set<std::string> labels;
        for (const COverlayLegendEntry& entry : list) {
            labels.insert(entry.text);
            EXPECT_TRUE(entry.swatch);
        }
        EXPECT_EQ(labels.size(), list.size()) << "every band its own label";
    }
}

// A pane has room for its legend from the top line (y = h) down to one line
// above the two bottom lines (y = height - h - 5): with h = 14 a 400-pixel
// pane takes (400 - 5) / 14 - 2 = 26 lines, the last standing on 364, which
// leaves a line free above the bottom lines' 381 and 395.
TEST(OverlayTexts, LegendRowsEndALineAboveTheBottomLines)
{
    const struct {
        int height;
        int line;
        int rows;
    } rows[] = {{400, 14, 26}, {400, 16, 22}, {100, 14, 4}, {40, 14, 0}, {10, 14, 0}, {400, 0, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.height) + " / " + std::to_string(row.line));
        const int shown = GetOverlayLegendRows(row.height, row.line);
        EXPECT_EQ(shown, row.rows);
        if (shown > 0) {
            EXPECT_LE(shown * row.line, row.height - 2 * row.line - kOverlayMargin) << "the last line stands clear";
        }
    }
}

// 60 stress bands once ran past the pane's bottom and over "Maximum Sigma
// One", the bands above 9.2 MPa without a key. With fewer lines than bands
// each line keys as many neighbouring bands as it takes to fit, its swatch
// showing their colours in order, and together the lines key every band
// from the lowest boundary to the highest.
TEST(OverlayTexts, StressBandsMoreThanTheLinesShareLinesEvenly)
{
    const struct {
        const char* name;
        int bands;
        int rows;
        std::size_t lines;
        std::size_t last_colours;
    } rows[] = {
        {"sixty in 26 lines: three a line", 60, 26, 20, 3},
        {"sixty in 20 lines: three a line", 60, 20, 20, 3},
        {"sixty-one in 26: the last line keys one", 61, 26, 21, 1},
        {"all fit", 24, 26, 24, 0},
        {"no room", 60, 0, 0, 0},
    };
    const CDisplayOptions options;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CContourLegendData legend;
        ASSERT_TRUE(SetBands(legend, 0.0, 0.2 * row.bands, row.bands));
        COverlayLegendList list;
        AddStressIntervalEntries(list, legend, 2, options, row.rows);
        ASSERT_EQ(list.size(), row.lines);
        if (list.empty())
            continue;
        EXPECT_LE(list.size(), static_cast<std::size_t>(row.rows));
        std::vector<COLORREF> keyed;
        for (const COverlayLegendEntry& entry : list) {
            EXPECT_TRUE(entry.swatch);
            if (entry.band_colours.empty())
                keyed.push_back(entry.colour);
            keyed.insert(keyed.end(), entry.band_colours.begin(), entry.band_colours.end());
        }
        ASSERT_EQ(keyed.size(), static_cast<std::size_t>(row.bands)) << "every band keyed once";
        for (int band = 0; band < row.bands; ++band)
            EXPECT_EQ(keyed[static_cast<std::size_t>(band)], options.MapColour(static_cast<COLORREF>(band + 1)));
        EXPECT_EQ(list.front().text.substr(0, 8), "0.00 to ");
        const std::string top = FormatNumber(2, 0.2 * row.bands);
        EXPECT_EQ(list.back().text.substr(list.back().text.size() - top.size()), top);
        EXPECT_EQ(list.back().band_colours.size(), row.last_colours);
    }
    CContourLegendData sixty;
    sixty.SetMinimum(0.0);
    sixty.SetMaximum(12.0);
    ASSERT_TRUE(sixty.SetIntervalCount(60));
    COverlayLegendList list;
    AddStressIntervalEntries(list, sixty, 2, options, 26);
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list[0].text, "0.00 to 0.60");
    EXPECT_EQ(list[19].text, "11.40 to 12.00");
}

// The stress legend of a quantity that is the same everywhere, or the same
// up to rounding (the normal stress 30 of a hydrostatic field, computed
// through rotations, comes out 29.999999999999996 on some faces and
// 30.000000000000004 on others), keeps its
// range widened around that value (0 +- 1e-9; 3.14 +- 6.28e-9, the tolerance
// relative to the value) and keys the value once, in the colour of the middle
// band, which colours every face (SingleValueBand), instead of sixteen rows
// "3.14 to 3.14" or a "-0.00".
TEST(OverlayTexts, AConstantStressIsKeyedOnceWithItsValue)
{
    const struct {
        const char* name;
        double low;
        double high;
        int bands;
        const char* text;
        int band;
    } rows[] = {
        {"zero", 0.0, 0.0, 4, "0.00", 2},
        {"pi", 3.14, 3.14, 16, "3.14", 8},
        {"thirty up to rounding", 29.999999999999996, 30.000000000000004, 15, "30.00", 7},
        // 0.05 + t - t at t = 45 and t = 0.
        {"0.05 up to rounding", 0.049999999999997158, 0.05, 24, "0.05", 12},
    };
    const CDisplayOptions options;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<CContourRange> range = ContourRangeFor(row.low, row.high, row.bands);
        ASSERT_TRUE(range.has_value());
        CContourLegendData legend;
        ASSERT_TRUE(SetBands(legend, range->minimum, range->maximum, row.bands));
        legend.SetSingleValue(range->single_value);
        COverlayLegendList list;
        AddStressIntervalEntries(list, legend, 2, options, 26);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].text, row.text);
        EXPECT_TRUE(list[0].swatch);
        EXPECT_EQ(list[0].colour, options.MapColour(static_cast<COLORREF>(row.band + 1)));
    }
    CContourLegendData no_width;
    ASSERT_TRUE(SetBands(no_width, 5.0, 5.0, 3));
    COverlayLegendList list;
    AddStressIntervalEntries(list, no_width, 2, options, 26);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text, "5.00");
}

}  // namespace
