// The "Shotcrete Properties" section.
#include <memory>

#include "foundation/report/report.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_label_scope.h"
#include "foundation/units/unit_system.h"
#include "model/report_context.h"
#include "model/shotcrete_property_list.h"

// Writes a heading, then for each property in list order its name and three value lines. An empty
// list still gives the heading and the first blank line.
void CShotcretePropertyList::AddToInfoReport(CReport& report) const
{
    // The report takes the new section through the unique_ptr; this pointer only refers to it and
    // must not be deleted here.
    CReportSection* section =
        report.AddSection(std::make_unique<CReportSection>(kReportSectionShotcreteProperties));
    section->AddLine(kReportFormatHeading, "Shotcrete Properties");
    // A named object, so it lives until the method returns and spans every property below.
    CReportIndent body(section);
    section->AddBlankLine();
    // Every label follows its number after a blank.
    CUnitLabelScope blankBeforeUnits(report.GetUnitSystem(), " ", "");
    const CUnitSystem& units = ReportUnits(report);
    const CDecimalPlaces& decimals = ReportDecimals(report);
    // The labels are fetched while blankBeforeUnits is alive, so this must stay below it. Keeping
    // them as strings also keeps the c_str() pointers valid throughout the loop.
    const std::string strength = units.GetStrengthLabel(kUnitFormShort);
    const std::string unitWeight = units.GetUnitWeightLabel(kUnitFormShort);
    const std::string thickness = units.GetSmallLengthLabel();
    for (const CShotcreteProperty& property : m_properties) {
        section->AddLine(kReportFormatSubHeading, property.GetName());
        // Destroyed at the end of each pass, before the next property's name is written.
        CReportIndent values(section);
        section->AddLine(kReportFormatText, decimals.FormatLabelledValue(kQuantityForce, "Shear Strength: ",
                                                                         property.GetShearStrength(),
                                                                         strength.c_str()));
        section->AddLine(kReportFormatText, decimals.FormatLabelledValue(kQuantityWeight, "Unit Weight: ",
                                                                         property.GetUnitWeight(),
                                                                         unitWeight.c_str()));
        section->AddLine(kReportFormatText, decimals.FormatLabelledValue(kQuantityLength, "Thickness: ",
                                                                         property.GetThickness(),
                                                                         thickness.c_str()));
        section->AddBlankLine();
    }
}
