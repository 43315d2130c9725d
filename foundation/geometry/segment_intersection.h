#pragma once

// Meeting points of lines, rays and segments in the plane.
//
// A segment runs from parameter 0 at its first end to 1 at its second; a ray or
// line is a point and a direction, measured in multiples of the direction.
// A tolerance of exactly 0 asks for the automatic ones: 1e-9 of the largest
// direction component for parallelism (1e-9 when all are 0) and the coordinate
// tolerance of the end points for snapping to them.

// Result of IntersectLines2D.
inline constexpr int kLinesParallel = 0;
inline constexpr int kSegmentsMeet = 1;
inline constexpr int kLinesMeetOutside = 2;

// Result of IntersectRaySegment2D.
inline constexpr int kRayParallel = 0;
inline constexpr int kRayHitsAhead = 1;
inline constexpr int kRayMissesAhead = 2;
inline constexpr int kRayHitsBehind = 3;
inline constexpr int kRayMissesBehind = 4;

// Segments P1P2 and P3P4. Past the parallel test the point and both parameters
// are written; a point within the snapping tolerance of an end takes that end's
// parameter and, when both parameters lie in [0, 1], the end point exactly.
int IntersectLines2D(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4, double& x, double& y, double& t1, double tolerance,
                     double* t2 = nullptr);

// 1 with the meeting point and the parameter along the first line; 0 (nothing
// written) when parallel. No snapping.
int IntersectRays2D(double x1, double y1, double dx1, double dy1, double x2, double y2, double dx2,
                    double dy2, double& x, double& y, double& t, double tolerance);

// The ray from (x0, y0) along (dx, dy) against the segment P3P4; s is the
// segment parameter, snapped to 0 or 1 at its ends.
int IntersectRaySegment2D(double x0, double y0, double dx, double dy, double x3, double y3, double x4,
                          double y4, double& x, double& y, double& s, double tolerance);

// A proper crossing: both parameters strictly inside (0, 1) after end snapping,
// so touching at an end or overlapping is no crossing.
bool SegmentsCross2D(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4);

// Quick test with the parameter window [-1e-6, 1 + 1e-7]; collinear segments
// (exactly zero cross product) never intersect.
bool SegmentsIntersect2D(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                         double y4);
