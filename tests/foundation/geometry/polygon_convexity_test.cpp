/*
 * Classifies small polygons whose shape can be judged by eye and compares the class with the
 * expected one. A table of shapes goes through ClassifyPolygonConvexity, which takes a point
 * array; a second test gives ClassifyConvexity a count and a raw array directly. A convex result
 * also carries the orientation.
 */
#include "foundation/geometry/polygon_convexity.h"

#include <gtest/gtest.h>

TEST(Convexity, ClassifiesTheTypicalShapes)
{
    struct Row {
        const char* name;
        CPoint2DArray points;
        int expected;
    };
    // Turning left counts as counter-clockwise: the first row's edges (1, 0) and (0, 1) have the
    // cross product 1*1 - 0*0 = 1, above zero.
    const Row rows[] = {
        {"counter-clockwise square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, kConvexCounterClockwise},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, kConvexClockwise},
        {"square closed by a repeat", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, kConvexCounterClockwise},
        {"clockwise square closed by a repeat", {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}, kConvexClockwise},
        {"three collinear points", {{0, 0}, {1, 1}, {2, 2}}, kConvexDegenerate},
        {"two points", {{0, 0}, {1, 1}}, kConvexDegenerate},
        {"all points equal", {{1, 1}, {1, 1}, {1, 1}}, kConvexDegenerate},
        {"back and forth on a line", {{0, 0}, {2, 0}, {1, 0}, {3, 0}}, kNotConvexDegenerate},
        {"back and forth, then off the line", {{0, 0}, {2, 0}, {1, 0}, {3, 0}, {0, 0.5}}, kNotConvex},
        {"L-shaped hexagon", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, kNotConvex},
        {"self-crossing bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, kNotConvex},
        {"pentagon with a doubled vertex", {{0, 0}, {2, 0}, {2, 0}, {3, 1}, {1, 2}, {-1, 1}}, kConvexCounterClockwise},
        {"reflex first vertex", {{1, 0.5}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, kNotConvex},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ClassifyPolygonConvexity(row.points), row.expected);
    }
}

TEST(Convexity, TurnAtTheFirstVertexIsJudgedWhenTheLastRepeatsIt)
{
    // Concave only at vertex 0, and its x direction reverses just twice, so the
    // turn at vertex 0 alone shows it. Given with its closing repeat straight to
    // ClassifyConvexity (no closing-vertex removal), that turn must still count.
    const CPoint2D roof[] = {{1, 0.5}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {1, 0.5}};
    EXPECT_EQ(ClassifyConvexity(6, roof), kNotConvex);
    // Five points leave out the repeat, so the turn at vertex 0 joins the last edge to the first:
    // (1, 0.5) x (1, -0.5) = -0.5 - 0.5 = -1, against left turns at the other four.
    EXPECT_EQ(ClassifyConvexity(5, roof), kNotConvex);
    const CPoint2D square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    // The repeat makes a closing edge of zero length, which must not spoil the class.
    EXPECT_EQ(ClassifyConvexity(5, square), kConvexCounterClockwise);
}
