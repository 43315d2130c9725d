#pragma once

#include "foundation/geometry/point3d.h"

// Lines, rays and triangles in space. A tolerance of 0 asks for 1e-9 of the
// largest coordinate magnitude of the points involved.

// Closest points of the lines p1p2 and p3p4 with their parameters (p1 + mua*(p2 - p1),
// p3 + mub*(p4 - p3)); any output may be null. False when a line has no length
// or the lines are parallel.
bool ClosestPointsOfLines3D(const CPoint3D& p1, const CPoint3D& p2, const CPoint3D& p3,
                            const CPoint3D& p4, CPoint3D* on_line1, CPoint3D* on_line2,
                            double* mua, double* mub, double tolerance);

// Two-sided ray/triangle test: true when origin + t*direction meets the triangle
// at t >= tolerance. t is written (when wanted) once the ray is known to meet
// the triangle's plane inside it, even when it lies behind.
bool IntersectRayTriangle3D(const CPoint3D& origin, const CPoint3D& direction, const CPoint3D& c0,
                            const CPoint3D& c1, const CPoint3D& c2, double* t, double tolerance);

// Result of ProjectPointOnSegment3D.
inline constexpr int kFootBeforeStart = 1;
inline constexpr int kFootOnSegment = 2;
inline constexpr int kFootBeyondEnd = 3;

// Foot of the perpendicular from `point` on the infinite line through the
// segment (not clamped), the distance to it and its parameter; a segment
// without length gives its start and code 1. Any output may be null.
int ProjectPointOnSegment3D(const CPoint3D& start, const CPoint3D& end, const CPoint3D& point,
                            CPoint3D* foot, double* distance = nullptr, double* t = nullptr);
