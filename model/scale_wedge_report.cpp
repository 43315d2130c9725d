// The "Scale Wedges Settings" section.
#include <memory>

#include "foundation/report/report.h"
#include "foundation/settings/decimal_places.h"
#include "model/report_context.h"
#include "model/scale_data_type.h"
#include "model/scale_wedge_settings.h"
#include "model/wedge_name_source.h"

// Asks GetScaleForWedge for every pair of slot and data type, so a wedge selected by several
// groups gets one line per type, showing the smallest target.
void CScaleWedgeSettings::AddToInfoReport(CReport& report, const IWedgeNameSource* wedges,
                                          const CJointSetList& joints) const
{
    const std::string format = ReportDecimals(report).GetFormat(kQuantityOrientation);
    // The report takes ownership of the section; the returned pointer is only used to fill it.
    CReportSection* section = report.AddSection(std::make_unique<CReportSection>(kReportSectionScaleWedges));
    section->AddLine(kReportFormatHeading, "Scale Wedges Settings");
    CReportIndent body(section);
    section->AddBlankLine();
    bool anyLine = false;
    for (int slot = 0; slot < CWedgeFlags::kSlotCount; ++slot) {
        // An empty name can mean two things: no name source was given, or the slot holds no wedge.
        // The test below separates them.
        const std::string name = wedges ? wedges->GetWedgeName(slot) : std::string();
        // With the wedges at hand, a slot that holds no wedge has nothing to scale.
        if (wedges && name.empty())
            continue;
        bool wedgeHeaded = false;
        for (int type = kFirstScaleDataType; type <= kLastScaleDataType; ++type) {
            double value = 0.0;
            if (!GetScaleForWedge(slot, type, value))
                continue;
            // The heading waits for the first target found, so a wedge without targets leaves no
            // empty heading behind.
            if (!wedgeHeaded) {
                section->AddBlankLine();
                // Only reached with an empty name when there is no name source; slot 0 is then
                // printed as "Wedge 1".
                if (name.empty())
                    section->AddFormattedLine(kReportFormatSubHeading, "Wedge %d", slot + 1);
                else
                    section->AddLine(kReportFormatSubHeading, name);
                wedgeHeaded = true;
            }
            CReportIndent entry(section);
            section->AddLine(kReportFormatText, "Scale " + GetScaleDataTypeLabel(type, joints, format) + ": " +
                                                    FormatScaleValue(report, type, value));
            anyLine = true;
        }
    }
    // This also applies when targets exist only for slots that were skipped because they hold no
    // wedge.
    if (!anyLine)
        section->AddLine(kReportFormatText, "Not Used");
}
