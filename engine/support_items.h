#pragma once

#include "foundation/geometry/point2d.h"

// Perimeter support as the engine holds it: between two points of the
// opening section.

struct CShotcreteLayerItem {
    CPoint2D start;
    CPoint2D end;
    int property_index = -1;
};

struct CSupportPressureItem {
    CPoint2D start;
    CPoint2D end;
    double pressure = 0.0;
    bool passive = true;
    // The section segment whose two ends are the item's, or -1.
    int section_segment = -1;
};
