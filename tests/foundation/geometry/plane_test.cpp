/*
 * Checks a plane held as a*x + b*y + c*z + d = 0, from its unset state through normalising to
 * height and side queries. The normal and d are set separately, and the queries read whatever
 * coefficients are current.
 */
#include "foundation/geometry/plane.h"

#include <gtest/gtest.h>

#include <cfloat>

TEST(Plane, StartsUnsetAndNormalizeLeavesUnsetOrZeroNormalsAlone)
{
    CPlane plane;
    double a, b, c, d;
    plane.GetCoefficients(a, b, c, d);
    EXPECT_EQ(a, DBL_MAX);
    EXPECT_EQ(b, DBL_MAX);
    EXPECT_EQ(c, DBL_MAX);
    EXPECT_EQ(d, DBL_MAX);
    plane.Normalize();
    EXPECT_EQ(plane.a, DBL_MAX);

    plane.Set(0, 0, 0, 4);
    plane.Normalize();
    EXPECT_EQ(plane.a, 0.0);
    EXPECT_EQ(plane.d, 4.0);
}

TEST(Plane, NormalisedNormalThroughAPointGivesTheDistanceForm)
{
    // Normal (0, 3, 4) has length 5; through (1, 2, 3): d = -(0.6*2 + 0.8*3) = -3.6.
    CPlane plane;
    plane.SetNormalFrom(CPoint3D(0, 3, 4), true);
    // d is derived from the normal in force, so the normal has to be set first.
    plane.SetPoint(1, 2, 3);
    double a, b, c;
    plane.GetNormal(a, b, c);
    EXPECT_DOUBLE_EQ(a, 0.0);
    EXPECT_DOUBLE_EQ(b, 0.6);
    EXPECT_DOUBLE_EQ(c, 0.8);
    EXPECT_DOUBLE_EQ(plane.d, -3.6);
    // z above (5, 0): 0.8 z = 3.6, z = 4.5.
    EXPECT_DOUBLE_EQ(plane.SolveZ(5, 0), 4.5);
}

TEST(Plane, SetNormalWithoutFlagKeepsTheLength)
{
    CPlane plane;
    plane.SetNormal(0, 0, 2, false);
    EXPECT_EQ(plane.c, 2.0);
}

TEST(Plane, SolveZOfAVerticalPlaneIsZero)
{
    CPlane plane;
    plane.Set(1, 0, 0, 0);
    EXPECT_EQ(plane.SolveZ(3, 4), 0.0);
    // A c of 5e-10 counts as zero; dividing by it would put z near -2e9.
    plane.Set(1, 0, 5e-10, -2);
    EXPECT_EQ(plane.SolveZ(3, 4), 0.0);
}

TEST(Plane, IsAboveIsStrict)
{
    CPlane plane;
    plane.Set(0, 0, 1, -2); // z = 2
    // Here 1*2 - 2 = 0, and a point on the plane is not above it.
    EXPECT_FALSE(plane.IsAbove(CPoint3D(7, 8, 2)));
    EXPECT_TRUE(plane.IsAbove(7, 8, 2.001));
    EXPECT_FALSE(plane.IsAbove(CPoint3D(0, 0, 1)));
}
