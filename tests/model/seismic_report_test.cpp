/*
 * Lets seismic settings write their section into a report and compares it line by line,
 * indentation included. ReportOf does the writing and reading back for both tests, one for each
 * direction type and one for disabled settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/seismic_settings.h"
#include "tests/model/report_lines.h"

namespace {

using Lines = std::vector<std::string>;

// The report gets no unit system and no decimal places, so numbers appear in short form, such as
// 0.1 and 12.5. A section that was not written gives an empty list, which fails the comparison
// instead of using a null pointer.
Lines ReportOf(const CSeismicSettings& settings)
{
    CReport report(nullptr, nullptr);
    settings.AddToInfoReport(report);
    const CReportSection* section = report.FindSection(kReportSectionSeismic);
    return section ? SectionLines(*section) : Lines{};
}

TEST(SeismicReport, LinesForEachDirection)
{
    struct Row
    {
        int type;
        Lines body;
    };
    const Row rows[] = {
        {9000, {"  Direction: Sliding", "  Seismic Coefficient: 0.1"}},
        {9001,
         {"  Direction: Local  X / Y / Z", "  Seismic Coefficient (X): 0.1", "  Seismic Coefficient (Y): 0.2",
          "  Seismic Coefficient (Z): 0.3"}},
        {9002,
         {"  Direction: North / East / Down", "  Seismic Coefficient (north): 0.1",
          "  Seismic Coefficient (east): 0.2", "  Seismic Coefficient (down): 0.3"}},
        {9003,
         {"  Direction: Trend / Plunge", "  Seismic Coefficient: 0.1", "  Trend: 215°", "  Plunge: 12.5°"}},
    };
    // All values are set for every type, so a row also proves what its type leaves out: 9000
    // prints the first coefficient and neither of the other two.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        CSeismicSettings settings;
        settings.SetEnabled(true);
        settings.SetDirectionType(row.type);
        settings.SetCoefficient(0.1);
        settings.SetCoefficientEastY(0.2);
        settings.SetCoefficientDownZ(0.3);
        settings.SetTrend(215.0);
        settings.SetPlunge(12.5);
        Lines expected{"Seismic Forces", "  "};
        expected.insert(expected.end(), row.body.begin(), row.body.end());
        EXPECT_EQ(expected, ReportOf(settings));
    }
}

TEST(SeismicReport, DisabledSettingsSayNotUsed)
{
    EXPECT_EQ((Lines{"Seismic Forces", "  ", "  Not Used"}), ReportOf(CSeismicSettings()));
}

} // namespace
