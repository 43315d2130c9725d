/*
 * Answers triangle queries by passing the three corners, in order, to the general polygon and
 * point tests, so its area and orientation rules are theirs.
 */
#include "foundation/geometry/triangle2d.h"

#include "foundation/geometry/point_in_polygon.h"
#include "foundation/geometry/polygon_measure.h"

#include <utility>

double CTriangle2D::GetArea() const
{
    const CPoint2D corners[3] = {first, second, third};
    double area = 0.0;
    PolygonAreaPts(corners, 3, area);
    return area;
}

bool CTriangle2D::IsClockwise() const
{
    const CPoint2D corners[3] = {first, second, third};
    return IsClockwisePts(corners, 3);
}

void CTriangle2D::SetOrientation(bool clockwise)
{
    if (IsClockwise() != clockwise)
        std::swap(first, third);
}

bool CTriangle2D::Contains(const CPoint2D& point, int on_edge) const
{
    return PointInTriangle(first, second, third, point, on_edge);
}
