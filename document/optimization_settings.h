#pragma once

#include <string>

#include "foundation/settings/settings_persistence.h"

// Range types of the orientation study.
inline constexpr int kRangeOfTrend = 10;
inline constexpr int kRangeOfPlunge = 11;
inline constexpr int kRangeOfTrendAndPlunge = 12;

// "Trend" / "Range of Trend" and so on for 10-12 (short / long form); empty
// for any other code.
std::string GetRangeTypeText(int code, bool shortForm);
// Exact match with the text of 10, then 11, in the given form; anything else is 12.
int ParseRangeType(const std::string& text, bool shortForm);

// Which orientations of the opening's axis the orientation study samples and
// which wedges it counts: ten integers, copied by value.
class COptimizationSettings
{
public:
    // The largest sample counts the settings dialog can produce: 10000
    // intervals of the trend-and-plunge grid, a million on a single axis.
    static constexpr int kMaxGridSamples = 10001;
    static constexpr int kMaxSingleAxisSamples = 1000001;

    COptimizationSettings() { Reset(); }

    // Trend 0-360 in 37 samples, plunge 0-90 in 10, single-axis counts 361
    // and 91, both axes varied, the perimeter wedges.
    void Reset();
    bool IsEqual(const COptimizationSettings& other) const;

    // -- Range bounds (whole degrees), stored unchecked
    int GetTrendMin() const { return m_trend_min; }
    int GetTrendMax() const { return m_trend_max; }
    int GetPlungeMin() const { return m_plunge_min; }
    int GetPlungeMax() const { return m_plunge_max; }
    void SetTrendMin(int degrees) { m_trend_min = degrees; }
    void SetTrendMax(int degrees) { m_trend_max = degrees; }
    void SetPlungeMin(int degrees) { m_plunge_min = degrees; }
    void SetPlungeMax(int degrees) { m_plunge_max = degrees; }
    double GetTrendRange() const { return static_cast<double>(m_trend_max) - m_trend_min; }
    double GetPlungeRange() const { return static_cast<double>(m_plunge_max) - m_plunge_min; }

    // -- Sample counts. A setter keeps the old count for a value below 2 or
    // above the dialog's largest count, and says whether it took the value.
    int GetNumTrend() const { return m_num_trend; }
    int GetNumPlunge() const { return m_num_plunge; }
    int GetNumTrendOnly() const { return m_num_trend_only; }
    int GetNumPlungeOnly() const { return m_num_plunge_only; }
    bool SetNumTrend(int count) { return SetCount(m_num_trend, count, kMaxGridSamples); }
    bool SetNumPlunge(int count) { return SetCount(m_num_plunge, count, kMaxGridSamples); }
    bool SetNumTrendOnly(int count) { return SetCount(m_num_trend_only, count, kMaxSingleAxisSamples); }
    bool SetNumPlungeOnly(int count) { return SetCount(m_num_plunge_only, count, kMaxSingleAxisSamples); }

    int GetRangeType() const { return m_range_type; }
    void SetRangeType(int type) { m_range_type = type; }

    int GetWedgeSelection() const { return m_wedge_selection; }
    // Accepts 6500, 6504, 6505 and the slots 0-9; ignores anything else.
    bool SetWedgeSelection(int code);
    bool IsSlotSelected(int slot) const;

    // -- Sampling
    int GetTrendCount() const;
    int GetPlungeCount() const;
    // Sample i of the trend range, both ends included; only for a count of 2 or more.
    double GetTrendAt(int i) const;
    double GetPlungeAt(int j) const;
    // Any orientation for a single-axis range; inside both ranges (ends
    // included) for the grid.
    bool IsAxisInRange(double trend, double plunge) const;

    // -- Registry defaults, under the defaults key's "\OptimizationSettings"
    static void SetDefaultsKey(const std::string& key) { DefaultsKey().Set(key); }
    void SaveDefaults() { ExchangeRegistry(true); }
    void LoadDefaults() { ExchangeRegistry(false); }
    void ExchangeRegistry(bool storing);

private:
    static CDefaultsKey& DefaultsKey();
    static bool SetCount(int& field, int count, int maximum);

    int m_trend_min = 0;
    int m_trend_max = 360;
    int m_plunge_min = 0;
    int m_plunge_max = 90;
    int m_num_trend = 37;
    int m_num_plunge = 10;
    int m_num_trend_only = 361;
    int m_num_plunge_only = 91;
    int m_range_type = kRangeOfTrendAndPlunge;
    int m_wedge_selection = 6504;
};
