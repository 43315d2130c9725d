#pragma once

#include "foundation/geometry/point2d.h"

// Distance from a point to a segment in the plane.

// Which point of the segment is nearest.
inline constexpr int kNearestStart = 1;
inline constexpr int kNearestInner = 2;
inline constexpr int kNearestEnd = 3;

// Distance from (px, py) to the segment and the nearest point of it; a segment
// of no length measures to its (single) point and gives code 1.
int DistanceToSegment2D(double x1, double y1, double x2, double y2, double px, double py,
                        double& distance, double& nearest_x, double& nearest_y);
int DistanceToSegment2D(const CPoint2D& start, const CPoint2D& end, const CPoint2D& point,
                        double& distance, double& nearest_x, double& nearest_y);
int DistanceToSegment2D(const CPoint2D& start, const CPoint2D& end, const CPoint2D& point,
                        double& distance);
