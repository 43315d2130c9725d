#pragma once

#include "foundation/geometry/point2d.h"

// Whether a point lies on a segment within a tolerance. A tolerance of exactly
// 0 means 1e-7 of the segment's largest coordinate magnitude (no floor, so a
// zero-length segment at the origin holds no point); any other value is used
// as given. The parameter t (0 at the first end, 1 at the second) is written,
// when wanted, for a hit on a segment longer than the tolerance.
bool IsPointOnSegment2D(double x, double y, double x1, double y1, double x2, double y2, double* t,
                        double tolerance);
bool IsPointOnSegment(const CPoint2D& point, const CPoint2D& start, const CPoint2D& end, double* t,
                      double tolerance);
