/*
 * Applies the standard rotation matrix to points and vectors. The two point functions differ only
 * in how they obtain sine and cosine, then share RotateAbout, which changes the point in place and
 * also returns it. The axis rotations overwrite their vector.
 */
#include "foundation/geometry/rotation.h"

#include <cmath>

namespace {

CPoint2D RotateAbout(CPoint2D& point, double cx, double cy, double cosine, double sine)
{
    // Both offsets are taken before the point is overwritten.
    const double dx = point.x - cx, dy = point.y - cy;
    point = CPoint2D(cx + dx * cosine - dy * sine, cy + dy * cosine + dx * sine);
    return point;
}

} // namespace

CPoint2D RotatePoint2D(CPoint2D& point, double angle, double cx, double cy, bool radians)
{
    const double r = radians ? angle : DegreesToRadians(angle);
    return RotateAbout(point, cx, cy, std::cos(r), std::sin(r));
}

CPoint2D RotatePointAbout2D(CPoint2D& point, const CPoint2D& centre, const CAngle& angle)
{
    return RotateAbout(point, centre.x, centre.y, angle.Cos(), angle.Sin());
}

void RotateXY(double x, double y, double radians, double& out_x, double& out_y)
{
    const double c = std::cos(radians), s = std::sin(radians);
    // The inputs are copies, so the outputs may be the caller's own x and y variables.
    out_x = x * c - y * s;
    out_y = x * s + y * c;
}

void RotateAboutXAxis(CPoint3D& v, const CAngle& angle)
{
    const double c = angle.Cos(), s = angle.Sin();
    v = CPoint3D(v.x, v.y * c - v.z * s, v.y * s + v.z * c);
}

void RotateAboutYAxis(CPoint3D& v, const CAngle& angle)
{
    const double c = angle.Cos(), s = angle.Sin();
    // The sine signs are mirrored against the other two axes: a quarter turn takes z to x.
    v = CPoint3D(v.x * c + v.z * s, v.y, v.z * c - v.x * s);
}

void RotateAboutZAxis(CPoint3D& v, const CAngle& angle)
{
    const double c = angle.Cos(), s = angle.Sin();
    v = CPoint3D(v.x * c - v.y * s, v.x * s + v.y * c, v.z);
}
