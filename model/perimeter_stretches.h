#pragma once

#include <cstddef>
#include <vector>

#include "model/perimeter_tables.h"

// Appends, in perimeter order, every record of the table that lies inside a
// segment (fraction above 0) with its segment and fraction: the points at
// which the analysis must split the perimeter. The arrays are not emptied.
void AppendInsertedPoints(const CPerimeterPointTable& table, CPoint2DArray& points, std::vector<int>& segments,
                          std::vector<double>& fractions);
