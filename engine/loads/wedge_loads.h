#pragma once

#include "foundation/geometry/point3d.h"

// The partial loads on one wedge and their sums, in the section frame.
struct CWedgeLoads
{
    // -- Driving
    CPoint3D weight;
    CPoint3D shotcrete_weight;
    CPoint3D active_pressure;
    CPoint3D water;
    CPoint3D seismic;
    CPoint3D driving_total;
    // -- Resisting
    CPoint3D shotcrete_resistance;
    CPoint3D passive_pressure;
    CPoint3D trial_pressure;
    CPoint3D bolts;
    CPoint3D resisting_total;
};
