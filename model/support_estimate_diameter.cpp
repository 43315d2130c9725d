/*
 * Turns a section outline into the diameter 4A/P, with no result when the outline gives no usable
 * area or length.
 */
#include "model/support_estimate_diameter.h"

#include <cmath>

#include "foundation/geometry/closing_vertex.h"
#include "foundation/geometry/polygon_measure.h"
#include "foundation/geometry/vector_ops.h"

std::optional<double> EquivalentDiameter(const CPoint2DArray& points)
{
    const int count = CountWithoutClosingVertex(points);
    double area = 0.0;
    if (!PolygonAreaPts(points.data(), count, area))
        return std::nullopt;
    const CPoint2D& first = points.front();
    const CPoint2D& last = points[static_cast<std::size_t>(count - 1)];
    // The side from the last distinct vertex back to the first is added separately to close the
    // outline.
    const double perimeter = PolylineLengthPts(points.data(), count - 1) + Distance2D(last.x, last.y, first.x, first.y);
    // A 4 by 4 square gives 4 · 16 / 16 = 4.
    const double diameter = 4.0 * area / perimeter;
    if (!std::isfinite(diameter) || diameter <= 0.0)
        return std::nullopt;
    return diameter;
}
