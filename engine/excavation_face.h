#pragma once

#include "engine/wedge_face.h"

// Where a wedge meets the opening's wall: the closed outline of its footprint
// and the footprint cut into triangles (owner code -1). The triangles are
// stored facing into the wedge.
class CExcavationFace {
public:
    // Each triangle's normal and area; their sum is the excavation face area.
    void ComputeArea();

    CPoint3DArray outline;
    CWedgeFaceList polygons;
    double area = 0.0;
};
