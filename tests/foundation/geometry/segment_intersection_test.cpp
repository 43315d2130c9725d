/*
 * Checks the line, segment and ray intersection functions for their codes, their points and their
 * parameters. A parameter runs from 0 at the first point to 1 at the second, so values outside
 * that range tell a meeting of the lines from a meeting of the segments. Variables preset to odd
 * values show which outputs stay untouched when lines are parallel.
 */
#include "foundation/geometry/segment_intersection.h"

#include <gtest/gtest.h>

TEST(IntersectLines2D, CrossingSegmentsGiveThePointAndBothParameters)
{
    double x, y, t1, t2;
    EXPECT_EQ(IntersectLines2D(0, 0, 2, 0, 1, -1, 1, 1, x, y, t1, 0, &t2), kSegmentsMeet);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
    EXPECT_DOUBLE_EQ(t1, 0.5);
    EXPECT_DOUBLE_EQ(t2, 0.5);
}

TEST(IntersectLines2D, MeetingOutsideASegmentStillWritesTheParameters)
{
    double x, y, t1, t2;
    // The lines meet at (2, 0), twice the first segment's length from its start, so t1 = 2 is
    // outside 0 to 1 although t2 = 0.5 is inside.
    EXPECT_EQ(IntersectLines2D(0, 0, 1, 0, 2, -1, 2, 1, x, y, t1, 0, &t2), kLinesMeetOutside);
    EXPECT_DOUBLE_EQ(t1, 2.0);
    EXPECT_DOUBLE_EQ(t2, 0.5);
    EXPECT_DOUBLE_EQ(x, 2.0);
}

TEST(IntersectLines2D, ParallelLinesWriteNothing)
{
    double x = 7, y = 7, t1 = 7;
    // The last argument may be left out when the second parameter is not wanted.
    EXPECT_EQ(IntersectLines2D(0, 0, 1, 0, 0, 1, 5, 1, x, y, t1, 0), kLinesParallel);
    EXPECT_EQ(x, 7.0);
    EXPECT_EQ(t1, 7.0);
}

TEST(IntersectLines2D, MeetingAtAnEndSnapsToTheExactEndPoint)
{
    double x, y, t1, t2;
    // The comparisons are exact, not approximate, because a snapped result must equal the end
    // point itself.
    EXPECT_EQ(IntersectLines2D(0, 0, 1, 0, 1, 0, 1, 1, x, y, t1, 0, &t2), kSegmentsMeet);
    EXPECT_EQ(x, 1.0);
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(t1, 1.0);
    EXPECT_EQ(t2, 0.0);
    // An end a hair away (well inside 1e-9) is snapped exactly.
    EXPECT_EQ(IntersectLines2D(0.1, 0.3, 0.7, 0.3, 0.3 + 1e-12, 0.3, 0.3, 2, x, y, t1, 0, &t2),
              kSegmentsMeet);
    EXPECT_EQ(t2, 0.0);
    EXPECT_EQ(x, 0.3 + 1e-12);
    EXPECT_EQ(y, 0.3);
}

TEST(SegmentsCross2D, OnlyProperCrossingsCount)
{
    EXPECT_TRUE(SegmentsCross2D(0, 0, 2, 2, 0, 2, 2, 0));
    EXPECT_FALSE(SegmentsCross2D(0, 0, 1, 0, 1, 0, 1, 1)); // touch at an end
    EXPECT_FALSE(SegmentsCross2D(0, 0, 2, 0, 1, 0, 1, 1)); // T touching
    EXPECT_FALSE(SegmentsCross2D(0, 0, 2, 0, 1, 0, 3, 0)); // collinear overlap
}

// The first segment's parameter may miss by more below 0 than above 1, so swapping that segment's
// ends can change the answer for a near miss.
TEST(SegmentsIntersect2D, UsesAnAsymmetricParameterWindow)
{
    // Meets the first segment at parameter -5e-7: inside the window.
    EXPECT_TRUE(SegmentsIntersect2D(0, 0, 1, 1, -1.0000005, 0.9999995, 0.9999995, -1.0000005));
    // Parameter 1 + 5e-7: beyond the 1e-7 allowed above 1.
    EXPECT_FALSE(SegmentsIntersect2D(0, 0, 1, 1, 0.0000005, 2.0000005, 2.0000005, 0.0000005));
    EXPECT_FALSE(SegmentsIntersect2D(0, 0, 2, 0, 1, 0, 3, 0));  // collinear
    EXPECT_FALSE(SegmentsIntersect2D(0, 0, 1, 1, 2, -5, 3, 5)); // wholly to one side
    EXPECT_TRUE(SegmentsIntersect2D(0, 0, 2, 2, 0, 2, 2, 0));
}

TEST(IntersectRaySegment2D, TellsAheadFromBehindAndHitFromMiss)
{
    struct Row {
        const char* name;
        double x3, y3, x4, y4;
        int code;
        double s;
    };
    // The ray starts at (0, 0) and passes through (1, 0); s is the parameter along the segment,
    // not the ray. For (1, 2)-(1, 3) the height 2 + s reaches 0 at s = -2, off the segment. A ray
    // starting on the segment counts as hitting ahead.
    const Row rows[] = {
        {"segment behind the start", -1, -1, -1, 1, kRayHitsBehind, 0.5},
        {"segment ahead", 1, -1, 1, 1, kRayHitsAhead, 0.5},
        {"line met ahead but off the segment", 1, 2, 1, 3, kRayMissesAhead, -2.0},
        {"line met behind and off the segment", -1, 2, -1, 3, kRayMissesBehind, -2.0},
        {"ray starts on the segment", 0, -1, 0, 1, kRayHitsAhead, 0.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        double x, y, s;
        EXPECT_EQ(IntersectRaySegment2D(0, 0, 1, 0, row.x3, row.y3, row.x4, row.y4, x, y, s, 0), row.code);
        EXPECT_DOUBLE_EQ(s, row.s);
    }
    double x, y, s = 9;
    EXPECT_EQ(IntersectRaySegment2D(0, 0, 1, 0, 0, 1, 4, 1, x, y, s, 0), kRayParallel);
    EXPECT_EQ(s, 9.0);
    // Hitting the segment's end snaps the parameter and the point to it.
    EXPECT_EQ(IntersectRaySegment2D(0, 0, 1, 1, 2, 2, 4, 0, x, y, s, 0), kRayHitsAhead);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(x, 2.0);
}

TEST(IntersectRays2D, GivesTheParameterAlongTheFirstLine)
{
    double x, y, t;
    // The last pair is a direction, not a second point: from (3, -1) along (0, 1) the lines meet
    // at (3, 0), and 3 / 2 = 1.5. A line through (0, 1) would meet at x = 1.5 instead.
    EXPECT_EQ(IntersectRays2D(0, 0, 2, 0, 3, -1, 0, 1, x, y, t, 0), 1);
    EXPECT_DOUBLE_EQ(t, 1.5);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(y, 0.0);
    // Opposite directions are still parallel, which gives 0.
    EXPECT_EQ(IntersectRays2D(0, 0, 1, 1, 5, 0, -2, -2, x, y, t, 0), 0);
}
