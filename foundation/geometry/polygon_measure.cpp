/*
 * Sums over consecutive point pairs to get lengths, areas, centroids and orientation. The array
 * versions settle the point or segment count and pass raw pointers to the *Pts functions, which
 * wrap to the first vertex with a modulo where a polygon must close. The centroid function keeps
 * its own loop, since it weights every edge by position.
 */
#include "foundation/geometry/polygon_measure.h"

#include "foundation/geometry/closing_vertex.h"
#include "foundation/geometry/vector_ops.h"

#include <algorithm>
#include <cmath>

double PolylineLength2D(const CPointList2D& points)
{
    const int count = static_cast<int>(points.size());
    if (count < 2)
        return 0.0;
    // Takes segments, not points: 4 points give 3, and passing 4 would read past the end.
    double length = PolylineLengthPts(points.data(), count - 1);
    if (points.IsClosed())
        length += Distance2D(points.back().x, points.back().y, points.front().x, points.front().y);
    return length;
}

double PolylineLengthPts(const CPoint2D* points, int count)
{
    double length = 0.0;
    for (int i = 0; i < count; ++i)
        length += Distance2D(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
    return length;
}

void BoundingSize2D(const CPoint2DArray& points, double& width, double& height)
{
    width = height = 0.0;
    if (points.empty())
        return;
    const auto [min_x, max_x] = std::minmax_element(points.begin(), points.end(),
                                                    [](const CPoint2D& a, const CPoint2D& b) { return a.x < b.x; });
    const auto [min_y, max_y] = std::minmax_element(points.begin(), points.end(),
                                                    [](const CPoint2D& a, const CPoint2D& b) { return a.y < b.y; });
    width = max_x->x - min_x->x;
    height = max_y->y - min_y->y;
}

bool PolygonAreaPts(const CPoint2D* points, int count, double& area)
{
    area = 0.0;
    if (count < 3)
        return false;
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const CPoint2D& a = points[i];
        const CPoint2D& b = points[(i + 1) % count];
        // Signed trapezoid between the edge and the x axis. The unit square (0,0), (1,0), (1,1),
        // (0,1) sums to -1, hence the absolute value below.
        sum += (b.y + a.y) * 0.5 * (b.x - a.x);
    }
    area = std::fabs(sum);
    return true;
}

bool PolygonArea2D(const CPoint2DArray& polygon, double& area)
{
    return PolygonAreaPts(polygon.data(), CountWithoutClosingVertex(polygon), area);
}

int PolygonCentroidArea2D(const CPoint2DArray& polygon, CPoint2D* centroid, double* area)
{
    if (polygon.size() < 3)
        return kCentroidTooFewVertices;
    double twice_area = 0.0, cx = 0.0, cy = 0.0;
    const CPoint2D* prev = &polygon.back();
    for (const CPoint2D& cur : polygon) {
        // Twice the signed area of the triangle formed with the origin. A repeated closing vertex
        // gives 0 here, so it need not be stripped.
        const double f = prev->x * cur.y - cur.x * prev->y;
        twice_area += f;
        cx += f * (prev->x + cur.x);
        cy += f * (prev->y + cur.y);
        prev = &cur;
    }
    if (area)
        *area = std::fabs(twice_area) / 2.0;
    // Guards the division below; the area is already written and the centroid stays untouched.
    if (twice_area == 0.0)
        return kCentroidZeroArea;
    if (centroid)
        *centroid = CPoint2D(cx / (3.0 * twice_area), cy / (3.0 * twice_area));
    return kCentroidOk;
}

bool IsClockwisePts(const CPoint2D* points, int count)
{
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        const CPoint2D& a = points[i];
        const CPoint2D& b = points[(i + 1) % count];
        // Opposite sign to the area sum and not halved: the unit square counter-clockwise gives
        // +2.
        sum += (a.y + b.y) * (a.x - b.x);
    }
    return !(sum > 0.0);
}
