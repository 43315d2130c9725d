#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/optimization_data_set.h"
#include "document/optimization_settings.h"
#include "drawing/contour/contour_plotter.h"
#include "drawing/view_transform.h"
#include "foundation/expression/data_bound_parser.h"
#include "foundation/expression/quantity_source.h"
#include "foundation/lists/name_value_list.h"

class CContourLegendData;
class IQuantityComboBox;

// The combo entry that sizes every bubble alike.
inline constexpr int kQuantityCodeConstantSize = 8199;

// What every plot of a quantity says in place of its data when the quantity
// has no defined value (a user equation undefined at every orientation).
inline constexpr const char* kNoDefinedValueNote = "No defined values: Undefined at every orientation";

// Where the opening's axis points now; the document gives it.
class IStudyAxisSource
{
public:
    virtual ~IStudyAxisSource() = default;
    virtual double GetTunnelTrend() const = 0;
    virtual double GetTunnelPlunge() const = 0;
    // While a scan runs the plots show that data is coming instead of the
    // results they hold.
    virtual bool IsOrientationScanRunning() const { return false; }
};

struct STrendPlunge
{
    double trend;
    double plunge;
};

// The result of one orientation scan: a data set per quantity over the grid
// of sampled axes, which set the views plot, and the user's equations
// evaluated over the grid. The scan builds a new one and then replaces the
// document's; the views only read it, apart from choosing the plotted set.
// It is the contour plotter of its own grid: the cell corners are the
// sampled (trend, plunge) pairs, the values those of the set being plotted.
class COptimizationData : public IQuantitySource, public CContourPlotter
{
public:
    explicit COptimizationData(const IStudyAxisSource* axis = nullptr);
    // The parser points back at this object.
    COptimizationData(const COptimizationData&) = delete;
    COptimizationData& operator=(const COptimizationData&) = delete;

    // One number per set of results made in this run, never given twice:
    // new results that take the memory of freed ones still differ by it, so
    // a view can tell what it was built from.
    unsigned long long GetSerial() const { return m_serial; }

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
    // The code itself when the results hold it; otherwise (a user equation
    // removed since the scan) the required support pressure, which every
    // scan holds.
    int PlottableQuantity(int code) const;
    int GetDataSetCount() const { return static_cast<int>(m_sets.size()); }
    COptimizationDataSet* GetDataSet(int index);
    const COptimizationDataSet* GetDataSet(int index) const;

    // -- The current set (the one the views plot)
    // No current set for a code without a set. With `rebuild` (and a colour
    // scale) the set's contour range is rounded afresh from its values, the
    // scale takes it and the set's bands are built when missing.
    void SelectQuantity(int code, bool rebuild = false);
    // The current set's band polygons from the grid's cells; with
    // `onlyWhenMissing` a set that has bands keeps them. Scans of one angle
    // have no cells and build none.
    void BuildBands(bool onlyWhenMissing);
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
    std::optional<STrendPlunge> FindMinimumOrientation() const { return OrientationOfExtreme(GetCurrentSet(), false); }
    std::optional<STrendPlunge> FindMaximumOrientation() const { return OrientationOfExtreme(GetCurrentSet(), true); }

    // -- The contour plot: drawing (optimization_data_draw.cpp)
    // Every shown set with bands in its plot, the axis marker and label over
    // it; while a scan runs only "Generating Data...", centred.
    void Draw(CDrawingSurface& dc, const CViewTransform& viewport);
    // The box anchor of the axis label: towards the larger part of the plot
    // on each axis (16 right or 64 left, plus 512 above or 128 below).
    int GetAxisLabelAnchor(double trend, double plunge) const;

    // -- Plot layout and points (optimization_data_plot.cpp)
    // Plot k of the shown sets (0 the lowest) and its legend strip within
    // `area`; sx and sy are 0.19 inch in device pixels (the ruler's width and
    // a quarter of the legend's height). The viewport's options say whether
    // the ruler and the legend take room.
    void LayoutPlot(int k, int sx, int sy, const CPixelRect& area, CPixelRect& plot, CPixelRect& legend,
                    const CViewTransform& viewport) const;
    // Where the plots are laid out: the viewport's print rectangle when one
    // is set, else the view's client area, else the viewport's screen.
    static CPixelRect GetDrawRect(const CViewTransform& viewport);
    // The viewport mapped to a plot: trend min to max across the plot
    // rectangle, plunge min to max upwards.
    CViewTransform MapToPlot(const CViewTransform& viewport, const CPixelRect& plot) const;
    // 0.19 inch in the pixels of the surface, or of the viewport's screen
    // without one.
    CPixelSize PlotMarginPixels(const CViewTransform& viewport, const CDrawingSurface* dc) const;
    // The world point of a screen point through the mapping of the plot
    // under it; none outside every plot (legend strip, ruler).
    std::optional<STrendPlunge> GetOrientationAtScreenPoint(const CViewTransform& viewport, CPixelPoint point) const;
    // Near the horizontal line through the axis plunge, near the vertical
    // line through the axis trend: 12 screen pixels in x and y.
    void HitTestAxisLines(const CViewTransform& viewport, const CPoint2D& point, bool& nearPlungeLine,
                          bool& nearTrendLine) const;
    // The tip for a world point: on the marker the value at the axis (with
    // `markAxisValue` a note says so), elsewhere the interpolated value;
    // empty over no plot or no value.
    void GetTipTextAtPoint(double trend, double plunge, std::string& text, const CViewTransform& viewport,
                           bool markAxisValue) const;
    // The first shown set whose plot has a value under the screen point, or -1.
    int FindDataSetAtPoint(int x, int y, const CViewTransform& viewport) const;
    // The sampled orientation of the smallest (largest) value of the set
    // under the screen point; none without such a set or value.
    std::optional<STrendPlunge> FindMinimumAtPoint(int x, int y, const CViewTransform& viewport) const;
    std::optional<STrendPlunge> FindMaximumAtPoint(int x, int y, const CViewTransform& viewport) const;

    // -- Legend
    void FillLegend(int index, CContourLegendData& legend) const;
    // The k-th shown set; nothing when there is none.
    void FillLegendForShown(int k, CContourLegendData& legend) const;
    void FillLegendForCurrent(CContourLegendData& legend) const { FillLegend(m_current, legend); }

protected:
    void LoadCell(int i, int j) const override;
    int GetCellVertexCount(int, int) const override { return 4; }

private:
    // One plot of a shown set with bands: its set, its place and its mapping.
    struct SPlot {
        int set;
        CPixelRect rect;
        CViewTransform mapping;
    };
    // A plot switch of the viewport's options; `fallback` when none answers.
    static bool IsPlotSwitchOn(const CViewTransform& viewport, int option, bool fallback);
    std::vector<SPlot> LayoutShownPlots(const CViewTransform& viewport, const CDrawingSurface* dc) const;
    // The cells the plotter reads: those of `set`, with the trend and plunge
    // sets as corner coordinates.
    void BeginCells(int set) const;
    void EndCells() const;
    double InterpolateSet(int set, const CPoint2D& point) const;
    void DrawPlot(CDrawingSurface& dc, const SPlot& plot, const STrendPlunge& axis, bool axisInRange);
    void DrawGridLines(CDrawingSurface& dc, const CViewTransform& mapping) const;
    void DrawAxisMarker(CDrawingSurface& dc, const CViewTransform& mapping, const STrendPlunge& axis,
                        bool fullCrossHairs) const;
    void DrawAxisText(CDrawingSurface& dc, const CViewTransform& mapping, int set, const STrendPlunge& axis) const;
    void DrawOutsideRangeText(CDrawingSurface& dc, const CViewTransform& mapping) const;

    std::optional<STrendPlunge> OrientationOfExtreme(const COptimizationDataSet* set, bool largest) const;
    std::optional<STrendPlunge> OrientationOfCell(int i, int j) const;

    const IStudyAxisSource* m_axis;
    unsigned long long m_serial;
    COptimizationSettings m_settings;
    CDataBoundParser m_parser;
    CNameValueList m_equations;
    int m_current = -1;
    // Set while the plotter reads cells; -1 otherwise.
    mutable int m_cell_set = -1;
    mutable int m_trend_set = -1;
    mutable int m_plunge_set = -1;
    int m_trend_count = 0;
    int m_plunge_count = 0;
    std::vector<std::unique_ptr<COptimizationDataSet>> m_sets;
};

// "Generating Data..." centred on one line in the rectangle.
void DrawGeneratingData(CDrawingSurface& dc, const CPixelRect& rect);

// The view a quantity belongs to: 7000 the counts (8205-8215), 7002 the
// user equations (8218 on), 7001 everything else.
inline constexpr int kViewClassCounts = 7000;
inline constexpr int kViewClassValues = 7001;
inline constexpr int kViewClassEquations = 7002;
int GetQuantityViewClass(int code);
