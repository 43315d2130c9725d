/*
 * Evaluates small determinants and solves three linear equations as quotients of them. The
 * row-vector overload packs its points into the nine-double form, while the solver takes the first
 * unknown from cofactors and the other two from DeterminantWithColumn.
 */
#include "foundation/geometry/linear_solve.h"

namespace {

constexpr double kSingularDeterminant = 1e-9;

// The determinant of m with column `column` replaced by rhs.
double DeterminantWithColumn(const double m[9], const double rhs[3], int column)
{
    double replaced[9];
    // i % 3 is the column and i / 3 the row: for column 1, entries 1, 4 and 7 take rhs[0], rhs[1]
    // and rhs[2].
    for (int i = 0; i < 9; ++i)
        replaced[i] = (i % 3 == column) ? rhs[i / 3] : m[i];
    return Determinant3x3(replaced);
}

} // namespace

double Determinant2x2(double a, double b, double c, double d)
{
    return a * d - b * c;
}

double Determinant3x3(const double m[9])
{
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
           m[2] * (m[3] * m[7] - m[4] * m[6]);
}

double Determinant3x3(const CPoint3D& row0, const CPoint3D& row1, const CPoint3D& row2)
{
    const double m[9] = {row0.x, row0.y, row0.z, row1.x, row1.y, row1.z, row2.x, row2.y, row2.z};
    return Determinant3x3(m);
}

bool Solve3x3(const double m[9], double rhs[3])
{
    // Expanded along the first column; the cofactors give x0 directly.
    const double c00 = m[4] * m[8] - m[5] * m[7];
    const double c10 = m[2] * m[7] - m[1] * m[8];
    const double c20 = m[1] * m[5] - m[2] * m[4];
    const double det = c00 * m[0] + c10 * m[3] + c20 * m[6];
    // The limit is absolute, so the scale of the matrix counts: 1e-4 times the identity has
    // determinant 1e-12 and is refused.
    if (det > -kSingularDeterminant && det < kSingularDeterminant)
        return false;
    const double x0 = (c00 * rhs[0] + c10 * rhs[1] + c20 * rhs[2]) / det;
    const double x1 = DeterminantWithColumn(m, rhs, 1) / det;
    const double x2 = DeterminantWithColumn(m, rhs, 2) / det;
    // Stored only now because DeterminantWithColumn still needs the old right-hand side for x1 and
    // x2.
    rhs[0] = x0;
    rhs[1] = x1;
    rhs[2] = x2;
    return true;
}
