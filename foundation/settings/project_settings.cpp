/*
 * Keeps the general settings of a project: title, unit system, unit weights and the computing of
 * end wedges. The unit weights depend on the unit system, so the setters decide when a change of
 * system also replaces them. Unit systems are also known by keywords, found in one table in both
 * directions. Only the title, the end wedge switch and the unit system go to the registry.
 */
#include "foundation/settings/project_settings.h"

#include <cmath>
#include <strings.h>

#include "foundation/registry/registry_key.h"

namespace {

const char* const kDefaultTitle = "Stability Analysis of Wedges for Underground Excavations";

struct UnitWeights {
    double rock;
    double water;
};

// By unit system code 1-4. Water in tonnes/m3 is 0.981 (9.81 kN/m3), as the
// metric tonnes system has always used.
constexpr UnitWeights kUnitWeights[] = {{2.7, 0.981}, {0.0265, 0.00981}, {0.0843, 0.0312}, {0.168, 0.0623}};

// Searched from the top in both directions. The short forms must stay behind the full ones, so
// that metric tonnes is written as "metric_tonnes" and not as "metric".
struct UnitKeyword {
    const char* keyword;
    int type;
};

// Read in this order; the first four are also the written forms.
constexpr UnitKeyword kUnitKeywords[] = {{"metric_tonnes", kUnitsMetricTonnes}, {"metric_mpa", kUnitsMetricMPa},
                                         {"imperial_tons", kUnitsImperialTons}, {"imperial_ksf", kUnitsImperialKsf},
                                         {"metric", kUnitsMetricTonnes},        {"imperial", kUnitsImperialTons}};

constexpr double kSteepPlunge = 70.0;

} // namespace

CDefaultsKey& CProjectSettings::DefaultsKey()
{
    static CDefaultsKey key;
    return key;
}

CProjectSettings::CProjectSettings()
{
    SetDefaults();
}

// The unit system must be set before the weights, which are looked up by its type; the result is
// 2.7 for rock and 0.981 for water. Plunge, trend, tunnel length and design factor are left alone.
void CProjectSettings::SetDefaults()
{
    m_title = kDefaultTitle;
    m_unit_system.SetType(kUnitsMetricTonnes);
    m_compute_end_wedges = true;
    SetUnitWeightDefaults();
}

void CProjectSettings::SetUnitWeightDefaults()
{
    const int type = m_unit_system.GetType();
    // Keeps type - 1 inside the table; with an invalid type the present weights stay.
    if (!IsValidUnitSystemType(type))
        return;
    m_rock_unit_weight = kUnitWeights[type - 1].rock;
    m_water_unit_weight = kUnitWeights[type - 1].water;
}

void CProjectSettings::SetUnitSystem(int type, bool resetUnitWeights)
{
    if (!IsValidUnitSystemType(type))
        return;
    // Read before the type is overwritten. Weights are reset only on a real change, so choosing
    // the current system again keeps weights the user has entered.
    const int previous = m_unit_system.GetType();
    m_unit_system.SetType(type);
    if (resetUnitWeights && type != previous)
        SetUnitWeightDefaults();
}

std::string CProjectSettings::GetUnitSystemKey() const
{
    for (const UnitKeyword& entry : kUnitKeywords) {
        if (entry.type == m_unit_system.GetType())
            return entry.keyword;
    }
    return "metric";
}

void CProjectSettings::SetUnitSystemFromKey(const std::string& keyword, bool resetUnitWeights)
{
    // An unknown keyword selects metric MPa, whereas plain "metric" selects metric tonnes. Case is
    // ignored, but the whole keyword must match.
    int type = kUnitsMetricMPa;
    for (const UnitKeyword& entry : kUnitKeywords) {
        if (strcasecmp(keyword.c_str(), entry.keyword) == 0) {
            type = entry.type;
            break;
        }
    }
    SetUnitSystem(type, resetUnitWeights);
}

bool CProjectSettings::IsEqual(const CProjectSettings& other) const
{
    return m_plunge == other.m_plunge && m_trend == other.m_trend &&
           m_rock_unit_weight == other.m_rock_unit_weight && m_water_unit_weight == other.m_water_unit_weight &&
           m_tunnel_length == other.m_tunnel_length && m_design_fs == other.m_design_fs &&
           m_compute_end_wedges == other.m_compute_end_wedges && m_title == other.m_title &&
           m_unit_system.IsSameType(other.m_unit_system);
}

bool CProjectSettings::IsSteepTunnel() const
{
    return std::fabs(m_plunge) >= kSteepPlunge;
}

void CProjectSettings::Exchange(bool storing)
{
    ExchangeSettings(DefaultsKey(), "\\ProjectSettings", storing, [this, storing](CRegistryKey& key) {
        key.ExchangeBool("m_compute_end_wedges", m_compute_end_wedges);
        key.ExchangeString("m_project_title", m_title);
        std::string name;
        if (storing) {
            m_unit_system.ExchangeName(CUnitSystem::Direction::ToText, name);
            key.WriteString("UnitSystem", name);
        } else {
            // The loaded name goes straight to the unit system object and not through
            // SetUnitSystem, so loading leaves the rock and water unit weights as they were.
            name = key.ReadString("UnitSystem", "");
            m_unit_system.ExchangeName(CUnitSystem::Direction::FromText, name);
        }
    });
}
