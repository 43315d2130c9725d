#include "stress/bem/boundary_element_engine.h"

#include "foundation/geometry/point_in_polygon.h"

bool CBoundaryElementEngine::HasValidityTest(double& shortest) const
{
    return GetMinimumElementLength(shortest) && !m_polylines.empty();
}

bool CBoundaryElementEngine::IsClearOfEveryBoundary(const CPoint2D& p, double shortest) const
{
    for (const CBoundaryPolyline& polyline : m_polylines)
    {
        double distance = 0.0;
        if (!MinDistanceToPolygon2D(polyline.points, p.x, p.y, true, distance) || 0.1 * shortest > distance)
            return false;
    }
    return true;
}

bool CBoundaryElementEngine::IsValidFieldPoint(const CPoint2D& p) const
{
    double shortest = 0.0;
    if (!HasValidityTest(shortest))
        return true;
    if (!IsClearOfEveryBoundary(p, shortest))
        return false;
    // Beside a long element a point can be clear of a tenth of the shortest
    // element and still too near the long one's end for its coefficients.
    for (const CBoundaryElement& e : m_elements)
        if (CInfluencePoint::Local(p.x, p.y, e.mid.x, e.mid.y, e.HalfLength(), e.cosb, e.sinb).IsAtElementEnd())
            return false;
    return true;
}

// The solution marked a point at an element end by its label, from the same
// offsets the loop above forms.
bool CBoundaryElementEngine::IsValidSolvedFieldPoint(const CFieldPoint& point) const
{
    double shortest = 0.0;
    if (!HasValidityTest(shortest))
        return true;
    return point.label > 0 && IsClearOfEveryBoundary(CPoint2D(point.x, point.y), shortest);
}
