#include "foundation/geometry/polygon_convexity.h"

#include "foundation/geometry/closing_vertex.h"

namespace {

// -1 or +1 by the sign of x (or of y when x is 0), reversed; 0 for no vector.
int Direction(const CPoint2D& d)
{
    if (d.x > 0.0)
        return -1;
    if (d.x < 0.0)
        return 1;
    if (d.y > 0.0)
        return -1;
    if (d.y < 0.0)
        return 1;
    return 0;
}

// Walks the edges, counting direction reversals and checking that every turn
// goes the same way.
class ConvexityWalk {
public:
    explicit ConvexityWalk(const CPoint2D& first_edge) : m_prev(first_edge), m_direction(Direction(first_edge)) {}

    // False as soon as the boundary has turned both ways.
    bool Step(const CPoint2D& edge)
    {
        const int direction = Direction(edge);
        if (direction == -m_direction)
            ++m_changes;
        m_direction = direction;
        const bool same_way = Turn(edge);
        m_prev = edge;
        return same_way;
    }

    // Judges the turn into `edge` without making it the previous edge.
    bool Turn(const CPoint2D& edge)
    {
        const double cross = m_prev.x * edge.y - m_prev.y * edge.x;
        const int sign = cross > 0.0 ? 1 : (cross < 0.0 ? -1 : 0);
        if (sign != 0 && m_sign == -sign)
            return false;
        if (sign != 0)
            m_sign = sign;
        return true;
    }

    void CountDirection(const CPoint2D& edge)
    {
        if (Direction(edge) == -m_direction)
            ++m_changes;
    }

    int Result() const
    {
        if (m_changes > 2)
            return m_sign == 0 ? kNotConvexDegenerate : kNotConvex;
        if (m_sign > 0)
            return kConvexCounterClockwise;
        return m_sign < 0 ? kConvexClockwise : kConvexDegenerate;
    }

private:
    CPoint2D m_prev;
    int m_direction;
    int m_changes = 0;
    int m_sign = 0;
};

} // namespace

int ClassifyConvexity(int count, const CPoint2D* points)
{
    if (count < 3)
        return kConvexDegenerate;
    const CPoint2D& first = points[0];
    int s = 1;
    while (s < count && points[s] == first)
        ++s;
    if (s == count)
        return kConvexDegenerate;
    const CPoint2D& second = points[s];

    ConvexityWalk walk(second - first);
    CPoint2D prev = second;
    for (int i = s + 1; i < count; ++i) {
        if (points[i] == prev)
            continue;
        if (!walk.Step(points[i] - prev))
            return kNotConvex;
        prev = points[i];
    }
    // The closing edge; when the last point repeats the first there is none,
    // and the last real edge stays the one that turns into the first edge.
    const CPoint2D closing = first - prev;
    if (closing != CPoint2D() && !walk.Step(closing))
        return kNotConvex;
    const CPoint2D first_edge = second - first;
    walk.CountDirection(first_edge);
    if (!walk.Turn(first_edge))
        return kNotConvex;
    return walk.Result();
}

int ClassifyPolygonConvexity(const CPoint2DArray& polygon)
{
    const int count = CountWithoutClosingVertex(polygon);
    if (count < 3)
        return kConvexDegenerate;
    return ClassifyConvexity(count, polygon.data());
}
