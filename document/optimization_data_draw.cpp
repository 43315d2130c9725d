// The orientation results drawn as filled contour plots over trend (across)
// and plunge (up), with grid lines, the marker of the opening's axis and the
// label of the value there.

#include <cfloat>

#include "document/optimization_data.h"
#include "drawing/annotation/annotation_text_box.h"
#include "foundation/options/option_request.h"
#include "foundation/options/orientation_plot_options.h"

namespace {

constexpr const char* kPointFont = "Tahoma";
constexpr int kPointFontSize = 9;
constexpr COLORREF kGridLineColour = 0xC0C0C0;
constexpr COLORREF kMarkerBackColour = 0xFFFFFF;
constexpr COLORREF kMarkerColour = 0xFF0000;  // blue
constexpr double kMarkerMillimetres = 2.0;
constexpr double kLabelMillimetres = 3.0;
constexpr const char* kOutsideRangeText = "Tunnel Axis is Outside of Optimization Range";

// Both texts a plot can carry, the value at the axis and the notice for an axis out of range, pass
// through here and so share font and colours. x and y are trend and plunge, not pixels, and anchor
// says to which side of that point the box extends.
void DrawLabelBox(CDrawingSurface& dc, const CViewTransform& mapping, const std::string& text, double x, double y,
                  int anchor)
{
    CAnnotationTextBox box;
    CFontDesc font;
    font.face = kPointFont;
    box.SetFont(kPointFontSize, font);
    box.Draw(dc, mapping, text, x, y, 0, mapping.MapColor(0x000000), mapping.MapColor(0xFFFFFF, true), anchor);
}

}  // namespace

// Draw passes the whole drawing area, so the message stands centred in the view and not in a plot.
// The rectangle is copied because the parameter is const.
void DrawGeneratingData(CDrawingSurface& dc, const CPixelRect& rect)
{
    CPixelRect box = rect;
    dc.DrawText("Generating Data...", box, kTextCenter | kTextVCenter | kTextSingleLine | kTextNoClip);
}

// The axis is read once and judged against the range once, so the plots of one pass agree on where
// the marker stands and whether it shows. A change of layout belongs in LayoutShownPlots, which
// the hit tests use too.
void COptimizationData::Draw(CDrawingSurface& dc, const CViewTransform& viewport)
{
    CSurfaceStateScope keep(dc);
    dc.SelectFont(CFontDesc::Points(kPointFont, kPointFontSize * 10));
    dc.SetTextColor(0x000000);
    dc.SetBkColor(0xFFFFFF);
    dc.SetBkMode(kBackgroundOpaque);
    // Tested before the layout, so while a scan runs neither bands nor marker nor label are drawn
    // from results that may still be changing.
    if (m_axis != nullptr && m_axis->IsOrientationScanRunning()) {
        DrawGeneratingData(dc, GetDrawRect(viewport));
        return;
    }
    const STrendPlunge axis = GetCurrentAxis();
    // A trend of DBL_MAX means that there is no axis to show; the test comes first so that
    // IsAxisInRange isn't asked about it.
    const bool axisInRange = axis.trend != DBL_MAX && m_settings.IsAxisInRange(axis.trend, axis.plunge);
    for (const SPlot& plot : LayoutShownPlots(viewport, &dc))
        DrawPlot(dc, plot, axis, axisInRange);
}

// Paints from back to front: bands, grid lines, marker, label. The plot has to come from
// LayoutShownPlots, which has already dropped the sets without bands, as the set is used here
// without a null test.
void COptimizationData::DrawPlot(CDrawingSurface& dc, const SPlot& plot, const STrendPlunge& axis,
                                 bool axisInRange)
{
    const CViewTransform& mapping = plot.mapping;
    SetBandStore(GetDataSet(plot.set)->GetBands());
    CContourPlotter::Draw(dc, mapping);
    // The plotter works on whichever store was set last, and BuildBands uses the same slot.
    // Clearing it keeps the plotter from holding on to bands that belong to the set and can be
    // replaced later.
    SetBandStore(nullptr);
    // The last argument is what counts when the view gives no answer: grid lines are then off,
    // cross hairs and text on.
    if (IsPlotSwitchOn(mapping, kOptionOrientationGridLines, false))
        DrawGridLines(dc, mapping);
    const bool crossHairs = IsPlotSwitchOn(mapping, kOptionOrientationCrossHairs, true);
    const bool text = IsPlotSwitchOn(mapping, kOptionOrientationText, true);
    // The text alone is enough to bring up the diamond, since the label needs a point to refer to.
    // The cross hair switch then decides just whether lines run on from it to the plot's edges.
    if (axisInRange && (crossHairs || text)) {
        // A wide white line under a dotted blue one stays visible over every band colour.
        {
            CPenSelection pen(dc, {kPenSolid, mapping.ScaleToDevice(&dc, 3), mapping.MapColor(kMarkerBackColour)});
            DrawAxisMarker(dc, mapping, axis, crossHairs);
        }
        CPenSelection pen(dc, {kPenDot, mapping.ScaleToDevice(&dc, 1), mapping.MapColor(kMarkerColour)});
        DrawAxisMarker(dc, mapping, axis, crossHairs);
    }
    // Without text the notice for an axis out of range is left out as well.
    if (!text)
        return;
    // An undefined axis also counts as out of range and gets the notice.
    if (axisInRange)
        DrawAxisText(dc, mapping, plot.set, axis);
    else
        DrawOutsideRangeText(dc, mapping);
}

void COptimizationData::DrawGridLines(CDrawingSurface& dc, const CViewTransform& mapping) const
{
    CPenSelection pen(dc, {kPenSolid, mapping.ScaleToDevice(&dc, 1), mapping.MapColor(kGridLineColour)});
    const double trendMin = m_settings.GetTrendMin();
    const double trendMax = m_settings.GetTrendMax();
    const double plungeMin = m_settings.GetPlungeMin();
    const double plungeMax = m_settings.GetPlungeMax();
    // One line per sample, both ends included, at the same positions that LoadCell falls back on
    // for a cell's corners. The grid therefore shows the sampling and not round angles.
    for (int i = 0; i < m_trend_count; ++i) {
        const double trend = m_settings.GetTrendAt(i);
        mapping.DrawLineOn(dc, {trend, plungeMin}, {trend, plungeMax});
    }
    for (int j = 0; j < m_plunge_count; ++j) {
        const double plunge = m_settings.GetPlungeAt(j);
        mapping.DrawLineOn(dc, {trendMin, plunge}, {trendMax, plunge});
    }
}

void COptimizationData::DrawAxisMarker(CDrawingSurface& dc, const CViewTransform& mapping, const STrendPlunge& axis,
                                       bool fullCrossHairs) const
{
    // The size is given in millimetres and turned into degrees, so the diamond looks the same
    // whatever range is plotted. Width and height are kept apart because trend and plunge are
    // scaled independently.
    const CWorldSize d = mapping.MillimetresToWorld(&dc, kMarkerMillimetres, kMarkerMillimetres);
    const double t = axis.trend;
    const double p = axis.plunge;
    const CPoint2D diamond[] = {{t, p - d.height}, {t - d.width, p}, {t, p + d.height}, {t + d.width, p}};
    // The remainder closes the outline: at k = 3 the line runs from the last corner back to corner
    // 0.
    for (int k = 0; k < 4; ++k)
        mapping.DrawLineOn(dc, diamond[k], diamond[(k + 1) % 4]);
    if (!fullCrossHairs)
        return;
    const double trendMin = m_settings.GetTrendMin();
    const double trendMax = m_settings.GetTrendMax();
    const double plungeMin = m_settings.GetPlungeMin();
    const double plungeMax = m_settings.GetPlungeMax();
    // The four lines end at the diamond's tips and leave its inside open, so the value's colour
    // can be seen at the axis.
    mapping.DrawLineOn(dc, {t, plungeMin}, {t, p - d.height});
    mapping.DrawLineOn(dc, {t, p + d.height}, {t, plungeMax});
    mapping.DrawLineOn(dc, {trendMin, p}, {t - d.width, p});
    mapping.DrawLineOn(dc, {t + d.width, p}, {trendMax, p});
}

// Puts the label on the side with more room. With trends from 0 to 180 and an axis at 40, 140 is
// more than 40 and the label goes to the right. An axis exactly in the middle gets its label to
// the left and below, as the comparisons are strict.
int COptimizationData::GetAxisLabelAnchor(double trend, double plunge) const
{
    const bool nearerTrendMin = m_settings.GetTrendMax() - trend > trend - m_settings.GetTrendMin();
    const bool nearerPlungeMin = m_settings.GetPlungeMax() - plunge > plunge - m_settings.GetPlungeMin();
    return static_cast<int>((nearerTrendMin ? kAnchorRight : kAnchorLeft) |
                            (nearerPlungeMin ? kAnchorAbove : kAnchorBelow));
}

// The label is the set's own value at the axis, as its data tip on the
// marker reads, without the note.
void COptimizationData::DrawAxisText(CDrawingSurface& dc, const CViewTransform& mapping, int set,
                                     const STrendPlunge& axis) const
{
    const COptimizationDataSet* values = GetDataSet(set);
    constexpr int kAxis = COptimizationDataSet::kTunnelAxisCell;
    const std::string text = values->FormatValueText(mapping.GetDecimalPlaces(), axis.trend, axis.plunge,
                                                     values->GetValue(kAxis, kAxis));
    const CWorldSize d = mapping.MillimetresToWorld(&dc, kLabelMillimetres, kLabelMillimetres);
    const int anchor = GetAxisLabelAnchor(axis.trend, axis.plunge);
    // The offset has to follow the anchor's bits, or the box would lie across the marker. Its 3 mm
    // exceed the 2 mm from the diamond's centre to a tip, which leaves 1 mm between them in either
    // direction.
    const double x = (anchor & kAnchorRight) ? axis.trend + d.width : axis.trend - d.width;
    const double y = (anchor & kAnchorAbove) ? axis.plunge + d.height : axis.plunge - d.height;
    DrawLabelBox(dc, mapping, text, x, y, anchor);
}

void COptimizationData::DrawOutsideRangeText(CDrawingSurface& dc, const CViewTransform& mapping) const
{
    const CWorldSize d = mapping.MillimetresToWorld(&dc, kLabelMillimetres, kLabelMillimetres);
    // The largest plunge is at the top, so this is the upper left corner, and the anchor lets the
    // text extend right and down into the plot.
    DrawLabelBox(dc, mapping, kOutsideRangeText, m_settings.GetTrendMin() + d.width,
                 m_settings.GetPlungeMax() - d.height, static_cast<int>(kAnchorRight | kAnchorBelow));
}
