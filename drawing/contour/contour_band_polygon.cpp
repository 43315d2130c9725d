#include "drawing/contour/contour_band_polygon.h"

#include "foundation/values/wide_range.h"

namespace {

constexpr int kMaxPoints = 6;

// Points as the clip emits them, with the value and whether it lies on hi.
class CBandOutline {
 public:
  void Add(const CPoint2D& point, double value, bool on_upper) {
    if (m_count >= kMaxPoints) return;
    m_points[m_count] = point;
    m_values[m_count] = value;
    m_on_upper[m_count] = on_upper;
    ++m_count;
  }

  bool Finish(CContourBandPolygon& out) {
    if (m_count < 1) return false;
    Add(m_points[0], m_values[0], m_on_upper[0]);
    if (m_count <= 2) return false;
    out.count = m_count;
    for (int k = 0; k < m_count; ++k) {
      out.points[k] = m_points[k];
      out.values[k] = m_values[k];
      out.edge_on_upper[k] = k + 1 < m_count && m_on_upper[k] && m_on_upper[k + 1];
    }
    return true;
  }

 private:
  int m_count = 0;
  std::array<CPoint2D, kMaxPoints> m_points{};
  std::array<double, kMaxPoints> m_values{};
  std::array<bool, kMaxPoints> m_on_upper{};
};

CPoint2D Crossing(const CPoint2D& a, double za, const CPoint2D& b, double zb, double level) {
  return a + (b - a) * RangeFraction(za, zb, level);
}

void AddVertexIfInside(CBandOutline& outline, const CPoint2D& p, double z, double lo, double hi) {
  if (lo <= z && z <= hi) outline.Add(p, z, z == hi);
}

// The crossings of lo and hi on the edge a -> b, in the order met.
void AddCrossings(CBandOutline& outline, const CPoint2D& a, double za, const CPoint2D& b,
                  double zb, double lo, double hi) {
  if (za > zb) {
    if (za > hi && hi > zb) outline.Add(Crossing(a, za, b, zb, hi), hi, true);
    if (za > lo && lo > zb) outline.Add(Crossing(a, za, b, zb, lo), lo, false);
  } else if (za < zb) {
    if (za < lo && lo < zb) outline.Add(Crossing(a, za, b, zb, lo), lo, false);
    if (za < hi && hi < zb) outline.Add(Crossing(a, za, b, zb, hi), hi, true);
  }
}

}  // namespace

bool ClipTriangleToBand(const CPoint2D p[3], const double z[3], double lo, double hi,
                        CContourBandPolygon& out) {
  CBandOutline outline;
  AddVertexIfInside(outline, p[0], z[0], lo, hi);
  AddCrossings(outline, p[0], z[0], p[1], z[1], lo, hi);
  AddVertexIfInside(outline, p[1], z[1], lo, hi);
  AddCrossings(outline, p[1], z[1], p[2], z[2], lo, hi);
  AddVertexIfInside(outline, p[2], z[2], lo, hi);
  AddCrossings(outline, p[2], z[2], p[0], z[0], lo, hi);
  if (!outline.Finish(out)) return false;
  // A triangle lying flat on the level has no line across it: the level's
  // line runs where the field leaves it, along the edges of the triangles
  // that slope away (a field constant at its maximum would otherwise show
  // every edge of the mesh as a contour line).
  if (z[0] == hi && z[1] == hi && z[2] == hi) out.edge_on_upper.fill(false);
  return true;
}
