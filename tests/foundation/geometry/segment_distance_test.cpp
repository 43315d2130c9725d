/*
 * Measures points against segments and checks the distance, the nearest point and the code telling
 * where on the segment that point lies. The overloads take raw coordinates or points, and one form
 * leaves out the nearest point.
 */
#include "foundation/geometry/segment_distance.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DistanceToSegment2D, NearestPointIsStartInnerOrEnd)
{
    struct Row {
        const char* name;
        CPoint2D p;
        int code;
        double distance;
        CPoint2D nearest;
    };
    // The segment runs from (0, 0) to (10, 0). The point (-3, 4) projects to x = -3, before the
    // start, so it is measured to the start itself: sqrt(9 + 16) = 5.
    const Row rows[] = {
        {"beside the middle", {5, 3}, kNearestInner, 3, {5, 0}},
        {"before the start", {-3, 4}, kNearestStart, 5, {0, 0}},
        {"beyond the end", {13, -4}, kNearestEnd, 5, {10, 0}},
        {"on the segment", {2.5, 0}, kNearestInner, 0, {2.5, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        double d, nx, ny;
        EXPECT_EQ(DistanceToSegment2D(0, 0, 10, 0, row.p.x, row.p.y, d, nx, ny), row.code);
        EXPECT_NEAR(d, row.distance, 1e-12);
        EXPECT_NEAR(nx, row.nearest.x, 1e-12);
        EXPECT_NEAR(ny, row.nearest.y, 1e-12);
    }
}

TEST(DistanceToSegment2D, ZeroLengthSegmentMeasuresToItsPoint)
{
    double d;
    // Without a direction to project on, the answer is the start, 3 across and 4 up.
    EXPECT_EQ(DistanceToSegment2D(CPoint2D(1, 1), CPoint2D(1, 1), CPoint2D(4, 5), d), kNearestStart);
    EXPECT_DOUBLE_EQ(d, 5.0);
}

TEST(DistanceToSegment2D, ObliqueSegmentAgainstTheHandResult)
{
    // Segment (0,0)-(4,4); the point (0,4) projects onto (2,2) at distance sqrt(8).
    double d, nx, ny;
    EXPECT_EQ(DistanceToSegment2D(CPoint2D(0, 0), CPoint2D(4, 4), CPoint2D(0, 4), d, nx, ny), kNearestInner);
    EXPECT_NEAR(d, std::sqrt(8.0), 1e-12);
    EXPECT_NEAR(nx, 2.0, 1e-12);
    EXPECT_NEAR(ny, 2.0, 1e-12);
}
