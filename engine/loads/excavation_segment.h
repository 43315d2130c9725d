#pragma once

#include <vector>

#include "engine/support_items.h"
#include "foundation/geometry/point3d.h"

// One edge of a wedge's footprint on the opening surface, with the shotcrete
// layers that line it; rebuilt before each force analysis of the wedge.
struct CExcavationSegment
{
    bool has_normal = false;
    CPoint3D start;
    CPoint3D end;
    double length = 0.0;
    // The unit normal of the footprint polygon the edge belongs to.
    CPoint3D normal;
    std::vector<CShotcreteLayerItem> layers;
};
