#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/triangle_fit.h"
#include "engine/triangle_fit_grid.h"
#include "foundation/geometry/point_in_polygon.h"

namespace {

double Area(const CPoint2DArray& t)
{
    return 0.5 * std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x));
}

// Distance from p to the segment ab, by projection (no Pythagoras difference,
// which loses half the digits for a point on the segment).
double DistanceToSegment(const CPoint2D& p, const CPoint2D& a, const CPoint2D& b)
{
    const CPoint2D e = b - a;
    const CPoint2D d = p - a;
    const double t = std::clamp((d.x * e.x + d.y * e.y) / (e.x * e.x + e.y * e.y), 0.0, 1.0);
    return std::hypot(d.x - t * e.x, d.y - t * e.y);
}

double DistanceToBoundary(const CPoint2DArray& polygon, const CPoint2D& p)
{
    double nearest = DBL_MAX;
    for (size_t i = 0; i < polygon.size(); ++i)
        nearest = std::fmin(nearest, DistanceToSegment(p, polygon[i], polygon[(i + 1) % polygon.size()]));
    return nearest;
}

// Every corner inside or on the polygon, no polygon point strictly inside the
// copy, and (for a copy that cannot grow) some corner on the boundary.
void ExpectFitsInside(const CPoint2DArray& polygon, const CPoint2DArray& copy, bool touching)
{
    ASSERT_EQ(3u, copy.size());
    double nearest = DBL_MAX;
    for (const CPoint2D& p : copy) {
        const double distance = DistanceToBoundary(polygon, p);
        if (!PointInPolygon2D(p.x, p.y, polygon, kOnEdgeByCrossing, 0.0)) {
            EXPECT_LT(distance, 1e-9) << "corner outside at " << p.x << ", " << p.y;
        }
        nearest = std::fmin(nearest, distance);
    }
    if (touching) {
        EXPECT_LT(nearest, 1e-9);
    }
    for (const CPoint2D& q : polygon) {
        if (!PointInPolygon2D(q.x, q.y, copy, kOnEdgeOutside, 1e-9))
            continue;
        ADD_FAILURE() << "polygon point " << q.x << ", " << q.y << " inside the copy";
    }
}

const CPoint2DArray kRightTriangle = {{0.0, 0.0}, {2.0, 0.0}, {0.0, 2.0}};
const CPoint2DArray kRectangle20x10 = {{0.0, 0.0}, {20.0, 0.0}, {20.0, 10.0}, {0.0, 10.0}, {0.0, 0.0}};

// A copy of the right triangle with legs L fits in the 20 x 10 rectangle
// exactly when L <= 10 (height) and L <= 20 (width): the largest has legs 10
// and area 10 * 10 / 2 = 50, with its corners in the triangle's order and
// shape (p1 - p0 = (10, 0), p2 - p0 = (0, 10)).
TEST(TriangleFit, RightTriangleInRectangleHasLegsTen)
{
    CPoint2DArray copy;
    ASSERT_TRUE(CTriangleFitSearch(kRectangle20x10, kRightTriangle).Search(copy));
    ASSERT_EQ(3u, copy.size());
    EXPECT_NEAR(50.0, Area(copy), 1e-6);
    EXPECT_NEAR(10.0, copy[1].x - copy[0].x, 1e-6);
    EXPECT_NEAR(0.0, copy[1].y - copy[0].y, 1e-6);
    EXPECT_NEAR(0.0, copy[2].x - copy[0].x, 1e-6);
    EXPECT_NEAR(10.0, copy[2].y - copy[0].y, 1e-6);
    ExpectFitsInside(kRectangle20x10, copy, true);
}

// The box's shorter side gets 30 steps: 20 x 10 gives h = 1/3, Ny = 30 and
// Nx = 20 / (1/3) = 60; the tall 10 x 20 box the other way round.
TEST(TriangleFit, GridStepFollowsTheShorterSide)
{
    const CTriangleFitSearch wide(kRectangle20x10, kRightTriangle);
    EXPECT_NEAR(10.0 / 30.0, wide.GetGrid().step, 1e-15);
    EXPECT_EQ(61u, wide.GetGrid().xs.size());
    EXPECT_EQ(31u, wide.GetGrid().ys.size());
    EXPECT_NEAR(20.0, wide.GetGrid().xs.back(), 1e-12);
    const CPoint2DArray tall = {{0.0, 0.0}, {10.0, 0.0}, {10.0, 20.0}, {0.0, 20.0}};
    const CTriangleFitSearch high(tall, kRightTriangle);
    EXPECT_EQ(31u, high.GetGrid().xs.size());
    EXPECT_EQ(61u, high.GetGrid().ys.size());
}

// Lines evenly spaced from `start` at `step`, `count` + 1 of them, as the
// grid had them before it was bounded.
std::vector<double> EvenLines(double start, double step, int count)
{
    std::vector<double> lines;
    for (int k = 0; k <= count; ++k)
        lines.push_back(start + k * step);
    return lines;
}

// A section with one far vertex (a damaged file, a stray DXF point) once got
// a grid of 31 lines across by 30 times its aspect ratio along: 2.2 million
// lines for the 5 m horseshoe with its crown at y = 372267, which made the
// end wedges take minutes, and a count beyond an int from a ratio of some
// 7e7. Up to a ratio of 100 the grid stays as it was; beyond, the longer
// side keeps the lines at the step within 15 steps of a vertex, or 3001
// lines evenly spread when those would be more.
TEST(TriangleFit, GridIsBoundedBeyondAnAspectRatioOf100)
{
    struct Row {
        const char* name;
        CPoint2DArray polygon;
        std::vector<double> xs;
        std::vector<double> ys;
    };
    const double h = 5.0 / 30.0;
    // The spiked square: 5 x 5 with its top side raised to a point at 372267.
    const CPoint2DArray spiked = {{0.0, 0.0}, {5.0, 0.0}, {5.0, 5.0}, {2.5, 372267.0}, {0.0, 5.0}};
    // Lines 0 .. 45 at h hold the bottom corners (line 0) and the top ones
    // (line 30) with 15 on either side; the spike's tip is line
    // floor(372267 / h) = 2233602, with the 15 below it.
    std::vector<double> spiked_ys = EvenLines(0.0, h, 45);
    for (int k = 2233602 - 15; k <= 2233602; ++k)
        spiked_ys.push_back(k * h);
    // A 1000 x 1 ribbon with a vertex every 0.1 along both long sides wants
    // lines near all of them: more than 3001, so 3001 evenly spread.
    CPoint2DArray ribbon;
    for (int i = 0; i <= 10000; ++i)
        ribbon.emplace_back(i * 0.1, 0.0);
    for (int i = 10000; i >= 0; --i)
        ribbon.emplace_back(i * 0.1, 1.0);
    const Row rows[] = {
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, EvenLines(0, 1 / 3.0, 30), EvenLines(0, 1 / 3.0, 30)},
        {"ratio 2.5 tall", {{0, 0}, {10, 0}, {10, 25}, {0, 25}}, EvenLines(0, 1 / 3.0, 30),
         EvenLines(0, 1 / 3.0, 75)},
        {"ratio 99.99 keeps its truncated count", {{0, 0}, {999.9, 0}, {999.9, 10}, {0, 10}},
         EvenLines(0, 1 / 3.0, 2999), EvenLines(0, 1 / 3.0, 30)},
        {"ratio 100 keeps all its lines", {{0, 0}, {1000, 0}, {1000, 10}, {0, 10}}, EvenLines(0, 1 / 3.0, 3000),
         EvenLines(0, 1 / 3.0, 30)},
        {"far vertex", spiked, EvenLines(0, h, 30), spiked_ys},
        {"ribbon of many vertices", ribbon, EvenLines(0, 1000.0 / 3000, 3000), EvenLines(0, 1 / 30.0, 30)},
        {"ratio 1e300, beyond any count", {{0, 0}, {1e300, 0}, {1e300, 1}, {0, 1}},
         EvenLines(0, 1e300 / 3000, 3000), EvenLines(0, 1 / 30.0, 30)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CTriangleFitGrid grid = MakeTriangleFitGrid(row.polygon);
        ASSERT_EQ(row.xs.size(), grid.xs.size());
        ASSERT_EQ(row.ys.size(), grid.ys.size());
        for (std::size_t i = 0; i < grid.xs.size(); ++i)
            EXPECT_DOUBLE_EQ(row.xs[i], grid.xs[i]) << "x line " << i;
        for (std::size_t i = 0; i < grid.ys.size(); ++i)
            EXPECT_DOUBLE_EQ(row.ys[i], grid.ys[i]) << "y line " << i;
        EXPECT_LE(grid.xs.size() * grid.ys.size(), 31u * 3001u);
    }
}

// The far vertex leaves the copy in the body: a 5 x 5 square with a needle
// 0.2 wide at its base up to y = 372267 holds the largest copy of the
// footprint triangle (2 wide, 1.5 high) in the square, width-limited to
// scale 2.5: area 5 * 3.75 / 2 = 9.375, as without the needle. Lines spread
// evenly 124 m apart would find no centre in the square but the needle's.
TEST(TriangleFit, FarVertexKeepsTheCopyOfTheSquare)
{
    const CPoint2DArray footprint = {{1.0, -1.0}, {0.0, 0.5}, {-1.0, -1.0}};
    const CPoint2DArray spiked = {{0.0, 0.0}, {5.0, 0.0}, {5.0, 5.0}, {2.6, 5.0}, {2.5, 372267.0}, {2.4, 5.0},
                                  {0.0, 5.0}};
    CPoint2DArray copy;
    ASSERT_TRUE(CTriangleFitSearch(spiked, footprint).Search(copy));
    EXPECT_NEAR(9.375, Area(copy), 1e-6);
    ExpectFitsInside(spiked, copy, true);
}

// The same convex polygons walked either way round, closed or not, give the
// same largest copy:
// - the triangle (1,-1) (0,0.5) (-1,-1) is 2 wide and 1.5 high; in the
//   10 x 10 square its width limits the scale to 5 (height 7.5 < 10), area
//   10 * 7.5 / 2 = 37.5;
// - the right triangle with legs 2 in the 20 x 10 rectangle: legs 10, area 50
//   (as above);
// - the equilateral polygon of side 6 holds its own shape whole: 9 sqrt 3.
TEST(TriangleFit, ConvexPolygonsGiveTheSameCopyEitherWayRound)
{
    struct Row {
        const char* name;
        CPoint2DArray polygon;
        CPoint2DArray triangle;
        double area;
        // False where the copy fills the polygon's corners, which the ray
        // tests' tolerance lets it overshoot by some 1e-9.
        bool leaves_room;
    };
    const double s3 = std::sqrt(3.0);
    const CPoint2DArray footprint = {{1.0, -1.0}, {0.0, 0.5}, {-1.0, -1.0}};
    const Row rows[] = {
        {"square", {{-5.0, -5.0}, {5.0, -5.0}, {5.0, 5.0}, {-5.0, 5.0}}, footprint, 37.5, true},
        {"rectangle", kRectangle20x10, kRightTriangle, 50.0, true},
        {"equilateral", {{0.0, 0.0}, {6.0, 0.0}, {3.0, 3.0 * s3}}, {{1.0, 1.0}, {2.0, 1.0}, {1.5, 1.0 + s3 / 2.0}},
         9.0 * s3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CPoint2DArray reversed(row.polygon.rbegin(), row.polygon.rend());
        CPoint2DArray forward_copy;
        CPoint2DArray reversed_copy;
        ASSERT_TRUE(CTriangleFitSearch(row.polygon, row.triangle).Search(forward_copy));
        ASSERT_TRUE(CTriangleFitSearch(reversed, row.triangle).Search(reversed_copy));
        EXPECT_NEAR(row.area, Area(forward_copy), 1e-6);
        EXPECT_NEAR(row.area, Area(reversed_copy), 1e-6);
        if (row.leaves_room) {
            ExpectFitsInside(row.polygon, forward_copy, true);
            ExpectFitsInside(row.polygon, reversed_copy, true);
        }
    }
}

// The grid start is the largest copy over all grid points: every grid point
// evaluated one by one must find none larger, and the start's own copy is
// the one Evaluate gives there.
TEST(TriangleFit, GridStartHoldsTheLargestGridCopy)
{
    struct Row {
        const char* name;
        CPoint2DArray polygon;
    };
    CPoint2DArray ellipse;
    for (int i = 0; i < 40; ++i) {
        const double a = 2.0 * M_PI * i / 40.0;
        ellipse.emplace_back(30.0 + 7.0 * std::cos(a), -4.0 + 3.0 * std::sin(a));
    }
    const CPoint2DArray hexagon = {{0.0, 0.0}, {8.0, -1.0}, {12.0, 3.0}, {10.0, 9.0}, {3.0, 10.0}, {-2.0, 5.0}};
    const Row rows[] = {
        {"hexagon", hexagon},
        {"hexagon clockwise", CPoint2DArray(hexagon.rbegin(), hexagon.rend())},
        {"ellipse", ellipse},
        {"rectangle", kRectangle20x10},
        {"L shape", {{0.0, 0.0}, {10.0, 0.0}, {10.0, 4.0}, {4.0, 4.0}, {4.0, 10.0}, {0.0, 10.0}}},
    };
    const CPoint2DArray triangle = {{0.3, -0.2}, {2.0, 0.4}, {0.7, 1.9}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CTriangleFitSearch search(row.polygon, triangle);
        CPoint2D start;
        double start_value = 0.0;
        ASSERT_TRUE(search.GridStart(start, start_value));
        CPoint2DArray copy;
        EXPECT_NEAR(start_value, search.Evaluate(copy, start.x, start.y), 1e-9 * std::fabs(start_value));
        double lowest = DBL_MAX;
        for (const double x : search.GetGrid().xs)
            for (const double y : search.GetGrid().ys)
                lowest = std::fmin(lowest, search.Evaluate(copy, x, y));
        EXPECT_NEAR(lowest, start_value, 1e-9 * std::fabs(lowest));
    }
}

// A triangular polygon of the triangle's own shape and orientation holds one
// largest copy: the polygon itself (equilateral, side 6, area 9 sqrt 3).
TEST(TriangleFit, SameShapePolygonIsFilledCompletely)
{
    const double s3 = std::sqrt(3.0);
    const CPoint2DArray polygon = {{0.0, 0.0}, {6.0, 0.0}, {3.0, 3.0 * s3}, {0.0, 0.0}};
    const CPoint2DArray small = {{1.0, 1.0}, {2.0, 1.0}, {1.5, 1.0 + s3 / 2.0}};
    CPoint2DArray copy;
    ASSERT_TRUE(CTriangleFitSearch(polygon, small).Search(copy));
    EXPECT_NEAR(9.0 * s3, Area(copy), 1e-6);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(polygon[k].x, copy[k].x, 1e-5);
        EXPECT_NEAR(polygon[k].y, copy[k].y, 1e-5);
    }
}

// In a convex polygon the copy at any inside centre stops where its first
// corner meets the boundary: inside, touching, with the triangle's area
// scaled by the square of (ray distance / corner distance).
TEST(TriangleFit, ConvexCopiesTouchTheBoundaryFromInside)
{
    const CPoint2DArray hexagon = {{0.0, 0.0}, {8.0, -1.0}, {12.0, 3.0}, {10.0, 9.0}, {3.0, 10.0}, {-2.0, 5.0}};
    const CTriangleFitSearch search(hexagon, kRightTriangle);
    const CPoint2D centres[] = {{5.0, 5.0}, {1.0, 1.0}, {10.0, 4.0}, {3.0, 8.5}, {-1.0, 5.0}};
    for (const CPoint2D& c : centres) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        CPoint2DArray copy;
        const double value = search.Evaluate(copy, c.x, c.y);
        ASSERT_LT(value, 0.0);
        EXPECT_NEAR(-Area(copy), value, 1e-12);
        ExpectFitsInside(hexagon, copy, true);
        // The centroid of the copy is the centre.
        EXPECT_NEAR(c.x, (copy[0].x + copy[1].x + copy[2].x) / 3.0, 1e-12);
        EXPECT_NEAR(c.y, (copy[0].y + copy[1].y + copy[2].y) / 3.0, 1e-12);
    }
    CPoint2DArray untouched = {{7.0, 7.0}};
    EXPECT_EQ(DBL_MAX, search.Evaluate(untouched, 20.0, 20.0));
    EXPECT_EQ(1u, untouched.size());
}

// The L-shaped polygon (0,0) (10,0) (10,4) (4,4) (4,10) (0,10) and the
// triangle (-1,-1) (1,-1) (0,1) (centroid (0,-1/3), corner vectors
// (-1,-2/3), (1,-2/3), (0,4/3), area 2). At c = (3,3) the corner rays meet
// the boundary at scales 3 (x = 0), 4.5 (y = 0) and 5.25 (y = 10): the
// vertex-ray copy of scale 3 is (0,1) (6,1) (3,7), and the reflex corner
// (4,4) lies inside it, facing the edge (6,1)-(3,7). That edge lies 4/sqrt 5
// from c along the unit normal (2,1)/sqrt 5, the corner 3/sqrt 5: the copy
// shrinks by 3/4 to scale 2.25, area 2 * 2.25^2 = 10.125, and the corner then
// lies on its edge.
TEST(TriangleFit, ReflexCornerShrinksTheCopyOntoItsFacingEdge)
{
    const CPoint2DArray l_shape = {{0.0, 0.0}, {10.0, 0.0}, {10.0, 4.0}, {4.0, 4.0}, {4.0, 10.0}, {0.0, 10.0}};
    const CPoint2DArray upright = {{-1.0, -1.0}, {1.0, -1.0}, {0.0, 1.0}};
    const CTriangleFitSearch search(l_shape, upright);
    CPoint2DArray copy;
    EXPECT_NEAR(-10.125, search.Evaluate(copy, 3.0, 3.0), 1e-9);
    // Corner (4,4) on the line through the copy's corners 1 and 2.
    const CPoint2D e = copy[2] - copy[1];
    const CPoint2D p = CPoint2D(4.0, 4.0) - copy[1];
    EXPECT_NEAR(0.0, e.x * p.y - e.y * p.x, 1e-9);
    ExpectFitsInside(l_shape, copy, false);

    // The whole search does at least as well as that grid point, and its
    // copy stays clear of the reflex corner.
    CPoint2DArray best;
    ASSERT_TRUE(search.Search(best));
    EXPECT_GE(Area(best), 10.125 - 1e-9);
    ExpectFitsInside(l_shape, best, false);
}

// Input that gives no grid or no copy is refused, never searched.
TEST(TriangleFit, DegenerateInputIsRefused)
{
    struct Row {
        const char* name;
        CPoint2DArray polygon;
        CPoint2DArray triangle;
    };
    const Row rows[] = {
        {"zero-height box", {{0.0, 0.0}, {5.0, 0.0}, {10.0, 0.0}, {0.0, 0.0}}, kRightTriangle},
        {"zero-width box", {{2.0, 0.0}, {2.0, 5.0}, {2.0, 9.0}}, kRightTriangle},
        {"two polygon points", {{0.0, 0.0}, {5.0, 5.0}}, kRightTriangle},
        {"collinear triangle", kRectangle20x10, {{0.0, 0.0}, {1.0, 1.0}, {2.0, 2.0}}},
        {"two triangle points", kRectangle20x10, {{0.0, 0.0}, {1.0, 1.0}}},
        {"unset triangle point", kRectangle20x10, {{0.0, 0.0}, {1.0, 0.0}, CPoint2D::Unset()}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CTriangleFitSearch search(row.polygon, row.triangle);
        EXPECT_FALSE(search.IsUsable());
        CPoint2DArray copy = {{1.0, 1.0}};
        EXPECT_FALSE(search.Search(copy));
        EXPECT_TRUE(copy.empty());
        EXPECT_EQ(DBL_MAX, search.Evaluate(copy, 1.0, 1.0));
    }
}

}  // namespace
