#pragma once

#include <optional>

#include "foundation/geometry/point2d.h"

// The diameter of the circle an opening section stands for in the support
// capacity tables: D = 4A/P over the section's vertices taken as a closed
// polygon (a last vertex repeating the first is left out). None for fewer
// than three distinct vertices or a section that encloses no area.
std::optional<double> EquivalentDiameter(const CPoint2DArray& points);
