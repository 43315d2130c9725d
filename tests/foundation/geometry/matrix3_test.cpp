/*
 * Checks matrix products on row-major arrays of nine, above all that the result may share storage
 * with an operand.
 */
#include "foundation/geometry/matrix3.h"

#include <gtest/gtest.h>

TEST(MultiplyMatrixVector, RowsTimesTheVector)
{
    const double m[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
    const CPoint3D v(1, -1, 2);
    // (1 - 2 + 6, 4 - 5 + 12, 7 - 8 + 20)
    EXPECT_EQ(MultiplyMatrixVector(m, v), CPoint3D(5, 11, 19));
    CPoint3D in_place = v;
    // Storing x = 5 before the second row is read would give 4*5 - 5 + 12 = 27 instead of 11.
    MultiplyMatrixVector(in_place, m, in_place);
    EXPECT_EQ(in_place, CPoint3D(5, 11, 19));
}

TEST(MultiplyMatrix3Int, ProductMayOverwriteAnOperand)
{
    // A quarter turn about z applied twice is the half turn.
    int a[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    const int half_turn[9] = {-1, 0, 0, 0, -1, 0, 0, 0, 1};
    MultiplyMatrix3Int(a, a, a);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(a[i], half_turn[i]) << i;
    const int b[9] = {1, 2, 0, 0, 1, 0, 3, 0, 1};
    const int c[9] = {2, 0, 1, 1, 1, 0, 0, 4, 1};
    int out[9];
    MultiplyMatrix3Int(out, b, c);
    // The order of operands matters: b times c starts with 1*2 + 2*1 = 4, c times b with 5.
    const int expected[9] = {4, 2, 1, 1, 1, 0, 6, 4, 4};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(out[i], expected[i]) << i;
}
