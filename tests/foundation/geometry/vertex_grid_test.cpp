#include "foundation/geometry/vertex_grid.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Box {
    double min_x, max_x, min_y, max_y;
};

// The vertices the plain scan finds in the box: every one still in whose
// coordinates lie in it; a NaN bound holds nothing back.
std::set<int> ScanBox(const CPoint2DArray& points, const std::vector<bool>& removed, const Box& box)
{
    std::set<int> inside;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const CPoint2D& p = points[i];
        if (!removed[i] && !(p.x < box.min_x) && !(p.x > box.max_x) && !(p.y < box.min_y) && !(p.y > box.max_y))
            inside.insert(i);
    }
    return inside;
}

// Every vertex the grid offers for the box, its x range the same between
// any heights.
std::set<int> GridBox(const CVertexGrid& grid, const Box& box)
{
    std::set<int> offered;
    const auto x_range = [&](double, double, double& x_min, double& x_max) {
        x_min = box.min_x;
        x_max = box.max_x;
        return true;
    };
    grid.AnyInRegion(box.min_y, box.max_y, x_range, [&](int vertex) {
        offered.insert(vertex);
        return false;
    });
    return offered;
}

// Boxes around every vertex and a hair beside it, boxes of the whole extent
// and beyond, and boxes whose bounds are not numbers or infinite.
std::vector<Box> BoxesFor(const CPoint2DArray& points)
{
    std::vector<Box> boxes = {{-kInf, kInf, -kInf, kInf}, {-DBL_MAX, DBL_MAX, -DBL_MAX, DBL_MAX},
                              {kNaN, kNaN, kNaN, kNaN},   {kNaN, 0.0, 0.0, kNaN},
                              {0.0, kNaN, kNaN, 0.0},     {-kInf, 0.0, 0.0, kInf}};
    for (std::size_t i = 0; i < points.size(); i += 7) {
        const CPoint2D& p = points[i];
        boxes.push_back({p.x, p.x, p.y, p.y});
        boxes.push_back({std::nextafter(p.x, kInf), kInf, -kInf, std::nextafter(p.y, -kInf)});
        boxes.push_back({-kInf, p.x, p.y, kInf});
    }
    return boxes;
}

// Points on a circle, many of them on a few rows and columns.
CPoint2DArray Circle(double cx, double cy, double radius, int count)
{
    CPoint2DArray points;
    for (int i = 0; i < count; ++i) {
        const double a = 6.283185307179586 * i / count;
        points.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    return points;
}

struct Cloud {
    const char* name;
    CPoint2DArray points;
};

} // namespace

// A box query sees at least every vertex still in that lies in the box, at
// any coordinates a model file keeps (finite, up to the largest double) and
// for bounds that are infinite or no number at all (NaN, which std::clamp
// would pass on to the cell number's cast): the plain scan's vertices are
// always among those offered.
TEST(VertexGrid, BoxQueriesOfferEveryVertexThePlainScanFinds)
{
    const std::vector<Cloud> clouds = {
        {"unit circle", Circle(0.0, 0.0, 1.0, 400)},
        {"far circle", Circle(1e300, -1e300, 1e290, 400)},
        {"circle of radius 0.8e308", Circle(0.0, 0.0, 0.8e308, 400)},
        {"tall decagon", {{5e117, 0}, {4e117, 5.9e119}, {1.5e117, 9.5e119}, {-1.5e117, 9.5e119}, {-4e117, 5.9e119},
                          {-5e117, 0}, {-4e117, -5.9e119}, {-1.5e117, -9.5e119}, {1.5e117, -9.5e119},
                          {4e117, -5.9e119}}},
        {"one column", {{1e308, -0.8e308}, {1e308, 0.0}, {1e308, 1.0}, {1e308, 0.8e308}}},
        {"tiny", Circle(1e-300, 0.0, 1e-305, 100)},
    };
    for (const Cloud& cloud : clouds) {
        SCOPED_TRACE(cloud.name);
        CVertexGrid grid;
        const int count = static_cast<int>(cloud.points.size());
        ASSERT_TRUE(grid.Build(cloud.points, count));
        std::vector<bool> removed(cloud.points.size(), false);
        for (int round = 0; round < 2; ++round) {
            for (const Box& box : BoxesFor(cloud.points)) {
                const std::set<int> offered = GridBox(grid, box);
                for (int vertex : ScanBox(cloud.points, removed, box))
                    EXPECT_TRUE(offered.count(vertex)) << "vertex " << vertex;
                for (int vertex : offered)
                    EXPECT_FALSE(removed[vertex]) << "removed vertex " << vertex;
            }
            for (int i = round; i < count; i += 3) {
                grid.Remove(i);
                removed[i] = true;
            }
        }
    }
}

// Without a finite cell size the grid is not built, and its user tests every
// vertex: a vertex that is not finite, or vertices spanning more than the
// largest double in x or in y (a section with vertices at x = +-1e308).
TEST(VertexGrid, RefusesVerticesItCannotFileInCells)
{
    const struct {
        const char* name;
        CPoint2DArray points;
    } rows[] = {
        {"x = +-1e308", {{-1e308, 0}, {1e308, 0}, {1e308, 6}, {-1e308, 6}}},
        {"y from -DBL_MAX to DBL_MAX", {{0, -DBL_MAX}, {1, 0}, {0, DBL_MAX}}},
        {"NaN", {{0, 0}, {kNaN, 1}, {1, 1}}},
        {"infinite", {{0, 0}, {1, kInf}, {1, 1}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CVertexGrid grid;
        EXPECT_FALSE(grid.Build(row.points, static_cast<int>(row.points.size())));
    }
}
