/*
 * Sums one term per edge, the last edge wrapping to the first point; the counter-clockwise unit
 * square at z = 0 gives (0, 0, 2).
 */
#include "foundation/geometry/newell_normal.h"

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
