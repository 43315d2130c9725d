/*
 * Checks three ways to turn an arc into points: through three points, from a centre with two
 * angles, and from a chord with a bulge. Each call replaces what the output vector held. An
 * ordinary arc of n steps gives n + 1 points and then its end once more, so n + 2 in all; the
 * degenerate cases give fewer. Results are compared with points worked out by hand or by their
 * distance from the centre.
 */
#include "foundation/geometry/arc_polyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

void ExpectNear(const CPoint2D& actual, const CPoint2D& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
}

// Every point lies on the circle about `centre` with `radius`.
void ExpectOnCircle(const CPoint2DArray& points, const CPoint2D& centre, double radius)
{
    for (const CPoint2D& p : points)
        EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), radius, 1e-12);
}

} // namespace

TEST(ThreePointArc, WalksCounterClockwiseAndRepeatsTheEnd)
{
    const double c = std::sqrt(0.5);
    // The vector starts with a stale point, and the size of 6 shows that it was dropped.
    CPoint2DArray out{{9, 9}};
    ThreePointArcToPolyline({1, 0}, {0, 1}, {-1, 0}, 4, out);
    ASSERT_EQ(out.size(), 6u);
    // Half a turn in 4 steps is 45 degrees each, and c is the cosine and sine of 45 degrees.
    const CPoint2D expected[] = {{1, 0}, {c, c}, {0, 1}, {-c, c}, {-1, 0}, {-1, 0}};
    for (size_t i = 0; i < 6; ++i)
        ExpectNear(out[i], expected[i]);
}

TEST(ThreePointArc, ReversedPointsWalkClockwise)
{
    const double c = std::sqrt(0.5);
    CPoint2DArray out;
    // The middle point decides the way round: the same half circle is now walked from (-1, 0) over
    // the top.
    ThreePointArcToPolyline({-1, 0}, {0, 1}, {1, 0}, 4, out);
    ASSERT_EQ(out.size(), 6u);
    ExpectNear(out[1], {-c, c});
    ExpectNear(out[2], {0, 1});
    ExpectNear(out[4], {1, 0});
}

TEST(ThreePointArc, DefaultCountAndMajorArcs)
{
    CPoint2DArray out;
    ThreePointArcToPolyline({1, 0}, {0, -1}, {0, 1}, 0, out);
    // A count of 0 means 20 steps: 21 points and the repeated end.
    ASSERT_EQ(out.size(), 22u);
    // The 270 degrees make steps of 13.5, so index 10 lies at -135 degrees.
    ExpectOnCircle(out, {0, 0}, 1);
    // Through (0, -1) from angle 0 to 90 degrees the long way: clockwise, 270 degrees.
    ExpectNear(out[10], {std::cos(-3.0 * M_PI / 4), std::sin(-3.0 * M_PI / 4)});
}

TEST(ThreePointArc, CoincidingPointsGiveCirclesAndHalfCircles)
{
    CPoint2DArray out;
    // Equal first and last points give a full circle whose diameter runs to the middle point. It
    // closes on its start, so there are 21 points and no extra end.
    ThreePointArcToPolyline({0, 0}, {2, 0}, {0, 0}, 0, out);
    ASSERT_EQ(out.size(), 21u);
    ExpectNear(out.front(), {0, 0});
    ExpectNear(out[10], {2, 0});
    ExpectNear(out.back(), {0, 0});
    ExpectOnCircle(out, {1, 0}, 1);

    // Equal second and last points give a half circle on the diameter between the ends, walked
    // counter-clockwise from (0, 0) through (1, -1).
    ThreePointArcToPolyline({0, 0}, {2, 0}, {2, 0}, 4, out);
    ASSERT_EQ(out.size(), 5u);
    ExpectNear(out[2], {1, -1});
    ExpectNear(out[4], {2, 0});

    // Three equal points have no circle and leave a single point.
    ThreePointArcToPolyline({3, 3}, {3, 3}, {3, 3}, 4, out);
    EXPECT_EQ(out, CPoint2DArray{CPoint2D(3, 3)});
}

TEST(ThreePointArc, CollinearPointsFollowTheStraightPathWithinCountPlusOnePoints)
{
    CPoint2DArray out;
    ThreePointArcToPolyline({0, 0}, {1, 0}, {3, 0}, 4, out);
    ASSERT_GE(out.size(), 5u);
    EXPECT_EQ(out.front(), CPoint2D(0, 0));
    // The middle point must be among the first five points itself, not just lie on the line
    // between two of them.
    EXPECT_NE(std::find(out.begin(), out.begin() + 5, CPoint2D(1, 0)), out.begin() + 5);
    EXPECT_EQ(out[4], CPoint2D(3, 0));
    for (size_t i = 1; i < out.size(); ++i)
        EXPECT_GE(out[i].x, out[i - 1].x);
}

TEST(ArcToPolyline, SweepsCounterClockwiseThroughZero)
{
    CPoint2DArray out;
    // From 350 to 10 degrees is a sweep of 20 through zero, in two steps of 10.
    ASSERT_TRUE(ArcToPolyline({1, 1}, 2, 350, 10, 2, out));
    ASSERT_EQ(out.size(), 4u);
    ExpectNear(out[1], {3, 1}); // the middle angle is 0 degrees
    ExpectNear(out[2], {1 + 2 * std::cos(M_PI / 18), 1 + 2 * std::sin(M_PI / 18)});
    ExpectOnCircle(out, {1, 1}, 2);

    // Equal angles mean an arc of no length, not a full circle.
    ASSERT_TRUE(ArcToPolyline({0, 0}, 1, 90, 90, 8, out));
    ASSERT_EQ(out.size(), 1u);
    ExpectNear(out[0], {0, 1});
}

TEST(ArcToPolyline, NonFiniteAnglesAreRefusedAndHugeOnesEnd)
{
    // A refused call also empties the vector, so the old point cannot pass for a result.
    CPoint2DArray out{{1, 1}};
    EXPECT_FALSE(ArcToPolyline({0, 0}, 1, 0, std::numeric_limits<double>::infinity(), 4, out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(ArcToPolyline({0, 0}, 1, std::numeric_limits<double>::quiet_NaN(), 10, 4, out));
    EXPECT_TRUE(ArcToPolyline({0, 0}, 1, -1e12, 1e12, 4, out));
    ExpectOnCircle(out, {0, 0}, 1);
}

TEST(BulgeArcToPolyline, SignOfTheBulgeChoosesTheSide)
{
    CPoint2DArray out;
    // Bulge 1 is tan(45 degrees), a quarter of the included angle, so the arc is a half circle. A
    // positive bulge runs counter-clockwise, here over (0, 1), and a negative one runs below.
    BulgeArcToPolyline({1, 0}, {-1, 0}, 1, 2, out);
    ASSERT_EQ(out.size(), 4u);
    ExpectNear(out[1], {0, 1});
    BulgeArcToPolyline({1, 0}, {-1, 0}, -1, 2, out);
    ExpectNear(out[1], {0, -1});
    // Bulge 0.5 = tan(theta/4): included angle 4*atan(0.5); chord 2 gives
    // radius 1 / sin(2*atan(0.5)) = 1.25, the sagitta 0.5.
    BulgeArcToPolyline({1, 0}, {-1, 0}, 0.5, 2, out);
    // The top of the arc is at 0.5 and the radius is 1.25, which puts the centre at y = 0.5 - 1.25
    // = -0.75.
    ExpectNear(out[1], {0, 0.5});
    ExpectOnCircle(out, {0, -0.75}, 1.25);
}
