/*
 * Multiplies 3x3 matrices by vectors and by each other, completing each result before it is
 * stored.
 */
#include "foundation/geometry/matrix3.h"

void MultiplyMatrixVector(CPoint3D& out, const double m[9], const CPoint3D& v)
{
    out = MultiplyMatrixVector(m, v);
}

CPoint3D MultiplyMatrixVector(const double m[9], const CPoint3D& v)
{
    return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
            m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

void MultiplyMatrix3Int(int out[9], const int a[9], const int b[9])
{
    // Each entry needs a full row of a and column of b, so writing directly into an aliased out
    // would destroy factors still to be read.
    int product[9];
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            product[3 * row + col] =
                a[3 * row] * b[col] + a[3 * row + 1] * b[3 + col] + a[3 * row + 2] * b[6 + col];
    for (int i = 0; i < 9; ++i)
        out[i] = product[i];
}
