#pragma once

#include "foundation/geometry/point2d.h"

// Convexity class of a polygon, judged from the turns at its vertices and the
// number of times its x (or y) direction reverses.
inline constexpr int kNotConvex = 0;
inline constexpr int kNotConvexDegenerate = 1; // back and forth along one line
inline constexpr int kConvexDegenerate = 2;    // under three distinct vertices, or a straight run
inline constexpr int kConvexCounterClockwise = 3;
inline constexpr int kConvexClockwise = 4;

// Classifies the points as given. A last point equal to the first adds no edge,
// and the turn at the first vertex is still judged.
int ClassifyConvexity(int count, const CPoint2D* points);

// The same with a closing vertex that repeats the first (within twice the
// coordinate tolerance) left out.
int ClassifyPolygonConvexity(const CPoint2DArray& polygon);
