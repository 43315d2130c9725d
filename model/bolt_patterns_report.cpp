/*
 * Writes the perimeter bolt section of the info summary from the stored patterns, reading each
 * pattern's property through the entity and leaving the patterns unchanged.
 */
#include "foundation/report/report.h"
#include "model/bolt_pattern_summary.h"
#include "model/bolt_patterns_entity.h"
#include "model/report_context.h"
#include "model/support_summary_section.h"

void CEnt_BoltPatterns::WriteInfoSummary(CReport& report) const
{
    CReportSection& section = SupportSummarySection(report);
    section.AddBlankLine();
    CReportIndent outer(&section);
    section.AddLine(kReportFormatSummaryHeading, "Summary of Perimeter Bolt Patterns");
    CReportIndent inner(&section);
    // With no patterns the heading still appears, followed by this one sentence, so neither the
    // count nor the list is written.
    if (m_patterns.empty()) {
        section.AddLine(kReportFormatText, "No Bolt Patterns on Perimeter");
        return;
    }
    section.AddFormattedLine(kReportFormatText, "Number of Bolt Patterns on Perimeter: %d", GetPatternCount());
    CReportIndent list(&section);
    const CDecimalPlaces& decimals = ReportDecimals(report);
    for (int i = 0; i < GetPatternCount(); ++i) {
        const CBoltPattern& pattern = m_patterns[static_cast<size_t>(i)];
        // The pointer is null when the pattern's index names no property, and it goes to both
        // helpers unchecked.
        const CBoltProperty* property = GetPatternProperty(pattern);
        // Numbers in the report start at one, so the pattern stored at index 0 is printed as 1.
        section.AddFormattedLine(kReportFormatSubHeading, "Perimeter Bolt Pattern: %d", i + 1);
        CReportIndent details(&section);
        section.AddLine(kReportFormatText, "Property: " + PatternPropertyName(property));
        section.AddLine(kReportFormatText, "Strength type: " + PatternStrengthType(property));
        for (const std::string& line : PatternInputLines(pattern, decimals, ReportUnits(report), "Pattern Spacing"))
            section.AddLine(kReportFormatText, line);
        if (pattern.HoldsTooManyBolts3D())
            section.AddLine(kReportFormatText, PatternLeftOutReportLine());
    }
}
