/*
 * Checks the colours and the numbers of a contour legend. A colour scale takes its steps and end
 * colours from a colour map or from setters, and BuildColourTable then fills its entries. The
 * legend data divides a value range into intervals, formats their boundaries and finds the entry
 * for a value; a range that stands for one value gets special treatment in both. Refused input
 * must leave the earlier settings as they were, which several tests check by reading them back.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "drawing/contour/colour_scale.h"
#include "drawing/contour/contour_interval.h"
#include "drawing/contour/contour_legend_data.h"

namespace {

TEST(ColourScaleTest, NewScaleRunsFromBlueThroughGreenToRed) {
  CColourScale scale;
  EXPECT_EQ(scale.GetSteps(), 24);
  EXPECT_EQ(scale.GetDisplayMode(), kContourDisplayFilled);
  EXPECT_EQ(scale.GetName(), "Hot to Cold");
  EXPECT_EQ(scale.GetEntry(0).colour, 0xFF0000u);
  // The last step holds the exact end colour. Hue at 23/24 of the way would still be 2/3 x 1/24 =
  // 0.028, not quite red, so interpolation alone would miss it.
  EXPECT_EQ(scale.GetEntry(23).colour, 0x0000FFu);
  // Hue runs the long way from blue (2/3) down to red (0); half way, at
  // 12/24, it is 1/3: pure green.
  EXPECT_EQ(scale.GetEntry(12).colour, 0x0200FF00u);
  // Entries past the steps keep the 7-colour palette cycle of construction.
  EXPECT_EQ(scale.GetEntry(24).colour, 0x02A8A800u);  // 24 % 7 = 3
  // Entry 61 is the last one in the store; 62 and -1 below lie outside it and give entry 0.
  EXPECT_EQ(scale.GetEntry(61).colour, 0x02A800A8u);  // 61 % 7 = 5
  EXPECT_EQ(scale.GetEntry(62).colour, scale.GetEntry(0).colour);
  EXPECT_EQ(scale.GetEntry(-1).colour, scale.GetEntry(0).colour);
}

TEST(ColourScaleTest, RgbInterpolationTruncatesEachChannel) {
  CColourScale scale;
  scale.SetColourMap(kColourMapWhiteToBlack);  // 7 steps, RGB
  // The table is rebuilt after the map is chosen, so that the entries read below belong to the new
  // steps and end colours.
  scale.BuildColourTable();
  // Entry i: 255 + truncate(i x (0 - 255) / 7); i = 3: 255 - 109 = 146.
  EXPECT_EQ(scale.GetEntry(3).colour, 0x02929292u);
  EXPECT_EQ(scale.GetEntry(0).colour, 0xFFFFFFu);
  // The formula would give 255 - 218 = 37 for i = 6, so the last step must be set to the end
  // colour itself.
  EXPECT_EQ(scale.GetEntry(6).colour, 0x000000u);
}

TEST(ColourScaleTest, TwoStepsGiveExactlyTheEndColours) {
  CColourScale scale;
  scale.SetSteps(2);
  scale.BuildColourTable();
  // With two steps there is nothing between the ends, so neither entry is interpolated.
  EXPECT_EQ(scale.GetEntry(0).colour, scale.GetColourA());
  EXPECT_EQ(scale.GetEntry(1).colour, scale.GetColourB());
}

TEST(ColourScaleTest, UnknownMapsChangeNothing) {
  CColourScale scale;
  scale.SetColourMap(kColourMapAlternateCream);
  // The known map is set first, so an unknown code that reset the map or its 10 steps would show
  // here.
  for (const int code : {6046, 0, 9999}) {
    scale.SetColourMap(code);
    EXPECT_EQ(scale.GetColourMap(), kColourMapAlternateCream);
    EXPECT_EQ(scale.GetSteps(), 10);
  }
  scale.BuildColourTable();
  EXPECT_EQ(scale.GetEntry(0).colour, 0xF0FBFFu);
  EXPECT_EQ(scale.GetEntry(1).colour, 0x000000u);
  // Entry 60 lies far past the 10 steps and still has the cream of entry 0, so the alternation
  // does not stop at the step count.
  EXPECT_EQ(scale.GetEntry(60).colour, 0xF0FBFFu);
}

TEST(ColourScaleTest, StepsStayWithinTheBandStore) {
  CColourScale scale;
  struct Row {
    int asked;
    // Requests are clamped to 1 to 61 rather than refused.
    int kept;
  } rows[] = {{0, 1}, {-5, 1}, {61, 61}, {62, 61}, {1000, 61}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.asked);
    scale.SetSteps(row.asked);
    EXPECT_EQ(scale.GetSteps(), row.kept);
    scale.BuildColourTable();
    // With a single step, entry 0 is both first and last, and the end colour wins over the start
    // colour.
    EXPECT_EQ(scale.GetEntry(row.kept - 1).colour, scale.GetColourB());
  }
}

TEST(ColourScaleTest, ValueRangeIsOrderedAndUnusableEndsRefused) {
  CColourScale scale;
  EXPECT_FALSE(scale.HasValueRange());
  // Ends given in reverse are swapped, not refused: 10 and 2 become 2 to 10.
  EXPECT_TRUE(scale.SetValueRange(10, 2));
  EXPECT_EQ(scale.GetMinimum(), 2);
  EXPECT_EQ(scale.GetMaximum(), 10);
  for (const double bad : {DBL_MAX, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
    // A refused call must change neither end, not even the usable 0 passed as the first one.
    EXPECT_FALSE(scale.SetValueRange(0, bad));
    EXPECT_EQ(scale.GetMinimum(), 2);
    EXPECT_EQ(scale.GetMaximum(), 10);
  }
}

// Boundaries finer than the format's precision get the digits that tell
// neighbours apart: 0.050 to 0.062 in 4 bands of 0.003 with "%.2f" would
// read 0.05, 0.05, 0.06, 0.06, 0.06; three decimals give every boundary. A
// range of no width stands for its one value.
TEST(ContourLegendDataTest, BoundariesReadApartAndARangeOfNoWidthIsOneValue) {
  const struct {
    const char* name;
    const char* format;
    double minimum;
    double maximum;
    int intervals;
    // Expected texts, one more than the intervals. With "%.3g" the values 1000, 1000.5 and 1001
    // would all read 1e+03; five significant digits are the first to tell them apart.
    std::vector<std::string> boundaries;
    std::optional<double> single;
  } rows[] = {
      {"two decimals too few", "%.2f", 0.05, 0.062, 4, {"0.050", "0.053", "0.056", "0.059", "0.062"}, std::nullopt},
      {"two decimals enough", "%.2f", 0.0, 1.0, 4, {"0.00", "0.25", "0.50", "0.75", "1.00"}, std::nullopt},
      {"significant digits", "%.3g", 1000.0, 1001.0, 2, {"1000", "1000.5", "1001"}, std::nullopt},
      {"no width", "%.2f", 5.0, 5.0, 3, {}, 5.0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CContourLegendData legend;
    ASSERT_TRUE(legend.SetNumberFormat(row.format));
    legend.SetMinimum(row.minimum);
    legend.SetMaximum(row.maximum);
    ASSERT_TRUE(legend.SetIntervalCount(row.intervals));
    const std::optional<double> single = legend.GetSingleValue();
    // Stops the test before row.single is dereferenced when only one of the two holds a value.
    ASSERT_EQ(single.has_value(), row.single.has_value());
    if (single) {
      EXPECT_NEAR(*single, *row.single, 1e-12);
    } else {
      EXPECT_EQ(legend.FormatBoundaries(), row.boundaries);
    }
  }
}

// A legend given a range ComputeContourInterval widened around one value
// (ContourRangeFor) stands for that value, whether its values were equal or
// apart by rounding (0.05 + t - t gives 0.049999999999997158 for t = 45 and
// 0.05 for t = 0), and keys every value with the band that value's plot fills:
// the middle one (SingleValueBand). A range as wide as its ends stands for none.
TEST(ContourLegendDataTest, ALegendOfAWidenedRangeStandsForItsOneValue) {
  const double t = 45.0;
  const double rounded = 0.05 + t - t;
  // Without the rounding the third row would have equal ends and merely repeat the rows above it.
  ASSERT_NE(rounded, 0.05) << "the sum must carry rounding";
  const struct {
    const char* name;
    double low;
    double high;
    int intervals;
    std::optional<double> single;
  } rows[] = {
      {"zero", 0.0, 0.0, 4, 0.0},
      {"pi", 3.14, 3.14, 16, 3.14},
      {"0.05 + t - t", rounded, 0.05, 24, 0.05},
      {"a real range", 0.05, 0.062, 4, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<CContourRange> range = ContourRangeFor(row.low, row.high, row.intervals);
    ASSERT_TRUE(range.has_value());
    CContourLegendData legend;
    legend.SetMinimum(range->minimum);
    legend.SetMaximum(range->maximum);
    // Widening has moved the minimum and maximum apart, so the legend can no longer recognise one
    // value from its ends and has to be told.
    legend.SetSingleValue(range->single_value);
    ASSERT_TRUE(legend.SetIntervalCount(row.intervals));
    ASSERT_EQ(legend.GetSingleValue().has_value(), row.single.has_value());
    if (!row.single) {
      // An ordinary range keys its low end with the first entry, not the middle one.
      EXPECT_EQ(legend.GetEntryIndexForValue(row.low), 0);
      continue;
    }
    EXPECT_NEAR(*legend.GetSingleValue(), *row.single, 1e-13);
    // The widened ends are looked up too, since they must land in the same middle entry: 4
    // intervals give entry 2, 24 give entry 12.
    for (const double value : {row.low, row.high, range->minimum, range->maximum})
      EXPECT_EQ(legend.GetEntryIndexForValue(value), row.intervals / 2);
  }
}

TEST(ContourLegendDataTest, EntriesBoundariesAndLookup) {
  CContourLegendData legend;
  legend.SetMinimum(0);
  legend.SetMaximum(10);
  ASSERT_TRUE(legend.SetIntervalCount(5));
  legend.below_minimum_entry = true;
  legend.above_maximum_entry = true;
  // Five intervals of width 2 plus one entry for each of the two flags.
  EXPECT_EQ(legend.GetEntryCount(), 7);
  // 8 boundaries, the last two beyond the maximum.
  const std::vector<std::string> boundaries = legend.FormatBoundaries();
  ASSERT_EQ(boundaries.size(), 8u);
  EXPECT_EQ(boundaries[0], "0");
  EXPECT_EQ(boundaries[5], "10");
  EXPECT_EQ(boundaries[7], "14");
  EXPECT_EQ(legend.GetEntryIndexForValue(0), 0);
  EXPECT_EQ(legend.GetEntryIndexForValue(-3), 0);
  // A value on a boundary belongs to the interval below it, so 2 is still in entry 0 and 2.5 is in
  // entry 1. Values outside the range go to the nearest interval, 0 or 4, even with the extra
  // entries switched on.
  EXPECT_EQ(legend.GetEntryIndexForValue(2), 0);
  EXPECT_EQ(legend.GetEntryIndexForValue(2.5), 1);
  EXPECT_EQ(legend.GetEntryIndexForValue(99), 4);
  legend.use_fixed_step = true;
  legend.fixed_step = 0.5;
  // The fixed step replaces the width of 2 taken from the range: 0 + 3 x 0.5 = 1.5.
  EXPECT_DOUBLE_EQ(legend.GetIntervalValue(3), 1.5);
}

TEST(ContourLegendDataTest, FillEntriesComeFromTheArray) {
  CContourLegendData legend;
  CLegendFillEntry red;
  red.Set(0x0000FF, 0, true);
  legend.fills.Add(CLegendFillEntry());
  legend.fills.Add(red);
  EXPECT_EQ(legend.GetEntryForValue(3).colour, 0x0000FFu);  // interval 1 of 0-10 in 5
  // An index past the two stored fills gives a default entry instead of reading beyond the array.
  EXPECT_EQ(legend.GetEntry(7).colour, CLegendFillEntry().colour);  // none: default
  CLegendFillArray copy;
  copy.Copy(legend.fills);
  EXPECT_EQ(copy.GetSize(), 2u);
}

// Accepted is a percent sign, an optional point with one or two digits, and then g, e or f. The
// values are doubles, and in printf-style formatting a double passed to %d, %s or %n is undefined
// behaviour; widths, length modifiers and surrounding text are refused as well.
TEST(ContourLegendDataTest, NumberFormatAcceptsOneConversionOnly) {
  struct Row {
    const char* format;
    bool accepted;
  } rows[] = {{"%g", true},     {"%.3g", true},   {"%.12e", true}, {"%f", true},
              {"%.2f", true},   {"%d", false},    {"%s", false},   {"%n", false},
              {"%.3g%s", false}, {"x%.3g", false}, {"%5.2f", false}, {"%.f", false},
              {"%.123f", false}, {"%lg", false},   {"", false},     {"%", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.format);
    CContourLegendData legend;
    EXPECT_EQ(legend.SetNumberFormat(row.format), row.accepted);
    // A refused format leaves the default "%.3g" in place.
    EXPECT_EQ(legend.GetNumberFormat(), row.accepted ? row.format : "%.3g");
  }
}

// Unlike the colour scale, which clamps its steps, the legend refuses a count below one and keeps
// its default of 5.
TEST(ContourLegendDataTest, IntervalCountBelowOneRefused) {
  CContourLegendData legend;
  EXPECT_FALSE(legend.SetIntervalCount(0));
  EXPECT_FALSE(legend.SetIntervalCount(-2));
  EXPECT_EQ(legend.GetIntervalCount(), 5);
}

}  // namespace
