#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/optimization_data_set.h"
#include "document/optimization_settings.h"
#include "foundation/expression/data_bound_parser.h"
#include "foundation/expression/quantity_source.h"
#include "foundation/lists/name_value_list.h"

class IQuantityComboBox;

// The combo entry that sizes every bubble alike.
inline constexpr int kQuantityCodeConstantSize = 8199;

// Where the opening's axis points now; the document gives it.
class IStudyAxisSource
{
public:
    virtual ~IStudyAxisSource() = default;
    virtual double GetTunnelTrend() const = 0;
    virtual double GetTunnelPlunge() const = 0;
};

struct STrendPlunge
{
    double trend;
    double plunge;
};

// The result of one orientation scan: a data set per quantity over the grid
// of sampled axes, which set the views plot, and the user's equations
// evaluated over the grid. The scan builds a new one and then replaces the
// document's; the views only read it.
class COptimizationData : public IQuantitySource
{
public:
    explicit COptimizationData(const IStudyAxisSource* axis = nullptr) : m_axis(axis) {}
    // The parser points back at this object.
    COptimizationData(const COptimizationData&) = delete;
    COptimizationData& operator=(const COptimizationData&) = delete;

    void SetSettings(const COptimizationSettings& settings) { m_settings = settings; }
    const COptimizationSettings& GetSettings() const { return m_settings; }

    // -- Grid and sets
    // Every set takes the size and loses its values.
    void SetGridSize(int trendCount, int plungeCount);
    int GetTrendCount() const { return m_trend_count; }
    int GetPlungeCount() const { return m_plunge_count; }
    // Nothing until the grid has a cell; false then.
    bool AddDataSet(int code, const std::string& unit, const std::string& format, const std::string& variableName,
                    const std::string& shortName, const std::string& description, bool axisSet);
    // The first set of the code in creation order, or -1.
    int FindDataSet(int code) const;
    int GetDataSetCount() const { return static_cast<int>(m_sets.size()); }
    COptimizationDataSet* GetDataSet(int index);
    const COptimizationDataSet* GetDataSet(int index) const;

    // -- The current set (the one the views plot)
    // No current set for a code without a set.
    void SelectQuantity(int code) { m_current = FindDataSet(code); }
    int GetCurrentIndex() const { return m_current; }
    const COptimizationDataSet* GetCurrentSet() const { return GetDataSet(m_current); }
    double GetValue(int i, int j) const;
    // Selects the code's set and stores the value in it.
    void SetValue(int i, int j, int code, double value);
    std::string GetCurrentShortName() const;
    void GetCurrentMinMax(double& minimum, double& maximum) const;
    std::string FormatCurrentValueText(const CDecimalPlaces* decimals, double trend, double plunge,
                                       double value) const;

    // -- Shown sets (the contour view overlays them)
    void SetShown(int code, bool shown, bool exclusive);
    int CountShown() const;

    // -- Quantities for equations, lists and the combo boxes
    void GetQuantityList(std::vector<std::string>& variableNames, std::vector<std::string>& descriptions,
                         std::vector<int>& codes) const override;
    double GetQuantityValue(int code, int i, int j) const override;
    // Every set that is not an axis set, by short name, optionally with the
    // constant-size entry; the code's item is selected. An empty combo is
    // disabled.
    void FillQuantityCombo(IQuantityComboBox& combo, bool addConstantSize, int codeToSelect) const;

    // -- User equations: set 8218 + k holds equation k. The equations can
    // use the sets present when they are added, never one another.
    void AddEquationSets(const CNameValueList& equations);
    // Stores each equation's value for the cell; a failed evaluation leaves
    // the cell undefined.
    void EvaluateEquations(int i, int j);

    // -- Axes
    // Both DBL_MAX without an axis source.
    STrendPlunge GetCurrentAxis() const;
    // The axis of the current set's smallest (largest) value; for a study of
    // one angle the other stays at the current axis. None when there is no
    // current set or it has no defined value.
    std::optional<STrendPlunge> FindMinimumOrientation() const { return OrientationOfExtreme(false); }
    std::optional<STrendPlunge> FindMaximumOrientation() const { return OrientationOfExtreme(true); }

private:
    std::optional<STrendPlunge> OrientationOfExtreme(bool largest) const;
    std::optional<STrendPlunge> OrientationOfCell(int i, int j) const;

    const IStudyAxisSource* m_axis;
    COptimizationSettings m_settings;
    CDataBoundParser m_parser;
    CNameValueList m_equations;
    int m_current = -1;
    int m_trend_count = 0;
    int m_plunge_count = 0;
    std::vector<std::unique_ptr<COptimizationDataSet>> m_sets;
};

// The view a quantity belongs to: 7000 the counts (8205-8215), 7002 the
// user equations (8218 on), 7001 everything else.
inline constexpr int kViewClassCounts = 7000;
inline constexpr int kViewClassValues = 7001;
inline constexpr int kViewClassEquations = 7002;
int GetQuantityViewClass(int code);
