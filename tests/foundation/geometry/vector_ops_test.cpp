/*
 * Checks the basic vector operations against small integer cases, such as 3-4-5 and 2-3-6-7
 * lengths. Beyond plain results it fixes the handedness of the cross product, the use of one
 * vector as both input and output, and the answers for empty or zero-length input.
 */
#include "foundation/geometry/vector_ops.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

TEST(VectorOps, CrossProductIsRightHandedAndMayOverwriteItsInput)
{
    CPoint3D x(1, 0, 0), y(0, 1, 0);
    CPoint3D out;
    CrossProduct3D(x, y, out);
    EXPECT_EQ(out, CPoint3D(0, 0, 1));
    // Aliased output: a is read before it is overwritten.
    CPoint3D a(2, 3, 4);
    CrossProduct3D(a, CPoint3D(5, 6, 7), a);
    EXPECT_EQ(a, CPoint3D(3 * 7 - 4 * 6, 4 * 5 - 2 * 7, 2 * 6 - 3 * 5));
    CPoint3D into;
    // Swapping the operands reverses the sign, and the result is read from the return value.
    EXPECT_EQ(CrossProduct3DInto(into, y, x), CPoint3D(0, 0, -1));
    double cx, cy, cz;
    CrossProduct3DRaw(0, 0, 1, 1, 0, 0, cx, cy, cz);
    EXPECT_EQ(CPoint3D(cx, cy, cz), CPoint3D(0, 1, 0));
}

TEST(VectorOps, DotProductsAndDistances)
{
    const double a[3] = {1, 2, 3}, b[3] = {4, -5, 6};
    EXPECT_EQ(DotProductN(a, b, 3), 12.0);
    EXPECT_EQ(DotProductN(a, b, 0), 0.0);
    // A count of zero or less adds no terms, so the sum stays 0.
    EXPECT_EQ(DotProductN(a, b, -2), 0.0);
    EXPECT_EQ(DotProduct3DVec(CPoint3D(1, 2, 3), CPoint3D(4, -5, 6)), 12.0);
    EXPECT_DOUBLE_EQ(Distance2D(1, 1, 4, 5), 5.0);
    EXPECT_DOUBLE_EQ(Distance3D(CPoint3D(1, 2, 3), CPoint3D(3, 5, 9)), 7.0);
    EXPECT_DOUBLE_EQ(Length3D(CPoint3D(2, 3, 6)), 7.0);
}

TEST(VectorOps, NormaliseLeavesVectorsWithoutLengthUnchanged)
{
    double x = 0, y = 0, z = 0;
    // Dividing by a length of 0 would turn the components into NaN.
    Normalize3D(x, y, z);
    EXPECT_EQ(CPoint3D(x, y, z), CPoint3D(0, 0, 0));
    x = 3, y = 4, z = 0;
    Normalize3D(x, y, z);
    EXPECT_DOUBLE_EQ(x, 0.6);
    EXPECT_DOUBLE_EQ(y, 0.8);
    // Length exactly FLT_MIN is not above it.
    CPoint3D tiny(FLT_MIN, 0, 0);
    Normalize3DVec(tiny);
    EXPECT_EQ(tiny.x, FLT_MIN);
    double u = -5, v = 12;
    Normalize2D(u, v);
    EXPECT_DOUBLE_EQ(u, -5.0 / 13.0);
    EXPECT_DOUBLE_EQ(v, 12.0 / 13.0);
}

TEST(VectorOps, AngleSinCosOfParallelPerpendicularAndOblique)
{
    double s, c;
    // The vectors need not have unit length: 2 and 5 must cancel out of the cosine.
    VectorAngleSinCos(2, 0, 0, 5, 0, 0, s, c);
    EXPECT_DOUBLE_EQ(c, 1.0);
    EXPECT_EQ(s, 0.0);
    VectorAngleSinCos(0, 3, 0, 0, 0, 7, s, c);
    EXPECT_DOUBLE_EQ(c, 0.0);
    EXPECT_DOUBLE_EQ(s, 1.0);
    // 60 degrees apart in the xy plane.
    VectorAngleSinCos(1, 0, 0, 4 * 0.5, 4 * std::sqrt(3.0) / 2, 0, s, c);
    // The second vector has length 4 and the dot product is 2, so the cosine is 2 / (1 * 4) = 0.5.
    EXPECT_NEAR(c, 0.5, 1e-15);
    EXPECT_NEAR(s, std::sqrt(3.0) / 2, 1e-15);
}
