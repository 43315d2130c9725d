/*
 * Decides from the document's present state which kinds of view may be shown. A kind without a
 * case of its own falls to the default and is refused.
 */
#include "document/optimization_settings.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"

bool CTeskraDoc::CanShowView(int kind) const
{
    switch (kind) {
    case kViewStereonet:
    case kViewInfoViewer:
    case kViewOpeningSection:
        return true;
    case kViewOptimizationChart:
        return !m_suppress_plots && HasOpeningSection();
    case kViewOptimizationContours:
        // Unlike the chart, the contours are also withheld while a scan runs, and they need a
        // range over trend and plunge.
        return !m_suppress_plots && !m_scan_running && HasOpeningSection() &&
               m_content.optimization.GetRangeType() == kRangeOfTrendAndPlunge;
    case kViewPerimeterDesigner:
    case kViewMultiPerspective:
    case kView3DWedges:
    case kViewFrontPerspective:
        return HasOpeningSection();
    case kViewEndSupportDesigner:
    case kViewEndWedges:
        return HasOpeningSection() && m_content.project_settings.GetComputeEndWedges();
    default:
        return false;
    }
}
