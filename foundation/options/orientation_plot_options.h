#pragma once

// The switches of the orientation contour plot, asked of the document's
// display options by id; each answer is a bool.
inline constexpr int kOptionOrientationGridLines = 30006;
inline constexpr int kOptionOrientationCrossHairs = 30007;
inline constexpr int kOptionOrientationText = 30008;
inline constexpr int kOptionOrientationLegend = 30009;
inline constexpr int kOptionOrientationRuler = 30010;
