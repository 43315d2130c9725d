#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/contour/contour_band_polygon.h"
#include "foundation/values/min_max.h"

class CDecimalPlaces;

// One quantity of an orientation study: its value at every sampled
// orientation (trend sample i, plunge sample j) and at the opening's current
// axis. DBL_MAX marks an undefined value.
class COptimizationDataSet
{
public:
    // The cell (kTunnelAxisCell, kTunnelAxisCell) is the value at the axis.
    static constexpr int kTunnelAxisCell = -32767;

    COptimizationDataSet(int code, std::string unit, std::string format, std::string variableName,
                         std::string shortName, std::string description, bool axisSet);

    // Every cell becomes undefined.
    void SetGridSize(int trendCount, int plungeCount);
    int GetTrendCount() const { return m_trend_count; }
    int GetPlungeCount() const { return m_plunge_count; }
    // A cell outside the grid reads undefined and takes no value. An
    // infinite or NaN value (an equation that divides by zero) is stored as
    // undefined, so it reads "Undefined" and stays out of every range.
    double GetValue(int i, int j) const;
    void SetValue(int i, int j, double value);

    int GetCode() const { return m_code; }
    // The short name (true) or the description.
    const std::string& GetName(bool shortName) const { return shortName ? m_short_name : m_description; }
    const std::string& GetFormat() const { return m_format; }
    const std::string& GetUnit() const { return m_unit; }
    const std::string& GetVariableName() const { return m_variable_name; }
    bool IsAxisSet() const { return m_axis_set; }
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }

    // The smallest and largest defined value of the grid and their cells
    // (trend index outer, plunge index inner, the first cell met wins a
    // tie); the value at the axis is not included. Without a defined value
    // the minimum is DBL_MAX, the maximum -DBL_MAX and the cells INT_MAX.
    CMinMax ComputeMinMax() const;
    void GetMinMax(double& minimum, double& maximum) const;
    void GetMinMaxCells(int& minI, int& minJ, int& maxI, int& maxJ) const;
    // Whether any cell of the grid is defined.
    bool HasDefinedValue() const;

    // Unset (DBL_MAX) until the contour plot first chooses them; with the one
    // value the range stands for when it was widened around it
    // (ContourRangeFor).
    void GetContourRange(double& low, double& high) const;
    std::optional<double> GetContourSingleValue() const { return m_contour_single; }
    void SetContourRange(double low, double high, std::optional<double> single = std::nullopt);

    // The band polygons of the set's contour plot, built once and kept with
    // the set; null until then.
    CContourBandStore* GetBands() const { return m_bands.get(); }
    void SetBands(std::unique_ptr<CContourBandStore> bands) { m_bands = std::move(bands); }

    // "Trend:  30°  Plunge:  5°" (each part only when defined), then a new
    // line, the short name and the value with its unit, or "Undefined".
    // Angles take the orientation decimals when given, else the shortest form.
    std::string FormatValueText(const CDecimalPlaces* decimals, double trend, double plunge, double value) const;

private:
    double* FindCell(int i, int j);
    const double* FindCell(int i, int j) const;

    int m_code;
    std::string m_unit;
    std::string m_format;
    std::string m_variable_name;
    std::string m_short_name;
    std::string m_description;
    bool m_axis_set;
    bool m_shown = false;
    int m_trend_count = 0;
    int m_plunge_count = 0;
    // Row-major: trend sample i, plunge sample j at i * plunge count + j.
    std::vector<double> m_values;
    double m_axis_value;
    double m_contour_low;
    double m_contour_high;
    std::optional<double> m_contour_single;
    std::unique_ptr<CContourBandStore> m_bands;
};
