/*
 * Checks rotations in the plane and about the three axes, then interpolation, shrinking, the
 * cosine at a vertex and heights on a triangle's plane. Inputs are chosen so that the results can
 * be found by hand, and degenerate triangles and angles have their own expected answers.
 */
#include "foundation/geometry/interpolation.h"
#include "foundation/geometry/rotation.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

TEST(Rotation, QuarterTurnsAreCounterClockwise)
{
    CPoint2D p(3, 1);
    RotatePoint2D(p, 90, 1, 1, false); // (2, 0) from the centre turns to (0, 2)
    EXPECT_NEAR(p.x, 1, 1e-15);
    EXPECT_NEAR(p.y, 3, 1e-15);
    CPoint2D q(3, 1);
    // With 1 as the second argument the angle is in radians, with 0, as in quarter below, in
    // degrees. This half turn takes (2, 0) from the centre to (-2, 0).
    RotatePointAbout2D(q, CPoint2D(1, 1), CAngle(3.141592653589793, 1, 0));
    EXPECT_NEAR(q.x, -1, 1e-15);
    EXPECT_NEAR(q.y, 1, 1e-15);
    double x, y;
    RotateXY(1, 0, 3.141592653589793 / 2, x, y);
    EXPECT_NEAR(x, 0, 1e-16);
    EXPECT_NEAR(y, 1, 1e-16);

    const CAngle quarter(90, 0, 0);
    CPoint3D v(0, 1, 0);
    RotateAboutXAxis(v, quarter); // y turns to z
    EXPECT_NEAR(v.z, 1, 1e-15);
    v = CPoint3D(0, 0, 1);
    RotateAboutYAxis(v, quarter); // z turns to x
    EXPECT_NEAR(v.x, 1, 1e-15);
    v = CPoint3D(1, 0, 0);
    RotateAboutZAxis(v, quarter); // x turns to y
    EXPECT_NEAR(v.y, 1, 1e-15);
    EXPECT_NEAR(v.x, 0, 1e-15);
}

TEST(Interpolation, InterpolatesAndShrinks)
{
    CPoint2D m;
    Interpolate2D(m, {0, 0}, {4, 2}, 0.25);
    EXPECT_EQ(m, CPoint2D(1, 0.5));
    CPoint3D m3;
    Interpolate3D(m3, {0, 0, 0}, {4, 2, 8}, 0.5);
    EXPECT_EQ(m3, CPoint3D(2, 1, 4));

    CPoint3D a(0, 0, 0), b(4, 0, 0);
    // The fraction is cut off at both ends: 0.25 of length 4 moves each end by 1 and leaves half
    // the segment.
    ShrinkSegment3D(a, b, 0.25);
    EXPECT_EQ(a, CPoint3D(1, 0, 0));
    EXPECT_EQ(b, CPoint3D(3, 0, 0));

    CPoint2D p0(0, 0), p1(3, 0), p2(0, 3); // centroid (1, 1)
    // Here the factor is the share kept, unlike for the segment: p1.x = 1 + 0.5 * (3 - 1) = 2. A
    // factor of 0 puts the corners on the centroid.
    ShrinkTriangle2D(p0, p1, p2, 0.5);
    EXPECT_NEAR(p0.x, 0.5, 1e-15);
    EXPECT_NEAR(p1.x, 2.0, 1e-15);
    EXPECT_NEAR(p2.y, 2.0, 1e-15);
    CPoint3D q0(0, 0, 3), q1(3, 0, 3), q2(0, 3, 3);
    ShrinkTriangle3D(q0, q1, q2, 0.0);
    EXPECT_NEAR(q1.x, 1.0, 1e-15);
    EXPECT_NEAR(q1.z, 3.0, 1e-15);
}

TEST(Interpolation, CosineAtAVertex)
{
    EXPECT_NEAR(CosAngleAt3D({1, 0, 0}, {0, 0, 0}, {0, 5, 0}), 0.0, 1e-15);
    EXPECT_NEAR(CosAngleAt3D({2, 0, 0}, {0, 0, 0}, {1, 1, 0}), std::sqrt(0.5), 1e-15);
    // The vertex coincides with the first point, so there is no angle. DBL_MAX lies outside the
    // range of a cosine and marks this case.
    EXPECT_EQ(CosAngleAt3D({0, 0, 0}, {0, 0, 0}, {1, 1, 0}), DBL_MAX);
}

TEST(Interpolation, ZOnTheTrianglesPlane)
{
    // Plane z = 1 + 2x + 3y through (0,0,1), (1,0,3), (0,1,4).
    const double xs[3] = {0, 1, 0}, ys[3] = {0, 0, 1}, zs[3] = {1, 3, 4};
    double z;
    // (2, -1) lies outside the triangle; its plane is extended beyond the edges.
    ASSERT_TRUE(InterpolateZOnTriangle(xs, ys, zs, 2, -1, z));
    EXPECT_NEAR(z, 1 + 4 - 3, 1e-12);
    const double vx[3] = {0, 1, 2}, vy[3] = {0, 1, 2}, vz[3] = {0, 5, 1};
    // The three points lie on one line in plan, so no single z exists. Starting from 9 shows that
    // the refusal writes 0.
    z = 9;
    EXPECT_FALSE(InterpolateZOnTriangle(vx, vy, vz, 1, 1, z));
    EXPECT_EQ(z, 0.0);
}
