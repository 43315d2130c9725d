#include "engine/largest_chord.h"
#include "engine/point_grid.h"
#include "engine/support_vertices.h"
#include "foundation/geometry/tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace {

using SamePlace = std::function<bool(const CPoint2D& place, const CPoint2D& point)>;

// Every point the exact test accepts, in the order a scan of the whole set
// meets them.
std::vector<int> ScanMatches(const CPoint2DArray& points, const CPoint2D& place, const SamePlace& same)
{
    std::vector<int> matches;
    for (int i = 0; i < static_cast<int>(points.size()); ++i)
        if (same(place, points[i]))
            matches.push_back(i);
    return matches;
}

std::vector<int> GridMatches(const CPointGrid2D& grid, const CPoint2DArray& points, const CPoint2D& place,
                             const SamePlace& same)
{
    std::vector<int> candidates, matches;
    grid.Candidates(place.x, place.y, candidates);
    EXPECT_TRUE(std::is_sorted(candidates.begin(), candidates.end()));
    for (int i : candidates)
        if (same(place, points[i]))
            matches.push_back(i);
    return matches;
}

// Around `centre`, points at offsets just inside and just outside the
// tolerance of the exact test in x, in y and in both, with repeats, so the
// first of several equal matches is the one to find.
CPoint2DArray PointsAroundTheEdge(const CPoint2D& centre, double tolerance)
{
    CPoint2DArray points;
    for (double scale : {0.0, 0.25, 0.999999, 1.0, 1.000001, 1.5, 2.0, 2.000001})
        for (const CPoint2D& d : {CPoint2D(1, 0), CPoint2D(0, 1), CPoint2D(-1, -1), CPoint2D(1, -1)}) {
            const double step = scale * tolerance;
            points.emplace_back(centre.x + d.x * step, centre.y + d.y * step);
            points.emplace_back(std::nextafter(centre.x + d.x * step, 0.0), centre.y + d.y * step);
        }
    points.push_back(centre);
    points.push_back(centre);
    return points;
}

// Places at the points themselves and a hair either side of each, so every
// query also falls on both sides of a cell boundary.
CPoint2DArray PlacesAround(const CPoint2DArray& points)
{
    CPoint2DArray places;
    for (const CPoint2D& p : points) {
        places.push_back(p);
        places.emplace_back(std::nextafter(p.x, -DBL_MAX), std::nextafter(p.y, DBL_MAX));
        places.emplace_back(std::nextafter(p.x, DBL_MAX), std::nextafter(p.y, -DBL_MAX));
    }
    return places;
}

struct EdgeCase {
    const char* name;
    CPoint2D centre;
};

// Small and large coordinates, up to those a model file keeps (finite, to
// the largest double), and centres on a cell boundary (a multiple of the
// cell size) and between two.
const EdgeCase kEdgeCases[] = {
    {"origin", {0.0, 0.0}},
    {"small", {3e-4, -7e-4}},
    {"large", {1.25e6, -3.5e6}},
    {"huge", {4e12, 1e13}},
    {"negative on a boundary", {-2e-9 * 1000.0, 4e-9 * 250.0}},
    {"at 1e150", {1e150, -3e150}},
    {"at 1e308", {1e308, -1e308}},
    {"near the largest double", {1.7e308, -1.7e308}},
};

TEST(PointGrid, FindsWhatTheFixedToleranceScanFindsInTheSameOrder)
{
    for (const EdgeCase& edge : kEdgeCases) {
        SCOPED_TRACE(edge.name);
        CPoint2DArray spread = {edge.centre};
        const double tolerance = ArrayTolerance2D(spread);
        const CPoint2DArray points = PointsAroundTheEdge(edge.centre, tolerance);
        const CPointGrid2D grid(points, tolerance);
        const SamePlace same = [&](const CPoint2D& place, const CPoint2D& point) {
            return AreCoordsEqual2D(point.x, point.y, place.x, place.y, tolerance);
        };
        int matched = 0;
        for (const CPoint2D& place : PlacesAround(points)) {
            const std::vector<int> expected = ScanMatches(points, place, same);
            EXPECT_EQ(GridMatches(grid, points, place, same), expected);
            matched += static_cast<int>(expected.size());
        }
        // The edge is exercised: most places meet several points.
        EXPECT_GT(matched, static_cast<int>(points.size()) * 3);
    }
}

TEST(PointGrid, FindsWhatTheSamePointScanFindsInTheSameOrder)
{
    const SamePlace same = [](const CPoint2D& place, const CPoint2D& point) {
        return IsSamePoint2D(place, point);
    };
    for (const EdgeCase& edge : kEdgeCases) {
        SCOPED_TRACE(edge.name);
        // IsSamePoint2D doubles the tolerance of the pair.
        const double tolerance = 2.0 * MaxCoordTolerance(edge.centre.x, edge.centre.y, 0.0, 0.0);
        const CPoint2DArray points = PointsAroundTheEdge(edge.centre, tolerance);
        const CPoint2DArray places = PlacesAround(points);
        const CPointGrid2D grid(points, LargestSamePointTolerance(points, places));
        for (const CPoint2D& place : places)
            EXPECT_EQ(GridMatches(grid, points, place, same), ScanMatches(points, place, same));
    }
}

// A point with a coordinate that is not finite cannot be placed in a cell;
// it is offered to every query, and a query at such a place gets every point.
TEST(PointGrid, OffersPointsOutsideTheCellsToEveryQuery)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const CPoint2DArray points = {{0, 0}, {inf, 0}, {5, 5}, {nan, 1}, {0, 1e-12}};
    const CPointGrid2D grid(points, 1e-9);
    std::vector<int> candidates;
    grid.Candidates(0.0, 0.0, candidates);
    EXPECT_EQ(candidates, (std::vector<int>{0, 1, 3, 4}));
    grid.Candidates(nan, 0.0, candidates);
    EXPECT_EQ(candidates, (std::vector<int>{0, 1, 2, 3, 4}));

    // Without a finite cell size every point is a candidate everywhere.
    const CPointGrid2D unsized(points, inf);
    unsized.Candidates(5.0, 5.0, candidates);
    EXPECT_EQ(candidates.size(), points.size());
}

bool ScanSupportVertex(const CPoint2DArray& v, int n, const CPoint2D& direction, double tolerance, int i)
{
    for (int j = 0; j < n; ++j)
        if (j != i && Dot2D(direction, v[j] - v[i]) > tolerance)
            return false;
    return true;
}

struct SupportCase {
    const char* name;
    CPoint2DArray vertices;
    CPoint2D direction;
    double tolerance;
    int least_supports;
};

CPoint2DArray Circle(int n, double radius, const CPoint2D& centre)
{
    CPoint2DArray points;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        points.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a));
    }
    return points;
}

// A rectangle whose floor holds many vertices, some a hair below the line:
// just inside the tolerance and, with `outside`, some just beyond it.
CPoint2DArray FlatFloor(double tolerance, bool outside)
{
    CPoint2DArray points;
    for (int i = 0; i <= 200; ++i) {
        const double off = i % 7 == 0 ? 0.999 * tolerance : outside && i % 11 == 0 ? 1.001 * tolerance : 0.0;
        points.emplace_back(-5.0 + 0.05 * i, -5.0 - off);
    }
    points.emplace_back(5.0, 5.0);
    points.emplace_back(-5.0, 5.0);
    return points;
}

TEST(SupportVertices, AnswerAsTheComparisonOfEveryPair)
{
    const std::vector<SupportCase> cases = {
        {"circle", Circle(2000, 5.0, {0, 0}), {0.6, 0.8}, 5e-9, 1},
        {"far circle", Circle(2000, 5.0, {3e6, -4e6}), {-0.28, 0.96}, 4e-3, 1},
        // Every floor vertex: those on the line are outreached by no more
        // than 0.999 of the tolerance.
        {"flat floor", FlatFloor(5e-9, false), {0.0, -1.0}, 5e-9, 201},
        {"flat floor with vertices beyond", FlatFloor(5e-9, true), {0.0, -1.0}, 5e-9, 40},
        {"flat floor tilted a hair", FlatFloor(5e-9, true), {1e-12, -1.0}, 5e-9, 1},
        // Each vertex outreaches itself by nothing, more than the tolerance.
        {"negative tolerance", Circle(500, 1.0, {0, 0}), {1.0, 0.0}, -1e-3, 0},
        {"tolerance beyond the reach", Circle(100, 1e-6, {0, 0}), {1.0, 0.0}, 1.0, 100},
        {"tiny section", Circle(1000, 1e-200, {0, 0}), {0.0, 1.0}, 1e-209, 1},
        // Reaches past the largest double: every question compares all pairs.
        {"section at x = +-1e308", {{-1e308, 0}, {1e308, 0}, {1e308, 6}, {-1e308, 6}}, {1.0, 0.0}, 2e299, 2},
        {"section at x = +-1e308, slanted", {{-1e308, 0}, {1e308, 0}, {1e308, 6}, {-1e308, 6}}, {0.6, 0.8}, 2e299, 1},
        {"circle of radius 1e308", Circle(500, 1e308, {0, 0}), {0.6, 0.8}, 2e299, 1},
        {"circle near the largest double", Circle(500, 1e290, {1.5e308, -1.5e308}), {-0.28, 0.96}, 3e299, 1},
        {"decagon 1e118 wide, 2e120 tall", Circle(10, 1e120, {0, 0}), {0.0, 1.0}, 2e111, 1},
    };
    for (const SupportCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int n = static_cast<int>(c.vertices.size());
        const CSupportVertices support(c.vertices, n, c.direction, c.tolerance);
        int supports = 0;
        for (int i = 0; i < n; ++i) {
            const bool expected = ScanSupportVertex(c.vertices, n, c.direction, c.tolerance, i);
            ASSERT_EQ(support.IsSupportVertex(i), expected) << "vertex " << i;
            supports += expected;
        }
        EXPECT_GE(supports, c.least_supports);
    }
}

double ScanLargestSquaredDistance(const CPoint3DArray& points)
{
    double largest = 0.0;
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j) {
            const CPoint3D d = points[i] - points[j];
            largest = std::fmax(largest, d.x * d.x + d.y * d.y + d.z * d.z);
        }
    return largest;
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Points on a tilted circle's arc (a joint face's trace) with the apex, as
// wedge faces hold them; shuffled; with repeats; with coordinates that are
// not finite; a cloud.
TEST(LargestChord, EqualsTheComparisonOfEveryPairBitForBit)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    CPoint3DArray arc;
    for (int i = 0; i <= 3000; ++i) {
        const double a = M_PI * i / 3000;
        arc.emplace_back(5 * std::cos(a), 5 * std::sin(a), 0.3 * std::sin(a) + 2.0);
    }
    arc.emplace_back(0.0, 7.0, 1.0);
    CPoint3DArray shuffled = arc;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    CPoint3DArray cloud;
    for (int i = 0; i < 2000; ++i)
        cloud.emplace_back(1e6 + unit(random), unit(random) * 1e-3, unit(random));
    CPoint3DArray repeats(300, CPoint3D(1, 2, 3));
    repeats.emplace_back(1, 2, 3 + 1e-12);
    CPoint3DArray odd = arc;
    odd[17].x = std::numeric_limits<double>::quiet_NaN();
    odd[2500].z = std::numeric_limits<double>::infinity();
    CPoint3DArray only_nan = {{std::nan(""), 0, 0}, {1, 1, 1}};
    // Squared distances that pass the largest double, and differences that do.
    CPoint3DArray far_arc;
    for (const CPoint3D& p : arc)
        far_arc.emplace_back(1e200 * p.x, 1e200 * p.y, 1e200 * p.z);
    CPoint3DArray widest = {{-1e308, 0, 0}, {1e308, 0, 6}, {1e308, 6, 0}, {-1e308, 6, 6}};

    const std::vector<std::pair<const char*, CPoint3DArray>> cases = {
        {"arc", arc}, {"shuffled", shuffled}, {"cloud", cloud}, {"repeats", repeats},
        {"not finite", odd}, {"pair with a NaN", only_nan}, {"one point", {CPoint3D(1, 1, 1)}}, {"none", {}},
        {"arc at 1e200", far_arc}, {"corners at +-1e308", widest},
    };
    for (const auto& [name, points] : cases) {
        SCOPED_TRACE(name);
        const double expected = ScanLargestSquaredDistance(points);
        const double actual = LargestSquaredDistance(points);
        EXPECT_TRUE(SameBits(actual, expected)) << actual << " vs " << expected;
    }
}

}  // namespace
