#pragma once

#include "foundation/geometry/point3d.h"

// Small determinants and the 3x3 linear solver.
// A 3x3 matrix is nine doubles in row order: m[0], m[1], m[2] is the first row.

double Determinant2x2(double a, double b, double c, double d);
double Determinant3x3(const double m[9]);
// The same determinant from three rows: a . (b x c).
double Determinant3x3(const CPoint3D& row0, const CPoint3D& row1, const CPoint3D& row2);

// Solves m * x = rhs by Cramer's rule. On success rhs holds x and the result is
// true; a determinant with |det| < 1e-9 gives false and leaves rhs untouched.
bool Solve3x3(const double m[9], double rhs[3]);
