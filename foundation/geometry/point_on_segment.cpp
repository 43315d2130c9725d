/*
 * Tests a point against a segment in three steps: reject it outside the bounding box widened by
 * the tolerance, take the parameter from one coordinate, then compare the point at that parameter
 * in both coordinates.
 */
#include "foundation/geometry/point_on_segment.h"

#include <algorithm>
#include <cmath>

bool IsPointOnSegment2D(double x, double y, double x1, double y1, double x2, double y2, double* t,
                        double tolerance)
{
    if (tolerance == 0.0)
        tolerance = 1e-7 * std::max({std::fabs(x1), std::fabs(x2), std::fabs(y1), std::fabs(y2)});
    const double min_x = std::min(x1, x2), max_x = std::max(x1, x2);
    const double min_y = std::min(y1, y2), max_y = std::max(y1, y2);
    if (x < min_x - tolerance || y < min_y - tolerance || x > max_x + tolerance || y > max_y + tolerance)
        return false;

    double s;
    // x serves whenever its extent exceeds the tolerance, which keeps the divisor away from zero;
    // y takes over for nearly vertical segments. From (0,0) to (4,2), the point (2,1) gives s =
    // 0.5.
    if (max_x - min_x > tolerance)
        s = (x - x1) / (x2 - x1);
    else if (max_y - min_y > tolerance)
        s = (y - y1) / (y2 - y1);
    else
        return std::fabs(x - min_x) < tolerance && std::fabs(y - min_y) < tolerance;

    const double px = x1 * (1.0 - s) + x2 * s;
    const double py = y1 * (1.0 - s) + y2 * s;
    if (!(std::fabs(px - x) < tolerance && std::fabs(py - y) < tolerance))
        return false;
    // s can fall slightly below 0 or above 1, because the widened box admits points just past the
    // ends.
    if (t)
        *t = s;
    return true;
}

bool IsPointOnSegment(const CPoint2D& point, const CPoint2D& start, const CPoint2D& end, double* t,
                      double tolerance)
{
    return IsPointOnSegment2D(point.x, point.y, start.x, start.y, end.x, end.y, t, tolerance);
}
