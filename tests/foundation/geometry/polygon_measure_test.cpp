/*
 * Checks lengths, extents, areas, centroids, orientation and normals of small shapes against
 * results worked out by hand. The shapes come open, closed by a flag or closed by a repeated first
 * point, and in both orientations, because the measures must treat these forms consistently.
 * Degenerate input is checked for both the returned status and what happens to the output
 * arguments.
 */
#include "foundation/geometry/polygon_measure.h"
#include "foundation/geometry/polygon_normal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const CPoint2DArray kUnitSquareCcw{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

} // namespace

TEST(PolylineLength, ClosedListsCountTheClosingSegment)
{
    CPointList2D open({{0, 0}, {3, 0}, {3, 4}}, false);
    EXPECT_DOUBLE_EQ(PolylineLength2D(open), 7.0);
    // Closing adds the segment from (3, 4) back to (0, 0), of length 5: 3 + 4 + 5 = 12.
    CPointList2D closed(open, true);
    EXPECT_DOUBLE_EQ(PolylineLength2D(closed), 12.0);
    EXPECT_EQ(PolylineLength2D(CPointList2D({{5, 5}}, true)), 0.0);
    // The second argument counts segments, not points: 2 covers the three points, 1 stops at (3,
    // 0).
    EXPECT_DOUBLE_EQ(PolylineLengthPts(open.data(), 2), 7.0);
    EXPECT_DOUBLE_EQ(PolylineLengthPts(open.data(), 1), 3.0);
}

TEST(BoundingSize, WidthAndHeight)
{
    // Starting from 9 shows that an empty list writes zeros instead of leaving the outputs alone.
    double w = 9, h = 9;
    BoundingSize2D({}, w, h);
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(h, 0.0);
    // The width is 3 - (-1) = 4 and the height 2 - (-5) = 7.
    BoundingSize2D({{-1, 2}, {3, -5}, {0, 0}}, w, h);
    EXPECT_EQ(w, 4.0);
    EXPECT_EQ(h, 7.0);
}

TEST(PolygonArea, IgnoresTheClosingRepeatAndOrientation)
{
    double area = 0;
    EXPECT_TRUE(PolygonArea2D({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, area));
    EXPECT_DOUBLE_EQ(area, 1.0);
    EXPECT_TRUE(PolygonArea2D({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, area));
    EXPECT_DOUBLE_EQ(area, 1.0);
    // Without its closing repeat this list has two vertices left. The call fails and still resets
    // the area, which held 1 from the call before.
    EXPECT_FALSE(PolygonArea2D({{0, 0}, {1, 0}, {0, 0}}, area));
    EXPECT_EQ(area, 0.0);
    // L-shape 2x2 minus a 1x1 corner: 3.
    const CPoint2D l[] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_TRUE(PolygonAreaPts(l, 6, area));
    EXPECT_DOUBLE_EQ(area, 3.0);
}

TEST(PolygonCentroid, MatchesTheCompositeCentroid)
{
    // L-shape as a 2x1 strip (centroid (1, 0.5)) and a 1x1 square (centroid
    // (0.5, 1.5)): weighted (2*1 + 0.5) / 3 and (2*0.5 + 1.5) / 3.
    CPoint2D c;
    double area = 0;
    EXPECT_EQ(PolygonCentroidArea2D({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, &c, &area), kCentroidOk);
    EXPECT_DOUBLE_EQ(area, 3.0);
    EXPECT_DOUBLE_EQ(c.x, 2.5 / 3);
    EXPECT_DOUBLE_EQ(c.y, 2.5 / 3);
    // Clockwise and closed by a repeat: the same centroid.
    EXPECT_EQ(PolygonCentroidArea2D({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}, {0, 0}}, &c, nullptr),
              kCentroidOk);
    EXPECT_DOUBLE_EQ(c.x, 2.5 / 3);

    CPoint2D untouched(7, 7);
    // Collinear points have no area to divide by, so the centroid argument keeps its old value
    // while the area is written as 0.
    EXPECT_EQ(PolygonCentroidArea2D({{0, 0}, {1, 1}, {2, 2}}, &untouched, &area), kCentroidZeroArea);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(untouched, CPoint2D(7, 7));
    EXPECT_EQ(PolygonCentroidArea2D({{0, 0}, {1, 1}}, &untouched, &area), kCentroidTooFewVertices);
}

TEST(Orientation, ZeroAreaCountsAsClockwise)
{
    EXPECT_FALSE(IsClockwisePts(kUnitSquareCcw.data(), 4));
    const CPoint2DArray cw(kUnitSquareCcw.rbegin(), kUnitSquareCcw.rend());
    EXPECT_TRUE(IsClockwisePts(cw.data(), 4));
    const CPoint2D line[] = {{0, 0}, {1, 1}, {2, 2}};
    // A true result does not prove a clockwise polygon: collinear points and an empty list give it
    // too.
    EXPECT_TRUE(IsClockwisePts(line, 3));
    EXPECT_TRUE(IsClockwisePts(line, 0));
}

TEST(Normals3D, TriangleAreaAndNewellNormal)
{
    CPoint3D n;
    // Right triangle with legs 3 and 4 in the plane z = 2: area 6, normal +z.
    EXPECT_DOUBLE_EQ(TriangleAreaNormal3D({0, 0, 2}, {3, 0, 2}, {0, 4, 2}, n), 6.0);
    EXPECT_EQ(n, CPoint3D(0, 0, 1));

    // Unit square in the plane x = 1, counter-clockwise seen from +x.
    const CPoint3DArray square{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}, {1, 0, 0}};
    // The list ends in a repeat of its first point, and both values of the flag must give the same
    // normal for it.
    PolygonNormal3D(n, square, true);
    EXPECT_NEAR(n.x, 1.0, 1e-15);
    EXPECT_NEAR(n.y, 0.0, 1e-15);
    PolygonNormal3D(n, square, false); // the repeat adds a zero edge
    EXPECT_NEAR(n.x, 1.0, 1e-15);
    PolygonNormal3D(n, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, false);
    // Collinear points span no plane; the normal comes back as the zero vector, not as a unit
    // vector.
    EXPECT_EQ(n, CPoint3D(0, 0, 0));
}
