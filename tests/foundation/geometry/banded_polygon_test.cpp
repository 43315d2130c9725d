#include "foundation/geometry/banded_polygon.h"
#include "foundation/geometry/point_in_polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

// Points where a banded test can go wrong: the vertices themselves, points
// level with a vertex (the ray runs through it), points on horizontal edges,
// points on band sides, and a spread of random points around the polygon.
std::vector<CPoint2D> TestPoints(const CPoint2DArray& polygon, const std::vector<double>& sides)
{
    std::vector<CPoint2D> points;
    double low = polygon[0].x, high = polygon[0].x;
    for (const CPoint2D& p : polygon) {
        low = std::min(low, p.x);
        high = std::max(high, p.x);
    }
    const double xs[] = {low - 1.0, low, 0.5 * (low + high), high, high + 1.0};
    for (const CPoint2D& v : polygon) {
        points.push_back(v);
        for (double x : xs)
            points.push_back({x, v.y});
    }
    for (double side : sides)
        for (double x : xs)
            points.push_back({x, side});
    std::mt19937 random(7);
    std::uniform_real_distribution<double> u(-0.2, 1.2);
    double bottom = polygon[0].y, top = polygon[0].y;
    for (const CPoint2D& p : polygon) {
        bottom = std::min(bottom, p.y);
        top = std::max(top, p.y);
    }
    for (int k = 0; k < 400; ++k)
        points.push_back({low + u(random) * (high - low), bottom + u(random) * (top - bottom)});
    return points;
}

} // namespace

// The banded test must answer as the plain crossing test for every point,
// with even bands and with given ones (some sides through vertices, some
// repeated, one band far too coarse).
TEST(BandedPolygon, AnswersAsThePlainTest)
{
    const CPoint2DArray u{{0, 0}, {4, 0}, {4, 2}, {3, 2}, {3, 1}, {1, 1}, {1, 2}, {0, 2}};
    const CPoint2DArray zigzag{{0, 0}, {5, 0}, {5, 1}, {4, 0.5}, {3, 1}, {2, 0.5}, {1, 1}, {0, 0.5}};
    const CPoint2DArray star{{3, 0}, {1, 1}, {0, 3}, {-1, 1}, {-3, 0}, {-1, -1}, {0, -3}, {1, -1}};
    const CPoint2DArray clockwise{{0, 0}, {0, 3}, {2, 3}, {2, 0}};
    const std::vector<std::vector<double>> givenSides = {{}, {0, 1, 2}, {1, 1, 1, 2.5}, {-10, 10}, {0.5, 0.75}};
    int inside = 0;
    for (const CPoint2DArray* polygon : {&u, &zigzag, &star, &clockwise}) {
        const int count = static_cast<int>(polygon->size());
        for (const std::vector<double>& sides : givenSides) {
            const CBandedPolygon banded = sides.empty() ? CBandedPolygon(polygon->data(), count)
                                                        : CBandedPolygon(polygon->data(), count, sides);
            for (const CPoint2D& p : TestPoints(*polygon, sides)) {
                const bool plain = PointInPolygonPts(p.x, p.y, count, polygon->data(), kOnEdgeByCrossing, 0.0);
                ASSERT_EQ(banded.Contains(p.x, p.y), plain) << "(" << p.x << ", " << p.y << ")";
                inside += plain;
            }
        }
    }
    EXPECT_GT(inside, 500); // the points are not all on one side
}

// Each band lists every edge that reaches it and, with one band per edge
// over a tall zigzag, far from all of them.
TEST(BandedPolygon, BandsListTheEdgesThatReachThem)
{
    CPoint2DArray comb;
    for (int i = 0; i < 20; ++i)
        comb.push_back({double(i % 2), double(i)});
    comb.push_back({-5, 19});
    comb.push_back({-5, 0});
    const CBandedPolygon banded(comb.data(), static_cast<int>(comb.size()));
    int largest = 0;
    for (int band = 0; band < banded.BandCount(); ++band) {
        const auto edges = banded.EdgesOf(band);
        largest = std::max(largest, static_cast<int>(edges.size()));
        for (int edge = 0; edge < static_cast<int>(comb.size()); ++edge) {
            const double low = std::min(banded.Start(edge).y, banded.End(edge).y);
            const double high = std::max(banded.Start(edge).y, banded.End(edge).y);
            const double mid = 19.0 * (band + 0.5) / banded.BandCount();
            if (low <= mid && mid <= high) {
                EXPECT_NE(std::find(edges.begin(), edges.end(), edge), edges.end()) << band << " " << edge;
            }
        }
    }
    EXPECT_LE(largest, 8);
}
