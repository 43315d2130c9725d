/*
 * Writes two blocks of the support summary, the end pressure first and the end shotcrete second.
 * It reads through the same helpers as the legend, so a missing pressure or shotcrete link is
 * reported as none, and a layer without a property appears as "(none)". The nesting of the lines
 * follows the lifetimes of the CReportIndent objects.
 */
#include "foundation/report/report.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"
#include "model/end_support_entities.h"
#include "model/end_support_legend.h"
#include "model/report_context.h"
#include "model/support_summary_section.h"

// The end pressure and the end shotcrete in the report's support summary.

void CEnt_IconEndsSupport::WriteInfoSummary(CReport& report) const
{
    CReportSection& section = SupportSummarySection(report);
    section.AddBlankLine();
    {
        // The enclosing braces end these indents before the shotcrete block, whose heading would
        // otherwise be nested below the pressure lines.
        CReportIndent outer(&section);
        section.AddLine(kReportFormatSummaryHeading, "Summary of End Support Pressure");
        CReportIndent inner(&section);
        if (IsApplied()) {
            const std::string unit = " " + ReportUnits(report).GetStressLabel(kUnitFormShort);
            section.AddLine(kReportFormatText,
                            ReportDecimals(report).FormatLabelledValue(kQuantityForce, "Support Pressure on Ends: ",
                                                                       m_pressure->GetPressure(), unit.c_str()));
            CReportIndent detail(&section);
            section.AddLine(kReportFormatText,
                            std::string("Force Application: ") + (m_pressure->IsPassive() ? "Passive" : "Active"));
        } else {
            section.AddLine(kReportFormatText, "No Support Pressure on Ends");
        }
    }
    section.AddBlankLine();
    CReportIndent outer(&section);
    section.AddLine(kReportFormatSummaryHeading, "Summary of End Shotcrete");
    CReportIndent inner(&section);
    const int layers = LayerCount();
    if (layers == 0) {
        section.AddLine(kReportFormatText, "No Shotcrete on Ends");
        return;
    }
    section.AddFormattedLine(kReportFormatText, "Number of Shotcrete Layers on Ends: %d", layers);
    CReportIndent list(&section);
    for (int i = 0; i < layers; ++i) {
        // Layers are stored from 0 but numbered from 1 in the report. The indent below ends with
        // each pass, so the next heading returns to list level.
        section.AddFormattedLine(kReportFormatSubHeading, "End Shotcrete Layer: %d", i + 1);
        CReportIndent detail(&section);
        section.AddLine(kReportFormatText, "Shotcrete Property: " + LayerName(i));
    }
}
