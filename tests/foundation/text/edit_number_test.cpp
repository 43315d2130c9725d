#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "foundation/text/edit_number.h"
#include "tests/foundation/text/comma_decimal_locale.h"

namespace {

// What went wrong before this rule: strtod took "inf", "nan", "0x10" and
// "1e999" and a text such as "-0" or "" silently became a value of 0.
struct ParseRow {
    const char* text;
    bool passes;
    double value; // expected when it passes
};

const ParseRow kParseRows[] = {
    {" 12.5\t", true, 12.5},
    {"0", true, 0.0},
    {"0.0", true, 0.0},
    {"\t0 ", true, 0.0},
    {"1e3", true, 1000.0},
    {"+12", true, 12.0},
    {"-3.25", true, -3.25},
    {"1.7976931348623157e308", true, 1.7976931348623157e308},
    // The whole text counts, however long: cut at 31 characters the first
    // would lose two orders of magnitude and the second read as blanks only.
    {"123456789012345678901234567890123", true, 123456789012345678901234567890123.0},
    {"                                12.5", true, 12.5},
    {"0.000000000000000000000000000000000025", true, 2.5e-35},
    {"12abc", false, 0},
    {"", false, 0},
    {"   ", false, 0},
    {".0", false, 0},
    {"+0", false, 0},
    {"-0", false, 0},
    {"-0.0", false, 0},
    {"inf", false, 0},
    {"-inf", false, 0},
    {"nan", false, 0},
    {"0x10", false, 0},
    {"1e999", false, 0},
    {"-1e999", false, 0},
    {"1,5", false, 0},
    {"1 2", false, 0},
    {"12\n", false, 0},
    {"--1", false, 0},
    // Underflows to zero although the user did not write a zero.
    {"1e-999", false, 0},
};

void CheckParseRows()
{
    for (const ParseRow& row : kParseRows) {
        SCOPED_TRACE(std::string("text \"") + row.text + "\"");
        constexpr double kOld = -777.0;
        double value = kOld;
        ASSERT_EQ(ParseDouble(row.text, value), row.passes);
        // A refused text stores nothing: the field keeps its old value.
        EXPECT_EQ(value, row.passes ? row.value : kOld);
    }
}

struct FormatRow {
    double value;
    const char* text;
};

const FormatRow kFormatRows[] = {
    {1.0 / 3.0, "0.333333333333333"},
    {0.1, "0.1"},
    {0.0, "0"},
    {100.0, "100"},
    {-2.5, "-2.5"},
    {1e20, "1e+20"},
    {123456789012345678.0, "1.23456789012346e+17"},
    {2.0 / 3.0, "0.666666666666667"},
    {1e-5, "1e-05"},
};

void CheckFormatRows()
{
    for (const FormatRow& row : kFormatRows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FormatEditDouble(row.value), row.text);
    }
}

TEST(EditNumber, TypedTextsAreReadStrictly)
{
    CheckParseRows();
}

TEST(EditNumber, ValuesAreShownWithFifteenDigits)
{
    CheckFormatRows();
}

TEST(EditNumber, ShownValuesReadBackToFifteenDigits)
{
    for (double value : {1.0 / 3.0, -1e-300, 6.02214076e23, 9.80665, 359.99999999999}) {
        SCOPED_TRACE(value);
        double read = 0.0;
        ASSERT_TRUE(ParseDouble(FormatEditDouble(value), read));
        EXPECT_NEAR(read, value, std::abs(value) * 1e-14);
    }
}

// Qt installs the user's locale on start-up; a German desktop must neither
// write "0,1" nor refuse "12.5".
TEST_F(CommaDecimalLocale, EditNumbersAreReadAndWrittenAlike)
{
    CheckParseRows();
    CheckFormatRows();
}

} // namespace
