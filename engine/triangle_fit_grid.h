#pragma once

#include "foundation/geometry/point2d.h"

#include <vector>

// The candidate centres the triangle fit scans: every x of `xs` with every y
// of `ys`. The shorter side of the polygon's bounding box gets 31 lines a
// 30th of it apart (the step); the longer side lines at the same step up to
// an aspect ratio of 100. Beyond that the box is mostly empty, stretched by
// a far vertex or two (a damaged file, a stray DXF point), and a grid at the
// step would cost millions of points; so the longer side keeps the lines at
// the step that lie within 15 steps of a polygon vertex, where the polygon's
// width changes and its largest copies sit, or, when those are more than
// 3001, 3001 lines evenly over the side. No grid holds more than 31 x 3001
// points.
struct CTriangleFitGrid {
    // The bounding box's size.
    double width = 0.0;
    double height = 0.0;
    double step = 0.0;
    std::vector<double> xs;
    std::vector<double> ys;
};

// The grid of a polygon (without a closing point); no lines when its
// bounding box has no width or height, or a size beyond the doubles (points
// near +-DBL_MAX on both sides).
CTriangleFitGrid MakeTriangleFitGrid(const CPoint2DArray& polygon);
