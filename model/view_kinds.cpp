/*
 * Maps a view kind code to its caption through one switch; the results are string literals, so the
 * pointers stay valid for the whole run and must not be freed.
 */
#include "model/view_kinds.h"

const char* GetViewKindTitle(int kind) {
  switch (kind) {
    case kViewStereonet: return "Stereonet";
    case kViewInfoViewer: return "InfoViewer";
    case kViewOptimizationContours: return "Optimization Contours";
    case kViewOptimizationChart: return "Optimization Chart";
    case kViewOpeningSection: return "Opening Section";
    case kViewPerimeterDesigner: return "Perimeter Support Designer";
    case kViewEndSupportDesigner: return "End Support Designer";
    case kViewMultiPerspective: return "Multi Perspective";
    case kViewEndWedges: return "End Wedges";
    case kView3DWedges: return "3D Wedge View";
    case kViewFrontPerspective: return "Front, Perspective";
    // kViewNone lands here too, so a caller gets an empty string and never a null pointer.
    default: return "";
  }
}
