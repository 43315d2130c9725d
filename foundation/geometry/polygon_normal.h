#pragma once

#include "foundation/geometry/point3d.h"

// Normals and areas of polygons in space.

// Newell's normal of a closed polygon, not normalised: twice the projected
// areas on the coordinate planes, pointing the way a counter-clockwise outline
// faces. Robust for slightly non-planar outlines.
CPoint3D NewellNormal(const CPoint3D* points, int count);

// Area of the triangle; `normal` gets (p1 - p0) x (p2 - p0) at unit length (for
// a triangle without area it stays the near-zero product).
double TriangleAreaNormal3D(const CPoint3D& p0, const CPoint3D& p1, const CPoint3D& p2, CPoint3D& normal);

// Newell normal at unit length (left zero when it has none); with
// `last_repeats_first` the last point is not used.
void PolygonNormal3D(CPoint3D& normal, const CPoint3DArray& points, bool last_repeats_first);
