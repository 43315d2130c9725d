#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "foundation/report/report_section.h"
#include "foundation/text/printf_text.h"

namespace {

// Switches LC_NUMERIC to a comma-decimal locale for one test, as Qt does
// from the environment, and puts the previous one back.
class CommaDecimalLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = std::setlocale(LC_NUMERIC, nullptr);
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
            << "the de_DE.UTF-8 locale is missing; scripts/install-deps generates it";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, m_previous.c_str()); }

private:
    std::string m_previous;
};

TEST_F(CommaDecimalLocale, FormattedTextKeepsThePoint)
{
    EXPECT_EQ(FormatText("%.3f / %g", 0.981, 2.5), "0.981 / 2.5");
    CReportSection section(2);
    section.AddFormattedLine(kReportFormatText, "Unit Weight: %.3f", 2.7);
    EXPECT_EQ(section.GetRow(0)[0].GetText(), "Unit Weight: 2.700");
}

TEST(FormatText, LongTextIsNotCut)
{
    const std::string long_text(5000, 'x');
    EXPECT_EQ(FormatText("<%s>", long_text.c_str()), "<" + long_text + ">");
    EXPECT_EQ(FormatText("%s", ""), "");
}

} // namespace
