#pragma once

#include "foundation/geometry/point2d.h"

#include <vector>

// Ear-clipping triangulation of a simple counter-clockwise polygon into n - 2
// triangles, each counter-clockwise. A last vertex exactly equal to the first
// is left out. `triangles` receives three corners per triangle and `indices`
// (when given) their positions in the input. False, with both outputs empty,
// for fewer than three vertices, a clockwise outline or a polygon that is not
// simple.
bool TriangulatePolygonEars(const CPoint2DArray& polygon, CPoint2DArray& triangles, std::vector<int>* indices);
// Only the index triples.
bool TriangulatePolygonEars(const CPoint2DArray& polygon, std::vector<int>& indices);
