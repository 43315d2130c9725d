#pragma once

// The switches of the orientation contour plot, asked of the document's
// display options by id; each answer is a bool.
inline constexpr int kOptionOrientationGridLines = 30020;
inline constexpr int kOptionOrientationCrossHairs = 30021;
inline constexpr int kOptionOrientationText = 30022;
inline constexpr int kOptionOrientationLegend = 30023;
inline constexpr int kOptionOrientationRuler = 30024;
