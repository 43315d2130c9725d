#pragma once

#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point3d.h"

// Interpolation, shrinking towards a centre, the angle at a vertex and the
// height of a plane through three points.

void Interpolate2D(CPoint2D& out, const CPoint2D& a, const CPoint2D& b, double fraction);
void Interpolate3D(CPoint3D& out, const CPoint3D& a, const CPoint3D& b, double fraction);

// Moves both ends towards each other by `fraction` of the segment each
// (0.5 collapses them onto the midpoint).
void ShrinkSegment3D(CPoint3D& a, CPoint3D& b, double fraction);
// Each corner p becomes c + factor*(p - c), c the centroid of the three.
void ShrinkTriangle3D(CPoint3D& p0, CPoint3D& p1, CPoint3D& p2, double factor);
void ShrinkTriangle2D(CPoint2D& p0, CPoint2D& p1, CPoint2D& p2, double factor);

// Cosine of the angle at `vertex` between the legs to a and to b; DBL_MAX when
// the product of the leg lengths is 1e-9 or less.
double CosAngleAt3D(const CPoint3D& a, const CPoint3D& vertex, const CPoint3D& b);

// z at (x, y) of the plane through the three points; false with z = 0 when the
// plane is vertical.
bool InterpolateZOnTriangle(const double xs[3], const double ys[3], const double zs[3], double x,
                            double y, double& z);
