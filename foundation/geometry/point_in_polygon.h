#pragma once

#include "foundation/geometry/point2d.h"

// Point-in-triangle and point-in-polygon tests and the distance to a polygon.
//
// On-edge mode: 0 gives boundary points no separate test (they fall where the
// crossing count puts them: right and top edges in, left and bottom out);
// 1 counts a point on an edge as inside; 2 as outside.
inline constexpr int kOnEdgeByCrossing = 0;
inline constexpr int kOnEdgeInside = 1;
inline constexpr int kOnEdgeOutside = 2;

// Only counter-clockwise triangles contain points: inside means strictly left
// of every directed edge. Edges are tested with the automatic tolerance.
bool PointInTriangle2D(double x1, double y1, double x2, double y2, double x3, double y3, double x,
                       double y, int on_edge);
bool PointInTriangle(const CPoint2D& p1, const CPoint2D& p2, const CPoint2D& p3, const CPoint2D& point,
                     int on_edge);

// Crossing-number test with a ray towards -x; `tolerance` is the on-edge
// tolerance of IsPointOnSegment2D. The array form leaves out a closing vertex
// that repeats the first; fewer than three vertices contain nothing.
bool PointInPolygon2D(double x, double y, const CPoint2DArray& polygon, int on_edge, double tolerance);
bool PointInPolygonPts(double x, double y, int count, const CPoint2D* points, int on_edge, double tolerance);
// PointInPolygonPts with on-edge mode 0 counting only the listed edges (edge i
// runs from vertex i to the next). An edge whose closed y-range excludes y
// never counts, so a caller testing many points may list only the edges near
// their y and still get the full test's answer.
bool PointInPolygonEdges(double x, double y, int count, const CPoint2D* points, const int* edges,
                         int edge_count);

// Smallest distance from (x, y) to the polygon's edges, the closing edge
// included. False (distance untouched) for fewer than three vertices or, with
// `outside_only`, when the point lies inside.
bool MinDistanceToPolygon2D(const CPoint2DArray& polygon, double x, double y, bool outside_only,
                            double& distance);
