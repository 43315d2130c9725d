/*
 * Turns a project's general data into two report sections: title, wedge choice and unit system
 * first, then axis orientation, safety factor and unit weights. Numbers are formatted through the
 * decimal places in force and the weights get their label from the unit system in force, both
 * settled once at the top. The stored values are printed as they stand, with no conversion here.
 */
#include <memory>

#include "foundation/report/report.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/settings/project_settings.h"
#include "foundation/units/unit_label_scope.h"

namespace {

// The degree sign, in UTF-8.
const char* const kDegreeSign = "\xC2\xB0";

} // namespace

void CProjectSettings::AddToInfoReport(CReport& report) const
{
    // Writers print with the report's decimals and units; a report made
    // without them falls back to the defaults and to this record's units.
    const CDecimalPlaces fallbackDecimals;
    const CDecimalPlaces& decimals = report.GetDecimalPlaces() ? *report.GetDecimalPlaces() : fallbackDecimals;
    // A copy, because this method is const while the label code below takes a non-const pointer.
    CUnitSystem ownUnits = m_unit_system;
    CUnitSystem* units = report.GetUnitSystem() ? report.GetUnitSystem() : &ownUnits;

    CReportSection* project = report.AddSection(std::make_unique<CReportSection>(kReportSectionProjectSettings));
    project->AddLine(kReportFormatHeading, "Project Settings");
    {
        CReportIndent indent(project);
        project->AddBlankLine();
        project->AddFormattedLine(kReportFormatText, "Project Title: %s", m_title.c_str());
        project->AddLine(kReportFormatText, m_compute_end_wedges ? "Wedges Computed: Perimeter and End Wedges"
                                                                 : "Wedges Computed: Perimeter Wedges");
        // Names the record's own unit system, even when the report brings another one for the
        // weight labels further down.
        project->AddLine(kReportFormatText, "Units: " + UnitSystemDescription(m_unit_system.GetType()));
    }

    CReportSection* input = report.AddSection(std::make_unique<CReportSection>(kReportSectionGeneralInput));
    input->AddLine(kReportFormatHeading, "General Input Data");
    CReportIndent indent(input);
    input->AddBlankLine();
    input->AddLine(kReportFormatText, "Tunnel Axis Orientation:");
    {
        CReportIndent axis(input);
        input->AddLine(kReportFormatText,
                       decimals.FormatLabelledValue(kQuantityOrientation, "Trend: ", m_trend, kDegreeSign));
        input->AddLine(kReportFormatText,
                       decimals.FormatLabelledValue(kQuantityOrientation, "Plunge: ", m_plunge, kDegreeSign));
    }
    // The scope must exist before the label is fetched: the label is kept as a finished string, so
    // a scope opened later would no longer affect it.
    CUnitLabelScope blankBeforeUnits(units, " ", "");
    const std::string unitWeight = units->GetUnitWeightLabel(kUnitFormShort);
    // A factor of safety is a plain ratio, hence the null unit.
    input->AddLine(kReportFormatText,
                   decimals.FormatLabelledValue(kQuantitySafetyFactor, "Design Factor of Safety: ", m_design_fs, nullptr));
    input->AddLine(kReportFormatText, decimals.FormatLabelledValue(kQuantityWeight, "Unit Weight of Rock: ",
                                                                   m_rock_unit_weight, unitWeight.c_str()));
    input->AddLine(kReportFormatText, decimals.FormatLabelledValue(kQuantityWeight, "Unit Weight of Water: ",
                                                                   m_water_unit_weight, unitWeight.c_str()));
}
