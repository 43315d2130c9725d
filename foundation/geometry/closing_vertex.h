#pragma once

#include "foundation/geometry/point2d.h"

// The number of vertices of a polygon once a last vertex that repeats the first
// (the same point within twice the coordinate tolerance) is left out.
int CountWithoutClosingVertex(const CPoint2DArray& polygon);
