#pragma once

#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point_list.h"

// Lengths, sizes, areas, centroids and orientation of polylines and polygons
// in the plane. A polygon is closed implicitly by the edge from its last vertex
// back to the first; counter-clockwise means positive signed area with y up.

// Segment lengths between consecutive points, plus the closing segment when the
// list is closed; 0 for fewer than two points.
double PolylineLength2D(const CPointList2D& points);
// The `count` segments from point i to i + 1: the sequence holds count + 1 points.
double PolylineLengthPts(const CPoint2D* points, int count);

// Extent in x and y; both 0 for an empty array.
void BoundingSize2D(const CPoint2DArray& points, double& width, double& height);

// Absolute area; false with area 0 for fewer than three points.
bool PolygonAreaPts(const CPoint2D* points, int count, double& area);
// The same with a closing vertex that repeats the first left out.
bool PolygonArea2D(const CPoint2DArray& polygon, double& area);

// Result of PolygonCentroidArea2D.
inline constexpr int kCentroidOk = 0;
inline constexpr int kCentroidTooFewVertices = 1;
inline constexpr int kCentroidZeroArea = 2;

// The area is written for three or more vertices, the centroid only on success.
int PolygonCentroidArea2D(const CPoint2DArray& polygon, CPoint2D* centroid, double* area);

// True unless the signed area is positive: zero area counts as clockwise.
bool IsClockwisePts(const CPoint2D* points, int count);
