/*
 * Converts points between the analysis frame and global coordinates, returning them unchanged when
 * they are already in the frame shown.
 */
#include "render3d/frame3d.h"

#include "foundation/geometry/vector_ops.h"

CFrame3D::CFrame3D(const CPoint3D& x_axis, const CPoint3D& y_axis, const CPoint3D& z_axis)
    : axis1(x_axis), axis2(y_axis), axis3(z_axis)
{
}

// Also puts `global` back to 0.
void CFrame3D::Clear()
{
    *this = CFrame3D();
}

CPoint3D CFrame3D::MapPoint(const CPoint3D& point) const
{
    if (global != 1)
        return point;
    return point.x * axis1 + point.y * axis2 + point.z * axis3;
}

CPoint3D CFrame3D::MapGlobalPoint(const CPoint3D& point) const
{
    if (global == 1)
        return point;
    // The dot products undo the sum in MapPoint only if the axes are unit vectors perpendicular to
    // each other.
    return {DotProduct3DVec(axis1, point), DotProduct3DVec(axis2, point), DotProduct3DVec(axis3, point)};
}
