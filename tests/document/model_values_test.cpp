/*
 * Checks the parsers that turn text into reals, integers, flags and points, then the readers that
 * first look for a key in a line. A parser gives an empty optional for text it refuses, while a
 * reader falls back to the default passed in.
 */
#include "document/model_values.h"

#include <gtest/gtest.h>

namespace {

// A value that is not a number must leave the field as it was: the reader's
// leading-number rule reads "3.009 beta" as 3.009, but infinities, NaN, hex
// and overflow would otherwise slip into the analysis as numbers.
struct SRealCase
{
    const char* text;
    double expected;  // 7 = the field's current value kept
};

TEST(ModelValues, RealsFollowTheLeadingNumberRule)
{
    // No accepted row parses to 7, so 7 can only mean a refusal. "0" and "0.0" are taken as zero
    // but "-0" and ".0" are not. The last row is the smallest normal double, which must not be
    // refused as an underflow.
    const SRealCase cases[] = {
        {"3.009 beta", 3.009}, {"  2.5  ", 2.5},  {"-1e-3", -0.001}, {"0", 0.0},    {"0.0", 0.0},
        {"1.5e+21", 1.5e21},   {"12abc", 12.0},   {"1,5", 1.0},      {"-0", 7.0},   {".0", 7.0},
        {"none", 7.0},         {"", 7.0},         {"inf", 7.0},      {"-infinity", 7.0}, {"nan", 7.0},
        {"0x1A", 7.0},         {"1e999", 7.0},    {"-1e999", 7.0},   {"+-3", 7.0},  {"2.2250738585072014e-308", 2.2250738585072014e-308},
    };
    for (const SRealCase& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ParseModelReal(row.text).value_or(7.0), row.expected);
    }
}

TEST(ModelValues, IntegersAndFlags)
{
    EXPECT_EQ(ParseModelInt("12.7"), 12);
    EXPECT_EQ(ParseModelInt("-4 items"), -4);
    EXPECT_EQ(ParseModelInt("0"), 0);
    EXPECT_FALSE(ParseModelInt("-0"));
    // Past 2147483647, the largest 32-bit int, the text is refused rather than wrapped or clamped.
    EXPECT_FALSE(ParseModelInt("3000000000"));
    EXPECT_FALSE(ParseModelInt("0x10"));
    EXPECT_FALSE(ParseModelInt("many"));

    EXPECT_EQ(ParseModelFlag("YES please"), true);
    EXPECT_EQ(ParseModelFlag("No"), false);
    EXPECT_EQ(ParseModelFlag("1"), true);
    EXPECT_EQ(ParseModelFlag("0"), false);
    // Any sign will do: a number other than zero reads as true.
    EXPECT_EQ(ParseModelFlag("-2"), true);
    EXPECT_FALSE(ParseModelFlag("maybe"));
}

TEST(ModelValues, Points)
{
    EXPECT_EQ(ParseModelPoint2D("1.5,-2"), CPoint2D(1.5, -2.0));
    EXPECT_EQ(ParseModelPoint2D("1.5, -2"), CPoint2D(1.5, -2.0));
    // A blank may follow the comma but not precede it.
    EXPECT_FALSE(ParseModelPoint2D("1.5 ,-2"));
    EXPECT_FALSE(ParseModelPoint2D("1.5;-2"));
    EXPECT_FALSE(ParseModelPoint2D("1.5"));
    EXPECT_FALSE(ParseModelPoint2D("1.5,nan"));
    EXPECT_EQ(ParseModelPoint3D("1,2,3"), CPoint3D(1.0, 2.0, 3.0));
    EXPECT_FALSE(ParseModelPoint3D("1,2"));
}

TEST(ModelValues, KeySearchRespectsCaseAndTakesTheFirstKey)
{
    EXPECT_EQ(GetModelValueText("gamma rock:  2.6  ", "gamma rock"), "2.6");
    // Case matters here, unlike in the reader's FindSection, so the ReadModelDouble call below
    // keeps its 9.0.
    EXPECT_EQ(GetModelValueText("Gamma Rock: 2.6", "gamma rock"), "");
    // The value runs to the end of the line, even across a second key.
    EXPECT_EQ(GetModelValueText("name: a name: b", "name"), "a name: b");
    EXPECT_EQ(GetModelValueText("title:", "title", "old"), "old");
    EXPECT_EQ(ReadModelDouble("Gamma Rock: 2.6", "gamma rock", 9.0), 9.0);
    EXPECT_EQ(ReadModelInt("colour:   red: 300  green: 0   blue: 255", "blue", 0), 255);
}

}  // namespace
