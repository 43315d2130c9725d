#include "stress/bem/boundary_element_engine.h"

#include "foundation/geometry/point_in_polygon.h"

bool CBoundaryElementEngine::IsValidFieldPoint(const CPoint2D& p) const
{
    double shortest = 0.0;
    if (!GetMinimumElementLength(shortest) || m_polylines.empty())
        return true;
    for (const CBoundaryPolyline& polyline : m_polylines)
    {
        double distance = 0.0;
        if (!MinDistanceToPolygon2D(polyline.points, p.x, p.y, true, distance) || 0.1 * shortest > distance)
            return false;
    }
    // Beside a long element a point can be clear of a tenth of the shortest
    // element and still too near the long one's end for its coefficients.
    for (const CBoundaryElement& e : m_elements)
        if (CInfluencePoint::Local(p.x, p.y, e.mid.x, e.mid.y, e.HalfLength(), e.cosb, e.sinb).IsAtElementEnd())
            return false;
    return true;
}
