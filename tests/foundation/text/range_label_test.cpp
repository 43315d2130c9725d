/*
 * Takes field labels such as "Trend [0,360)", which end in the range of accepted values, and
 * checks both the verdict on a value and the exact sentence shown for a refused one. A table of
 * labels and values goes through CheckValueAgainstLabel. A separate test looks at the pieces
 * ParseLabelRange splits a label into: the name, the bounds as text and as numbers, and whether
 * each end is included.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "foundation/text/range_label.h"

namespace {

// The message is what the user reads, byte for byte: the label supplies the
// blank before "is", and the non-zero message brings its own.
struct Row {
    // Name first, then the range as the last thing in the text; text after the closing bracket
    // turns the whole label into a plain name.
    const char* label;
    double value;
    const char* message; // nullptr: the value passes
};

// Finite, but far beyond any bound in the table, so a pass shows that the side has no limit.
constexpr double kHuge = 1e300;

// The wording depends on which bounds are finite. With one finite bound the message names just
// that one, so "(0,inf)" refuses 0 with "greater than 0"; with two it quotes the bracket as
// written. Bounds keep their spelling, which is why "0.0" and "1e3" reappear unchanged.
const Row kRows[] = {
    {"Bolt length (0,inf)", 0.0, "Bolt length is out of range. The value should be greater than 0"},
    {"Bolt length (0,inf)", 0.001, nullptr},
    {"Anchor Capacity [0,inf)", 0.0, nullptr},
    {"Anchor Capacity [0,inf)", -1.0,
     "Anchor Capacity is out of range. The value should be greater than or equal to 0"},
    {"[0,100]", 150.0, "Value is out of range. The valid value range is [0,100]."},
    {"[0,100]", 100.0, nullptr},
    {"Trend [0,360)", 360.0, "Trend is out of range. The valid value range is [0,360)."},
    {"Trend [0,360)", 0.0, nullptr},
    {"Trend [0,360)", 359.999, nullptr},
    {"Trend [0,360)", -0.001, "Trend is out of range. The valid value range is [0,360)."},
    {"Angle (0,90]", 0.0, "Angle is out of range. The valid value range is (0,90]."},
    {"Angle (0,90]", 90.0, nullptr},
    {"Out of plane offset (-inf,inf)", kHuge, nullptr},
    {"Seismic Coefficient (-inf,inf)", -kHuge, nullptr},
    {"Seismic Coefficient (-INF,~)", kHuge, nullptr},
    {"Seismic Coefficient (-~,Inf)", -kHuge, nullptr},
    {"Pressure (!0)", 0.0, "Pressure cannot be equal to zero"},
    {"Pressure (!0)", -5.0, nullptr},
    {"Local Plunge[-90,90]", 100.0, "Local Plungeis out of range. The valid value range is [-90,90]."},
    {"Stress ratio [0.0,inf]", -1.0,
     "Stress ratio is out of range. The value should be greater than or equal to 0.0"},
    {"Friction angle (-inf,90)", 90.0, "Friction angle is out of range. The value should be less than 90"},
    {"Friction angle (-inf, 90 ]", 90.0, nullptr},
    {"Friction angle (-inf, 90 ]", 90.5,
     "Friction angle is out of range. The value should be less than or equal to 90"},
    {"Stiffness (0,1e3]", 1000.0, nullptr},
    {"Stiffness (0,1e3]", 1000.5, "Stiffness is out of range. The valid value range is (0,1e3]."},
    // A bound that is no number reads as 0, as the C library reads it.
    {"Count (abc,10)", 0.0, "Count is out of range. The valid value range is (abc,10)."},
    {"Count (abc,10)", 0.5, nullptr},
    // Labels that carry no range: every value passes.
    {"Depth [0,10] (m)", -5.0, nullptr},
    {"Depth [0,10] (m)", 1e6, nullptr},
    {"Cohesion", -kHuge, nullptr},
    {"Width (0", -1.0, nullptr},
    {"Width (0,", -1.0, nullptr},
    {"Odd (0]x,5", -1.0, nullptr},
    {"", 0.0, nullptr},
    // Out of every range, NaN never slips through a two-sided one.
    {"Ratio [0,1]", std::numeric_limits<double>::quiet_NaN(),
     "Ratio is out of range. The valid value range is [0,1]."},
};

TEST(RangeLabel, ValuesAreCheckedAgainstTheirLabel)
{
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.label) + " with " + std::to_string(row.value));
        // Starts non-empty so that a passing value must clear it; an empty start would hide a
        // message left standing from the field before.
        std::string message = "left over from an earlier field";
        const bool passes = CheckValueAgainstLabel(row.value, row.label, message);
        EXPECT_EQ(passes, row.message == nullptr);
        EXPECT_EQ(message, row.message ? row.message : "");
    }
}

TEST(RangeLabel, ParsedRangeKeepsTheLabelsTexts)
{
    const auto range = ParseLabelRange("Spacing in plane ( 0.5 , 1e2 ] (m)");
    EXPECT_FALSE(range) << "a unit after the range hides it";

    const auto bolt = ParseLabelRange("Spacing in plane ( 0.5 , 1e2 ]");
    ASSERT_TRUE(bolt);
    // The trailing blank belongs to the name, since the message appends "is out of range" straight
    // after it.
    EXPECT_EQ(bolt->name, "Spacing in plane ");
    // Blanks around a bound are trimmed here, while bracketText below keeps them as typed.
    EXPECT_EQ(bolt->lowerText, "0.5");
    EXPECT_EQ(bolt->upperText, "1e2");
    EXPECT_EQ(bolt->lower, 0.5);
    EXPECT_EQ(bolt->upper, 100.0);
    EXPECT_FALSE(bolt->lowerInclusive);
    EXPECT_TRUE(bolt->upperInclusive);
    EXPECT_EQ(bolt->bracketText, "( 0.5 , 1e2 ]");

    // Both "-inf" and "~" mean no limit, and a label without a name still parses.
    const auto open = ParseLabelRange("(-inf,~)");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->name, "Value ");
    EXPECT_FALSE(open->lower);
    EXPECT_FALSE(open->upper);
}

} // namespace
