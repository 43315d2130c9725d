/*
 * Free functions over plain doubles that keep nothing between calls. The overloads taking points
 * mostly unpack their coordinates and forward to the versions taking separate numbers, so the
 * cross product and the 3D dot product each have a single formula. The normalising functions work
 * in place, and VectorAngleSinCos builds on them and on the dot product.
 */
#include "foundation/geometry/vector_ops.h"

#include "foundation/geometry/tolerance.h"

#include <algorithm>
#include <cmath>

void CrossProduct3DValues(double ax, double ay, double az, double bx, double by, double bz,
                          double& x, double& y, double& z)
{
    // The inputs arrive by value, so x, y and z may be the caller's own input variables. For
    // example, (1, 0, 0) x (0, 1, 0) gives (0, 0, 1).
    const double cx = ay * bz - az * by;
    const double cy = az * bx - ax * bz;
    const double cz = ax * by - ay * bx;
    x = cx;
    y = cy;
    z = cz;
}

void CrossProduct3D(const CPoint3D& a, const CPoint3D& b, CPoint3D& out)
{
    CrossProduct3DValues(a.x, a.y, a.z, b.x, b.y, b.z, out.x, out.y, out.z);
}

CPoint3D CrossProduct3DInto(CPoint3D& out, const CPoint3D& a, const CPoint3D& b)
{
    CrossProduct3D(a, b, out);
    return out;
}

double DotProduct3D(double ax, double ay, double az, double bx, double by, double bz)
{
    return ax * bx + ay * by + az * bz;
}

double DotProduct3DVec(const CPoint3D& a, const CPoint3D& b)
{
    return DotProduct3D(a.x, a.y, a.z, b.x, b.y, b.z);
}

double DotProductN(const double* a, const double* b, int n)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += a[i] * b[i];
    return sum;
}

double Distance2D(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

double Distance3D(double x1, double y1, double z1, double x2, double y2, double z2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double dz = z2 - z1;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double Distance3D(const CPoint3D& a, const CPoint3D& b)
{
    return Distance3D(a.x, a.y, a.z, b.x, b.y, b.z);
}

double Length3D(const CPoint3D& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

void Normalize2D(double& x, double& y)
{
    const double length = std::sqrt(x * x + y * y);
    // A length that is NaN fails this test too and leaves the vector as it was. (3, 4) has length
    // 5 and becomes (0.6, 0.8).
    if (length > kZeroLength) {
        x /= length;
        y /= length;
    }
}

void Normalize3D(double& x, double& y, double& z)
{
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length > kZeroLength) {
        x /= length;
        y /= length;
        z /= length;
    }
}

void Normalize3DVec(CPoint3D& v)
{
    Normalize3D(v.x, v.y, v.z);
}

void VectorAngleSinCos(double ax, double ay, double az, double bx, double by, double bz,
                       double& sine, double& cosine)
{
    Normalize3D(ax, ay, az);
    Normalize3D(bx, by, bz);
    cosine = DotProduct3D(ax, ay, az, bx, by, bz);
    const double sine2 = 1.0 - cosine * cosine;
    // Rounding can push the cosine just past 1 and make sine2 negative, which gives 0 here instead
    // of the root of a negative number. The sine is never negative, so it does not tell the
    // direction of the turn.
    sine = sine2 >= 0.0 ? std::sqrt(std::min(1.0, sine2)) : 0.0;
}
