#pragma once

#include "foundation/geometry/point3d.h"
#include "stress/bem/stress_tensor.h"

// The far-field stress as the boundary-element engine keeps it, compression
// positive, in the section frame.

// Three principal stresses with their unit directions in the section frame;
// uniform over the section.
struct CPrincipalFieldStress
{
    double magnitude[3] = {0.0, 0.0, 0.0};
    CPoint3D direction[3];

    CStressTensor Tensor() const;
};

// Gravitational stress: vertical stress from the depth below the surface,
// horizontal stresses as ratios of it. The section's y' axis is taken as
// vertical and x' as horizontal.
struct CGravityFieldStress
{
    double surfaceElevation = 0.0;
    double unitWeight = 0.0;
    double ratioAlong = 1.0;
    double ratioAcross = 1.0;
    double theta = 0.0; // degrees, between the first horizontal stress and the axis

    CStressTensor TensorAt(double y) const;
};
