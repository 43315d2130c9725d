/*
 * Projects the point onto the segment's direction and picks the start, the end or the foot of the
 * perpendicular as nearest. The overloads taking points all lead to the coordinate version.
 */
#include "foundation/geometry/segment_distance.h"

#include "foundation/geometry/vector_ops.h"

#include <cmath>

int DistanceToSegment2D(double x1, double y1, double x2, double y2, double px, double py,
                        double& distance, double& nearest_x, double& nearest_y)
{
    // Without this the unit direction below would divide by zero.
    if (x1 == x2 && y1 == y2) {
        distance = Distance2D(px, py, x2, y2);
        nearest_x = x2;
        nearest_y = y2;
        return kNearestStart;
    }
    const double length = Distance2D(x1, y1, x2, y2);
    const double ux = (x2 - x1) / length, uy = (y2 - y1) / length;
    // Signed distance from the start to the foot of the perpendicular, in length units rather than
    // as a 0 to 1 fraction.
    const double along = (px - x1) * ux + (py - y1) * uy;
    if (along <= 0.0) {
        distance = Distance2D(px, py, x1, y1);
        nearest_x = x1;
        nearest_y = y1;
        return kNearestStart;
    }
    if (along >= length) {
        distance = Distance2D(px, py, x2, y2);
        nearest_x = x2;
        nearest_y = y2;
        return kNearestEnd;
    }
    const double to_start = Distance2D(px, py, x1, y1);
    // Pythagoras: for (0,0)-(10,0) and point (3,4), to_start is 5 and along is 3, giving 4. The
    // absolute value keeps a rounding error below zero out of the square root.
    distance = std::sqrt(std::fabs(to_start * to_start - along * along));
    nearest_x = x1 + along * ux;
    nearest_y = y1 + along * uy;
    return kNearestInner;
}

int DistanceToSegment2D(const CPoint2D& start, const CPoint2D& end, const CPoint2D& point,
                        double& distance, double& nearest_x, double& nearest_y)
{
    return DistanceToSegment2D(start.x, start.y, end.x, end.y, point.x, point.y, distance, nearest_x,
                               nearest_y);
}

int DistanceToSegment2D(const CPoint2D& start, const CPoint2D& end, const CPoint2D& point,
                        double& distance)
{
    double nearest_x, nearest_y;
    return DistanceToSegment2D(start, end, point, distance, nearest_x, nearest_y);
}
