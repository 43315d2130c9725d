/*
 * Closed-range comparisons with y running upwards; a NaN coordinate fails them, so such a point
 * counts as outside.
 */
#include "drawing/world_rect.h"

bool PointInRect(const CPoint2D& point, const CPoint2D& left_top, const CPoint2D& right_bottom) {
  return left_top.x <= point.x && point.x <= right_bottom.x && right_bottom.y <= point.y &&
         point.y <= left_top.y;
}

bool CornersInRect(const CPoint2D& box_left_top, const CPoint2D& box_right_bottom,
                   const CPoint2D& window_left_top, const CPoint2D& window_right_bottom) {
  // Two opposite corners are enough because both rectangles are parallel to the axes.
  return PointInRect(box_left_top, window_left_top, window_right_bottom) &&
         PointInRect(box_right_bottom, window_left_top, window_right_bottom);
}
