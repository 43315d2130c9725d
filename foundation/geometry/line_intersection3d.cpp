/*
 * Finds the closest points of two lines, the hit of a ray on a triangle and the foot of a
 * perpendicular, each by solving for parameters with dot and cross products. The first two settle
 * their tolerance through AutomaticTolerance and turn down degenerate input before they divide;
 * the projection uses the fixed limit kZeroLength instead. Outputs are pointers, and null ones are
 * skipped.
 */
#include "foundation/geometry/line_intersection3d.h"

#include "foundation/geometry/tolerance.h"
#include "foundation/geometry/vector_ops.h"

#include <cmath>
#include <initializer_list>

namespace {

// Compares each component, not the length: with tolerance 1, (0.9, 0.9, 0.9) is short although its
// length is about 1.56.
bool ShorterThan(const CPoint3D& v, double tolerance)
{
    return std::fabs(v.x) < tolerance && std::fabs(v.y) < tolerance && std::fabs(v.z) < tolerance;
}

double AutomaticTolerance(double tolerance, std::initializer_list<CPoint3D> points)
{
    // Only an exact 0 asks for the automatic value; it then serves as the starting value that
    // GrowTolerance3D works on point by point.
    if (tolerance != 0.0)
        return tolerance;
    for (const CPoint3D& p : points)
        GrowTolerance3D(p, tolerance);
    return tolerance;
}

} // namespace

bool ClosestPointsOfLines3D(const CPoint3D& p1, const CPoint3D& p2, const CPoint3D& p3,
                            const CPoint3D& p4, CPoint3D* on_line1, CPoint3D* on_line2,
                            double* mua, double* mub, double tolerance)
{
    tolerance = AutomaticTolerance(tolerance, {p1, p2, p3, p4});
    const CPoint3D p43 = p4 - p3;
    const CPoint3D p21 = p2 - p1;
    if (ShorterThan(p43, tolerance) || ShorterThan(p21, tolerance))
        return false;

    const CPoint3D p13 = p1 - p3;
    const double d1343 = DotProduct3DVec(p13, p43);
    const double d4321 = DotProduct3DVec(p43, p21);
    const double d1321 = DotProduct3DVec(p13, p21);
    const double d4343 = DotProduct3DVec(p43, p43);
    const double d2121 = DotProduct3DVec(p21, p21);
    // Equals |p21|^2 * |p43|^2 * sin^2 of the angle between the lines, so it vanishes as they
    // become parallel. It grows with the lengths of the segments as well as with the angle.
    const double den = d2121 * d4343 - d4321 * d4321;
    if (std::fabs(den) < tolerance)
        return false;

    // These parameters make the joining segment perpendicular to both lines. For p1 (0,0,0), p2
    // (2,0,0), p3 (1,0,3), p4 (1,1,3): den is 4, a is 2/4 = 0.5 and b is 0, giving (1,0,0) and
    // (1,0,3).
    const double a = (d1343 * d4321 - d1321 * d4343) / den;
    const double b = (d1343 + d4321 * a) / d4343;
    if (on_line1)
        *on_line1 = p1 + p21 * a;
    if (on_line2)
        *on_line2 = p3 + p43 * b;
    if (mua)
        *mua = a;
    if (mub)
        *mub = b;
    return true;
}

bool IntersectRayTriangle3D(const CPoint3D& origin, const CPoint3D& direction, const CPoint3D& c0,
                            const CPoint3D& c1, const CPoint3D& c2, double* t, double tolerance)
{
    tolerance = AutomaticTolerance(tolerance, {c0, c1, c2});
    const CPoint3D e1 = c1 - c0;
    const CPoint3D e2 = c2 - c0;
    CPoint3D p;
    CrossProduct3D(direction, e2, p);
    const double det = DotProduct3DVec(e1, p);
    // Near zero the ray runs parallel to the triangle's plane. Either sign goes on, which makes
    // the test two-sided, and dividing by the signed det keeps u, v and the hit correct for both.
    if (det > -tolerance && det < tolerance)
        return false;

    const CPoint3D to_origin = origin - c0;
    const double u = DotProduct3DVec(to_origin, p) / det;
    if (u < 0.0 || u > 1.0)
        return false;
    CPoint3D q;
    CrossProduct3D(to_origin, e1, q);
    const double v = DotProduct3DVec(direction, q) / det;
    // u and v are the weights of c1 and c2, and 1 - u - v that of c0. None may be negative; a
    // weight of exactly 0 is an edge and still counts as a hit.
    if (v < 0.0 || u + v > 1.0)
        return false;

    const double hit = DotProduct3DVec(e2, q) / det;
    if (t)
        *t = hit;
    // The hit is measured in multiples of direction, so the tolerance is a true distance only when
    // direction has unit length.
    return hit >= tolerance;
}

int ProjectPointOnSegment3D(const CPoint3D& start, const CPoint3D& end, const CPoint3D& point,
                            CPoint3D* foot, double* distance, double* t)
{
    const CPoint3D d = end - start;
    const double length2 = DotProduct3DVec(d, d);
    double s = 0.0;
    CPoint3D at = start;
    int code = kFootBeforeStart;
    if (length2 > kZeroLength) {
        s = DotProduct3DVec(point - start, d) / length2;
        at = start + d * s;
        // Exactly 0 and 1 count as on the segment. From (0,0,0) to (4,0,0) with point (6,3,0), s
        // is 24/16 = 1.5, the foot (6,0,0), the distance 3 and the code kFootBeyondEnd.
        code = s < 0.0 ? kFootBeforeStart : (s > 1.0 ? kFootBeyondEnd : kFootOnSegment);
    }
    if (foot)
        *foot = at;
    if (t)
        *t = s;
    if (distance)
        *distance = Distance3D(point, at);
    return code;
}
