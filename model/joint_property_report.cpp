// The report lines of a joint property.
#include "drawing/view_transform.h"
#include "foundation/report/report.h"
#include "foundation/report/report_section.h"
#include "foundation/units/unit_system.h"
#include "model/joint_property.h"
#include "model/report_context.h"

namespace {

// The value is printed as it stands: units only supplies the label and converts nothing, so the
// value must already be in that unit system.
void AddStrengthLine(CReportSection& section, const char* caption, double value, const CUnitSystem& units)
{
    section.AddFormattedLine(kReportFormatText, "%s: %g %s", caption, value,
                             units.GetStrengthLabel(kUnitFormLong).c_str());
}

void AddPlainLine(CReportSection& section, const char* caption, double value)
{
    section.AddFormattedLine(kReportFormatText, "%s: %g", caption, value);
}

} // namespace

// The indents follow the scopes of the CReportIndent objects, so moving one of them or its braces
// changes the layout of the report.
void CJointProperty::AddToReport(CReportSection& section, const CReport& report) const
{
    // The report decides the unit labels, not the property. This is the only use made of it here.
    const CUnitSystem& units = ReportUnits(report);
    section.AddLine(kReportFormatSubHeading, m_name);
    CReportIndent property(&section);

    section.AddLine(kReportFormatText, "Water Pressure");
    {
        CReportIndent water(&section);
        // Only the value in use is printed; the property may hold the other one as well.
        if (m_gravity_water_pressure) {
            section.AddFormattedLine(kReportFormatText, "Elevation: %g %s", m_ground_water_elevation,
                                     units.GetLengthLabel().c_str());
        } else {
            section.AddFormattedLine(kReportFormatText, "Constant: %g %s", m_constant_water_pressure,
                                     units.GetStressLabel(kUnitFormLong).c_str());
        }
    }
    section.AddFormattedLine(kReportFormatText, "Waviness: %g°", m_waviness);
    section.AddFormattedLine(kReportFormatText, "Shear Strength Model: %s",
                             GetStrengthModelName(m_strength_model, true).c_str());

    // This indent lasts to the end of the method, so it covers the parameters of whichever model
    // is chosen.
    CReportIndent parameters(&section);
    // There is no default: a model outside these five still gets its name line above but no
    // parameters. A new model needs its own case here.
    switch (m_strength_model) {
    case kMohrCoulomb:
        section.AddFormattedLine(kReportFormatText, "Phi: %g°", m_friction_angle);
        AddStrengthLine(section, "Cohesion", m_cohesion, units);
        AddStrengthLine(section, "Tensile Strength", m_tensile_strength, units);
        break;
    case kBartonBandis:
        AddPlainLine(section, "JRC", m_jrc);
        AddStrengthLine(section, "JCS", m_jcs, units);
        section.AddFormattedLine(kReportFormatText, "Phi b: %g°", m_phi_b);
        break;
    case kPowerCurve:
        AddPlainLine(section, "a", m_power_a);
        AddPlainLine(section, "b", m_power_b);
        AddPlainLine(section, "c", m_power_c);
        AddPlainLine(section, "d", m_power_d);
        break;
    case kHoekBrown:
        AddStrengthLine(section, "UCS", m_hoek_ucs, units);
        AddPlainLine(section, "m", m_hoek_m);
        AddPlainLine(section, "s", m_hoek_s);
        break;
    // This model has its own fields, separate from those of kHoekBrown, so the UCS and s printed
    // here can differ from the ones in the case above.
    case kGeneralizedHoekBrown:
        AddStrengthLine(section, "UCS", m_gen_hb_ucs, units);
        AddPlainLine(section, "mb", m_gen_hb_mb);
        AddPlainLine(section, "s", m_gen_hb_s);
        AddPlainLine(section, "a", m_gen_hb_a);
        break;
    }
    section.AddBlankLine();
}

// The longest tip is the property's report section as text, so a line added to AddToReport shows
// up here too. Other modes give the bare name.
std::string CJointProperty::GetTooltipText(int dataTipMode, const CUnitSystem& units) const
{
    if (dataTipMode != kDataTipMaximum)
        return m_name;
    // The report gets a pointer to this copy instead of the caller's const object. The copy is
    // declared first so that it outlives the report.
    CUnitSystem reportUnits = units;
    CReport report(&reportUnits, nullptr);
    // The section stands alone and is not added to the report, which serves only to hand the units
    // to AddToReport.
    CReportSection section(kReportSectionTooltip);
    AddToReport(section, report);
    return section.FormatAsText();
}
