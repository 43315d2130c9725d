#pragma once

// The kinds of the views that show the opening section and its support:
// 115 Opening Section, 116 Perimeter Support Designer, 117 End Support
// Designer. Entities draw and pick only in the views of their own kind.
inline constexpr int kViewOpeningSection = 115;
inline constexpr int kViewPerimeterDesigner = 116;
inline constexpr int kViewEndSupportDesigner = 117;
