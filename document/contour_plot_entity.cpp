#include "document/contour_plot_entity.h"

#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "drawing/entity_codes.h"
#include "drawing/view_transform.h"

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

bool CEnt_ContourPlot::IsPickable(CPixelPoint, const CViewTransform* viewport, int pick_mode) const
{
    return pick_mode == kPickDataTip && viewport != nullptr && viewport->GetViewId() == kViewOptimizationContours;
}
