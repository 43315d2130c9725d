#pragma once

#include "foundation/geometry/point3d.h"

// Joint faces that the face sampler meets in the stressed analyses, shared by
// its tests and its benchmarks. Each closes with its first point.
namespace joint_faces {

// A joint face of the square tunnel's roof pyramid: one side of the
// equilateral footprint (side 10) and the apex 5 above its centre.
inline CPoint3DArray PyramidFace()
{
    return {{0.0, 0.0, 0.0}, {10.0, 0.0, 0.0}, {5.0, 2.886751345948129, 5.0}, {0.0, 0.0, 0.0}};
}

// A joint face of the horseshoe example with three more joint sets (dips 35,
// 45 and 55 toward 25, 95 and 165) under a field stress: seven points along
// the roof arch and an apex 3 km away. About 6 m wide and 4 km long, it asks
// the quadtree for a square grid over its long side.
inline CPoint3DArray HorseshoeSliverFace()
{
    return {{1.2127499032383184, 5.1804930047396738, -3832.4135676975252},
            {1.2500000000000002, 5.1650635094610964, -3832.4532048161536},
            {1.7677669529663689, 4.7677669529663689, -3833.2451409814853},
            {2.1650635094610968, 4.25, -3834.1334540176886},
            {2.4148145657226707, 3.6470476127563018, -3835.0576068593527},
            {2.5, 3.0, -3835.9546200175541},
            {2.5, 0.0, -3839.9089426244936},
            {260.01848713679561, 3014.4202353318169, 0.0},
            {1.2127499032383184, 5.1804930047396738, -3832.4135676975252}};
}

} // namespace joint_faces
