#pragma once

#include "foundation/geometry/point3d.h"

// Products, lengths and normalisation of 2D and 3D vectors.
// Vectors whose length is not above FLT_MIN have no length: they are never divided.

// out = a x b; a and b are read before out is written, so out may alias either.
void CrossProduct3D(const CPoint3D& a, const CPoint3D& b, CPoint3D& out);
CPoint3D CrossProduct3DInto(CPoint3D& out, const CPoint3D& a, const CPoint3D& b);
void CrossProduct3DValues(double ax, double ay, double az, double bx, double by, double bz,
                          double& x, double& y, double& z);
// The same product under the name the stress and wedge engines use.
inline void CrossProduct3DRaw(double ax, double ay, double az, double bx, double by, double bz,
                              double& x, double& y, double& z)
{
    CrossProduct3DValues(ax, ay, az, bx, by, bz, x, y, z);
}

double DotProduct3D(double ax, double ay, double az, double bx, double by, double bz);
double DotProduct3DVec(const CPoint3D& a, const CPoint3D& b);
// Sum of a[i] * b[i] for i < n; 0 when n <= 0.
double DotProductN(const double* a, const double* b, int n);

double Distance2D(double x1, double y1, double x2, double y2);
double Distance3D(const CPoint3D& a, const CPoint3D& b);
double Distance3D(double x1, double y1, double z1, double x2, double y2, double z2);
double Length3D(const CPoint3D& v);

void Normalize2D(double& x, double& y);
void Normalize3D(double& x, double& y, double& z);
void Normalize3DVec(CPoint3D& v);

// Sine and cosine of the angle between two directions; a vector without length
// takes part unnormalised. The sine comes from the cosine, clamped to [0, 1].
void VectorAngleSinCos(double ax, double ay, double az, double bx, double by, double bz,
                       double& sine, double& cosine);
