#include "engine/triangle_fit.h"

#include "foundation/geometry/closing_vertex.h"
#include "foundation/geometry/point_in_polygon.h"
#include "foundation/geometry/polygon_convexity.h"
#include "foundation/geometry/segment_intersection.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The start simplex halves its step at most this often, and never below
// this fraction of the bounding box: beyond that the grid found nothing
// worth refining.
constexpr int kMaxStepHalvings = 60;
constexpr double kMinStepRatio = 1e-9;
constexpr int kMaxEvaluations = 5000;
constexpr double kConvergence = 1e-8;
// A grid point is dropped without the ray tests only when its exact exit
// scale is this much (relative) below the grid's largest: far beyond the few
// 1e-7 by which the tolerant ray tests can differ from the exact exit.
constexpr double kExitMargin = 1e-3;

double Cross(const CPoint2D& a, const CPoint2D& b)
{
    return a.x * b.y - a.y * b.x;
}

double Length2(const CPoint2D& a)
{
    return a.x * a.x + a.y * a.y;
}

double TriangleArea(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c)
{
    return 0.5 * std::fabs(Cross(b - a, c - a));
}

double DistanceToLine(const CPoint2D& p, const CPoint2D& a, const CPoint2D& b)
{
    const double length = std::sqrt(Length2(b - a));
    return length > 0.0 ? std::fabs(Cross(b - a, p - a)) / length : std::sqrt(Length2(p - a));
}

bool IsFinite(const CPoint2D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x != DBL_MAX && p.y != DBL_MAX;
}

}  // namespace

CTriangleFitSearch::CTriangleFitSearch(const CPoint2DArray& polygon, const CPoint2DArray& triangle)
{
    const int n = CountWithoutClosingVertex(polygon);
    if (n < 3 || triangle.size() != 3)
        return;
    m_polygon.assign(polygon.begin(), polygon.begin() + n);
    if (!std::all_of(m_polygon.begin(), m_polygon.end(), IsFinite) ||
        !std::all_of(triangle.begin(), triangle.end(), IsFinite))
        return;
    m_count = n;
    const int convexity = ClassifyPolygonConvexity(m_polygon);
    m_convex = convexity != kNotConvex;
    m_polygon.push_back(m_polygon.front());

    m_grid = MakeTriangleFitGrid(CPoint2DArray(m_polygon.begin(), m_polygon.begin() + n));
    if (m_grid.xs.empty())
        return;
    const double dx = m_grid.width;
    const double dy = m_grid.height;
    m_min_step = kMinStepRatio * std::max(dx, dy);

    const CPoint2D centroid = (triangle[0] + triangle[1] + triangle[2]) * (1.0 / 3.0);
    if (!(TriangleArea(triangle[0], triangle[1], triangle[2]) > 0.0))
        return;
    const double diagonal = std::sqrt(dx * dx + dy * dy);
    for (int k = 0; k < 3; ++k) {
        m_corner_vectors[k] = triangle[k] - centroid;
        m_r2[k] = Length2(m_corner_vectors[k]);
        m_r[k] = std::sqrt(m_r2[k]);
        if (!(m_r[k] > 0.0))
            return;
        // A ray from anywhere in the box along m_k a_k leaves the box.
        m_ray_factor[k] = 1.01 * diagonal / m_r[k];
    }
    const int edge_ends[3][2] = {{0, 1}, {1, 2}, {0, 2}};
    for (int e = 0; e < 3; ++e)
        m_edge_ratio[e] = DistanceToLine(centroid, triangle[edge_ends[e][0]], triangle[edge_ends[e][1]]) /
                          m_r[edge_ends[e][0]];
    PrepareExitLines(convexity);
    m_usable = true;
}

// A convex polygon is the intersection of the half-planes behind its edges,
// so a ray from an inside centre leaves it at the nearest of the edge lines
// it runs towards: for the outward normal n of the edge from p, the ray
// c + t a_k meets its line at t = (n.p - n.c) / (n.a_k), for n.a_k > 0. The
// copy at c grows until its first corner leaves, so for each edge only the
// corner running fastest towards it counts: the largest n.a_k, positive for
// every edge because the corner vectors sum to zero. The same minimum, over
// the edges of (n.p - n.c) / max n.a_k, is zero or less for a centre
// outside or on the polygon, which lies on or beyond some edge's line.
void CTriangleFitSearch::PrepareExitLines(int orientation)
{
    if (orientation != kConvexCounterClockwise && orientation != kConvexClockwise)
        return;
    const double outward = orientation == kConvexCounterClockwise ? 1.0 : -1.0;
    for (int j = 0; j < m_count; ++j) {
        const CPoint2D& p = m_polygon[j];
        const CPoint2D e = m_polygon[j + 1] - p;
        const CPoint2D normal(outward * e.y, -outward * e.x);
        double towards = 0.0;
        for (const CPoint2D& a : m_corner_vectors)
            towards = std::max(towards, normal.x * a.x + normal.y * a.y);
        if (towards > 0.0)
            m_exit_lines.push_back(
                {normal.x / towards, normal.y / towards, (normal.x * p.x + normal.y * p.y) / towards});
    }
}

// The scale of the largest copy at the centre from the exact exits.
double CTriangleFitSearch::ExitScale(const CPoint2D& centre) const
{
    double scale = DBL_MAX;
    for (const ExitLine& line : m_exit_lines)
        scale = std::min(scale, line.scale - line.dx * centre.x - line.dy * centre.y);
    return scale;
}

// The smallest exit scale a grid point needs to hold the grid's largest
// copy: in a convex polygon the exact exits give every point's copy up to
// the ray tests' few 1e-7, so points well below the largest can neither
// become nor outrank it and are dropped before the ray tests. -DBL_MAX
// (every point) when the exits are not known or find no copy.
double CTriangleFitSearch::GridScaleThreshold(std::vector<double>& scales) const
{
    if (m_exit_lines.empty())
        return -DBL_MAX;
    scales.clear();
    double largest = 0.0;
    for (const double x : m_grid.xs) {
        for (const double y : m_grid.ys) {
            scales.push_back(ExitScale(CPoint2D(x, y)));
            largest = std::max(largest, scales.back());
        }
    }
    return largest > 0.0 ? (1.0 - kExitMargin) * largest : -DBL_MAX;
}

// The squared distance from the centre to where the ray towards corner k
// leaves the polygon: the first edge crossed for a convex polygon, the
// nearest for any other.
bool CTriangleFitSearch::RayDistance2(const CPoint2D& centre, int k, double& distance2, CPoint2D& crossing) const
{
    const CPoint2D end = centre + m_corner_vectors[k] * m_ray_factor[k];
    distance2 = DBL_MAX;
    for (int j = 0; j < m_count; ++j) {
        const CPoint2D& a = m_polygon[j];
        const CPoint2D& b = m_polygon[j + 1];
        if (!SegmentsIntersect2D(centre.x, centre.y, end.x, end.y, a.x, a.y, b.x, b.y))
            continue;
        double x = 0.0;
        double y = 0.0;
        double t = 0.0;
        if (IntersectLines2D(centre.x, centre.y, end.x, end.y, a.x, a.y, b.x, b.y, x, y, t, 0.0) !=
            kSegmentsMeet)
            continue;
        const double d2 = Length2(CPoint2D(x, y) - centre);
        if (d2 < distance2) {
            distance2 = d2;
            crossing = CPoint2D(x, y);
        }
        if (m_convex)
            break;
    }
    return distance2 != DBL_MAX;
}

bool CTriangleFitSearch::LargestCopy(const CPoint2D& centre, const std::array<double, 3>& distance2,
                                     const std::array<CPoint2D, 3>& crossing, CornerDistances& s) const
{
    std::array<double, 3> t;
    for (int k = 0; k < 3; ++k)
        t[k] = distance2[k] == DBL_MAX ? DBL_MAX : distance2[k] / m_r2[k];
    int l = 0;
    if (t[1] < t[0])
        l = 1;
    if (t[2] < std::min(t[0], t[1]))
        l = 2;
    if (distance2[l] == DBL_MAX)
        return false;
    const double dl = std::sqrt(distance2[l]);
    for (int k = 0; k < 3; ++k)
        s[k] = m_r[k] / m_r[l] * dl;
    if (!m_convex) {
        const double f = IntrusionFactor(centre, s, l, crossing[l]);
        for (double& sk : s)
            sk *= std::max(f, 0.0);
    }
    return true;
}

// Polygon points inside the copy (reflex corners of a non-convex polygon) are
// pushed out by shrinking the copy about its centre until each lies on the
// edge it faces: for a point at depth d behind an edge at distance H from the
// centre the factor is 1 - d / H.
double CTriangleFitSearch::IntrusionFactor(const CPoint2D& centre, const CornerDistances& s, int limiting,
                                           const CPoint2D& limiting_crossing) const
{
    CPoint2DArray copy(3);
    for (int k = 0; k < 3; ++k)
        copy[k] = k == limiting ? limiting_crossing : Corner(centre, s, k);
    const CPoint2DArray sub01 = {centre, copy[0], copy[1]};
    const CPoint2DArray sub12 = {centre, copy[1], copy[2]};
    double depth_max = 0.0;
    for (int j = 0; j < m_count; ++j) {
        const CPoint2D& p = m_polygon[j];
        if (!PointInPolygon2D(p.x, p.y, copy, kOnEdgeByCrossing, 0.0))
            continue;
        int a = 0, b = 2, e = 2;
        if (PointInPolygon2D(p.x, p.y, sub01, kOnEdgeInside, 0.0)) {
            a = 0, b = 1, e = 0;
        } else if (PointInPolygon2D(p.x, p.y, sub12, kOnEdgeInside, 0.0)) {
            a = 1, b = 2, e = 1;
        }
        const double centre_distance = s[a] * m_edge_ratio[e];
        if (!(centre_distance > 0.0))
            return 0.0;
        const double depth = DistanceToLine(p, copy[a], copy[b]) / centre_distance;
        depth_max = std::max(depth_max, depth * depth);
    }
    return 1.0 - std::sqrt(depth_max);
}

CPoint2D CTriangleFitSearch::Corner(const CPoint2D& centre, const CornerDistances& s, int k) const
{
    return centre + m_corner_vectors[k] * (s[k] / m_r[k]);
}

double CTriangleFitSearch::CopyArea(const CPoint2D& centre, const CornerDistances& s) const
{
    return TriangleArea(Corner(centre, s, 0), Corner(centre, s, 1), Corner(centre, s, 2));
}

double CTriangleFitSearch::Evaluate(CPoint2DArray& result, double x, double y) const
{
    if (!m_usable || !PointInPolygon2D(x, y, m_polygon, kOnEdgeByCrossing, 0.0))
        return DBL_MAX;
    const CPoint2D centre(x, y);
    std::array<double, 3> distance2;
    std::array<CPoint2D, 3> crossing;
    for (int k = 0; k < 3; ++k)
        RayDistance2(centre, k, distance2[k], crossing[k]);
    CornerDistances s = {0.0, 0.0, 0.0};
    if (!LargestCopy(centre, distance2, crossing, s) || !(s[0] > 0.0))
        s = {0.0, 0.0, 0.0};
    result.resize(3);
    for (int k = 0; k < 3; ++k)
        result[k] = Corner(centre, s, k);
    return -TriangleArea(result[0], result[1], result[2]);
}

// Grid points in scan order (x outer, y inner); a point replaces the best
// only with a strictly larger copy, so the first of equal copies stays. A
// point is dropped at the first corner that cannot beat the best's; in a
// convex polygon all but the few near the largest copy are dropped before.
bool CTriangleFitSearch::ScanGrid(CPoint2D& best_centre, CornerDistances& best) const
{
    best = {0.0, 0.0, 0.0};
    best_centre = CPoint2D(0.0, 0.0);
    bool found = false;
    std::vector<double> scales;
    const double threshold = GridScaleThreshold(scales);
    std::size_t index = 0;
    for (const double x : m_grid.xs) {
        for (const double y : m_grid.ys) {
            const bool far_below = threshold != -DBL_MAX && scales[index] < threshold;
            ++index;
            if (far_below)
                continue;
            const CPoint2D c(x, y);
            if (!PointInPolygon2D(c.x, c.y, m_polygon, kOnEdgeByCrossing, 0.0))
                continue;
            std::array<double, 3> distance2;
            std::array<CPoint2D, 3> crossing;
            bool dropped = false;
            for (int k = 0; k < 3 && !dropped; ++k) {
                const bool hit = RayDistance2(c, k, distance2[k], crossing[k]);
                dropped = (m_convex && k == 0 && !hit) || distance2[k] <= best[k] * best[k];
            }
            CornerDistances s;
            if (dropped || !LargestCopy(c, distance2, crossing, s) || !(s[0] > best[0]))
                continue;
            best = s;
            best_centre = c;
            found = true;
        }
    }
    return found;
}

bool CTriangleFitSearch::GridStart(CPoint2D& centre, double& value) const
{
    CornerDistances best;
    if (!m_usable || !ScanGrid(centre, best))
        return false;
    value = -CopyArea(centre, best);
    return true;
}

// The best grid centre and two of its four neighbours at the grid step, or at
// half of it and so on, whose copies have positive area.
bool CTriangleFitSearch::BuildStartSimplex(CPoint2DArray& result, const CPoint2D& centre,
                                           const CornerDistances& best, Simplex& simplex) const
{
    simplex[0] = {centre, -CopyArea(centre, best)};
    double step = m_grid.step;
    for (int halving = 0; halving <= kMaxStepHalvings && step >= m_min_step; ++halving, step *= 0.5) {
        const CPoint2D offsets[4] = {{step, 0.0}, {0.0, step}, {-step, 0.0}, {0.0, -step}};
        std::array<SimplexVertex, 4> around;
        for (int i = 0; i < 4; ++i) {
            around[i].point = centre + offsets[i];
            around[i].value = Evaluate(result, around[i].point.x, around[i].point.y);
        }
        for (int i = 0; i < 4; ++i) {
            const SimplexVertex& a = around[i];
            const SimplexVertex& b = around[(i + 1) % 4];
            if (a.value < 0.0 && b.value < 0.0) {
                simplex[1] = a;
                simplex[2] = b;
                return true;
            }
        }
    }
    return false;
}

double CTriangleFitSearch::TrySimplexPoint(CPoint2DArray& result, Simplex& simplex, CPoint2D& sum, int worst,
                                           double factor) const
{
    const double c1 = (1.0 - factor) / 2.0;
    const double c2 = c1 - factor;
    const CPoint2D trial = sum * c1 - simplex[worst].point * c2;
    const double value = Evaluate(result, trial.x, trial.y);
    if (value < simplex[worst].value) {
        sum += trial - simplex[worst].point;
        simplex[worst] = {trial, value};
    }
    return value;
}

// Downhill simplex on the two coordinates of the centre. On return the best
// vertex is first; true when the three values agreed.
bool CTriangleFitSearch::RunSimplex(CPoint2DArray& result, Simplex& simplex) const
{
    auto vertex_sum = [&] { return simplex[0].point + simplex[1].point + simplex[2].point; };
    CPoint2D sum = vertex_sum();
    int evaluations = 0;
    for (;;) {
        int lo = 0;
        int hi = simplex[0].value > simplex[1].value ? 0 : 1;
        int next_hi = 1 - hi;
        for (int i = 0; i < 3; ++i) {
            if (simplex[i].value <= simplex[lo].value)
                lo = i;
            if (simplex[i].value > simplex[hi].value) {
                next_hi = hi;
                hi = i;
            } else if (simplex[i].value > simplex[next_hi].value && i != hi) {
                next_hi = i;
            }
        }
        const double f_hi = simplex[hi].value;
        const double f_lo = simplex[lo].value;
        const double spread = 2.0 * std::fabs(f_hi - f_lo) / (std::fabs(f_hi) + std::fabs(f_lo) + 1e-10);
        if (spread < kConvergence && evaluations > 10) {
            std::swap(simplex[0], simplex[lo]);
            return true;
        }
        if (evaluations > kMaxEvaluations) {
            std::swap(simplex[0], simplex[lo]);
            return false;
        }
        evaluations += 2;
        const double reflected = TrySimplexPoint(result, simplex, sum, hi, -1.0);
        if (reflected <= simplex[lo].value) {
            TrySimplexPoint(result, simplex, sum, hi, 2.0);
        } else if (reflected >= simplex[next_hi].value) {
            const double saved = simplex[hi].value;
            const double contracted = TrySimplexPoint(result, simplex, sum, hi, 0.5);
            if (contracted >= saved) {
                for (int i = 0; i < 3; ++i) {
                    if (i == lo)
                        continue;
                    simplex[i].point = (simplex[i].point + simplex[lo].point) * 0.5;
                    simplex[i].value = Evaluate(result, simplex[i].point.x, simplex[i].point.y);
                }
                evaluations += 2;
                sum = vertex_sum();
            }
        } else {
            --evaluations;
        }
    }
}

bool CTriangleFitSearch::Search(CPoint2DArray& result) const
{
    result.clear();
    CPoint2D centre;
    CornerDistances best;
    if (!m_usable || !ScanGrid(centre, best))
        return false;
    Simplex simplex;
    if (!BuildStartSimplex(result, centre, best, simplex)) {
        result.clear();
        return false;
    }
    RunSimplex(result, simplex);
    // The last evaluation may have been a rejected trial: the answer is the
    // best vertex, whether or not the simplex converged.
    if (!(Evaluate(result, simplex[0].point.x, simplex[0].point.y) < 0.0)) {
        result.clear();
        return false;
    }
    return true;
}
