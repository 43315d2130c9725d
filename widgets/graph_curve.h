#pragma once

#include <vector>

#include "drawing/graph_point.h"
#include "platform/pixel_geometry.h"
#include "widgets/graph_layout.h"

// The curve of a graph as whole pixels: the polyline through the points
// that have a finite place, in their order, cut where it leaves the square
// of kGraphPixelLimit around the control's origin. What lies beyond that
// square is far off any screen and is not drawn, so every pixel fits an int
// and the part on screen runs as the line between the points does. Points
// inside the square give the pixels AxisToPixelX/Y give; with all of them
// inside, the curve is one piece through every point.
std::vector<std::vector<CPixelPoint>> GraphCurvePieces(const CGraphPointArray& points, const CGraphMapping& mapping);

// Whether a place lies inside the square of kGraphPixelLimit.
bool IsGraphPlaceInRange(double x, double y);
