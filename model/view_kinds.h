#pragma once

// What a view shows: every view and every 3D layout has one of these kinds,
// and entities draw and pick only in the views of their own kind. The one
// table of kinds for the whole program.
inline constexpr int kViewNone = 110;  // a view before its kind is set
inline constexpr int kViewStereonet = 111;
inline constexpr int kViewInfoViewer = 112;
inline constexpr int kViewOptimizationContours = 113;
inline constexpr int kViewOptimizationChart = 114;
inline constexpr int kViewOpeningSection = 115;
inline constexpr int kViewPerimeterDesigner = 116;
inline constexpr int kViewEndSupportDesigner = 117;
// The 3D layouts of OpenGL panes.
inline constexpr int kViewMultiPerspective = 118;  // eight panes, one wedge each
inline constexpr int kViewEndWedges = 119;         // two panes, the end wedges
inline constexpr int kView3DWedges = 120;          // four panes
inline constexpr int kViewFrontPerspective = 121;  // two panes

inline constexpr bool IsViewKind(int kind) { return kind >= kViewStereonet && kind <= kViewFrontPerspective; }
inline constexpr bool Is3DViewKind(int kind) { return kind >= kViewMultiPerspective && kind <= kViewFrontPerspective; }
// The tunnel-axis orientation plots: the contour view and the chart view.
inline constexpr bool IsOrientationViewKind(int kind) {
  return kind == kViewOptimizationContours || kind == kViewOptimizationChart;
}

// The title a view of the kind carries in its window caption ("Stereonet",
// "3D Wedge View"); empty for 110 and for any code that is no kind.
const char* GetViewKindTitle(int kind);
