#pragma once

#include "document/scene/wedges_entity.h"

// The square example's roof wedge.
inline constexpr int kRoofWedge = 7;

inline CPoint3D Centroid(const CPoint3DArray& points)
{
    CPoint3D sum;
    for (const CPoint3D& p : points)
        sum += p;
    return sum * (1.0 / static_cast<double>(points.size()));
}

// A point inside the wedge's body: the mean of its faces' corners.
inline CPoint3D BodyCentre(const CWedgeDisplay& wedge)
{
    CPoint3DArray corners;
    for (const CWedgeFace& face : wedge.GetFaces(0))
        corners.insert(corners.end(), face.GetPoints().begin(), face.GetPoints().end());
    return Centroid(corners);
}

// The wedge's corner highest above the section (largest y): the roof wedge's
// apex, a vertex of no other wedge and of no tunnel face.
inline CPoint3D HighestCorner(const CWedgeDisplay& wedge)
{
    CPoint3D top(0.0, -DBL_MAX, 0.0);
    for (const CWedgeFace& face : wedge.GetFaces(0))
        for (const CPoint3D& p : face.GetPoints())
            if (p.y > top.y)
                top = p;
    return top;
}
