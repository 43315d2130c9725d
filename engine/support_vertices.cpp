#include "engine/support_vertices.h"

#include <cfloat>
#include <cmath>

double Dot2D(const CPoint2D& a, const CPoint2D& b)
{
    return a.x * b.x + a.y * b.y;
}

// The rounding bound: the reach of j beyond i as computed differs from the
// exact difference of their computed reaches from the origin by less than 12
// roundings (of 2^-53 each) of the largest |dx * x| + |dy * y|: two dot
// products of two terms and the subtractions. The margin is over forty times
// that, with an absolute term for results in the subnormal range.
CSupportVertices::CSupportVertices(const CPoint2DArray& vertices, int count, const CPoint2D& direction,
                                   double tolerance)
    : m_vertices(vertices), m_count(count), m_direction(direction), m_tolerance(tolerance)
{
    double largest = 0.0;
    bool finite = std::isfinite(direction.x) && std::isfinite(direction.y) && std::isfinite(tolerance);
    std::vector<double> reach(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) {
        const CPoint2D& v = vertices[j];
        reach[j] = Dot2D(direction, v);
        finite = finite && std::isfinite(v.x) && std::isfinite(v.y);
        largest = std::fmax(largest, std::fabs(direction.x * v.x) + std::fabs(direction.y * v.y));
        if (m_furthest < 0 || reach[j] > reach[m_furthest])
            m_furthest = j;
    }
    if (count == 0 || !finite || !(largest <= 1e300) || std::fabs(tolerance) > largest)
        return;
    m_margin = 256.0 * DBL_EPSILON * largest + 1e-300;
    m_threshold = reach[m_furthest] - 2.0 * std::fabs(tolerance) - 4.0 * m_margin;
    for (int j = 0; j < count; ++j)
        if (reach[j] >= m_threshold)
            m_near_furthest.push_back(j);
    m_reach = std::move(reach);
}

bool CSupportVertices::Outreaches(int j, int i) const
{
    return Dot2D(m_direction, m_vertices[j] - m_vertices[i]) > m_tolerance;
}

bool CSupportVertices::IsSupportVertexAmongAll(int i) const
{
    for (int j = 0; j < m_count; ++j)
        if (j != i && Outreaches(j, i))
            return false;
    return true;
}

bool CSupportVertices::IsSupportVertex(int i) const
{
    if (m_furthest >= 0 && m_furthest != i && Outreaches(m_furthest, i))
        return false;
    // A vertex j left out of m_near_furthest has reach[j] < m_threshold; when
    // m_threshold <= reach[i] + tolerance - 2 * margin holds for the exact
    // values, j's computed reach beyond i is below tolerance - 2 * margin plus
    // the rounding bound: not above tolerance. The test of that condition
    // keeps a further margin for its own rounding.
    if (m_reach.empty() || !((m_reach[i] - m_threshold) + m_tolerance >= 3.0 * m_margin))
        return IsSupportVertexAmongAll(i);
    for (int j : m_near_furthest)
        if (j != i && Outreaches(j, i))
            return false;
    return true;
}
