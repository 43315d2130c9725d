#pragma once

class COptimizationData;

// The orientation plots' colours: the contour view's bands, its legend and
// the chart view's surface all read the one colour scale the study's
// results carry, so a value has the same colour in every plot. Blue to red
// in 24 steps, or white to black in grey scale.
inline constexpr int kOrientationPlotColourSteps = 24;

// Sets the results' scale to the map and rebuilds its table; nothing when
// the results carry no scale.
void UseOrientationPlotColours(COptimizationData& data, bool grey);
