#include "foundation/geometry/linear_solve.h"

#include <gtest/gtest.h>

TEST(LinearSolve, SolvesAHandWorkedSystem)
{
    //  2x +  y -  z =   8
    // -3x -  y + 2z = -11
    // -2x +  y + 2z =  -3
    // By elimination: adding 3/2 of row 1 to row 2 gives 0.5y + 0.5z = 1;
    // adding row 1 to row 3 gives 2y + z = 5; so y = 3, z = -1 and
    // x = (8 - 3 - 1) / 2 = 2. Cofactor expansion gives det = -1.
    const double m[9] = {2, 1, -1, -3, -1, 2, -2, 1, 2};
    EXPECT_DOUBLE_EQ(Determinant3x3(m), -1.0);
    EXPECT_DOUBLE_EQ(Determinant3x3(CPoint3D(2, 1, -1), CPoint3D(-3, -1, 2), CPoint3D(-2, 1, 2)), -1.0);
    double rhs[3] = {8, -11, -3};
    ASSERT_TRUE(Solve3x3(m, rhs));
    EXPECT_NEAR(rhs[0], 2.0, 1e-12);
    EXPECT_NEAR(rhs[1], 3.0, 1e-12);
    EXPECT_NEAR(rhs[2], -1.0, 1e-12);
}

TEST(LinearSolve, IdentityReturnsTheRightHandSide)
{
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double rhs[3] = {4.5, -2, 7};
    ASSERT_TRUE(Solve3x3(identity, rhs));
    EXPECT_EQ(rhs[0], 4.5);
    EXPECT_EQ(rhs[1], -2.0);
    EXPECT_EQ(rhs[2], 7.0);
}

TEST(LinearSolve, NearSingularMatrixIsRefusedAndTheRightHandSideKept)
{
    const double m[9] = {5e-10, 0, 0, 0, 1, 0, 0, 0, 1};
    double rhs[3] = {1, 2, 3};
    EXPECT_FALSE(Solve3x3(m, rhs));
    EXPECT_EQ(rhs[0], 1.0);
    EXPECT_EQ(rhs[1], 2.0);
    EXPECT_EQ(rhs[2], 3.0);
    EXPECT_EQ(Determinant2x2(1, 2, 3, 4), -2.0);
}
