/*
 * Blends points linearly, pulls segments and triangles in towards their centre, and finds the
 * cosine of an angle and the height of a plane. The shrinking functions overwrite their arguments,
 * so each works out its offset or centre before it moves a point. The height function takes its
 * plane from NewellNormal and the first corner.
 */
#include "foundation/geometry/interpolation.h"

#include "foundation/geometry/polygon_normal.h"
#include "foundation/geometry/vector_ops.h"

#include <cfloat>

namespace {

// The centroid factor is written out so that results match to the last bit
// wherever the triangles are shrunk.
constexpr double kOneThird = 0.3333333333333333;

} // namespace

void Interpolate2D(CPoint2D& out, const CPoint2D& a, const CPoint2D& b, double fraction)
{
    out = a + (b - a) * fraction;
}

void Interpolate3D(CPoint3D& out, const CPoint3D& a, const CPoint3D& b, double fraction)
{
    out = a + (b - a) * fraction;
}

void ShrinkSegment3D(CPoint3D& a, CPoint3D& b, double fraction)
{
    // Both ends share this offset, taken before either moves: ends at 0 and 10 with fraction 0.25
    // give 2.5, so they land on 2.5 and 7.5.
    const CPoint3D d = (b - a) * fraction;
    a += d;
    b -= d;
}

void ShrinkTriangle3D(CPoint3D& p0, CPoint3D& p1, CPoint3D& p2, double factor)
{
    const CPoint3D c = (p0 + p1 + p2) * kOneThird;
    for (CPoint3D* p : {&p0, &p1, &p2})
        *p = c + (*p - c) * factor;
}

void ShrinkTriangle2D(CPoint2D& p0, CPoint2D& p1, CPoint2D& p2, double factor)
{
    const CPoint2D c = (p0 + p1 + p2) * kOneThird;
    for (CPoint2D* p : {&p0, &p1, &p2})
        *p = c + (*p - c) * factor;
}

double CosAngleAt3D(const CPoint3D& a, const CPoint3D& vertex, const CPoint3D& b)
{
    const CPoint3D leg_a = a - vertex;
    const CPoint3D leg_b = b - vertex;
    const double lengths = Length3D(leg_a) * Length3D(leg_b);
    // The product is tested, not each leg, so two legs of 1e-5 (product 1e-10) are refused as
    // well.
    if (lengths <= 1e-9)
        return DBL_MAX;
    return DotProduct3DVec(leg_a, leg_b) / lengths;
}

bool InterpolateZOnTriangle(const double xs[3], const double ys[3], const double zs[3], double x,
                            double y, double& z)
{
    const CPoint3D corners[3] = {{xs[0], ys[0], zs[0]}, {xs[1], ys[1], zs[1]}, {xs[2], ys[2], zs[2]}};
    const CPoint3D n = NewellNormal(corners, 3);
    if (n.z == 0.0) {
        z = 0.0;
        return false;
    }
    // Solves n . (p - corner 0) = 0 for z. The length and sign of n cancel in the quotient, so
    // neither normalising nor the winding matters.
    z = zs[0] - (n.x * (x - xs[0]) + n.y * (y - ys[0])) / n.z;
    return true;
}
