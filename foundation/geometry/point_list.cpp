/*
 * Converts point lists between 2D and 3D, replacing the target's contents; lifting gives all
 * points one height, and flattening drops z.
 */
#include "foundation/geometry/point_list.h"

void CPointList3D::From2D(const CPointList2D& points, double z)
{
    clear();
    reserve(points.size());
    for (const CPoint2D& p : points)
        emplace_back(p.x, p.y, z);
}

void CPointList3D::To2D(CPoint2DArray& out) const
{
    out.clear();
    out.reserve(size());
    for (const CPoint3D& p : *this)
        out.emplace_back(p.x, p.y);
}
