/*
 * Checks that FormatText and a report section's formatted line write a decimal point under a
 * comma-decimal locale, and that long and empty results come back whole.
 */
#include <string>

#include <gtest/gtest.h>

#include "foundation/report/report_section.h"
#include "foundation/text/printf_text.h"
#include "tests/foundation/text/comma_decimal_locale.h"

namespace {

TEST_F(CommaDecimalLocale, FormattedTextKeepsThePoint)
{
    EXPECT_EQ(FormatText("%.3f / %g", 0.981, 2.5), "0.981 / 2.5");
    CReportSection section(2);
    section.AddFormattedLine(kReportFormatText, "Unit Weight: %.3f", 2.7);
    EXPECT_EQ(section.GetRow(0)[0].GetText(), "Unit Weight: 2.700");
}

TEST(FormatText, LongTextIsNotCut)
{
    // With the two brackets the result is 5002 characters, so cutting it at a smaller buffer size
    // would fail.
    const std::string long_text(5000, 'x');
    EXPECT_EQ(FormatText("<%s>", long_text.c_str()), "<" + long_text + ">");
    EXPECT_EQ(FormatText("%s", ""), "");
}

} // namespace
