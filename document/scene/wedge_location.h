#pragma once

#include "foundation/geometry/point3d.h"

#include <array>
#include <string>

// Where a wedge sits around the opening, as the scene names it and turns the
// 3D view towards it.
struct CWedgeLocation {
    std::string name;
    std::array<double, 3> view_angles{0.0, 0.0, 0.0};
};

// The location of wedge `number` (1-10; 9 and 10 the end wedges) from the
// direction of its centroid seen from the section centre, both in the
// analysis frame. A steep tunnel names perimeter wedges by compass sectors
// measured from the tunnel trend (degrees); any other tunnel by six sectors
// around the section. A centroid direction without length in the section
// plane gives view angles of 0.
CWedgeLocation ComputeWedgeLocation(int number, const CPoint3D& centroid, const CPoint3D& centre, bool steep,
                                    double trend);
