#pragma once

#include "foundation/geometry/point3d.h"

#include <array>

// One sample triangle of a joint face with the induced stress at its
// centroid. Stresses are compression positive, the tensor in the section
// frame by rows (xx, xy, xz / yx, yy, yz / zx, zy, zz).
struct CJointStressSample {
    std::array<CPoint3D, 3> vertices;
    CPoint3D normal;
    double area = 0.0;
    // Set once the sample received a stress tensor.
    bool valid = false;
    std::array<double, 9> stress = {};
    double major_principal = 0.0;
    double minor_principal = 0.0;
    double normal_stress = 0.0;
    // Limited by the joint's shear strength at the normal stress.
    double shear_stress = 0.0;

    CPoint3D Centroid() const { return (vertices[0] + vertices[1] + vertices[2]) * (1.0 / 3.0); }
};
