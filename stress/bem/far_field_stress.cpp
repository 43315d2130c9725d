/*
 * Turns both far-field descriptions into section-axis tensors, one uniform and one linear in
 * depth.
 */
#include "stress/bem/far_field_stress.h"

#include <cmath>
#include <numbers>

CStressTensor CPrincipalFieldStress::Tensor() const
{
    CStressTensor s;
    // Opposite directions give the same tensor, but a non-unit one scales its stress by its length
    // squared.
    for (int k = 0; k < 3; ++k)
    {
        const double m = magnitude[k];
        const CPoint3D& d = direction[k];
        s.xx += m * d.x * d.x;
        s.yy += m * d.y * d.y;
        s.zz += m * d.z * d.z;
        s.xy += m * d.x * d.y;
        s.xz += m * d.x * d.z;
        s.yz += m * d.y * d.z;
    }
    return s;
}

CStressTensor CGravityFieldStress::TensorAt(double y) const
{
    const double angle = theta * std::numbers::pi / 180.0;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // Nothing is clipped: a point above the surface gets a tensile stress.
    const double v = unitWeight * (surfaceElevation - y);
    CStressTensor t;
    // At theta 0 ratioAlong acts wholly on zz and ratioAcross on xx; at 90 degrees they change
    // places.
    t.xx = v * (ratioAcross * c * c + ratioAlong * s * s);
    t.yy = v;
    t.zz = v * (ratioAcross * s * s + ratioAlong * c * c);
    t.xz = v * (ratioAlong - ratioAcross) * s * c;
    return t;
}
