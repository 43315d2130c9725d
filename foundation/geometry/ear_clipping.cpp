#include "foundation/geometry/ear_clipping.h"

#include "foundation/geometry/point_in_polygon.h"
#include "foundation/geometry/polygon_ring.h"
#include "foundation/geometry/tolerance.h"
#include "foundation/geometry/vertex_grid.h"

#include <algorithm>
#include <cmath>

namespace {

// Smallest doubled area an ear may have: 1e-9 of the polygon's extent measured
// from its first vertex, never below 1e-9.
double EarTolerance(const CPoint2DArray& polygon, int count)
{
    double tolerance = kMinimumTolerance;
    for (int k = 1; k < count; ++k) {
        GrowTolerance(polygon[k].x - polygon[0].x, tolerance);
        GrowTolerance(polygon[k].y - polygon[0].y, tolerance);
    }
    return tolerance;
}

// Where the remaining vertices that could spoil an ear a-b-c may lie: within
// `margin` of the triangle, unless the triangle is too thin for any margin.
//
// PointInTriangle holds for a point "on" an edge: within t (1e-7 of the
// edge's largest coordinate) in x and in y of a point of the edge's line that
// lies within 2t of the edge's bounds, so within 3 sqrt(2) t < 5e-7 M of the
// edge (M the corners' largest coordinate). Otherwise it needs the rounded
// cross product of every directed edge a-b with the point p to be positive;
// that product errs by less than 5e-16 |b - a| |p - a|. A point at distance D
// from the triangle lies right of some edge's line by at least D sin(alpha/2),
// alpha the smallest angle, and |p - a| <= D + W (W the width plus the height
// of the bounds).
// With the doubled area A, s = A / (2 W^2) <= sin(alpha/2), so the product is
// surely not positive once D (s - 5e-16) > 5e-16 W, which holds beyond
// D = 2e-15 W^3 / A when s >= 1e-15. The margin takes ten times that and asks
// A > 1e-13 W^2, so that the rounding of A itself is of no account.
//
// These bounds hold while no product of two coordinate differences can
// overflow; EarClipper asks that of the whole polygon (OutlineFitsTheBounds)
// before it uses regions at all.
class EarRegion {
public:
    EarRegion(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c, double twice_area)
        : m_corners{a, b, c}
    {
        m_minX = std::min({a.x, b.x, c.x});
        m_maxX = std::max({a.x, b.x, c.x});
        m_minY = std::min({a.y, b.y, c.y});
        m_maxY = std::max({a.y, b.y, c.y});
        const double extent = (m_maxX - m_minX) + (m_maxY - m_minY);
        const double largest = std::max({std::fabs(m_minX), std::fabs(m_maxX), std::fabs(m_minY), std::fabs(m_maxY)});
        m_usable = twice_area > 1e-13 * extent * extent;
        // W^3 itself would overflow for W beyond 5e102; W^2 / A stays below 1e13.
        m_margin = 5e-7 * largest + 2e-14 * extent * (extent * extent / twice_area);
        m_usable = m_usable && std::isfinite(m_margin);
        // Interpolating along an edge errs by a few ulps of M + W.
        m_slack = m_margin + 1e-9 * (largest + extent);
        // A cross product below -margin |b - a| puts the point beyond the
        // margin; 1% more covers the rounding of the product and the length
        // for any point of the widened bounds.
        for (int i = 0; i < 3; ++i) {
            const CPoint2D& p = m_corners[i];
            const CPoint2D& q = m_corners[(i + 1) % 3];
            m_reach[i] = 1.01 * m_margin * std::hypot(q.x - p.x, q.y - p.y);
            if (p.y != q.y)
                m_slope[i] = (q.x - p.x) / (q.y - p.y);
        }
    }

    // False only for a point farther than the margin from the triangle.
    bool Near(const CPoint2D& p) const
    {
        if (p.x < m_minX - m_margin || p.x > m_maxX + m_margin || p.y < m_minY - m_margin || p.y > m_maxY + m_margin)
            return false;
        for (int i = 0; i < 3; ++i) {
            const CPoint2D& a = m_corners[i];
            const CPoint2D& b = m_corners[(i + 1) % 3];
            if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < -m_reach[i])
                return false;
        }
        return true;
    }

    bool Usable() const { return m_usable; }
    double MinY() const { return m_minY - m_margin; }
    double MaxY() const { return m_maxY + m_margin; }

    // The x range of the points within the margin whose height lies between
    // low and high: that of the triangle between heights widened by the margin,
    // widened by the margin and the rounding.
    bool XRange(double low, double high, double& x_min, double& x_max) const
    {
        low -= m_margin;
        high += m_margin;
        if (!(low <= m_maxY && high >= m_minY))
            return false;
        x_min = HUGE_VAL;
        x_max = -HUGE_VAL;
        for (int i = 0; i < 3; ++i)
            ClipEdge(i, low, high, x_min, x_max);
        x_min -= m_slack;
        x_max += m_slack;
        return x_min <= x_max;
    }

private:
    // Grows [x_min, x_max] by the part of edge i between heights low and high.
    void ClipEdge(int i, double low, double high, double& x_min, double& x_max) const
    {
        const CPoint2D& p = m_corners[i];
        const CPoint2D& q = m_corners[(i + 1) % 3];
        const double y0 = std::max(low, std::min(p.y, q.y));
        const double y1 = std::min(high, std::max(p.y, q.y));
        if (y0 > y1)
            return;
        double x0 = p.x, x1 = q.x;
        if (p.y != q.y) {
            x0 = p.x + (y0 - p.y) * m_slope[i];
            x1 = p.x + (y1 - p.y) * m_slope[i];
        }
        x_min = std::min({x_min, x0, x1});
        x_max = std::max({x_max, x0, x1});
    }

    CPoint2D m_corners[3];
    double m_reach[3] = {};
    // dx/dy of each edge that is not horizontal.
    double m_slope[3] = {};
    double m_minX = 0.0;
    double m_maxX = 0.0;
    double m_minY = 0.0;
    double m_maxY = 0.0;
    double m_margin = 0.0;
    double m_slack = 0.0;
    bool m_usable = false;
};

// Whether the ear regions' bounds hold for the polygon: its width plus height
// at most 1e150, so that the cross products of the ear and point-in-triangle
// tests (products of two differences of its coordinates) stay far from
// overflow. A larger outline (a section's vertices at +-1e308) is clipped
// with the test of every remaining vertex.
bool OutlineFitsTheBounds(const CPoint2DArray& polygon, int count)
{
    constexpr double kLargestExtent = 1e150;
    double min_x = polygon[0].x, max_x = min_x, min_y = polygon[0].y, max_y = min_y;
    for (int i = 1; i < count; ++i) {
        min_x = std::min(min_x, polygon[i].x);
        max_x = std::max(max_x, polygon[i].x);
        min_y = std::min(min_y, polygon[i].y);
        max_y = std::max(max_y, polygon[i].y);
    }
    return (max_x - min_x) + (max_y - min_y) <= kLargestExtent;
}

enum class Corner { kTooSmall, kHoldsAVertex, kEar };

// The remaining vertices form a ring; the vertices marked in it are those
// whose corner (the vertex and the next two) has not yet been found too small
// for an ear. A corner's area test only changes with its vertices, so an
// unmarked vertex stays skippable until a cut changes its corner. The grid
// narrows down which vertices an ear test has to look at.
class EarClipper {
public:
    EarClipper(const CPoint2DArray& polygon, int count)
        : m_polygon(polygon), m_tolerance(EarTolerance(polygon, count)), m_ring(count)
    {
        m_indexed = OutlineFitsTheBounds(polygon, count) && m_grid.Build(polygon, count);
    }

    // Cuts ears until a triangle is left, walking the ring from the last
    // vertex; false when a whole round of the remaining vertices (twice over)
    // finds no ear. Stepping over the unmarked vertices spends the budget
    // their tests would have spent.
    bool Run(CPoint2DArray& triangles, std::vector<int>* indices)
    {
        int j = m_ring.Size() - 1;
        int budget = 2 * m_ring.Size();
        while (m_ring.Size() > 2) {
            const int next = m_ring.NextMarked(j);
            const int skipped = next < 0 ? budget : m_ring.Steps(j, next);
            if (skipped >= budget)
                return false;
            budget -= skipped + 1;
            j = next;
            const int e = m_ring.Next(j);
            const int k = m_ring.Next(e);
            const Corner corner = TestCorner(j, e, k);
            if (corner == Corner::kTooSmall)
                m_ring.Unmark(j);
            if (corner == Corner::kEar) {
                for (int vertex : {j, e, k}) {
                    triangles.push_back(m_polygon[vertex]);
                    if (indices)
                        indices->push_back(vertex);
                }
                Cut(j, e);
                budget = 2 * m_ring.Size();
            }
            j = m_ring.Next(j);
        }
        return true;
    }

private:
    // An ear is a convex corner whose triangle holds no other remaining vertex,
    // neither inside nor on its boundary: a vertex on the cut A-C would leave
    // the rest of the polygon touching itself, and three collinear vertices at
    // the end.
    Corner TestCorner(int j, int e, int k) const
    {
        const CPoint2D& a = m_polygon[j];
        const CPoint2D& b = m_polygon[e];
        const CPoint2D& c = m_polygon[k];
        const double twice_area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (twice_area < m_tolerance)
            return Corner::kTooSmall;
        return HoldsAVertex(j, e, k, twice_area) ? Corner::kHoldsAVertex : Corner::kEar;
    }

    bool HoldsAVertex(int j, int e, int k, double twice_area) const
    {
        const CPoint2D& a = m_polygon[j];
        const CPoint2D& b = m_polygon[e];
        const CPoint2D& c = m_polygon[k];
        auto inside = [&](int vertex) {
            return vertex != j && vertex != e && vertex != k &&
                   PointInTriangle(a, b, c, m_polygon[vertex], kOnEdgeInside);
        };
        if (m_indexed) {
            const EarRegion region(a, b, c, twice_area);
            if (region.Usable()) {
                auto x_range = [&](double low, double high, double& x_min, double& x_max) {
                    return region.XRange(low, high, x_min, x_max);
                };
                auto near_and_inside = [&](int vertex) { return region.Near(m_polygon[vertex]) && inside(vertex); };
                return m_grid.AnyInRegion(region.MinY(), region.MaxY(), x_range, near_and_inside);
            }
        }
        for (int vertex = m_ring.Next(k); vertex != j; vertex = m_ring.Next(vertex))
            if (inside(vertex))
                return true;
        return false;
    }

    // Cutting the ear at j takes out e and changes the corners of j and of
    // the vertex before it.
    void Cut(int j, int e)
    {
        m_ring.Remove(e);
        m_ring.Mark(j);
        m_ring.Mark(m_ring.Previous(j));
        if (m_indexed)
            m_grid.Remove(e);
    }

    const CPoint2DArray& m_polygon;
    const double m_tolerance;
    CPolygonRing m_ring;
    CVertexGrid m_grid;
    bool m_indexed = false;
};

} // namespace

bool TriangulatePolygonEars(const CPoint2DArray& polygon, CPoint2DArray& triangles, std::vector<int>* indices)
{
    triangles.clear();
    if (indices)
        indices->clear();
    int count = static_cast<int>(polygon.size());
    if (count >= 2 && polygon.back() == polygon.front())
        --count;
    if (count < 3)
        return false;

    triangles.reserve(3 * (count - 2));
    if (indices)
        indices->reserve(3 * (count - 2));
    if (EarClipper(polygon, count).Run(triangles, indices))
        return true;
    triangles.clear();
    if (indices)
        indices->clear();
    return false;
}

bool TriangulatePolygonEars(const CPoint2DArray& polygon, std::vector<int>& indices)
{
    CPoint2DArray triangles;
    return TriangulatePolygonEars(polygon, triangles, &indices);
}
