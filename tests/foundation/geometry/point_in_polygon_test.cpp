/*
 * Checks containment and distance in the plane, from a point on a segment up to triangles and
 * whole polygons. Polygon containment counts the edges crossed by a ray running from the point
 * towards smaller x, an odd count meaning inside. Points on the boundary depend on the mode passed
 * in, so the same point is tried under several modes. The edge-list variant is held to the answers
 * of the full test, and the polygon's closing edge is implied throughout.
 */
#include "foundation/geometry/point_in_polygon.h"
#include "foundation/geometry/point_on_segment.h"
#include "foundation/geometry/triangle2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const CPoint2DArray kUnitSquareCcw{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

} // namespace

TEST(PointOnSegment, AutomaticToleranceIsRelativeToTheSegment)
{
    double t = -1;
    // A tolerance argument of 0 asks for the automatic one, so an offset of 1e-7 passes here and
    // 2e-6 below does not.
    EXPECT_TRUE(IsPointOnSegment2D(5, 1e-7, 0, 0, 10, 0, &t, 0)); // tolerance 1e-6
    EXPECT_DOUBLE_EQ(t, 0.5);
    EXPECT_FALSE(IsPointOnSegment2D(5, 2e-6, 0, 0, 10, 0, &t, 0));
    EXPECT_FALSE(IsPointOnSegment2D(10.5, 0, 0, 0, 10, 0, &t, 0));
    EXPECT_FALSE(IsPointOnSegment2D(0, 0, 0, 0, 0, 0, &t, 0)); // tolerance 0 holds nothing
    // A vertical segment takes its parameter from y.
    EXPECT_TRUE(IsPointOnSegment(CPoint2D(2, 3), CPoint2D(2, 0), CPoint2D(2, 4), &t, 0));
    EXPECT_DOUBLE_EQ(t, 0.75);
    // Shorter than the tolerance: a hit near it, without a parameter.
    t = -1;
    // The segment is 0.01 long against a tolerance of 0.1, and the point is 0.04 past its end; t
    // keeps its old value, so callers cannot rely on it after every hit.
    EXPECT_TRUE(IsPointOnSegment2D(1.05, 1, 1, 1, 1.01, 1, &t, 0.1));
    EXPECT_EQ(t, -1.0);
}

TEST(PointInTriangle, OnlyCounterClockwiseTrianglesContainPoints)
{
    EXPECT_TRUE(PointInTriangle2D(0, 0, 1, 0, 0, 1, 0.2, 0.2, kOnEdgeByCrossing));
    // The same three corners in clockwise order contain nothing, not even an interior point.
    EXPECT_FALSE(PointInTriangle2D(0, 0, 0, 1, 1, 0, 0.2, 0.2, kOnEdgeByCrossing));
    EXPECT_FALSE(PointInTriangle2D(0, 0, 1, 0, 0, 1, 0.5, 0, kOnEdgeByCrossing));
    EXPECT_TRUE(PointInTriangle2D(0, 0, 1, 0, 0, 1, 0.5, 0, kOnEdgeInside));
    EXPECT_FALSE(PointInTriangle2D(0, 0, 1, 0, 0, 1, 0.5, 0.5, kOnEdgeOutside));
}

TEST(PointInPolygon, BoundaryPointsFollowTheOnEdgeMode)
{
    struct Row {
        const char* name;
        CPoint2D p;
        int mode;
        bool inside;
    };
    // By crossing, the right and top edges belong to the square and the left and bottom ones do
    // not. This fits a leftward ray for which an edge counts at its upper end but not at its
    // lower: from (0.5, 1) the left side counts once, from (0.5, 0) not at all.
    const Row rows[] = {
        {"centre", {0.5, 0.5}, kOnEdgeByCrossing, true},
        {"right edge by crossing", {1, 0.5}, kOnEdgeByCrossing, true},
        {"top edge by crossing", {0.5, 1}, kOnEdgeByCrossing, true},
        {"left edge by crossing", {0, 0.5}, kOnEdgeByCrossing, false},
        {"bottom edge by crossing", {0.5, 0}, kOnEdgeByCrossing, false},
        {"right edge as inside", {1, 0.5}, kOnEdgeInside, true},
        {"left edge as inside", {0, 0.5}, kOnEdgeInside, true},
        {"right edge as outside", {1, 0.5}, kOnEdgeOutside, false},
        {"outside", {1.5, 0.5}, kOnEdgeInside, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PointInPolygon2D(row.p.x, row.p.y, kUnitSquareCcw, row.mode, 0), row.inside);
    }
}

TEST(PointInPolygon, RayThroughVerticesCountsOnlyRealCrossings)
{
    const CPoint2DArray diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // The ray leaves through the vertex (-1, 0), where two edges meet but only the lower one
    // counts, giving 1. From (2, 0) the vertex (1, 0) adds another, giving 2 and so outside.
    EXPECT_TRUE(PointInPolygon2D(0, 0, diamond, kOnEdgeByCrossing, 0));
    EXPECT_FALSE(PointInPolygon2D(2, 0, diamond, kOnEdgeByCrossing, 0));
    // A ray that runs along a horizontal edge at the ray's height, then leaves
    // upwards: (0,0),(4,0),(4,2),(3,2),(3,1),(1,1),(1,2),(0,2), tested at y = 1.
    const CPoint2DArray u{{0, 0}, {4, 0}, {4, 2}, {3, 2}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};
    // At y = 1 the inner walls x = 3 and x = 1 only touch the ray with their lower ends, so x = 0
    // is the single crossing.
    EXPECT_TRUE(PointInPolygon2D(3.5, 1, u, kOnEdgeByCrossing, 0));
    EXPECT_FALSE(PointInPolygon2D(5, 1, u, kOnEdgeByCrossing, 0));
    EXPECT_TRUE(PointInPolygon2D(0.5, 1.5, u, kOnEdgeByCrossing, 0));
    // Between the arms the ray crosses x = 1 and x = 0, an even count.
    EXPECT_FALSE(PointInPolygon2D(2, 1.5, u, kOnEdgeByCrossing, 0));
    // A closing repeat changes nothing; too few vertices contain nothing.
    CPoint2DArray closed = diamond;
    closed.push_back(diamond.front());
    EXPECT_TRUE(PointInPolygon2D(0, 0, closed, kOnEdgeByCrossing, 0));
    EXPECT_FALSE(PointInPolygon2D(0, 0, {{-1, -1}, {1, 1}}, kOnEdgeByCrossing, 0));
    EXPECT_FALSE(PointInPolygonPts(0, 0, 0, diamond.data(), kOnEdgeByCrossing, 0));
}

// Listing only the edges whose y-range holds the point's y must answer as the
// full test does, also where the ray runs through vertices and along
// horizontal edges; leaving out an edge that does hold y changes the answer.
TEST(PointInPolygon, EdgesNearTheRayGiveTheFullAnswer)
{
    const CPoint2DArray u{{0, 0}, {4, 0}, {4, 2}, {3, 2}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};
    const int count = static_cast<int>(u.size());
    for (double y : {-0.5, 0.0, 0.5, 1.0, 1.5, 2.0, 2.5}) {
        for (double x : {-1.0, 0.0, 0.5, 1.0, 2.0, 3.0, 3.5, 4.0, 5.0}) {
            SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
            std::vector<int> near_y;
            for (int i = 0; i < count; ++i) {
                const CPoint2D& a = u[i];
                const CPoint2D& b = u[(i + 1) % count];
                // Both ends are inclusive, so the list may hold edges that merely touch the ray's
                // height. At y = 1 it holds edges 1, 3, 4, 5 and 7, though from x = 3.5 only edge
                // 7 is a crossing.
                if (std::min(a.y, b.y) <= y && y <= std::max(a.y, b.y))
                    near_y.push_back(i);
            }
            const bool full = PointInPolygonPts(x, y, count, u.data(), kOnEdgeByCrossing, 0.0);
            EXPECT_EQ(PointInPolygonEdges(x, y, count, u.data(), near_y.data(), static_cast<int>(near_y.size())),
                      full);
        }
    }
    // At (2, 0.5) the ray crosses the left side (edge 7) and no other.
    const int without_left[] = {0, 1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(PointInPolygonPts(2, 0.5, count, u.data(), kOnEdgeByCrossing, 0.0));
    EXPECT_FALSE(PointInPolygonEdges(2, 0.5, count, u.data(), without_left, 7));
}

TEST(MinDistanceToPolygon, NearestEdgeIncludingTheClosingOne)
{
    double d = -1;
    // With the flag set, a point inside the polygon is refused and d stays untouched.
    EXPECT_FALSE(MinDistanceToPolygon2D(kUnitSquareCcw, 0.5, 0.25, true, d));
    EXPECT_EQ(d, -1.0);
    EXPECT_TRUE(MinDistanceToPolygon2D(kUnitSquareCcw, 0.5, 0.25, false, d));
    EXPECT_DOUBLE_EQ(d, 0.25);
    EXPECT_TRUE(MinDistanceToPolygon2D(kUnitSquareCcw, -3, 0.5, true, d)); // closing edge x = 0
    EXPECT_DOUBLE_EQ(d, 3.0);
    // Without the closing repeat two vertices remain, too few for a polygon.
    EXPECT_FALSE(MinDistanceToPolygon2D({{0, 0}, {1, 0}, {0, 0}}, 5, 5, false, d));
}

TEST(Triangle2D, OrientationAreaAndContainment)
{
    CTriangle2D t(0, 0, 0, 2, 2, 0);
    EXPECT_DOUBLE_EQ(t.GetArea(), 2.0);
    EXPECT_TRUE(t.IsClockwise());
    EXPECT_FALSE(t.Contains({0.5, 0.5}, kOnEdgeByCrossing));
    // Passing false asks for counter-clockwise order; the old third corner becomes the first,
    // while the area above is positive either way.
    t.SetOrientation(false);
    EXPECT_FALSE(t.IsClockwise());
    EXPECT_EQ(t.first, CPoint2D(2, 0));
    EXPECT_TRUE(t.Contains({0.5, 0.5}, kOnEdgeByCrossing));

    CTriangle2D flat(CPoint2D(0, 0), CPoint2D(1, 1), CPoint2D(2, 2));
    // Collinear corners have no orientation to change, so the order stays.
    flat.SetOrientation(true);
    EXPECT_EQ(flat.first, CPoint2D(0, 0));
    EXPECT_EQ(CTriangle2D().GetArea(), 0.0);
}
