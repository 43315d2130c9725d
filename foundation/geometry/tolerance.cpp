/*
 * Derives tolerances from coordinate size and compares points with them. GrowTolerance is the
 * single step behind the derived values: callers seed a running maximum and feed it one coordinate
 * at a time. The 2D comparisons all end in AreCoordsEqual2D.
 */
#include "foundation/geometry/tolerance.h"

#include <cmath>

void GrowTolerance(double v, double& tolerance)
{
    const double candidate = kRelativeTolerance * std::fabs(v);
    // A NaN coordinate fails this comparison and leaves the tolerance as it was.
    if (candidate > tolerance)
        tolerance = candidate;
}

double MaxCoordTolerance(double v1, double v2, double v3, double v4)
{
    // Starting at the minimum keeps coordinates near 0 from getting a vanishing tolerance.
    double tolerance = kMinimumTolerance;
    for (double v : {v1, v2, v3, v4})
        GrowTolerance(v, tolerance);
    return tolerance;
}

double ArrayTolerance2D(const CPoint2DArray& points)
{
    double tolerance = kMinimumTolerance;
    for (const CPoint2D& p : points) {
        GrowTolerance(p.x, tolerance);
        GrowTolerance(p.y, tolerance);
    }
    return tolerance;
}

void GrowTolerance3D(const CPoint3D& point, double& tolerance)
{
    GrowTolerance(point.x, tolerance);
    GrowTolerance(point.y, tolerance);
    GrowTolerance(point.z, tolerance);
}

bool AreCoordsEqual2D(double x1, double y1, double x2, double y2, double tolerance)
{
    if (tolerance < 0.0)
        tolerance = MaxCoordTolerance(x1, y1, x2, y2);
    return std::fabs(x1 - x2) < tolerance && std::fabs(y1 - y2) < tolerance;
}

bool ArePointsEqual2D(const CPoint2D& p1, const CPoint2D& p2, double tolerance)
{
    return AreCoordsEqual2D(p1.x, p1.y, p2.x, p2.y, tolerance);
}

bool AreCoordsEqual3D(double x1, double y1, double z1, double x2, double y2, double z2,
                      double tolerance)
{
    if (tolerance < 0.0) {
        // The helper takes four values, so the remaining two coordinates are added one by one.
        tolerance = MaxCoordTolerance(x1, y1, z1, x2);
        GrowTolerance(y2, tolerance);
        GrowTolerance(z2, tolerance);
    }
    return std::fabs(x1 - x2) < tolerance && std::fabs(y1 - y2) < tolerance &&
           std::fabs(z1 - z2) < tolerance;
}

bool IsSamePoint2D(const CPoint2D& p1, const CPoint2D& p2)
{
    // For a largest coordinate of 1000 the tolerance is 1e-6, so differences must stay below 2e-6.
    return AreCoordsEqual2D(p1.x, p1.y, p2.x, p2.y, 2.0 * MaxCoordTolerance(p1.x, p1.y, p2.x, p2.y));
}
