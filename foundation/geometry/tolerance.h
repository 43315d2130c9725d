#pragma once

#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point3d.h"

#include <cfloat>

// The tolerance rules every geometry routine and its callers share.
//
// Coordinate tolerance T over a set of coordinates: max(1e-9, 1e-9 * |v|) over
// every coordinate v. Tolerant equality is strict (each difference below the
// tolerance); a negative tolerance asks for T; a tolerance of 0 makes nothing
// equal. Two points are the same point when both differences lie below 2T.
// A vector whose length is not above FLT_MIN has no length.

inline constexpr double kRelativeTolerance = 1e-9;
inline constexpr double kMinimumTolerance = 1e-9;
inline constexpr double kZeroLength = FLT_MIN;

// Raises `tolerance` to 1e-9 * |v| when that is strictly larger.
void GrowTolerance(double v, double& tolerance);

double MaxCoordTolerance(double v1, double v2, double v3, double v4);
// T over every x and y of the array; 1e-9 for an empty one.
double ArrayTolerance2D(const CPoint2DArray& points);
// Applies no floor: callers start from 0 and call it once per point.
void GrowTolerance3D(const CPoint3D& point, double& tolerance);

bool AreCoordsEqual2D(double x1, double y1, double x2, double y2, double tolerance);
bool ArePointsEqual2D(const CPoint2D& p1, const CPoint2D& p2, double tolerance);
bool AreCoordsEqual3D(double x1, double y1, double z1, double x2, double y2, double z2,
                      double tolerance);
bool IsSamePoint2D(const CPoint2D& p1, const CPoint2D& p2);
