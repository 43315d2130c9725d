/*
 * Holds the rules for the seismic direction codes and prints the settings. One table links each
 * code to its display and file names, and the setter, the name lookup and the parser all consult
 * it. The report then chooses its lines by the stored code, which the setter keeps within the
 * table.
 */
#include "model/seismic_settings.h"

#include <memory>

#include "foundation/report/report.h"
#include "model/code_names.h"

namespace {

// The third column is the text matched when a direction is parsed. Changing an entry there makes
// text with the old name fall back to sliding.
const SCodeName kDirections[] = {
    {CSeismicSettings::kSliding, "Sliding", "sliding"},
    {CSeismicSettings::kLocalXyz, "Local  X / Y / Z", "local xyz"},
    {CSeismicSettings::kNorthEastDown, "North / East / Down", "north east down"},
    {CSeismicSettings::kTrendPlunge, "Trend / Plunge", "trend plunge"},
};

} // namespace

void CSeismicSettings::SetDirectionType(int type)
{
    // An unknown code is dropped without notice and the former direction stays, so the switch in
    // AddToInfoReport needs no default.
    if (FindCodeName(kDirections, type))
        m_direction_type = type;
}

std::string CSeismicSettings::GetDirectionTypeName(int code, bool fileForm)
{
    const SCodeName* direction = FindCodeName(kDirections, code);
    // The fallback keeps the file text parseable: code 42 is written as "sliding", which
    // ParseDirectionType reads as 9000.
    if (fileForm)
        return direction ? direction->file : "sliding";
    return direction ? direction->display : "";
}

int CSeismicSettings::ParseDirectionType(const std::string& text, bool* found)
{
    const SCodeName* direction = MatchCodeName(kDirections, text, false);
    // Only this flag tells a real "sliding" from the fallback, since both return 9000.
    if (found)
        *found = direction != nullptr;
    return direction ? direction->code : kSliding;
}

bool CSeismicSettings::IsEqual(const CSeismicSettings& other) const
{
    // Exact comparison without a tolerance. Values the current direction does not use count too,
    // so two sliding settings that differ only in trend are unequal.
    return m_enabled == other.m_enabled && m_direction_type == other.m_direction_type &&
           m_trend == other.m_trend && m_plunge == other.m_plunge &&
           m_coefficient == other.m_coefficient &&
           m_coefficient_east_y == other.m_coefficient_east_y &&
           m_coefficient_down_z == other.m_coefficient_down_z;
}

void CSeismicSettings::AddToInfoReport(CReport& report) const
{
    // The report takes ownership of the section; the pointer is only borrowed to add the lines.
    CReportSection* section = report.AddSection(std::make_unique<CReportSection>(kReportSectionSeismic));
    section->AddLine(kReportFormatHeading, "Seismic Forces");
    CReportIndent body(section);
    section->AddBlankLine();
    if (!m_enabled) {
        section->AddLine(kReportFormatText, "Not Used");
        return;
    }
    section->AddFormattedLine(kReportFormatText, "Direction: %s",
                              GetDirectionTypeName(m_direction_type, false).c_str());
    // m_coefficient changes its role with the direction: the single coefficient for sliding and
    // trend/plunge, the X part for local axes, the north part for north/east/down.
    switch (m_direction_type) {
    case kSliding:
        section->AddFormattedLine(kReportFormatText, "Seismic Coefficient: %g", m_coefficient);
        break;
    case kLocalXyz:
        section->AddFormattedLine(kReportFormatText, "Seismic Coefficient (X): %g", m_coefficient);
        section->AddFormattedLine(kReportFormatText, "Seismic Coefficient (Y): %g", m_coefficient_east_y);
        section->AddFormattedLine(kReportFormatText, "Seismic Coefficient (Z): %g", m_coefficient_down_z);
        break;
    case kNorthEastDown:
        section->AddFormattedLine(kReportFormatText, "Seismic Coefficient (north): %g", m_coefficient);
        section->AddFormattedLine(kReportFormatText, "Seismic Coefficient (east): %g", m_coefficient_east_y);
        section->AddFormattedLine(kReportFormatText, "Seismic Coefficient (down): %g", m_coefficient_down_z);
        break;
    case kTrendPlunge:
        section->AddFormattedLine(kReportFormatText, "Seismic Coefficient: %g", m_coefficient);
        section->AddFormattedLine(kReportFormatText, "Trend: %g°", m_trend);
        section->AddFormattedLine(kReportFormatText, "Plunge: %g°", m_plunge);
        break;
    }
}
