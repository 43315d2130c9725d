#pragma once

#include "foundation/geometry/point3d.h"

// The axes of an analysis frame in global coordinates (x east, y north, z up)
// with the choice of the frame in which the scene is shown. The axes are taken
// as given: the engine hands over unit vectors and nothing here normalises.
class CFrame3D {
public:
    CPoint3D axis1;
    CPoint3D axis2;
    CPoint3D axis3;
    // 1: the scene is shown in global coordinates; 0: in the analysis frame.
    int global = 0;

    CFrame3D() = default;
    CFrame3D(const CPoint3D& x_axis, const CPoint3D& y_axis, const CPoint3D& z_axis);

    void Clear();
    void SetGlobal(int flag) { global = flag; }

    // A point of the analysis frame in the frame the scene is shown in: with
    // `global` set, p.x axis1 + p.y axis2 + p.z axis3; otherwise p itself.
    CPoint3D MapPoint(const CPoint3D& point) const;
    // A global point in the frame the scene is shown in: p itself with
    // `global` set; otherwise its components along the three axes.
    CPoint3D MapGlobalPoint(const CPoint3D& point) const;
};
