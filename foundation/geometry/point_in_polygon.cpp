/*
 * Decides whether a point lies in a triangle or polygon and measures its distance to the outline.
 * Triangles are judged by the side of each edge, polygons by counting the edges that a ray towards
 * -x crosses, an odd count meaning inside. The full and the listed-edge tests share
 * CrossingsOfEdgeAt, which charges a vertex at the ray's height to the edge ending there, so that
 * it is not counted twice. The array forms drop a repeated closing vertex before they count.
 */
#include "foundation/geometry/point_in_polygon.h"

#include "foundation/geometry/closing_vertex.h"
#include "foundation/geometry/point_on_segment.h"
#include "foundation/geometry/segment_distance.h"

#include <algorithm>
#include <cfloat>

namespace {

// The cross product is positive to the left of a to b and 0 on the line, so points on the line
// fail.
bool StrictlyLeft(double ax, double ay, double bx, double by, double x, double y)
{
    return (bx - ax) * (y - ay) - (by - ay) * (x - ax) > 0.0;
}

// Crossings added by an edge whose end vertex `end` lies on the ray's line.
// Several vertices may lie on that line in a row: the edge counts when the
// polygon comes from one side of the ray and leaves to the other.
int CrossingsAtVertex(double x, double y, int i, int count, const CPoint2D* p)
{
    const CPoint2D& start = p[i];
    const CPoint2D& end = p[(i + 1) % count];
    if (!(end.x < x))
        return 0;
    // A horizontal edge at the ray's height counts only when the point lies between its ends and
    // it runs towards -x. Further left it adds nothing, because the edge arriving at its start has
    // already looked past it.
    if (start.y == end.y)
        return x < start.x ? 1 : 0;
    // Finds the first later vertex off the ray's height. With y = 5, heights 2, 5, 5, 8 cross
    // once, while 2, 5, 5, 2 only touch and add 0. The start vertex is itself off that height, so
    // the search ends there at the latest.
    int k = i + 2;
    while (p[k % count].y == y) {
        if (++k >= 2 * count)
            return 0;
    }
    const double after = p[k % count].y;
    return (start.y < y && after > y) || (start.y > y && after < y) ? 1 : 0;
}

int CrossingsOfEdge(double x, double y, const CPoint2D& a, const CPoint2D& b)
{
    // Ordering the ends by height gives the same rounding whichever way the edge runs, so two
    // polygons sharing it agree on the crossing.
    const CPoint2D& hi = a.y > b.y ? a : b;
    const CPoint2D& lo = a.y > b.y ? b : a;
    // Both ends are excluded: an end at height y goes to CrossingsAtVertex, and a start there
    // belongs to the edge before. Horizontal edges also stop here, ahead of the division by their
    // zero height.
    if (!(y > lo.y && y < hi.y))
        return 0;
    // For hi (4,4), lo (0,0) and y = 1 this is 4 - 3 * 4 / 4 = 1, so a point at x = 2 gets a
    // crossing.
    const double edge_x = hi.x - (hi.y - y) * (hi.x - lo.x) / (hi.y - lo.y);
    return edge_x < x ? 1 : 0;
}

// The crossings of the ray towards -x with edge i.
int CrossingsOfEdgeAt(double x, double y, int i, int count, const CPoint2D* p)
{
    const CPoint2D& b = p[(i + 1) % count];
    return y == b.y ? CrossingsAtVertex(x, y, i, count, p) : CrossingsOfEdge(x, y, p[i], b);
}

} // namespace

bool PointInTriangle2D(double x1, double y1, double x2, double y2, double x3, double y3, double x,
                       double y, int on_edge)
{
    // The edge test must come first, since the strict side tests below would reject a point
    // exactly on an edge even in kOnEdgeInside mode.
    if (on_edge == kOnEdgeInside || on_edge == kOnEdgeOutside) {
        if (IsPointOnSegment2D(x, y, x1, y1, x2, y2, nullptr, 0.0) ||
            IsPointOnSegment2D(x, y, x2, y2, x3, y3, nullptr, 0.0) ||
            IsPointOnSegment2D(x, y, x3, y3, x1, y1, nullptr, 0.0))
            return on_edge == kOnEdgeInside;
    }
    return StrictlyLeft(x2, y2, x3, y3, x, y) && StrictlyLeft(x3, y3, x1, y1, x, y) &&
           StrictlyLeft(x1, y1, x2, y2, x, y);
}

bool PointInTriangle(const CPoint2D& p1, const CPoint2D& p2, const CPoint2D& p3, const CPoint2D& point,
                     int on_edge)
{
    return PointInTriangle2D(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y, point.x, point.y, on_edge);
}

bool PointInPolygonPts(double x, double y, int count, const CPoint2D* points, int on_edge, double tolerance)
{
    const bool edge_test = on_edge == kOnEdgeInside || on_edge == kOnEdgeOutside;
    int crossings = 0;
    for (int i = 0; i < count; ++i) {
        const CPoint2D& a = points[i];
        const CPoint2D& b = points[(i + 1) % count];
        // A hit on an edge settles the answer at once, whatever has been counted so far.
        if (edge_test && IsPointOnSegment2D(x, y, a.x, a.y, b.x, b.y, nullptr, tolerance))
            return on_edge == kOnEdgeInside;
        crossings += CrossingsOfEdgeAt(x, y, i, count, points);
    }
    return crossings % 2 == 1;
}

bool PointInPolygonEdges(double x, double y, int count, const CPoint2D* points, const int* edges,
                         int edge_count)
{
    int crossings = 0;
    for (int k = 0; k < edge_count; ++k)
        crossings += CrossingsOfEdgeAt(x, y, edges[k], count, points);
    return crossings % 2 == 1;
}

bool PointInPolygon2D(double x, double y, const CPoint2DArray& polygon, int on_edge, double tolerance)
{
    const int count = CountWithoutClosingVertex(polygon);
    if (count < 3)
        return false;
    return PointInPolygonPts(x, y, count, polygon.data(), on_edge, tolerance);
}

bool MinDistanceToPolygon2D(const CPoint2DArray& polygon, double x, double y, bool outside_only,
                            double& distance)
{
    const int count = CountWithoutClosingVertex(polygon);
    if (count < 3)
        return false;
    // Boundary points follow the crossing rule here: on the unit square, a point on the right edge
    // is inside and gets false, while one on the left edge gets distance 0.
    if (outside_only && PointInPolygonPts(x, y, count, polygon.data(), kOnEdgeByCrossing, 0.0))
        return false;
    double nearest = DBL_MAX;
    for (int i = 0; i < count; ++i) {
        double d;
        DistanceToSegment2D(polygon[i], polygon[(i + 1) % count], CPoint2D(x, y), d);
        nearest = std::min(nearest, d);
    }
    // Still DBL_MAX when no edge gave a smaller distance, as with NaN coordinates; the caller's
    // value is then kept.
    if (!(nearest < DBL_MAX))
        return false;
    distance = nearest;
    return true;
}
