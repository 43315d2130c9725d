/*
 * Holds one quantity sampled over a grid of trends and plunges, plus a separate value for the
 * tunnel axis. DBL_MAX marks a missing value throughout: a new grid is filled with it, SetValue
 * stores it for results that aren't finite, and the extremes skip it. Reads and writes of single
 * values go through FindCell, so the grid has to be sized first or the values are dropped. The
 * extremes are worked out from the samples on request, while the contour range is kept as it was
 * last set.
 */
#include "document/optimization_data_set.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "foundation/settings/decimal_places.h"
#include "foundation/text/number_format.h"

namespace {

constexpr const char* kDegree = "\xC2\xB0";

}  // namespace

COptimizationDataSet::COptimizationDataSet(int code, std::string unit, std::string format, std::string variableName,
                                           std::string shortName, std::string description, bool axisSet)
    : m_code(code),
      m_unit(std::move(unit)),
      m_format(std::move(format)),
      m_variable_name(std::move(variableName)),
      m_short_name(std::move(shortName)),
      m_description(std::move(description)),
      m_axis_set(axisSet),
      m_axis_value(DBL_MAX),
      m_contour_low(DBL_MAX),
      m_contour_high(DBL_MAX)
{
}

// Discards the samples held so far, but not the axis value or the contour range. The counts are
// widened before the multiplication so that it can't overflow an int.
void COptimizationDataSet::SetGridSize(int trendCount, int plungeCount)
{
    m_trend_count = std::max(trendCount, 0);
    m_plunge_count = std::max(plungeCount, 0);
    m_values.assign(static_cast<std::size_t>(m_trend_count) * static_cast<std::size_t>(m_plunge_count), DBL_MAX);
}

// Samples of one trend lie together: with 4 plunges, cell (2, 1) is at 2 * 4 + 1 = 9. The axis
// pair is tested before the bounds and works without a grid. A pointer into the grid doesn't
// outlast the next SetGridSize.
const double* COptimizationDataSet::FindCell(int i, int j) const
{
    if (i == kTunnelAxisCell && j == kTunnelAxisCell)
        return &m_axis_value;
    if (i < 0 || i >= m_trend_count || j < 0 || j >= m_plunge_count)
        return nullptr;
    return &m_values[static_cast<std::size_t>(i) * static_cast<std::size_t>(m_plunge_count) +
                     static_cast<std::size_t>(j)];
}

double* COptimizationDataSet::FindCell(int i, int j)
{
    return const_cast<double*>(std::as_const(*this).FindCell(i, j));
}

double COptimizationDataSet::GetValue(int i, int j) const
{
    const double* cell = FindCell(i, j);
    return cell ? *cell : DBL_MAX;
}

void COptimizationDataSet::SetValue(int i, int j, double value)
{
    // A NaN compares unequal to DBL_MAX and would otherwise pass for a defined value.
    if (double* cell = FindCell(i, j))
        *cell = std::isfinite(value) ? value : DBL_MAX;
}

// Covers the grid alone; the value at the tunnel axis doesn't widen the range.
CMinMax COptimizationDataSet::ComputeMinMax() const
{
    CMinMax extremes;
    for (int i = 0; i < m_trend_count; ++i) {
        for (int j = 0; j < m_plunge_count; ++j) {
            const double value = GetValue(i, j);
            if (value != DBL_MAX)
                extremes.Add(value, i, j);
        }
    }
    return extremes;
}

void COptimizationDataSet::GetMinMax(double& minimum, double& maximum) const
{
    const CMinMax extremes = ComputeMinMax();
    minimum = extremes.GetMin();
    maximum = extremes.GetMax();
}

// False for an empty grid, and also when the axis value is the one value defined.
bool COptimizationDataSet::HasDefinedValue() const
{
    return std::any_of(m_values.begin(), m_values.end(), [](double value) { return value != DBL_MAX; });
}

void COptimizationDataSet::GetMinMaxCells(int& minI, int& minJ, int& maxI, int& maxJ) const
{
    const CMinMax extremes = ComputeMinMax();
    extremes.GetMin(&minI, &minJ);
    extremes.GetMax(&maxI, &maxJ);
}

void COptimizationDataSet::GetContourRange(double& low, double& high) const
{
    low = m_contour_low;
    high = m_contour_high;
}

void COptimizationDataSet::SetContourRange(double low, double high, std::optional<double> single)
{
    m_contour_low = low;
    m_contour_high = high;
    m_contour_single = single;
}

// Decimal places apply to the angles, while the value uses the set's own format. Either angle is
// left out if undefined, but the value's line and the unit follow regardless.
std::string COptimizationDataSet::FormatValueText(const CDecimalPlaces* decimals, double trend, double plunge,
                                                  double value) const
{
    const std::string angleFormat = decimals ? decimals->GetFormat(kQuantityOrientation) : "%g";
    std::string text;
    if (trend != DBL_MAX) {
        text += "Trend:  " + FormatDouble(angleFormat, trend) + kDegree;
        if (plunge != DBL_MAX)
            text += "  ";
    }
    if (plunge != DBL_MAX)
        text += "Plunge:  " + FormatDouble(angleFormat, plunge) + kDegree;
    text += "\n" + m_short_name + ":  ";
    text += value == DBL_MAX ? std::string("Undefined") : FormatDouble(m_format, value);
    return text + " " + m_unit;
}
