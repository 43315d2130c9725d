#pragma once

#include "foundation/geometry/angle.h"
#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point3d.h"

// Rotations, counter-clockwise for a positive angle in a right-handed frame.

// Rotates `point` about (cx, cy); the angle is in degrees unless `radians` is set.
CPoint2D RotatePoint2D(CPoint2D& point, double angle, double cx, double cy, bool radians);
CPoint2D RotatePointAbout2D(CPoint2D& point, const CPoint2D& centre, const CAngle& angle);
// Rotation of (x, y) about the origin by an angle in radians.
void RotateXY(double x, double y, double radians, double& out_x, double& out_y);

void RotateAboutXAxis(CPoint3D& v, const CAngle& angle);
void RotateAboutYAxis(CPoint3D& v, const CAngle& angle);
void RotateAboutZAxis(CPoint3D& v, const CAngle& angle);
