/*
 * Keeps two segments, has IntersectLines2D compare them and stores the point and the verdict for
 * later reads. Set both segments, call Intersect, then read the point.
 */
#include "drawing/segment_intersection.h"

#include "foundation/geometry/segment_intersection.h"

void CSegmentIntersection::SetFirstSegment(double x1, double y1, double x2, double y2) {
  m_x1 = x1;
  m_y1 = y1;
  m_x2 = x2;
  m_y2 = y2;
  // A changed segment voids the earlier verdict, but m_point is left as it was until the next
  // Intersect.
  m_meets = false;
}

void CSegmentIntersection::SetSecondSegment(double x3, double y3, double x4, double y4) {
  m_x3 = x3;
  m_y3 = y3;
  m_x4 = x4;
  m_y4 = y4;
  m_meets = false;
}

bool CSegmentIntersection::Intersect(int* code, double* parameter) {
  double t1 = DBL_MAX;
  // Tolerance 0: relative to the coordinates' magnitudes.
  const int result = IntersectLines2D(m_x1, m_y1, m_x2, m_y2, m_x3, m_y3, m_x4, m_y4, m_point.x,
                                      m_point.y, t1, 0.0);
  m_meets = result == kSegmentsMeet;
  if (code) *code = result;
  if (parameter) *parameter = t1;
  return m_meets;
}

CPoint2D CSegmentIntersection::GetIntersectionPoint(CPoint2D& out) const {
  out = m_point;
  return out;
}
