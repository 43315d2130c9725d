#pragma once

#include "foundation/geometry/point2d.h"

// Circles through three points and circular arcs as polylines. Each routine
// replaces the contents of the caller's array; a segment count of 0 or less
// means 20.

// Centre of the circle through a, b and c (taken as c, b, a when `reversed`);
// false when they are (nearly) collinear or the first two share their x.
bool ThreePointCircleCentre(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c, CPoint2D& centre,
                            bool reversed);

// The arc from `start` through `on_arc` to `end`: start, `count` points along the
// arc (the last of them is `end` up to rounding) and `end` itself. Coinciding
// points give a circle or half circle (count + 1 points); three distinct
// collinear points give the straight path start -> on_arc -> end.
void ThreePointArcToPolyline(const CPoint2D& start, const CPoint2D& on_arc, const CPoint2D& end,
                             int count, CPoint2DArray& out);

// Counter-clockwise arc about `centre` from the start angle to the end angle
// (degrees). False, with the array emptied, when an input is not finite.
bool ArcToPolyline(const CPoint2D& centre, double radius, double start_degrees, double end_degrees,
                   int count, CPoint2DArray& out);

// The arc between two points given by a DXF bulge (tan of a quarter of the
// included angle); a positive bulge turns counter-clockwise from start to end.
void BulgeArcToPolyline(const CPoint2D& start, const CPoint2D& end, double bulge, int count,
                        CPoint2DArray& out);
