#include "document/optimization_settings.h"
#include "document/wedge_selection.h"
#include "foundation/registry/registry_key.h"

CDefaultsKey& COptimizationSettings::DefaultsKey()
{
    static CDefaultsKey key;
    return key;
}

// The bounds are stored as they are; a count read from the registry passes
// through its setter, so a hand-edited count the dialog could not produce
// (zero, or a billion samples) keeps the current one.
void COptimizationSettings::ExchangeRegistry(bool storing)
{
    ExchangeSettings(DefaultsKey(), "\\OptimizationSettings", storing, [this, storing](CRegistryKey& key) {
        key.ExchangeInt("m_trend_min", m_trend_min);
        key.ExchangeInt("m_trend_max", m_trend_max);
        key.ExchangeInt("m_plunge_min", m_plunge_min);
        key.ExchangeInt("m_plunge_max", m_plunge_max);
        if (storing) {
            key.WriteInt("m_num_trend", m_num_trend);
            key.WriteInt("m_num_plunge", m_num_plunge);
            key.WriteInt("m_num_trend_only", m_num_trend_only);
            key.WriteInt("m_num_plunge_only", m_num_plunge_only);
            key.WriteString("WedgeSelection", GetWedgeSelectionText(m_wedge_selection));
            key.WriteString("RangeType", GetRangeTypeText(m_range_type, false));
            return;
        }
        SetNumTrend(key.ReadInt("m_num_trend", m_num_trend));
        SetNumPlunge(key.ReadInt("m_num_plunge", m_num_plunge));
        SetNumTrendOnly(key.ReadInt("m_num_trend_only", m_num_trend_only));
        SetNumPlungeOnly(key.ReadInt("m_num_plunge_only", m_num_plunge_only));
        const std::string rangeType = key.ReadString("RangeType", "");
        if (!rangeType.empty())
            m_range_type = ParseRangeType(rangeType, false);
        const std::string selection = key.ReadString("WedgeSelection", "");
        if (!selection.empty())
            SetWedgeSelection(ParseWedgeSelection(selection));
    });
}
