/*
 * Draws the orientation study's results and supplies their data tips, or a placeholder panel while
 * there are none. The borrowed results pointer decides which: when set, drawing and tip texts are
 * passed on to it, so it must stay valid until SetResults replaces it.
 */
#include "document/contour_plot_entity.h"

#include <climits>

#include "document/optimization_data.h"
#include "drawing/entity_codes.h"
#include "drawing/system_colours.h"
#include "drawing/view_transform.h"
#include "model/view_kinds.h"

CEnt_ContourPlot::CEnt_ContourPlot()
{
    SetDrawLevel(kDrawLevelContourPlot);
    SetExtentKind(kExtentKindWorld);
}

bool CEnt_ContourPlot::ShowsGeneratingData(int view_id) const
{
    return m_results == nullptr &&
           (view_id == kViewOptimizationContours || view_id == kViewOptimizationChart);
}

void CEnt_ContourPlot::Draw(CDrawingSurface& dc, const CViewTransform& viewport)
{
    // Once results exist this branch always returns, so a chart view gets neither the plots nor
    // the panel from here.
    if (m_results != nullptr) {
        const CPixelSize screen = viewport.GetScreenSize();
        if (viewport.GetViewId() == kViewOptimizationContours && screen.cx > 0 && screen.cy > 0)
            m_results->Draw(dc, viewport);
        return;
    }
    if (!ShowsGeneratingData(viewport.GetViewId()))
        return;
    const CPixelRect rect = COptimizationData::GetDrawRect(viewport);
    CSurfaceStateScope keep(dc);
    dc.SelectPen({kPenNull, 1, kButtonFaceColour});
    dc.SelectBrush(CBrushDesc::Solid(kButtonFaceColour));
    dc.Rectangle(rect);
    dc.SetBkMode(kBackgroundTransparent);
    DrawGeneratingData(dc, rect);
}

// The pointer converts through the mapping of the plot under it, so the tip
// names the orientation the marker would move to there.
void CEnt_ContourPlot::get_data_tip_text(double x, double y, int, const CViewTransform* viewport,
                                         std::string& text) const
{
    text.clear();
    if (m_results == nullptr || viewport == nullptr)
        return;
    const CPixelPoint tip = viewport->GetTipPoint();
    // INT_MAX means the view has no pointer pixel to offer; x and y are then used directly as
    // trend and plunge.
    if (tip.x == INT_MAX) {
        m_results->GetTipTextAtPoint(x, y, text, *viewport, true);
        return;
    }
    // A pixel that maps to no orientation leaves the text empty.
    if (const std::optional<STrendPlunge> at = m_results->GetOrientationAtScreenPoint(*viewport, tip))
        m_results->GetTipTextAtPoint(at->trend, at->plunge, text, *viewport, true);
}

// The point is ignored: the whole contour view answers, and get_data_tip_text settles whether
// there is anything to say at that place.
bool CEnt_ContourPlot::IsPickable(CPixelPoint, const CViewTransform* viewport, int pick_mode) const
{
    return pick_mode == kPickDataTip && viewport != nullptr && viewport->GetViewId() == kViewOptimizationContours;
}
