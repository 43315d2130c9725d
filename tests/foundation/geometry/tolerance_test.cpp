/*
 * Checks how a tolerance is derived from the size of the coordinates and how the point comparisons
 * apply it. Pairs of values just inside and just outside the limit are tried near the origin,
 * where the floor decides, and at 1e6, where the relative part does.
 */
#include "foundation/geometry/tolerance.h"

#include <gtest/gtest.h>

// The tolerance is relative to the largest magnitude (1e-9 of it) but never
// below 1e-9, and equality is strict: mistakes here shift every snapped point.

TEST(CoordinateTolerance, FloorsAtOneBillionthAndGrowsWithMagnitude)
{
    EXPECT_DOUBLE_EQ(MaxCoordTolerance(0, 0, 0, 0), 1e-9);
    // Magnitude ignores the sign: -2 is the largest here, giving 2 * 1e-9.
    EXPECT_DOUBLE_EQ(MaxCoordTolerance(1, -2, 0.5, 0), 2e-9);
    EXPECT_DOUBLE_EQ(MaxCoordTolerance(0, 0, -1e6, 3), 1e-3);
    EXPECT_DOUBLE_EQ(ArrayTolerance2D({}), 1e-9);
    EXPECT_DOUBLE_EQ(ArrayTolerance2D({{1, 2}, {-4e3, 5}}), 4e-6);
}

TEST(CoordinateTolerance, GrowTolerance3DHasNoFloor)
{
    // The tolerance is carried from call to call and never shrinks: 2e3 raises it to 2e-6, and the
    // smaller point after it changes nothing. The caller must set the starting value.
    double tol = 0.0;
    GrowTolerance3D(CPoint3D(0.001, 0, 0), tol);
    EXPECT_DOUBLE_EQ(tol, 1e-12);
    GrowTolerance3D(CPoint3D(0, -2e3, 1), tol);
    EXPECT_DOUBLE_EQ(tol, 2e-6);
    GrowTolerance3D(CPoint3D(1, 1, 1), tol);
    EXPECT_DOUBLE_EQ(tol, 2e-6);
}

TEST(TolerantEquality, FollowsTheStrictRelativeRule)
{
    struct Row {
        const char* name;
        CPoint2D a, b;
        // A negative value asks for the automatic tolerance. Zero is taken as given, and since no
        // difference is below 0, even identical points then differ.
        double tolerance;
        bool equal;
    };
    const Row rows[] = {
        {"zero tolerance makes nothing equal", {1, 1}, {1, 1}, 0.0, false},
        {"automatic floor near the origin", {0, 0}, {5e-10, 0}, -1.0, true},
        {"automatic floor refuses 2e-9", {0, 0}, {2e-9, 0}, -1.0, false},
        {"relative tolerance at 1e6 accepts 5e-4", {1e6, 0}, {1e6 + 5e-4, 0}, -1.0, true},
        {"relative tolerance at 1e6 refuses 2e-3", {1e6, 0}, {1e6 + 2e-3, 0}, -1.0, false},
        {"difference equal to the tolerance is not below it", {0, 0}, {0, 0.5}, 0.5, false},
        {"y alone can differ", {3, 0}, {3, 0.1}, 0.01, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ArePointsEqual2D(row.a, row.b, row.tolerance), row.equal);
        // With z = 0 on both sides the 3D comparison must agree with the 2D one.
        EXPECT_EQ(AreCoordsEqual3D(row.a.x, row.a.y, 0, row.b.x, row.b.y, 0, row.tolerance), row.equal);
    }
}

TEST(TolerantEquality, ThreeDimensionalAutomaticToleranceCoversAllSixCoordinates)
{
    // Only z2 is large: T = 1e-3 comes from it.
    EXPECT_TRUE(AreCoordsEqual3D(0, 0, 1e6, 5e-4, 0, 1e6, -1));
    // Without the large z the limit falls back to 1e-9, and the same 5e-4 is too much.
    EXPECT_FALSE(AreCoordsEqual3D(0, 0, 0, 5e-4, 0, 0, -1));
}

TEST(SamePoint, UsesTwiceTheCoordinateTolerance)
{
    // At 1e6 the tolerance is 1e-3 and its double 2e-3, so 1.5e-3 passes and 2.5e-3 does not.
    EXPECT_TRUE(IsSamePoint2D({1e6, 0}, {1e6 + 1.5e-3, 0}));
    EXPECT_FALSE(IsSamePoint2D({1e6, 0}, {1e6 + 2.5e-3, 0}));
    EXPECT_TRUE(IsSamePoint2D({0, 0}, {0, 1.5e-9}));
    EXPECT_FALSE(IsSamePoint2D({0, 0}, {0, 2.5e-9}));
}
