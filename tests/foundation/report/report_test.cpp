/*
 * Builds reports from sections, rows and indented lines and checks their order and their plain
 * text. A report owns its sections and keeps them sorted by id, whatever order they were added in.
 * A section collects lines in its last row, and each line takes the indent level in force when it
 * is added. FormatAsText then turns these levels into leading blanks, two for each level.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/report/report.h"

namespace {

std::vector<int> SectionIds(const CReport& report)
{
    std::vector<int> ids;
    // The last index is inclusive and is -1 for an empty report, so the loop then does not run.
    for (int i = 0; i <= report.GetLastSectionIndex(); ++i)
        ids.push_back(report.GetSection(i)->GetSectionId());
    return ids;
}

std::unique_ptr<CReportSection> SectionWithHeading(int id, const std::string& heading)
{
    auto section = std::make_unique<CReportSection>(id);
    section->AddLine(kReportFormatHeading, heading);
    return section;
}

TEST(Report, KeepsSectionsInAscendingIdOrderWithEqualIdsInArrivalOrder)
{
    CReport report(nullptr, nullptr);
    report.AddSection(SectionWithHeading(7, "first seven"));
    report.AddSection(SectionWithHeading(2, "two"));
    report.AddSection(SectionWithHeading(7, "second seven"));
    report.AddSection(SectionWithHeading(10, "ten"));
    report.AddSection(SectionWithHeading(0, "zero"));

    EXPECT_EQ(SectionIds(report), (std::vector<int>{0, 2, 7, 7, 10}));
    EXPECT_EQ(report.GetSection(2)->GetRow(0)[0].GetText(), "first seven");
    EXPECT_EQ(report.GetSection(3)->GetRow(0)[0].GetText(), "second seven");
    // With two sections of id 7, at indexes 2 and 3, the search returns the one that arrived
    // first.
    EXPECT_EQ(report.FindSection(7), report.GetSection(2));
    EXPECT_EQ(report.FindSection(3), nullptr);
}

TEST(Report, PrintsSectionsInIdOrderAsText)
{
    CReport report(nullptr, nullptr);
    // The report takes ownership and returns a plain pointer, through which the section can still
    // be filled.
    CReportSection* support = report.AddSection(std::make_unique<CReportSection>(kReportSectionSupportSummary));
    support->AddLine(kReportFormatHeading, "Support Summary");
    {
        // The scope raises the level for the line below it and lowers it again at the closing
        // brace, so "Bolts: 12" gets two leading blanks.
        CReportIndent indent(support);
        support->AddFormattedLine(kReportFormatText, "Bolts: %d", 12);
    }
    CReportSection* title = report.AddSection(std::make_unique<CReportSection>(kReportSectionTitle));
    title->AddLine(kReportFormatTitle, "Teskra Analysis Information");

    EXPECT_EQ(report.FormatAsText(), "Teskra Analysis Information\n\nSupport Summary\n  Bolts: 12\n\n");
}

TEST(Report, NullSectionAndOutOfRangeIndexAreIgnored)
{
    CReport report(nullptr, nullptr);
    EXPECT_EQ(report.AddSection(nullptr), nullptr);
    EXPECT_EQ(report.GetLastSectionIndex(), -1);
    report.AddSection(std::make_unique<CReportSection>(1));
    EXPECT_EQ(report.GetSection(-1), nullptr);
    EXPECT_EQ(report.GetSection(1), nullptr);
    EXPECT_NE(report.GetSection(0), nullptr);
}

TEST(ReportSection, LinesGoToTheLastRowUntilANewRow)
{
    CReportSection section(3);
    EXPECT_EQ(section.GetLastRowIndex(), -1);
    section.AddLine(kReportFormatText, "a");
    // A blank line stays in the current row; only NewRow() starts another.
    section.AddBlankLine();
    EXPECT_EQ(section.GetLastRowIndex(), 0);
    EXPECT_EQ(section.GetRow(0).size(), 2u);
    EXPECT_EQ(section.GetRow(0)[1], CReportLine(kReportFormatText, "", 0));

    section.NewRow();
    section.AddLine(kReportFormatSubHeading, "b");
    EXPECT_EQ(section.GetLastRowIndex(), 1);
    EXPECT_EQ(section.GetRow(1)[0], CReportLine(kReportFormatSubHeading, "b", 0));

    // The level is raised first, so the check for 0 shows that Clear() resets the indent as well
    // as the rows.
    section.Indent();
    section.Clear();
    EXPECT_EQ(section.GetLastRowIndex(), -1);
    EXPECT_EQ(section.GetIndentLevel(), 0);
}

TEST(ReportSection, IndentScopesNestAndNeverGoBelowZero)
{
    CReportSection section(0);
    EXPECT_EQ(section.Unindent(), 0);
    {
        // The level at entry is the one before the scope raises it: the outer scope enters at 0
        // and its lines get 1, the inner one enters at 1 and its line gets 2.
        CReportIndent outer = section.BeginIndent();
        EXPECT_EQ(outer.GetLevelAtEntry(), 0);
        {
            CReportIndent inner(&section);
            EXPECT_EQ(inner.GetLevelAtEntry(), 1);
            section.AddLine(kReportFormatText, "deep");
        }
        section.AddLine(kReportFormatText, "middle");
    }
    section.AddLine(kReportFormatText, "top");
    EXPECT_EQ(section.GetRow(0)[0].GetIndentLevel(), 2);
    EXPECT_EQ(section.GetRow(0)[1].GetIndentLevel(), 1);
    EXPECT_EQ(section.GetRow(0)[2].GetIndentLevel(), 0);

    // A scope whose section was unindented under it still leaves level 0.
    {
        CReportIndent scope(&section);
        section.Unindent();
    }
    EXPECT_EQ(section.GetIndentLevel(), 0);
    // A scope without a section must construct and end without touching anything.
    CReportIndent nothing(nullptr);
}

TEST(ReportSection, FormatAsTextBreaksOnlyBeforeNonEmptyLines)
{
    CReportSection section(kReportSectionTooltip);
    section.AddLine(kReportFormatText, "A");
    section.Indent();
    // The text grows from "A" to "A  " with the blank line, and then "B" adds a line break and its
    // own two blanks.
    section.AddBlankLine();
    section.AddLine(kReportFormatText, "B");
    // The empty line adds its two blanks but no break of its own.
    EXPECT_EQ(section.FormatAsText(), "A  \n  B");
}

TEST(ReportSection, FormattedLinesTakeUserTextOnlyAsArguments)
{
    CReportSection section(2);
    const std::string title = "100% %s %n safe";
    section.AddFormattedLine(kReportFormatText, "Project Title: %s", title.c_str());
    // 0.125 is exact in binary and lies halfway between 0.12 and 0.13; the tie goes to the even
    // digit, giving 0.12.
    section.AddFormattedLine(kReportFormatText, "%.2f", 0.125);
    EXPECT_EQ(section.GetRow(0)[0].GetText(), "Project Title: 100% %s %n safe");
    EXPECT_EQ(section.GetRow(0)[1].GetText(), "0.12");
}

TEST(ReportSection, IndentText)
{
    EXPECT_EQ(IndentText(0), "");
    EXPECT_EQ(IndentText(3), "      ");
    EXPECT_EQ(IndentText(-2), "");
}

} // namespace
