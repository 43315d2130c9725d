/*
 * Keeps the settings shared by the bolt types' parameter sets and prints them to the info report.
 * AddToInfoReport first calls the virtual AddParameterLines, through which the derived set writes
 * its own values, and then appends the shared lines. Method codes index the name table directly,
 * so the functions here keep them within 0 to 2: setting ignores a bad code, while naming and
 * parsing fall back to the cosine method.
 */
#include "model/bolt_type_params.h"

#include "foundation/report/report.h"
#include "foundation/report/report_section.h"
#include "foundation/units/unit_system.h"
#include "model/report_context.h"
#include "model/text_match.h"

namespace {

// Indexed by EBoltEfficiencyMethod, so the order must follow the enum values 0, 1, 2. A new method
// needs an entry here and wider range checks below.
const char* const kEfficiencyMethodNames[] = {"Teskra 2.0", "Linear Tension/Shear",
                                              "Cosine Tension/Shear"};

const char* UsedText(bool used)
{
    return used ? "Used" : "Unused";
}

} // namespace

void CBoltTypeParams::SetEfficiencyMethod(int method)
{
    // A code outside the range leaves the earlier method in place: after 1, a call with 3 still
    // leaves 1.
    if (method >= kEfficiencyTeskra20 && method <= kEfficiencyCosineTensionShear)
        m_efficiency_method = method;
}

std::string CBoltTypeParams::EfficiencyMethodName(int method)
{
    // The code is replaced before it is used as an index, so -1 or 7 becomes 2 and gives "Cosine
    // Tension/Shear".
    if (method < kEfficiencyTeskra20 || method > kEfficiencyCosineTensionShear)
        method = kEfficiencyCosineTensionShear;
    return kEfficiencyMethodNames[method];
}

int CBoltTypeParams::ParseEfficiencyMethod(const std::string& text)
{
    for (int method = kEfficiencyTeskra20; method <= kEfficiencyCosineTensionShear; ++method) {
        if (EqualsIgnoringCase(text, kEfficiencyMethodNames[method]))
            return method;
    }
    return kEfficiencyCosineTensionShear;
}

void CBoltTypeParams::AddToInfoReport(CReport& report, CReportSection& section,
                                      const CBoltPropertyList* list, int boltType) const
{
    const CUnitSystem& units = ReportUnits(report);
    AddParameterLines(units, section, list);
    AddCommonLines(units, section, boltType);
}

void CBoltTypeParams::AddCommonLines(const CUnitSystem& units, CReportSection& section,
                                     int boltType) const
{
    section.AddFormattedLine(kReportFormatText, "Shear Strength: %s", UsedText(m_use_shear_strength));
    if (m_use_shear_strength) {
        CReportIndent deeper(&section);
        section.AddFormattedLine(kReportFormatText, "Shear Strength: %g %s", m_shear_strength,
                                 units.GetForceLabel(kUnitFormLong).c_str());
    }
    // A fixed bolt force is not reduced for the bolt's orientation.
    if (boltType == kBoltSimpleForce)
        return;
    section.AddFormattedLine(kReportFormatText, "Bolt Orientation Efficiency: %s",
                             UsedText(m_efficiency_factor));
    if (m_efficiency_factor) {
        CReportIndent deeper(&section);
        section.AddFormattedLine(kReportFormatText, "Method: %s", GetEfficiencyMethodName().c_str());
    }
}
