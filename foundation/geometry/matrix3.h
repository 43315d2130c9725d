#pragma once

#include "foundation/geometry/point3d.h"

// Products with 3x3 matrices stored row by row: m[0], m[1], m[2] is the first row.

// out = m * v; v is read before out is written, so out may alias it.
void MultiplyMatrixVector(CPoint3D& out, const double m[9], const CPoint3D& v);
CPoint3D MultiplyMatrixVector(const double m[9], const CPoint3D& v);

// out = a * b for integer matrices; out may alias a or b.
void MultiplyMatrix3Int(int out[9], const int a[9], const int b[9]);
