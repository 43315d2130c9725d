#include <cfloat>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "foundation/geometry/point3d.h"
#include "foundation/text/number_format.h"
#include "foundation/values/rounding_residue.h"

namespace {

TEST(NumberFormat, FixedDecimalsAreClampedToAFormatOfOurOwn)
{
    EXPECT_EQ(MakeFixedFormat(3), "%.3f");
    EXPECT_EQ(MakeFixedFormat(-3), "%.0f");
    EXPECT_EQ(MakeFixedFormat(1000000), "%.15f") << "a registry value must not make a huge format";
    EXPECT_EQ(FormatNumber(2, 3.14159), "3.14");
    EXPECT_EQ(FormatNumber(-3, 2.7), "3");
    EXPECT_EQ(FormatNumber(400, 0.5), "0.500000000000000");
    EXPECT_EQ(FormatNumber(3, -0.0005), "-0.001");
}

// A finite but huge result (a support pressure of 5.78e+279 once reached a
// report) prints in the exponent form, never as hundreds of digits; below
// 1e15 every digit shown is one the double holds, and the fixed form stays.
TEST(NumberFormat, HugeValuesTakeTheExponentForm)
{
    const struct {
        int decimals;
        double value;
        const char* text;
    } rows[] = {
        {2, 5.78e279, "5.78e+279"},        {3, -1.5e20, "-1.500e+20"}, {0, 1e15, "1e+15"},
        {2, 999999999999999.0, "999999999999999.00"}, {2, DBL_MAX, "1.80e+308"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FormatNumber(row.decimals, row.value), row.text);
    }
}

TEST(NumberFormat, FormatDoubleAcceptsOnlyOneDoubleConversion)
{
    EXPECT_EQ(FormatDouble("%.1f", 2.25), "2.2");
    EXPECT_EQ(FormatDouble("%.2e", 12345.0), "1.23e+04");
    EXPECT_EQ(FormatDouble("%g", 0.1), "0.1");
    // Anything else falls back to "%g" rather than reaching printf.
    EXPECT_EQ(FormatDouble("%s", 0.5), "0.5");
    EXPECT_EQ(FormatDouble("%n%n", 0.5), "0.5");
    EXPECT_EQ(FormatDouble("%.2f%.2f", 0.5), "0.5");
}

// A value a hair below zero printed with few decimals read "-0.00" in a
// legend; only a text whose every digit is zero loses its sign.
TEST(NumberFormat, NegativeZeroTextLosesItsSign)
{
    const struct {
        const char* text;
        const char* shown;
    } rows[] = {{"-0.00", "0.00"},   {"-0", "0"},         {"-0.000e+00", "0.000e+00"}, {"-0.01", "-0.01"},
                {"-1e-09", "-1e-09"}, {"-10.00", "-10.00"}, {"-inf", "-inf"},           {"0.00", "0.00"},
                {"-", "-"},          {"", ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(WithoutNegativeZero(row.text), row.shown);
    }
    EXPECT_EQ(WithoutNegativeZero(FormatDouble("%.2f", -1e-9)), "0.00");
}

// low + k x step and r cos 90 leave residues of about 1e-16 of their scale;
// within 1e-14 of the scale a value is zero, beyond it it stays.
TEST(RoundingResidue, OnlyAResidueOfTheScaleBecomesZero)
{
    const struct {
        double value;
        double scale;
        double kept;
    } rows[] = {
        {-0.102 + 12 * 0.0085, 0.204, 0.0},  // 1.38778e-17: a legend boundary of that range
        {2.5 * std::cos(std::acos(-1.0) / 2), 5.0, 0.0},  // 1.53081e-16: a crown on the axis
        {-1e-9, 1e-10, -1e-9},                // a widened constant range: not a residue of its step
        {5e-14, 10.0, 0.0},
        {1e-7, 1234567.0, 1e-7},  // a small value typed beside a large one
        {1e-8, 10.0, 1e-8},
        {0.5, 0.0, 0.5},
        {-0.0, 1.0, 0.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(WithoutRoundingResidue(row.value, row.scale), row.kept);
        EXPECT_FALSE(std::signbit(WithoutRoundingResidue(row.value, row.scale)) && row.kept == 0.0)
            << "a zero prints without a sign";
    }
}

TEST(NumberFormat, LabelledNumberAndTriple)
{
    EXPECT_EQ(FormatLabelledNumber(3, 2.7, "Unit Weight of Rock: ", " t/m3"), "Unit Weight of Rock: 2.700 t/m3");
    EXPECT_EQ(FormatLabelledNumber(1, 1.25, "FS = ", nullptr), "FS = 1.2");
    EXPECT_EQ(FormatTriple("%.1f", CPoint3D(1, 2, 3)), "1.0, 2.0, 3.0");
}

TEST(NumberFormat, SmartFormatting)
{
    struct Row {
        double value;
        int decimals;
        bool trim;
        const char* expected;
    } rows[] = {
        {1234.5, 2, false, "1234.50"},
        {1234.5, 2, true, "1234.5"},
        {100, 2, true, "100"},
        {100, 0, true, "100"},  // no point, nothing trimmed
        {10, 2, true, "10"},    // zeros stop at the point, which then goes
        {0.1, -1, false, "0.1"},
        {0.1, -7, true, "0.1"},  // below -1 counts as -1
        {1e-7, 3, true, "1e-07"},
        {1e-7, 3, false, "1.000e-07"},
        {1.5e-7, 3, true, "1.5e-07"},
        {1234567.0, 2, false, "1.23e+06"},
        {2.5, 99, true, "2.5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.value) + " decimals " + std::to_string(row.decimals));
        EXPECT_EQ(FormatNumberSmart(row.value, row.decimals, row.trim), row.expected);
    }
}

TEST(ProgramFolder, FolderKeepsItsTrailingSeparator)
{
    EXPECT_EQ(FolderOfPath("/opt/teskra/bin/teskra"), "/opt/teskra/bin/");
    EXPECT_EQ(FolderOfPath("teskra"), "");
    const std::string folder = GetProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
}

} // namespace
