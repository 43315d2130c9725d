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
