#pragma once

#include "foundation/geometry/point2d.h"

// A rectangle in world coordinates, y upwards: top is the larger y.
struct CWorldRect {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
};

// Both tests include the edges.
// True when left <= x <= right and bottom <= y <= top.
bool PointInRect(const CPoint2D& point, const CPoint2D& left_top, const CPoint2D& right_bottom);
// True when the box (given by its left-top and right-bottom corners) lies
// inside the window.
bool CornersInRect(const CPoint2D& box_left_top, const CPoint2D& box_right_bottom,
                   const CPoint2D& window_left_top, const CPoint2D& window_right_bottom);
