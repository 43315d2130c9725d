/*
 * Solves pairs of parametric lines with 2D cross products. The full versions reject parallel
 * directions, compute the meeting point, snap parameters near an end to exactly 0 or 1, and only
 * then classify the result. SegmentsCross2D builds on that snapping, while IntersectRays2D and
 * SegmentsIntersect2D do without it.
 */
#include "foundation/geometry/segment_intersection.h"

#include "foundation/geometry/tolerance.h"

#include <algorithm>
#include <cmath>

namespace {

double ParallelTolerance(double tolerance, double ax, double ay, double bx, double by)
{
    if (tolerance != 0.0)
        return tolerance;
    const double largest = std::max({std::fabs(ax), std::fabs(ay), std::fabs(bx), std::fabs(by)});
    // Scales with the input: a largest component of 250 gives 2.5e-7. The fixed minimum avoids a
    // threshold of 0, which the strict comparison in the callers could never meet.
    return largest == 0.0 ? kMinimumTolerance : kRelativeTolerance * largest;
}

// Parameter of (x, y) along the segment from (sx, sy) with direction (ex, ey),
// taken from whichever component is clearly not zero.
double ParameterAlong(double x, double y, double sx, double sy, double ex, double ey, double parallel)
{
    // A horizontal or vertical segment has one component near zero, and dividing by that one would
    // blow up.
    if (std::fabs(ex) > parallel)
        return (x - sx) / ex;
    if (std::fabs(ey) > parallel)
        return (y - sy) / ey;
    return 0.0;
}

// The given tolerance, or the coordinate tolerance of the two groups of four.
double SnapTolerance(double tolerance, double a1, double a2, double a3, double a4, double b1, double b2,
                     double b3, double b4)
{
    if (tolerance != 0.0)
        return tolerance;
    return std::max(MaxCoordTolerance(a1, a2, a3, a4), MaxCoordTolerance(b1, b2, b3, b4));
}

bool Near(double x, double y, double px, double py, double tolerance)
{
    // Compares each axis separately, so the region is a square, and a difference equal to the
    // tolerance is not near.
    return std::fabs(x - px) < tolerance && std::fabs(y - py) < tolerance;
}

bool InUnitInterval(double t)
{
    return t >= 0.0 && t <= 1.0;
}

bool InQuickWindow(double t)
{
    return t >= -0.000001 && t <= 1.0000001;
}

} // namespace

int IntersectLines2D(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4, double& x, double& y, double& t1, double tolerance, double* t2)
{
    const double d1x = x2 - x1, d1y = y2 - y1;
    const double d2x = x4 - x3, d2y = y4 - y3;
    // Cross product of the two directions, which is zero when they are parallel.
    const double den = d2y * d1x - d2x * d1y;
    const double parallel = ParallelTolerance(tolerance, d2x, d2y, d1x, d1y);
    if (std::fabs(den) < parallel)
        return kLinesParallel;

    // For (0,0)-(4,0) and (1,-1)-(1,3), den is 16 and s1 is 4 / 16 = 0.25, so the point is (1,0);
    // s2 then follows from y as 1 / 4 = 0.25.
    double s1 = ((x3 - x1) * d2y - (y3 - y1) * d2x) / den;
    x = x1 + s1 * d1x;
    y = y1 + s1 * d1y;
    double s2 = ParameterAlong(x, y, x3, y3, d2x, d2y, parallel);

    const double snap = SnapTolerance(tolerance, x1, y1, x2, y2, x3, y3, x4, y4);
    // Snapping comes before the interval test, so a point a hair beyond an end still counts as on
    // the segment. If both ends of a segment are near, the second one wins.
    if (Near(x, y, x1, y1, snap))
        s1 = 0.0;
    if (Near(x, y, x2, y2, snap))
        s1 = 1.0;
    if (Near(x, y, x3, y3, snap))
        s2 = 0.0;
    if (Near(x, y, x4, y4, snap))
        s2 = 1.0;

    // Written before the return below, so callers get the parameters of an outside meeting too.
    t1 = s1;
    if (t2)
        *t2 = s2;
    if (!InUnitInterval(s1) || !InUnitInterval(s2))
        return kLinesMeetOutside;

    // Copies the end's own coordinates so that later exact comparisons with that end succeed. The
    // first segment's ends take precedence over the second's.
    if (s1 == 0.0)
        x = x1, y = y1;
    else if (s1 == 1.0)
        x = x2, y = y2;
    else if (s2 == 0.0)
        x = x3, y = y3;
    else if (s2 == 1.0)
        x = x4, y = y4;
    return kSegmentsMeet;
}

int IntersectRays2D(double x1, double y1, double dx1, double dy1, double x2, double y2, double dx2,
                    double dy2, double& x, double& y, double& t, double tolerance)
{
    const double den = dx1 * dy2 - dy1 * dx2;
    if (std::fabs(den) < ParallelTolerance(tolerance, dx1, dy1, dx2, dy2))
        return 0;
    // The parameter may be negative: both inputs are treated as full lines, and a meeting behind
    // the start still returns 1.
    t = ((x2 - x1) * dy2 - (y2 - y1) * dx2) / den;
    x = x1 + t * dx1;
    y = y1 + t * dy1;
    return 1;
}

int IntersectRaySegment2D(double x0, double y0, double dx, double dy, double x3, double y3, double x4,
                          double y4, double& x, double& y, double& s, double tolerance)
{
    const double ex = x4 - x3, ey = y4 - y3;
    const double den = ey * dx - ex * dy;
    const double parallel = ParallelTolerance(tolerance, ex, ey, dx, dy);
    if (std::fabs(den) < parallel)
        return kRayParallel;

    double t = ((x3 - x0) * ey - (y3 - y0) * ex) / den;
    x = x0 + t * dx;
    y = y0 + t * dy;
    double u = ParameterAlong(x, y, x3, y3, ex, ey, parallel);

    // The two zeros only fill unused slots; they cannot raise the tolerance.
    const double snap = SnapTolerance(tolerance, x0, y0, x3, y3, x4, y4, 0.0, 0.0);
    if (Near(x, y, x0, y0, snap))
        t = 0.0;
    if (Near(x, y, x3, y3, snap))
        u = 0.0;
    if (Near(x, y, x4, y4, snap))
        u = 1.0;

    s = u;
    // The margin lets a hit at the ray's start, or marginally behind it, count as ahead. Here the
    // tolerance is compared with a multiple of the direction, not with a distance.
    const bool ahead = t > -snap;
    if (!InUnitInterval(u))
        return ahead ? kRayMissesAhead : kRayMissesBehind;
    if (u == 0.0)
        x = x3, y = y3;
    else if (u == 1.0)
        x = x4, y = y4;
    return ahead ? kRayHitsAhead : kRayHitsBehind;
}

bool SegmentsCross2D(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4)
{
    double x, y, t1, t2;
    // The tolerance of 0 selects the automatic ones. End contacts come back as exactly 0 or 1,
    // which the strict comparisons below reject.
    if (IntersectLines2D(x1, y1, x2, y2, x3, y3, x4, y4, x, y, t1, 0.0, &t2) != kSegmentsMeet)
        return false;
    return t1 > 0.0 && t1 < 1.0 && t2 > 0.0 && t2 < 1.0;
}

bool SegmentsIntersect2D(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                         double y4)
{
    // Cheap rejection when the bounding boxes are separate. The comparisons are strict, so boxes
    // that merely touch go on to the full test.
    const bool apart_in_x = (x3 > x1 && x3 > x2 && x4 > x1 && x4 > x2) ||
                            (x3 < x1 && x3 < x2 && x4 < x1 && x4 < x2);
    const bool apart_in_y = (y3 > y1 && y3 > y2 && y4 > y1 && y4 > y2) ||
                            (y3 < y1 && y3 < y2 && y4 < y1 && y4 < y2);
    if (apart_in_x || apart_in_y)
        return false;
    const double den = (y4 - y3) * (x2 - x1) - (x4 - x3) * (y2 - y1);
    if (den == 0.0)
        return false;
    // Both parameters share one denominator: ua runs along the first segment and ub along the
    // second.
    const double ua = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / den;
    const double ub = ((x3 - x1) * (y2 - y1) - (y3 - y1) * (x2 - x1)) / den;
    return InQuickWindow(ua) && InQuickWindow(ub);
}
