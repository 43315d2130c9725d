/*
 * Answers yes or no to whether a stored segment touches a stored rectangle or lies wholly in it;
 * the clipped ends are not handed back. The setters only copy coordinates, so one rectangle can be
 * tested against many segments, and Clip picks the test by mode. Nothing is sorted: top must be
 * the larger y and right the larger x.
 */
#include "drawing/segment_clipper.h"

#include <utility>

namespace {

constexpr unsigned kAbove = 1;
constexpr unsigned kBelow = 2;
constexpr unsigned kRight = 4;
constexpr unsigned kLeft = 8;

}  // namespace

void CSegmentClipper::SetRect(double top, double left, double bottom, double right) {
  m_top = top;
  m_left = left;
  m_bottom = bottom;
  m_right = right;
}

void CSegmentClipper::SetRectFromCorners(double x1, double y1, double x2, double y2) {
  SetRect(y1, x1, y2, x2);
}

void CSegmentClipper::SetSegment(const CPoint2D& a, const CPoint2D& b) {
  SetSegmentCoords(a.x, a.y, b.x, b.y);
}

void CSegmentClipper::SetSegmentCoords(double x1, double y1, double x2, double y2) {
  m_x1 = x1;
  m_y1 = y1;
  m_x2 = x2;
  m_y2 = y2;
}

bool CSegmentClipper::Clip() const {
  if (m_crossing) return ClipCrossing();
  return IsInside(m_x1, m_y1) && IsInside(m_x2, m_y2);
}

bool CSegmentClipper::IsInside(double x, double y) const {
  return m_left <= x && x <= m_right && m_bottom <= y && y <= m_top;
}

unsigned CSegmentClipper::OutCode(double x, double y) const {
  unsigned code = 0;
  if (y > m_top) code |= kAbove;
  if (y < m_bottom) code |= kBelow;
  if (x > m_right) code |= kRight;
  if (x < m_left) code |= kLeft;
  return code;
}

// Cohen-Sutherland on a working copy: the end outside is moved onto the
// border of its first outside region until both ends are in or the
// segment is seen to miss.
bool CSegmentClipper::ClipCrossing() const {
  double x1 = m_x1, y1 = m_y1, x2 = m_x2, y2 = m_y2;
  while (true) {
    unsigned code1 = OutCode(x1, y1);
    unsigned code2 = OutCode(x2, y2);
    // A shared bit puts both ends beyond the same border, so no part can reach the rectangle.
    if (code1 & code2) return false;
    if (code1 == 0 && code2 == 0) return true;
    if (code1 == 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
      std::swap(code1, code2);
    }
    if (code1 & (kAbove | kBelow)) {
      const double boundary = (code1 & kAbove) ? m_top : m_bottom;
      // y2 cannot equal y1 here, as a shared above or below bit has already returned. With top 10,
      // the segment (0, 20)-(10, 0) moves its first end to x = 0 + (-10) * 10 / (-20) = 5, y = 10.
      x1 += (boundary - y1) * (x2 - x1) / (y2 - y1);
      y1 = boundary;
    } else {
      const double boundary = (code1 & kRight) ? m_right : m_left;
      y1 += (boundary - x1) * (y2 - y1) / (x2 - x1);
      x1 = boundary;
    }
  }
}
