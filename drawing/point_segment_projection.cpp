/*
 * Drops a perpendicular from a point onto a segment and clamps the foot to the segment's ends.
 * Project does the arithmetic without touching any record. The setters only store inputs and mark
 * the record dirty; the next getter runs Project once, and later getters reuse that result.
 */
#include "drawing/point_segment_projection.h"

#include <cmath>

int CPointSegmentProjection::Project(double ax, double ay, double bx, double by, double px,
                                     double py, double& distance, double& foot_x,
                                     double& foot_y) {
  auto nearest_is = [&](double x, double y, int code) {
    distance = std::hypot(px - x, py - y);
    foot_x = x;
    foot_y = y;
    return code;
  };
  // Equal ends give length 0, so this case must leave before the division by length.
  if (ax == bx && ay == by) return nearest_is(bx, by, kAtStart);
  const double length = std::hypot(bx - ax, by - ay);
  // Signed length of the projection of AP on AB.
  const double s = ((bx - ax) * (px - ax) + (by - ay) * (py - ay)) / length;
  // A foot exactly on an end counts as that end, not as inside.
  if (s <= 0) return nearest_is(ax, ay, kAtStart);
  if (length <= s) return nearest_is(bx, by, kAtEnd);
  foot_x = ax + (bx - ax) * s / length;
  foot_y = ay + (by - ay) * s / length;
  const double ap_squared = (px - ax) * (px - ax) + (py - ay) * (py - ay);
  // By Pythagoras: A (0, 0), B (10, 0) and P (3, 4) give s = 3, foot (3, 0) and sqrt(25 - 9) = 4.
  // Rounding can push the difference just below zero, and fabs keeps the root from becoming NaN.
  distance = std::sqrt(std::fabs(ap_squared - s * s));
  return kInside;
}

void CPointSegmentProjection::SetSegment(const CPoint2D& a, const CPoint2D& b) {
  m_start = a;
  m_end = b;
  m_dirty = true;
}

void CPointSegmentProjection::SetSegmentCoords(double ax, double ay, double bx, double by) {
  SetSegment({ax, ay}, {bx, by});
}

void CPointSegmentProjection::SetPoint(const CPoint2D& p) {
  m_point = p;
  m_dirty = true;
}

void CPointSegmentProjection::SetPointCoords(double x, double y) { SetPoint({x, y}); }

double CPointSegmentProjection::GetDistance() { return Compute().distance; }

CPoint2D CPointSegmentProjection::GetFootPoint(CPoint2D& out) {
  out = Compute().foot;
  return out;
}

bool CPointSegmentProjection::IsFootInside() { return Compute().code == kInside; }

int CPointSegmentProjection::GetCode() { return Compute().code; }

const CPointSegmentProjection::Result& CPointSegmentProjection::Compute() {
  if (m_dirty) {
    m_result.code = Project(m_start.x, m_start.y, m_end.x, m_end.y, m_point.x, m_point.y,
                            m_result.distance, m_result.foot.x, m_result.foot.y);
    m_dirty = false;
  }
  return m_result;
}
