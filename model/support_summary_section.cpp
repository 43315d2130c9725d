/*
 * Looks the section up before adding it, so that repeated calls for one report share a single
 * section and its heading is written once.
 */
#include "model/support_summary_section.h"

#include <memory>

#include "foundation/report/report.h"

CReportSection& SupportSummarySection(CReport& report)
{
    if (CReportSection* section = report.FindSection(kReportSectionSupportSummary))
        return *section;
    CReportSection* section = report.AddSection(std::make_unique<CReportSection>(kReportSectionSupportSummary));
    section->AddLine(kReportFormatHeading, "Support Summary");
    return *section;
}
