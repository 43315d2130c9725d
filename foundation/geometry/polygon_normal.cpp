/*
 * Builds polygon normals by summing over edges, and triangle normals from one cross product.
 * PolygonNormal3D drops a repeated last point, then scales the Newell sum.
 */
#include "foundation/geometry/polygon_normal.h"

#include "foundation/geometry/vector_ops.h"

CPoint3D NewellNormal(const CPoint3D* points, int count)
{
    CPoint3D n;
    for (int i = 0; i < count; ++i) {
        const CPoint3D& a = points[i];
        const CPoint3D& b = points[(i + 1) % count];
        n.x += (b.z + a.z) * (a.y - b.y);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.y + b.y) * (a.x - b.x);
    }
    return n;
}

double TriangleAreaNormal3D(const CPoint3D& p0, const CPoint3D& p1, const CPoint3D& p2, CPoint3D& normal)
{
    CrossProduct3D(p1 - p0, p2 - p0, normal);
    // The length is twice the triangle's area and must be read before normalising overwrites it.
    const double length = Length3D(normal);
    Normalize3DVec(normal);
    return 0.5 * length;
}

void PolygonNormal3D(CPoint3D& normal, const CPoint3DArray& points, bool last_repeats_first)
{
    int count = static_cast<int>(points.size());
    if (last_repeats_first && count > 0)
        --count;
    normal = NewellNormal(points.data(), count);
    const double length = Length3D(normal);
    // An outline without area would otherwise divide by zero.
    if (length != 0.0)
        normal *= 1.0 / length;
}
