// The orientation contour view's drawing pass: the scan's colours and the
// plotted set chosen, the legend and ruler placed for this view only, the
// drawing database drawn through the view's viewport, and everything shared
// with the other views put back afterwards.

#include <QTimer>

#include "document/contour_plot_entity.h"
#include "document/teskra_doc.h"
#include "drawing/annotation/ruler_entity.h"
#include "drawing/contour/contour_legend_entity.h"
#include "drawing/vtr_database.h"
#include "platform_qt/qt_raster_surface.h"
#include "views/orientation_plot_colours.h"
#include "views/sphere_data_view.h"

int CSphereDataView::PlottedCode() const
{
    const COptimizationData* data = Results();
    return data != nullptr ? data->PlottableQuantity(m_data_to_plot) : m_data_to_plot;
}

COptimizationData* CSphereDataView::Results() const { return CMasterView::GetDocument()->GetOptimizationData(); }

bool CSphereDataView::HasResults() const
{
    const CTeskraDoc& document = *CMasterView::GetDocument();
    return document.GetOptimizationData() != nullptr && !document.IsOrientationScanRunning();
}

// A view shown without results asks for a scan once, after the event that
// found it so (never from inside a paint); a refused scan is not asked again
// until results come and go.
void CSphereDataView::EnsureScan()
{
    CTeskraDoc& document = *CMasterView::GetDocument();
    if (document.GetOptimizationData() != nullptr) {
        m_scan_attempted = false;
        return;
    }
    if (m_scan_attempted || !isVisible() || document.IsOrientationScanRunning())
        return;
    m_scan_attempted = true;
    QTimer::singleShot(0, this, [this] {
        CTeskraDoc& later = *CMasterView::GetDocument();
        if (later.GetOptimizationData() == nullptr && !later.IsOrientationScanRunning())
            later.RunOrientationScan();
    });
}

// The viewport maps the plot above the legend strip, so the ruler's marks,
// the status bar and every click read the orientation the plot shows there.
void CSphereDataView::MapViewportToPlot(const CPixelRect& plot)
{
    if (plot.IsEmpty())
        return;
    const CViewTransform mapped = Results()->MapToPlot(*m_viewport, plot);
    m_viewport->SetScreenOrigin(plot.left, plot.top);
    m_viewport->SetScreenSize(plot.Width(), plot.Height());
    m_viewport->SetWorldOrigin(mapped.GetWorldOrigin().x, mapped.GetWorldOrigin().y);
    const CWorldSize size = mapped.GetWorldSize();
    m_viewport->SetWorldSize(size.width, size.height);
}

void CSphereDataView::PrepareDraw()
{
    CTeskraDoc& document = *CMasterView::GetDocument();
    const CDisplayOptions& options = document.GetDisplayOptions();
    m_viewport->SetColorMode(options.IsGrayscale() ? kColourModeGrey : kColourModeColour);
    document.GetDatabase().SetBackgroundColor(options.MapColour(options.m_colour_background_opening_section), false);
    const bool results = HasResults();
    CPixelRect strip;
    if (results) {
        COptimizationData* data = Results();
        if (data->GetColourScale() != nullptr) {
            UseOrientationPlotColours(*data, options.IsGrayscale());
            const int code = PlottedCode();
            data->SetShown(code, true, true);
            data->SelectQuantity(code, true);
            data->BuildBands(true);
        }
        const CPixelSize margin = data->PlotMarginPixels(*m_viewport, m_viewport->GetDC());
        CPixelRect plot;
        data->LayoutPlot(0, margin.cx, margin.cy, COptimizationData::GetDrawRect(*m_viewport), plot, strip,
                         *m_viewport);
        MapViewportToPlot(plot);
    }
    const bool show_legend = results && options.m_optimization_legend;
    if (CEnt_ContourLegend* legend = document.GetContourLegend()) {
        if (show_legend) {
            CContourLegendData legend_data;
            Results()->FillLegendForShown(0, legend_data);
            legend->SetData(legend_data);
            legend->SetScreenBox(strip.left, strip.top, strip.right, strip.bottom);
        }
        legend->SetVisible(show_legend);
    }
    if (CEnt_Ruler* ruler = document.GetRuler()) {
        ruler->SetVisible(results && options.m_optimization_ruler);
        ruler->SetTitles("Trend", "Plunge");
    }
}

void CSphereDataView::EndDraw()
{
    CTeskraDoc& document = *CMasterView::GetDocument();
    COptimizationData* data = Results();
    if (HasResults())
        UseOrientationPlotColours(*data, false);
    if (CEnt_ContourLegend* legend = document.GetContourLegend())
        legend->SetVisible(false);
    if (CEnt_Ruler* ruler = document.GetRuler()) {
        ruler->SetVisible(document.GetDisplayOptions().m_bAxes != 0);
        ruler->SetTitles("", "");
    }
}

void CSphereDataView::DrawInto(CDrawingSurface& surface)
{
    CTeskraDoc& document = *CMasterView::GetDocument();
    if (!IsReady() || !m_viewport || !m_viewport->IsReady() || document.GetRuler() == nullptr ||
        document.GetContourLegend() == nullptr) {
        surface.FillSolidRect(surface.GetClipBox(), 0xFFFFFF);
        return;
    }
    m_viewport->SetDC(&surface);
    PrepareDraw();
    document.GetDatabase().Draw(surface, *m_viewport);
    EndDraw();
    m_viewport->SetDC(nullptr);
}
