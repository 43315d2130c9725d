#pragma once

#include "foundation/geometry/point2d.h"

// Does a segment cross a world rectangle, or lie wholly inside it? Used by
// rectangle picking and by window selection of segments. Edges count as
// inside: a segment that only touches the border is accepted.
class CSegmentClipper {
 public:
  CSegmentClipper() = default;

  // The rectangle in the usual world order: top is the larger y.
  void SetRect(double top, double left, double bottom, double right);
  // Corner 1 is the top-left, corner 2 the bottom-right corner.
  void SetRectFromCorners(double x1, double y1, double x2, double y2);
  void SetSegment(const CPoint2D& a, const CPoint2D& b);
  void SetSegmentCoords(double x1, double y1, double x2, double y2);

  // Crossing mode (the default) accepts a segment with any part in the
  // rectangle; inside mode only one that lies wholly inside.
  void SetCrossingMode() { m_crossing = true; }
  void SetInsideMode() { m_crossing = false; }

  bool Clip() const;

 private:
  bool IsInside(double x, double y) const;
  unsigned OutCode(double x, double y) const;
  bool ClipCrossing() const;

  double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;
  double m_bottom = 0, m_left = 0, m_top = 0, m_right = 0;
  bool m_crossing = true;
};
