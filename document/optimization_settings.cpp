/*
 * Turns the study's settings into a grid of axis orientations: the range type picks the sample
 * counts, and counts and bounds together give the angle at a sample index. In a single-axis range
 * the fixed axis has a count of 1, so a caller can loop over both axes alike but must not ask for
 * the fixed axis's angle. The checked setters keep the old value when they refuse a new one, which
 * registry loading relies on.
 */
#include "document/optimization_settings.h"

#include "document/wedge_selection.h"

namespace {

constexpr int kWedgeSlots = 10;

// Both ends are hit: 0 to 360 in 37 samples gives 10 at index 1 and 360 at index 36. A count of 1
// would divide by zero. The cast keeps the difference of two extreme bounds from overflowing an
// int.
double SampleAt(int minimum, int maximum, int index, int count)
{
    return minimum + (static_cast<double>(maximum) - minimum) * index / (count - 1);
}

}  // namespace

std::string GetRangeTypeText(int code, bool shortForm)
{
    switch (code) {
    case kRangeOfTrend:
        return shortForm ? "Trend" : "Range of Trend";
    case kRangeOfPlunge:
        return shortForm ? "Plunge" : "Range of Plunge";
    case kRangeOfTrendAndPlunge:
        return shortForm ? "Trend and Plunge" : "Range of Trend and Plunge";
    default:
        return {};
    }
}

// The form must match the one the text was written in: "Range of Trend" read as the short form
// falls through to kRangeOfTrendAndPlunge.
int ParseRangeType(const std::string& text, bool shortForm)
{
    if (text == GetRangeTypeText(kRangeOfTrend, shortForm))
        return kRangeOfTrend;
    if (text == GetRangeTypeText(kRangeOfPlunge, shortForm))
        return kRangeOfPlunge;
    return kRangeOfTrendAndPlunge;
}

void COptimizationSettings::Reset()
{
    m_trend_min = 0;
    m_trend_max = 360;
    m_plunge_min = 0;
    m_plunge_max = 90;
    m_num_trend = 37;
    m_num_plunge = 10;
    m_num_trend_only = 361;
    m_num_plunge_only = 91;
    m_range_type = kRangeOfTrendAndPlunge;
    m_wedge_selection = kWedgeSelectionPerimeter;
}

// Counts the current range type does not use are compared too, so settings that sample the same
// axes can still be unequal.
bool COptimizationSettings::IsEqual(const COptimizationSettings& other) const
{
    return m_trend_min == other.m_trend_min && m_trend_max == other.m_trend_max &&
           m_plunge_min == other.m_plunge_min && m_plunge_max == other.m_plunge_max &&
           m_num_trend == other.m_num_trend && m_num_plunge == other.m_num_plunge &&
           m_num_trend_only == other.m_num_trend_only && m_num_plunge_only == other.m_num_plunge_only &&
           m_range_type == other.m_range_type && m_wedge_selection == other.m_wedge_selection;
}

// The lower limit of 2 protects the division by count - 1 in SampleAt.
bool COptimizationSettings::SetCount(int& field, int count, int maximum)
{
    if (count < 2 || count > maximum)
        return false;
    field = count;
    return true;
}

bool COptimizationSettings::SetWedgeSelection(int code)
{
    const bool accepted = code == kWedgeSelectionAll || code == kWedgeSelectionPerimeter ||
                          code == kWedgeSelectionEnds || (code >= 0 && code < kWedgeSlots);
    if (accepted)
        m_wedge_selection = code;
    return accepted;
}

bool COptimizationSettings::IsSlotSelected(int slot) const
{
    return IsSlotInWedgeSelection(slot, m_wedge_selection);
}

// A range type other than the two single-axis codes is treated as the grid, since SetRangeType
// stores any code.
int COptimizationSettings::GetTrendCount() const
{
    switch (m_range_type) {
    case kRangeOfTrend:
        return m_num_trend_only;
    case kRangeOfPlunge:
        return 1;
    default:
        return m_num_trend;
    }
}

int COptimizationSettings::GetPlungeCount() const
{
    switch (m_range_type) {
    case kRangeOfPlunge:
        return m_num_plunge_only;
    case kRangeOfTrend:
        return 1;
    default:
        return m_num_plunge;
    }
}

// Not for kRangeOfPlunge, where the trend count is 1; GetPlungeAt has the same limit under
// kRangeOfTrend.
double COptimizationSettings::GetTrendAt(int i) const
{
    return SampleAt(m_trend_min, m_trend_max, i, GetTrendCount());
}

double COptimizationSettings::GetPlungeAt(int j) const
{
    return SampleAt(m_plunge_min, m_plunge_max, j, GetPlungeCount());
}

bool COptimizationSettings::IsAxisInRange(double trend, double plunge) const
{
    if (m_range_type == kRangeOfTrend || m_range_type == kRangeOfPlunge)
        return true;
    return trend >= m_trend_min && trend <= m_trend_max && plunge >= m_plunge_min && plunge <= m_plunge_max;
}
