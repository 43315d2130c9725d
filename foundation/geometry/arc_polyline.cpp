/*
 * Turns circular arcs into runs of points by reducing each description to three points. The
 * centre-and-angles form and the bulge form each compute a start, a point on the arc and an end,
 * then hand them to ThreePointArcToPolyline. That finds the centre and a signed sweep and turns
 * the start point about the centre, or falls back to simpler shapes when no centre is found.
 */
#include "foundation/geometry/arc_polyline.h"

#include "foundation/geometry/angle_turns.h"
#include "foundation/geometry/rotation.h"
#include "foundation/geometry/vector_ops.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDefaultSegments = 20;
constexpr double kPi = kFullTurnRadians / 2.0;

double AngleAbout(const CPoint2D& centre, const CPoint2D& p)
{
    const double a = std::atan2(p.y - centre.y, p.x - centre.x);
    return a < 0.0 ? a + kFullTurnRadians : a;
}

// `first` as given, then `count` points turned about the centre by k * step.
void AppendTurns(const CPoint2D& centre, const CPoint2D& first, double step, int count,
                 CPoint2DArray& out)
{
    out.push_back(first);
    // Each point is turned from the first by the whole k * step, so rounding does not build up.
    for (int k = 1; k <= count; ++k) {
        CPoint2D p;
        RotateXY(first.x - centre.x, first.y - centre.y, k * step, p.x, p.y);
        out.push_back(centre + p);
    }
}

// The signed sweep from a0 through a1 to a2: counter-clockwise when that passes
// a1 in less than a turn, clockwise otherwise.
double SweepThrough(double a0, double a1, double a2)
{
    // In degrees, 350, 10, 30 becomes 350, 370, 390 and sweeps 40. For 30, 20, 10 the later two
    // become 380 and 370, out of order, so the clockwise part gives -20.
    const double ccw1 = a1 < a0 ? a1 + kFullTurnRadians : a1;
    const double ccw2 = a2 < ccw1 ? a2 + kFullTurnRadians : a2;
    if (a0 < ccw1 && ccw1 < ccw2 && ccw2 - a0 < kFullTurnRadians)
        return ccw2 - a0;
    const double cw1 = a1 > a0 ? a1 - kFullTurnRadians : a1;
    const double cw2 = a2 > cw1 ? a2 - kFullTurnRadians : a2;
    return cw2 - a0;
}

// Three distinct collinear points: start, runs of `half` points to on_arc and on
// to end, so that the first count + 1 points still reach the end.
void AppendStraightPath(const CPoint2D& start, const CPoint2D& middle, const CPoint2D& end, int count,
                        CPoint2DArray& out)
{
    const int half = std::max(1, count / 2);
    // Stops before the middle so that it appears once; count 4 gives half = 2 and five points.
    for (int k = 0; k < half; ++k)
        out.push_back(start + (middle - start) * (double(k) / half));
    out.push_back(middle);
    for (int k = 1; k <= half; ++k)
        out.push_back(k == half ? end : middle + (end - middle) * (double(k) / half));
}

void AppendDegenerateArc(const CPoint2D& p0, const CPoint2D& p1, const CPoint2D& p2, int n,
                         CPoint2DArray& out)
{
    // This test comes first, or three equal points would give a circle of radius zero. In the
    // other coinciding cases the two distinct points span a diameter.
    if (p0 == p1 && p0 == p2)
        out.push_back(p0);
    else if (p0 == p2)
        AppendTurns((p0 + p1) * 0.5, p0, kFullTurnRadians / n, n, out);
    else if (p1 == p2)
        AppendTurns((p0 + p1) * 0.5, p0, kPi / n, n, out);
    else if (p0 == p1)
        AppendTurns((p0 + p2) * 0.5, p2, kPi / n, n, out);
    else
        AppendStraightPath(p0, p1, p2, n, out);
}

} // namespace

bool ThreePointCircleCentre(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c, CPoint2D& centre,
                            bool reversed)
{
    const CPoint2D& p = reversed ? c : a;
    const CPoint2D& r = reversed ? a : c;
    const double tol = 1e-9 * std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(b.x), std::fabs(b.y),
                                        std::fabs(r.x), std::fabs(r.y)});
    // Equal distances from the centre to p and b, and to b and r, give two linear equations in its
    // coordinates.
    const double a1 = 2.0 * p.x - 2.0 * b.x;
    const double b1 = 2.0 * p.y - 2.0 * b.y;
    const double a2 = 2.0 * b.x - 2.0 * r.x;
    const double b2 = 2.0 * b.y - 2.0 * r.y;
    const double den = a2 * b1 - b2 * a1;
    const double r1 = (p.x * p.x - b.x * b.x) + (p.y * p.y - b.y * b.y);
    const double r2 = (b.x * b.x - r.x * r.x) + (b.y * b.y - r.y * r.y);
    // The negated comparisons also reject NaN. a1 divides below, so a vertical first pair fails
    // here and the caller retries with the points reversed.
    if (!(std::fabs(den) > tol) || !(std::fabs(a1) > tol))
        return false;
    centre.y = (r1 * a2 - r2 * a1) / den;
    centre.x = (r1 - centre.y * b1) / a1;
    return true;
}

void ThreePointArcToPolyline(const CPoint2D& start, const CPoint2D& on_arc, const CPoint2D& end,
                             int count, CPoint2DArray& out)
{
    // The three points must not refer to elements of out, which is emptied before they are read.
    out.clear();
    const int n = count > 0 ? count : kDefaultSegments;
    CPoint2D centre;
    if (!ThreePointCircleCentre(start, on_arc, end, centre, false) &&
        !ThreePointCircleCentre(start, on_arc, end, centre, true)) {
        AppendDegenerateArc(start, on_arc, end, n, out);
        return;
    }
    const double sweep = SweepThrough(AngleAbout(centre, start), AngleAbout(centre, on_arc),
                                      AngleAbout(centre, end));
    AppendTurns(centre, start, sweep / n, n, out);
    out.push_back(end);
}

bool ArcToPolyline(const CPoint2D& centre, double radius, double start_degrees, double end_degrees,
                   int count, CPoint2DArray& out)
{
    out.clear();
    double sweep = end_degrees - start_degrees;
    // A non-finite start or end angle makes the sweep non-finite, so AddTurnsUpTo rejects it.
    if (!std::isfinite(radius) || !std::isfinite(centre.x) || !std::isfinite(centre.y) ||
        !AddTurnsUpTo(sweep, 0.0, kFullTurnDegrees))
        return false;
    // The middle point fixes the direction: from 350 to 10 the sweep is 20 and the middle 360,
    // reduced to 0.
    double middle = start_degrees + sweep / 2.0;
    SubtractTurnsBelow(middle, kFullTurnDegrees, kFullTurnDegrees);

    const CPoint2D on_circle = centre + CPoint2D(radius, 0.0);
    CPoint2D p0 = on_circle, p1 = on_circle, p2 = on_circle;
    RotatePoint2D(p0, start_degrees, centre.x, centre.y, false);
    RotatePoint2D(p1, middle, centre.x, centre.y, false);
    RotatePoint2D(p2, end_degrees, centre.x, centre.y, false);
    ThreePointArcToPolyline(p0, p1, p2, count, out);
    return true;
}

void BulgeArcToPolyline(const CPoint2D& start, const CPoint2D& end, double bulge, int count,
                        CPoint2DArray& out)
{
    const CPoint2D chord = end - start;
    const double length = std::sqrt(chord.x * chord.x + chord.y * chord.y);
    const double sagitta = std::fabs(length * bulge * 0.5);
    // A positive bulge puts the middle to the right of the chord: (0,0) to (2,0) with bulge 1 has
    // sagitta 1 and middle (1,-1).
    const double side = bulge > 0.0 ? 1.0 : -1.0;
    double ux = side * chord.y, uy = -side * chord.x;
    Normalize2D(ux, uy);
    const CPoint2D middle = (start + end) * 0.5 + CPoint2D(ux, uy) * sagitta;
    ThreePointArcToPolyline(start, middle, end, count, out);
}
