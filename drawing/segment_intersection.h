#pragma once

#include <cfloat>

#include "foundation/geometry/point2d.h"

// Do two segments meet, and where? Used by the self-intersection tests and
// the intersection snap points. End points count: segments that share an
// end meet.
class CSegmentIntersection {
 public:
  void SetFirstSegment(double x1, double y1, double x2, double y2);
  void SetSecondSegment(double x3, double y3, double x4, double y4);

  // code receives 0 (parallel), 1 (the segments meet) or 2 (the lines meet
  // outside a segment); parameter the position along the first segment
  // (DBL_MAX when not computed). Either may be null.
  bool Intersect(int* code = nullptr, double* parameter = nullptr);
  CPoint2D GetIntersectionPoint(CPoint2D& out) const;
  bool Meets() const { return m_meets; }

 private:
  bool m_meets = false;
  CPoint2D m_point;
  double m_x1 = DBL_MAX, m_y1 = DBL_MAX, m_x2 = DBL_MAX, m_y2 = DBL_MAX;
  double m_x3 = DBL_MAX, m_y3 = DBL_MAX, m_x4 = DBL_MAX, m_y4 = DBL_MAX;
};
