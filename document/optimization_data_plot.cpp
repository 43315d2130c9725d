// Where the orientation results' plots stand in a view, and what lies under
// a point of them: the orientation, the data tip, the set and its extremes.

#include <algorithm>
#include <cfloat>

#include "document/optimization_data.h"
#include "drawing/contour/contour_legend_data.h"
#include "foundation/options/option_request.h"
#include "foundation/options/orientation_plot_options.h"

namespace {

// The ruler's width and a quarter of the legend strip's height.
constexpr double kPlotMarginInches = 0.19;
// Counted in margins: at 96 dots per inch a margin is 18 pixels and the legend strip 72.
constexpr int kLegendMargins = 4;
constexpr const char* kAxisValueNote = "\n(value at tunnel axis orientation)";

// The right and bottom edges are outside, so a pixel on the border of two touching rectangles
// belongs to one of them.
bool Contains(const CPixelRect& rect, CPixelPoint point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace

// The view is asked through the transform, so the same call serves drawing and hit testing;
// fallback stands in when nobody answers the request.
bool COptimizationData::IsPlotSwitchOn(const CViewTransform& viewport, int option, bool fallback)
{
    COptionRequest request(kOptionRequestKind, option);
    viewport.QueryOption(request);
    return request.IsAnswered() ? request.GetBool() : fallback;
}

// Slots are stacked from the bottom, with k = 0 lowest and the legend beneath its plot. For an
// area 618 high, margins of 18, ruler and legends on and two sets shown, bottom is 600 and the
// plot height (600 - 144) / 2 = 228. Slot 0 then has its plot at 300 to 528 and its legend at 528
// to 600; slot 1 has 0 to 228 and 228 to 300.
void COptimizationData::LayoutPlot(int k, int sx, int sy, const CPixelRect& area, CPixelRect& plot,
                                   CPixelRect& legend, const CViewTransform& viewport) const
{
    int left = area.left;
    int bottom = area.bottom;
    if (IsPlotSwitchOn(viewport, kOptionOrientationRuler, true)) {
        bottom -= sy;
        left += sx;
    }
    const int legendHeight = IsPlotSwitchOn(viewport, kOptionOrientationLegend, true) ? kLegendMargins * sy : 0;
    // At least one, as the next line divides by it. Pixels lost in that division stay free above
    // the top plot.
    const int shown = std::max(1, CountShown());
    const int plotHeight = (bottom - shown * legendHeight - area.top) / shown;
    const int b = bottom - k * (legendHeight + plotHeight);
    plot = {left, b - plotHeight - legendHeight, area.right, b - legendHeight};
    legend = {left, b - legendHeight, area.right, b};
}

// A print rectangle takes precedence over the view's client area, and the transform's own screen
// rectangle serves when there is no view.
CPixelRect COptimizationData::GetDrawRect(const CViewTransform& viewport)
{
    if (!viewport.GetPrintRect().IsEmpty())
        return viewport.GetPrintRect();
    if (const CViewServices* view = viewport.GetView())
        return view->GetClientRect();
    return viewport.GetScreenRect();
}

// Works on a copy, so the caller's viewport is unchanged while its options and decimal places
// travel along with the plot. Aspect keeping is switched off because the trend and plunge ranges
// are stretched separately to fill the rectangle, whose top left corner is the smallest trend and
// the largest plunge.
CViewTransform COptimizationData::MapToPlot(const CViewTransform& viewport, const CPixelRect& plot) const
{
    CViewTransform mapping = viewport;
    mapping.SetKeepAspect(false);
    mapping.SetScreenOrigin(plot.left, plot.top);
    mapping.SetScreenSize(plot.Width(), plot.Height());
    mapping.SetWorldOrigin(m_settings.GetTrendMin(), m_settings.GetPlungeMax());
    mapping.SetWorldSize(m_settings.GetTrendRange(), m_settings.GetPlungeRange());
    return mapping;
}

CPixelSize COptimizationData::PlotMarginPixels(const CViewTransform& viewport, const CDrawingSurface* dc) const
{
    if (dc != nullptr)
        return viewport.GetDevicePixels(dc, kPlotMarginInches, kPlotMarginInches);
    // Without a surface the screen's resolution has to do, and the fraction is cut off: 96 * 0.19
    // = 18.24 gives 18.
    const int resolution = viewport.GetScreenResolution();
    const int margin = static_cast<int>(resolution * kPlotMarginInches);
    return {margin, margin};
}

// Drawing, data tips and hit tests share this list, which keeps what is clicked in step with what
// is seen. The entries follow the order of the data sets, so the first one stands lowest.
std::vector<COptimizationData::SPlot> COptimizationData::LayoutShownPlots(const CViewTransform& viewport,
                                                                          const CDrawingSurface* dc) const
{
    std::vector<SPlot> plots;
    const CPixelSize margin = PlotMarginPixels(viewport, dc);
    const CPixelRect area = GetDrawRect(viewport);
    int k = 0;
    for (int index = 0; index < GetDataSetCount(); ++index) {
        const COptimizationDataSet* set = GetDataSet(index);
        // Skipped before k advances, so a set without bands leaves no gap between the plots.
        if (!set->IsShown() || set->GetBands() == nullptr)
            continue;
        CPixelRect plot;
        CPixelRect legend;
        LayoutPlot(k++, margin.cx, margin.cy, area, plot, legend, viewport);
        // When the legends use up the height, nothing is left for the plot, and a mapping onto a
        // rectangle without size would be of no use.
        if (plot.IsEmpty())
            continue;
        plots.push_back({index, plot, MapToPlot(viewport, plot)});
    }
    return plots;
}

// Asks just for the place and not for a value, so a point over an undefined part of a plot still
// gives an orientation. Points on the ruler, a legend or outside give nullopt.
std::optional<STrendPlunge> COptimizationData::GetOrientationAtScreenPoint(const CViewTransform& viewport,
                                                                          CPixelPoint point) const
{
    for (const SPlot& plot : LayoutShownPlots(viewport, viewport.GetDC())) {
        if (!Contains(plot.rect, point))
            continue;
        const CPoint2D world = plot.mapping.ScreenToWorld(point);
        return STrendPlunge{world.x, world.y};
    }
    return std::nullopt;
}

// Compares the point with its own projection on each line, so one coordinate differs at a time.
// For an axis at 120/30 and a point at 121/50 the trend line is tested against 120/50 and the
// plunge line against 121/30. Nearness is judged on screen, so the viewport has to be the plot's
// own mapping.
void COptimizationData::HitTestAxisLines(const CViewTransform& viewport, const CPoint2D& point,
                                         bool& nearPlungeLine, bool& nearTrendLine) const
{
    const STrendPlunge axis = GetCurrentAxis();
    nearPlungeLine = viewport.IsNearScreen(point, CPoint2D(point.x, axis.plunge));
    nearTrendLine = viewport.IsNearScreen(point, CPoint2D(axis.trend, point.y));
}

void COptimizationData::GetTipTextAtPoint(double trend, double plunge, std::string& text,
                                          const CViewTransform& viewport, bool markAxisValue) const
{
    // The point is an orientation, which lies within every plot's range alike, so the plots are
    // tried in layout order and the first to supply a text ends the search. If none does, the text
    // stays empty.
    text.clear();
    const CPoint2D point(trend, plunge);
    for (const SPlot& plot : LayoutShownPlots(viewport, viewport.GetDC())) {
        const COptimizationDataSet* set = GetDataSet(plot.set);
        bool nearPlungeLine = false;
        bool nearTrendLine = false;
        HitTestAxisLines(plot.mapping, point, nearPlungeLine, nearTrendLine);
        // Near both lines means on the marker. The tip then gives the axis's own orientation and
        // its stored value in place of an interpolated one, and reads "Undefined" if there is
        // none.
        if (nearPlungeLine && nearTrendLine) {
            const STrendPlunge axis = GetCurrentAxis();
            constexpr int kAxis = COptimizationDataSet::kTunnelAxisCell;
            text = set->FormatValueText(viewport.GetDecimalPlaces(), axis.trend, axis.plunge,
                                        set->GetValue(kAxis, kAxis));
            if (markAxisValue)
                text += kAxisValueNote;
            return;
        }
        const double value = InterpolateSet(plot.set, point);
        if (value != DBL_MAX) {
            text = set->FormatValueText(viewport.GetDecimalPlaces(), trend, plunge, value);
            return;
        }
    }
}

// Takes pixels, unlike the data tip. The rectangle is tested first to spare the interpolation for
// other plots, and a point over a plot without a value there gives -1 as well.
int COptimizationData::FindDataSetAtPoint(int x, int y, const CViewTransform& viewport) const
{
    for (const SPlot& plot : LayoutShownPlots(viewport, viewport.GetDC())) {
        if (Contains(plot.rect, {x, y}) && InterpolateSet(plot.set, plot.mapping.ScreenToWorld(x, y)) != DBL_MAX)
            return plot.set;
    }
    return -1;
}

// The contour view plots grids only, where the extreme's cell is the pair of
// samples.
std::optional<STrendPlunge> COptimizationData::FindMinimumAtPoint(int x, int y, const CViewTransform& viewport) const
{
    // A miss is passed on as -1 without a test here, so both GetDataSet and OrientationOfExtreme
    // have to accept it.
    return OrientationOfExtreme(GetDataSet(FindDataSetAtPoint(x, y, viewport)), false);
}

std::optional<STrendPlunge> COptimizationData::FindMaximumAtPoint(int x, int y, const CViewTransform& viewport) const
{
    return OrientationOfExtreme(GetDataSet(FindDataSetAtPoint(x, y, viewport)), true);
}

void COptimizationData::FillLegend(int index, CContourLegendData& legend) const
{
    const COptimizationDataSet* set = GetDataSet(index);
    if (set == nullptr)
        return;
    std::string title = set->GetName(false);
    if (!set->GetUnit().empty())
        title += ", " + set->GetUnit();
    legend.titles = {title};
    legend.SetNumberFormat(set->GetFormat());
    double low = DBL_MAX;
    double high = DBL_MAX;
    set->GetContourRange(low, high);
    legend.SetMinimum(low);
    legend.SetMaximum(high);
    legend.SetSingleValue(set->GetContourSingleValue());
    // Old fills are removed so that no colours stand beside the note, and the colour scale isn't
    // needed on this path.
    if (!set->HasDefinedValue()) {
        legend.fills.RemoveAll();
        legend.note = kNoDefinedValueNote;
        return;
    }
    const CColourScale* scale = GetColourScale();
    // Leaves before the fills are cleared, so without a scale the legend keeps the ones it had.
    if (scale == nullptr)
        return;
    legend.fills.RemoveAll();
    for (int step = 0; step < scale->GetSteps(); ++step) {
        CLegendFillEntry fill;
        fill.Set(scale->GetEntry(step).colour, 0, true);
        legend.fills.Add(fill);
    }
    // Has to match the number of fills added above, one per step of the scale.
    legend.SetIntervalCount(scale->GetSteps());
}

void COptimizationData::FillLegendForShown(int k, CContourLegendData& legend) const
{
    for (int index = 0; index < GetDataSetCount(); ++index) {
        // k counts down on shown sets alone, because && skips the decrement for hidden ones. With
        // sets 0 and 2 shown and k = 1, set 0 takes k to 0, set 1 leaves it, and set 2 is the
        // match.
        if (GetDataSet(index)->IsShown() && k-- == 0) {
            FillLegend(index, legend);
            return;
        }
    }
}
