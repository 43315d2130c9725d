/*
 * Adds the rules of a ring to the polyline: loading puts back the closed flag and the minimum of
 * three, and the intersection and area methods join the last vertex to the first.
 */
#include "drawing/polygon.h"

#include <cmath>

#include "drawing/segment_intersection.h"
#include "foundation/geometry/tolerance.h"

CPolygon::CPolygon() {
  m_type_id = kTypePolygon;
  m_min_vertices = 3;
  m_closed = true;
}

void CPolygon::Serialize(CEntityArchive& archive) {
  CPolyLine::Serialize(archive);
  // The archive holds m_spare2 before m_spare1; swapping the calls would change the stored format.
  archive.Int32(m_spare2);
  archive.Int32(m_spare1);
  m_closed = true;
  if (m_min_vertices < 3) m_min_vertices = 3;
}

bool CPolygon::SetCounterClockwise(bool counter_clockwise) {
  if (IsClockwise() != counter_clockwise) return false;
  ReverseVertices();
  return true;
}

bool CPolygon::FindSelfIntersection(CPoint2D* point) const {
  const int count = GetVertexCount();
  // In a triangle each pair of sides shares a vertex, so there is nothing to test.
  if (count < 2 || count == 3) return false;
  CSegmentIntersection meet;
  auto meets = [&](int j, int j_end) {
    meet.SetSecondSegment(m_vertices[j].x, m_vertices[j].y, m_vertices[j_end].x,
                          m_vertices[j_end].y);
    if (!meet.Intersect()) return false;
    if (point) meet.GetIntersectionPoint(*point);
    return true;
  };
  for (int a = 0; a <= count - 3; ++a) {
    meet.SetFirstSegment(m_vertices[a].x, m_vertices[a].y, m_vertices[a + 1].x,
                         m_vertices[a + 1].y);
    for (int j = a + 2; j <= count - 2; ++j) {
      if (meets(j, j + 1)) return true;
    }
    // Side 0 shares vertex 0 with the closing side and is skipped. Four vertices leave two pairs:
    // 0-1 with 2-3, and 1-2 with 3-0.
    if (a != 0 && meets(count - 1, 0)) return true;
  }
  return false;
}

double CPolygon::GetArea() const {
  CPoint2DArray points;
  GetPoints(points);
  if (points.empty()) return 0.0;
  if (points.size() > 1 && IsSamePoint2D(points.back(), points.front())) points.pop_back();
  double sum = 0.0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CPoint2D& p = points[i];
    const CPoint2D& q = points[(i + 1) % points.size()];
    // Signed trapezoid between the side and the x axis. The ring (0, 0), (4, 0), (4, 3) sums to 0
    // + 0 - 6, an area of 6.
    sum += (p.y + q.y) / 2.0 * (q.x - p.x);
  }
  return std::fabs(sum);
}
