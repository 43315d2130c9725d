/*
 * Checks 3D line geometry against hand-worked numbers: where two lines come closest, where a ray
 * meets a triangle and where a point projects onto a segment. The return value tells whether or
 * where the answer lies, and pointer arguments receive the numbers. Line and segment parameters
 * are 0 at the first point and 1 at the second, and may pass those bounds.
 */
#include "foundation/geometry/line_intersection3d.h"

#include <gtest/gtest.h>

TEST(ClosestPointsOfLines3D, SkewLinesMeetTheirCommonPerpendicular)
{
    // The x axis and the line x = 2 along y at height 3: the common
    // perpendicular runs from (2, 0, 0) to (2, 0, 3).
    CPoint3D a, b;
    double mua, mub;
    ASSERT_TRUE(ClosestPointsOfLines3D({0, 0, 0}, {1, 0, 0}, {2, -1, 3}, {2, 1, 3}, &a, &b, &mua, &mub, 0));
    EXPECT_NEAR(a.x, 2, 1e-15);
    EXPECT_NEAR(a.z, 0, 1e-15);
    EXPECT_NEAR(b.y, 0, 1e-15);
    EXPECT_NEAR(b.z, 3, 1e-15);
    // The foot (2, 0, 0) is two lengths along the first line, and y = 0 is halfway from -1 to 1 on
    // the second.
    EXPECT_NEAR(mua, 2, 1e-15);
    EXPECT_NEAR(mub, 0.5, 1e-15);
    EXPECT_TRUE(ClosestPointsOfLines3D({0, 0, 0}, {1, 0, 0}, {2, -1, 3}, {2, 1, 3}, nullptr, nullptr,
                                       nullptr, nullptr, 0));
}

TEST(ClosestPointsOfLines3D, RefusesParallelAndZeroLengthLines)
{
    EXPECT_FALSE(ClosestPointsOfLines3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, 1, 0}, nullptr, nullptr,
                                        nullptr, nullptr, 0));
    EXPECT_FALSE(ClosestPointsOfLines3D({0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {3, 1, 0}, nullptr, nullptr,
                                        nullptr, nullptr, 0));
}

TEST(IntersectRayTriangle3D, HitsFromEitherSideButNotBehind)
{
    const CPoint3D c0(0, 0, 0), c1(1, 0, 0), c2(0, 1, 0);
    double t = 0;
    EXPECT_TRUE(IntersectRayTriangle3D({0.2, 0.2, 1}, {0, 0, -1}, c0, c1, c2, &t, 0));
    EXPECT_DOUBLE_EQ(t, 1.0);
    EXPECT_TRUE(IntersectRayTriangle3D({0.2, 0.2, -2}, {0, 0, 1}, c0, c1, c2, &t, 0));
    EXPECT_DOUBLE_EQ(t, 2.0);
    EXPECT_FALSE(IntersectRayTriangle3D({0.2, 0.2, 1}, {0, 0, 1}, c0, c1, c2, &t, 0));
    // A plane behind the origin is a miss, yet t is still written, with its sign.
    EXPECT_DOUBLE_EQ(t, -1.0);
    // 0.8 + 0.8 exceeds 1, so the hit lies past the slanted edge; the next ray runs parallel to
    // the plane.
    EXPECT_FALSE(IntersectRayTriangle3D({0.8, 0.8, 1}, {0, 0, -1}, c0, c1, c2, nullptr, 0));
    EXPECT_FALSE(IntersectRayTriangle3D({0.2, 0.2, 1}, {1, 0, 0}, c0, c1, c2, nullptr, 0));
}

TEST(ProjectPointOnSegment3D, FootOnTheUnclampedLine)
{
    CPoint3D foot;
    double distance, t;
    EXPECT_EQ(ProjectPointOnSegment3D({0, 0, 0}, {1, 0, 0}, {2, 1, 0}, &foot, &distance, &t), kFootBeyondEnd);
    EXPECT_EQ(foot, CPoint3D(2, 0, 0));
    EXPECT_DOUBLE_EQ(t, 2.0);
    EXPECT_DOUBLE_EQ(distance, 1.0);
    EXPECT_EQ(ProjectPointOnSegment3D({0, 0, 0}, {0, 0, 4}, {3, 0, 1}, &foot, &distance), kFootOnSegment);
    EXPECT_EQ(foot, CPoint3D(0, 0, 1));
    // With no length to divide by, the start serves as foot and t is 0.
    EXPECT_EQ(ProjectPointOnSegment3D({1, 1, 1}, {1, 1, 1}, {1, 1, 3}, &foot, &distance, &t), kFootBeforeStart);
    EXPECT_EQ(foot, CPoint3D(1, 1, 1));
    EXPECT_DOUBLE_EQ(distance, 2.0);
    EXPECT_EQ(t, 0.0);
}
