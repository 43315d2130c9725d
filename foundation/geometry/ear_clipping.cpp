#include "foundation/geometry/ear_clipping.h"

#include "foundation/geometry/point_in_polygon.h"
#include "foundation/geometry/tolerance.h"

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

class EarClipper {
public:
    EarClipper(const CPoint2DArray& polygon, int count)
        : m_polygon(polygon), m_tolerance(EarTolerance(polygon, count))
    {
        m_remaining.resize(count);
        for (int i = 0; i < count; ++i)
            m_remaining[i] = i;
    }

    // Cuts ears until a triangle is left; false when a whole round of the
    // remaining vertices (twice over) finds no ear.
    bool Run(CPoint2DArray& triangles, std::vector<int>* indices)
    {
        int m = static_cast<int>(m_remaining.size());
        int j = m - 1;
        int budget = 2 * m;
        while (m > 2) {
            if (budget-- == 0)
                return false;
            if (j >= m)
                j = 0;
            const int e = j + 1 == m ? 0 : j + 1;
            const int k = e + 1 == m ? 0 : e + 1;
            if (IsEar(j, e, k)) {
                for (int position : {j, e, k}) {
                    triangles.push_back(m_polygon[m_remaining[position]]);
                    if (indices)
                        indices->push_back(m_remaining[position]);
                }
                m_remaining.erase(m_remaining.begin() + e);
                --m;
                budget = 2 * m;
            }
            j = e;
        }
        return true;
    }

private:
    // A convex corner whose triangle holds no other remaining vertex, neither
    // inside nor on its boundary: a vertex on the cut A-C would leave the rest
    // of the polygon touching itself, and three collinear vertices at the end.
    bool IsEar(int j, int e, int k) const
    {
        const CPoint2D& a = m_polygon[m_remaining[j]];
        const CPoint2D& b = m_polygon[m_remaining[e]];
        const CPoint2D& c = m_polygon[m_remaining[k]];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < m_tolerance)
            return false;
        for (int position = 0; position < static_cast<int>(m_remaining.size()); ++position) {
            if (position == j || position == e || position == k)
                continue;
            if (PointInTriangle(a, b, c, m_polygon[m_remaining[position]], kOnEdgeInside))
                return false;
        }
        return true;
    }

    const CPoint2DArray& m_polygon;
    const double m_tolerance;
    std::vector<int> m_remaining;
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
