#pragma once

#include "drawing/graph_point.h"
#include "widgets/graph_layout.h"

// Picking and dragging a graph's points with the mouse, apart from any window.

// The first point, in order, whose marker square (half side `marker_size`,
// its right and bottom edges excluded) holds the mouse; -1 for none, and
// also when that point has both coordinates locked.
int PickGraphPoint(const CGraphPointArray& points, const CGraphMapping& mapping, int marker_size, int mouse_x,
                   int mouse_y);

// Moves point `index` by the mouse's offset from its pixel, turned back into
// axis units. A fixed axis keeps the value inside its stored range; a locked
// coordinate stays. With `keep_x_order` a move that would bring the point's
// x to or past a neighbour's is undone, as is one that would take a value
// past the largest double. True when the point changed.
bool DragGraphPoint(CGraphPointArray& points, int index, const CGraphMapping& mapping,
                    const SGraphSettings& settings, int mouse_x, int mouse_y);
