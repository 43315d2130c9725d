#include "widgets/graph_curve.h"

#include <algorithm>
#include <cmath>

namespace {

struct SPlace {
  double x = 0.0;
  double y = 0.0;
};

CPixelPoint WholePixel(const SPlace& place) {
  return {CGraphMapping::WholeGraphPixel(place.x), CGraphMapping::WholeGraphPixel(place.y)};
}

// A cut point's other coordinate is interpolated: to the nearest pixel.
CPixelPoint CutPixel(const SPlace& place) {
  return {CGraphMapping::WholeGraphPixel(std::round(place.x)), CGraphMapping::WholeGraphPixel(std::round(place.y))};
}

// Where the segment a + t (b - a), 0 <= t <= 1, runs inside the square,
// and which side (if any) cuts each end: the cut points are put on their
// side exactly and the other coordinate is taken along the line from a.
class CSquareClip {
 public:
  CSquareClip(const SPlace& a, const SPlace& b, double limit) : m_a(a), m_dx(b.x - a.x), m_dy(b.y - a.y) {
    m_inside = Side(-m_dx, a.x + limit, -limit, true) && Side(m_dx, limit - a.x, limit, true) &&
               Side(-m_dy, a.y + limit, -limit, false) && Side(m_dy, limit - a.y, limit, false);
  }

  bool Inside() const { return m_inside; }
  SPlace From(const SPlace& a) const { return m_enter.t > 0.0 ? At(m_enter) : a; }
  SPlace To(const SPlace& b) const { return m_leave.t < 1.0 ? At(m_leave) : b; }

 private:
  struct SCut {
    double t;
    double level;  // the side's x (or y)
    bool vertical;
  };

  // Narrows the parameter to where p t <= q holds, one side of the square
  // (Liang and Barsky); false when nothing is left.
  bool Side(double p, double q, double level, bool vertical) {
    if (p == 0.0) return q >= 0.0;
    const SCut cut{q / p, level, vertical};
    if (p < 0.0) {
      if (cut.t > m_leave.t) return false;
      if (cut.t > m_enter.t) m_enter = cut;
    } else {
      if (cut.t < m_enter.t) return false;
      if (cut.t < m_leave.t) m_leave = cut;
    }
    return true;
  }

  SPlace At(const SCut& cut) const {
    if (cut.vertical) return {cut.level, m_a.y + (cut.level - m_a.x) * (m_dy / m_dx)};
    return {m_a.x + (cut.level - m_a.y) * (m_dx / m_dy), cut.level};
  }

  SPlace m_a;
  double m_dx;
  double m_dy;
  SCut m_enter{0.0, 0.0, false};
  SCut m_leave{1.0, 0.0, false};
  bool m_inside = false;
};

double Reach(const SPlace& place) { return std::max(std::fabs(place.x), std::fabs(place.y)); }

// The part of the segment from a to b inside the square of half side
// `limit`, when any. The line is followed from the end nearer the square:
// from a far end, a cut's small offset would drown in that end's rounding.
bool ClipToSquare(const SPlace& a, const SPlace& b, double limit, SPlace& from, SPlace& to) {
  if (Reach(b) < Reach(a)) return ClipToSquare(b, a, limit, to, from);
  if (!std::isfinite(b.x - a.x) || !std::isfinite(b.y - a.y)) {
    // Ends on opposite sides, each within the largest double of the origin:
    // at half the scale (exactly) the same line has finite differences.
    if (!ClipToSquare({a.x / 2, a.y / 2}, {b.x / 2, b.y / 2}, limit / 2, from, to)) return false;
    from = {from.x * 2, from.y * 2};
    to = {to.x * 2, to.y * 2};
    return true;
  }
  const CSquareClip clip(a, b, limit);
  if (!clip.Inside()) return false;
  from = clip.From(a);
  to = clip.To(b);
  return true;
}

}  // namespace

bool IsGraphPlaceInRange(double x, double y) {
  return std::fabs(x) <= kGraphPixelLimit && std::fabs(y) <= kGraphPixelLimit;
}

std::vector<std::vector<CPixelPoint>> GraphCurvePieces(const CGraphPointArray& points,
                                                       const CGraphMapping& mapping) {
  std::vector<SPlace> places;
  for (const CGraphPoint& point : points)
    if (mapping.CanShow(point)) places.push_back({mapping.PlaceX(point), mapping.PlaceY(point)});
  std::vector<std::vector<CPixelPoint>> pieces;
  bool open = false;  // whether the last piece ends at the previous place
  for (std::size_t i = 0; i < places.size(); ++i) {
    const SPlace& b = places[i];
    const bool b_inside = IsGraphPlaceInRange(b.x, b.y);
    if (i == 0) {
      if (b_inside) pieces.push_back({WholePixel(b)});
      open = b_inside;
      continue;
    }
    SPlace from, to;
    if (!ClipToSquare(places[i - 1], b, kGraphPixelLimit, from, to)) {
      open = false;
      continue;
    }
    if (!open) pieces.push_back({CutPixel(from)});
    pieces.back().push_back(b_inside ? WholePixel(b) : CutPixel(to));
    open = b_inside;
  }
  return pieces;
}
