#include "foundation/geometry/ear_clipping.h"
#include "foundation/geometry/point_in_polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>

namespace {

// Shoelace area, written out here so the check does not lean on the library.
double ShoelaceArea(const CPoint2DArray& p)
{
    double twice = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const CPoint2D& a = p[i];
        const CPoint2D& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2.0;
}

double SignedTriangleArea(const CPoint2D& a, const CPoint2D& b, const CPoint2D& c)
{
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2.0;
}

CPoint2DArray Rotated(const CPoint2DArray& p, size_t start)
{
    CPoint2DArray out;
    for (size_t i = 0; i < p.size(); ++i)
        out.push_back(p[(start + i) % p.size()]);
    return out;
}

// n - 2 counter-clockwise triangles of positive area whose corners are the
// indexed input vertices and whose areas add up to the polygon's.
void ExpectTriangulates(const CPoint2DArray& polygon)
{
    CPoint2DArray triangles;
    std::vector<int> indices;
    ASSERT_TRUE(TriangulatePolygonEars(polygon, triangles, &indices));
    ASSERT_EQ(triangles.size(), 3 * (polygon.size() - 2));
    ASSERT_EQ(indices.size(), triangles.size());
    double sum = 0.0;
    for (size_t t = 0; t < triangles.size(); t += 3) {
        for (size_t k = 0; k < 3; ++k)
            EXPECT_EQ(triangles[t + k], polygon[indices[t + k]]);
        const double area = SignedTriangleArea(triangles[t], triangles[t + 1], triangles[t + 2]);
        EXPECT_GT(area, 0.0);
        sum += area;
    }
    EXPECT_NEAR(sum, ShoelaceArea(polygon), 1e-12 * std::fabs(ShoelaceArea(polygon)));
}

struct Shape {
    std::string name;
    CPoint2DArray points;
};

void PrintTo(const Shape& shape, std::ostream* os)
{
    *os << shape.name;
}

class EarClippingShapes : public testing::TestWithParam<Shape> {};

} // namespace

TEST_P(EarClippingShapes, AreaOfTheTrianglesIsThePolygonsFromEveryStartVertex)
{
    const CPoint2DArray& polygon = GetParam().points;
    for (size_t start = 0; start < polygon.size(); ++start) {
        SCOPED_TRACE(testing::Message() << "starting at vertex " << start);
        ExpectTriangulates(Rotated(polygon, start));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, EarClippingShapes,
    testing::Values(
        Shape{"convex_hexagon", {{0, 0}, {2, -1}, {4, 0}, {4, 2}, {2, 3}, {0, 2}}},
        Shape{"concave_arrow", {{0, 0}, {4, 2}, {0, 4}, {1, 2}}},
        Shape{"concave_star",
              {{0, -3}, {1, -1}, {3, -1}, {1.5, 0.5}, {2, 3}, {0, 1.5}, {-2, 3}, {-1.5, 0.5}, {-3, -1}, {-1, -1}}},
        Shape{"L_reflex_on_the_first_diagonal", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}},
        Shape{"L_three_by_three", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}},
        Shape{"comb_of_four_teeth",
              {{0, 0}, {7, 0}, {7, 3}, {6, 3}, {6, 1}, {5, 1}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1},
               {1, 1}, {1, 3}, {0, 3}}},
        Shape{"rectangle_with_collinear_vertices", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {0, 1}}},
        Shape{"far_from_the_origin",
              {{1e6, 1e6}, {1e6 + 2, 1e6}, {1e6 + 2, 1e6 + 1}, {1e6 + 1, 1e6 + 1}, {1e6 + 1, 1e6 + 2}, {1e6, 1e6 + 2}}}),
    [](const testing::TestParamInfo<Shape>& info) { return info.param.name; });

TEST(EarClipping, GivesTheExpectedCutsInOrder)
{
    struct Row {
        const char* name;
        CPoint2DArray polygon;
        std::vector<int> indices;
    };
    const Row rows[] = {
        {"unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {3, 0, 1, 1, 2, 3}},
        {"pentagon", {{0, 0}, {2, 0}, {3, 1}, {1, 2}, {-1, 1}}, {4, 0, 1, 1, 2, 3, 3, 4, 1}},
        {"L three by three", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, {0, 1, 2, 3, 4, 5, 0, 2, 3, 3, 5, 0}},
        {"square closed by an exact repeat", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, {3, 0, 1, 1, 2, 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<int> indices;
        EXPECT_TRUE(TriangulatePolygonEars(row.polygon, indices));
        EXPECT_EQ(indices, row.indices);
    }
}

TEST(EarClipping, FailureLeavesBothOutputsEmpty)
{
    struct Row {
        const char* name;
        CPoint2DArray polygon;
    };
    const Row rows[] = {
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {"closed by a near repeat that touches the first edge", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {1e-12, 0}}},
        {"two vertices", {{0, 0}, {1, 0}}},
        {"triangle closed by a repeat leaves two", {{0, 0}, {1, 0}, {0, 0}}},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPoint2DArray triangles{{9, 9}};
        std::vector<int> indices{7};
        EXPECT_FALSE(TriangulatePolygonEars(row.polygon, triangles, &indices));
        EXPECT_TRUE(triangles.empty());
        EXPECT_TRUE(indices.empty());
    }
}

namespace {

// The clipping done the plain way: the walk reaches each corner in turn and
// tests every other remaining vertex against it, the way the faster clipping
// must come out. The ear tolerance is the documented 1e-9 of the extent from
// the first vertex.
bool PlainEars(const CPoint2DArray& polygon, std::vector<int>& cuts)
{
    cuts.clear();
    int m = static_cast<int>(polygon.size());
    if (m >= 2 && polygon.back() == polygon.front())
        --m;
    if (m < 3)
        return false;
    double tolerance = 1e-9;
    for (int k = 1; k < m; ++k)
        for (const double d : {polygon[k].x - polygon[0].x, polygon[k].y - polygon[0].y})
            if (1e-9 * std::fabs(d) > tolerance)
                tolerance = 1e-9 * std::fabs(d);
    std::vector<int> remaining(m);
    for (int i = 0; i < m; ++i)
        remaining[i] = i;
    int j = m - 1;
    for (int budget = 2 * m; m > 2;) {
        if (budget-- == 0) {
            cuts.clear();
            return false;
        }
        j %= m;
        const int e = (j + 1) % m, k = (e + 1) % m;
        const CPoint2D &a = polygon[remaining[j]], &b = polygon[remaining[e]], &c = polygon[remaining[k]];
        // Only an area below the tolerance rules a corner out: one whose
        // products overflow into no number (inf - inf, far beyond 1e154) is
        // tested against the vertices, as the clipping always did.
        bool ear = !((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < tolerance);
        for (int p = 0; ear && p < m; ++p)
            ear = p == j || p == e || p == k || !PointInTriangle(a, b, c, polygon[remaining[p]], kOnEdgeInside);
        if (ear) {
            cuts.insert(cuts.end(), {remaining[j], remaining[e], remaining[k]});
            remaining.erase(remaining.begin() + e);
            budget = 2 * --m;
        }
        j = e;
    }
    return true;
}

CPoint2DArray Arc(double cx, double cy, double radius, double from, double to, int count)
{
    CPoint2DArray points;
    for (int i = 0; i < count; ++i) {
        const double a = from + (to - from) * i / (count - 1);
        points.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    return points;
}

CPoint2DArray Circle(double cx, double cy, double radius, int count)
{
    CPoint2DArray points = Arc(cx, cy, radius, 0.0, 6.283185307179586 * count / (count + 1), count + 1);
    points.pop_back();
    return points;
}

CPoint2DArray Horseshoe(double cx, double cy, double radius, int count)
{
    CPoint2DArray points = Arc(cx, cy, radius, -0.5, 3.6415926535897931, count / 2);
    const CPoint2DArray inner = Arc(cx, cy, 0.6 * radius, 3.6415926535897931, -0.5, count - count / 2);
    points.insert(points.end(), inner.begin(), inner.end());
    return points;
}

// Vertices on a coarse lattice: many corners of no area, repeated and
// collinear vertices, vertices on other corners' cuts.
CPoint2DArray LatticeStar(double cx, double cy, double radius, int count)
{
    CPoint2DArray points;
    for (int i = 0; i < count; ++i) {
        const double a = 6.283185307179586 * i / count;
        const double r = radius * (i % 3 ? 1.0 : 0.55);
        points.emplace_back(cx + std::round(r * std::cos(a) * 4.0 / radius) * radius / 4.0,
                            cy + std::round(r * std::sin(a) * 4.0 / radius) * radius / 4.0);
    }
    return points;
}

CPoint2DArray Comb(int teeth, double height)
{
    CPoint2DArray points{{0, 0}, {2.0 * teeth + 1, 0}, {2.0 * teeth + 1, 3 * height}};
    for (int t = teeth; t >= 1; --t)
        points.insert(points.end(), {{2.0 * t, 3 * height}, {2.0 * t, height}, {2.0 * t - 1, height}, {2.0 * t - 1, 3 * height}});
    points.push_back({0, 3 * height});
    return points;
}

// A tunnel's outline: floor, walls and arch, the straight parts split into
// many collinear pieces, so that many corners are long slivers.
CPoint2DArray Tunnel(double cx, double scale, int count)
{
    const int part = count / 4;
    CPoint2DArray points;
    for (int i = 0; i < part; ++i)
        points.push_back({cx + scale * (-3.0 + 6.0 * i / part), 0.0});
    for (int i = 0; i < part; ++i)
        points.push_back({cx + 3.0 * scale, scale * 3.0 * i / part});
    for (int i = 0; i < part; ++i) {
        const double a = 3.141592653589793 * i / part;
        points.push_back({cx + 3.0 * scale * std::cos(a), scale * (3.0 + 3.0 * std::sin(a))});
    }
    for (int i = 0; i < part; ++i)
        points.push_back({cx - 3.0 * scale, scale * (3.0 - 3.0 * i / part)});
    return points;
}

struct Outline {
    std::string name;
    CPoint2DArray points;
};

} // namespace

TEST(EarClipping, CutsAsTheTestOfEveryVertexDoes)
{
    std::vector<Outline> outlines;
    for (const double offset : {0.0, 1e6}) {
        for (const int count : {7, 64, 700}) {
            outlines.push_back({"circle", Circle(offset, -offset, 5.0, count)});
            outlines.push_back({"wide circle", Circle(offset, offset, 400.0, count)});
            outlines.push_back({"horseshoe", Horseshoe(offset, offset, 5.0, count)});
            outlines.push_back({"lattice star", LatticeStar(offset, 0.0, 3.0, count)});
            outlines.push_back({"tunnel", Tunnel(offset, 1.0, count)});
            outlines.push_back({"small tunnel", Tunnel(offset, 1e-3, count)});
            CPoint2DArray clockwise = Horseshoe(offset, 0.0, 5.0, count);
            std::reverse(clockwise.begin(), clockwise.end());
            outlines.push_back({"clockwise horseshoe", clockwise});
        }
        outlines.push_back({"closed circle", Circle(offset, 0.0, 5.0, 300)});
        outlines.back().points.push_back(outlines.back().points.front());
    }
    outlines.push_back({"comb", Comb(300, 1.0)});
    outlines.push_back({"flat comb", Comb(300, 1e-7)});
    for (const Outline& outline : outlines) {
        SCOPED_TRACE(testing::Message() << outline.name << " of " << outline.points.size() << " at "
                                        << outline.points[0].x);
        std::vector<int> expected, cuts;
        const bool done = PlainEars(outline.points, expected);
        EXPECT_EQ(TriangulatePolygonEars(outline.points, cuts), done);
        EXPECT_EQ(cuts, expected);
    }
}

// A notch dips from above towards the cut A-C of the first corner tested
// (A, B, C); its tip P counts as on the cut within 1e-7 of the cut's largest
// coordinate, and then A-B-C is no ear. The bottom vertex B is placed so that
// the outline's grid of three cell rows has a row boundary halfway between
// the cut and P (six vertices over 2 by 3.75 make 2 by 3 cells): P lies one
// row above the corner's whole triangle.
TEST(EarClipping, VertexNearTheCutSpoilsTheEarOnlyWithinTheTolerance)
{
    struct Row {
        double offset;
        double dip;
        bool first_corner_is_an_ear;
    };
    const Row rows[] = {
        {0.0, 1e-7, false}, {0.0, 4e-7, true}, {0.0, -1e-7, false},
        {1e6, 0.05, false}, {1e6, 0.2, true},  {1e6, -0.05, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "offset " << row.offset << ", dip " << row.dip);
        const double x = row.offset;
        const double bottom = 0.75 * std::fabs(row.dip) - 1.25;
        const CPoint2DArray notch{{x + 1, bottom}, {x + 2, 0}, {x + 2, 2.5}, {x + 1, row.dip}, {x, 2.5}, {x, 0}};
        std::vector<int> cuts, expected;
        EXPECT_EQ(TriangulatePolygonEars(notch, cuts), PlainEars(notch, expected));
        EXPECT_EQ(cuts, expected);
        ASSERT_GE(cuts.size(), 3u);
        const bool first_is_abc = cuts[0] == 5 && cuts[1] == 0 && cuts[2] == 1;
        EXPECT_EQ(first_is_abc, row.first_corner_is_an_ear);
    }
}

namespace {

CPoint2DArray Scaled(const CPoint2DArray& points, double scale, double offset_x = 0.0)
{
    CPoint2DArray scaled;
    for (const CPoint2D& p : points)
        scaled.emplace_back(offset_x + scale * p.x, scale * p.y);
    return scaled;
}

// The decagon of a model file that opened with a warning of every vertex:
// 1e118 wide and 2e120 tall, so that its thin ears' margins (the cube of
// the extent over the area) pass the largest double.
CPoint2DArray TallDecagon()
{
    CPoint2DArray points;
    for (int k = 0; k < 10; ++k) {
        const double a = 6.283185307179586 * k / 10;
        points.emplace_back(0.5e118 * std::cos(a), 1e120 * std::sin(a));
    }
    return points;
}

} // namespace

// Every coordinate a model file keeps is finite, up to the largest double
// (1.797e308), and a section may span more than that: the clipping cuts as
// the plain test of every vertex does, at any scale. Outlines whose
// differences or products of differences pass the largest double are cut
// by the plain test itself; the grid of the others still works with margins
// of extents whose cube overflows.
TEST(EarClipping, CutsAsTheTestOfEveryVertexDoesAtAnyCoordinates)
{
    std::vector<Outline> outlines = {
        {"square at x = +-1e308", {{-1e308, 0}, {1e308, 0}, {1e308, 6}, {-1e308, 6}}},
        {"square at +-1e308 both ways", {{-1e308, -1e308}, {1e308, -1e308}, {1e308, 1e308}, {-1e308, 1e308}}},
        {"square reaching the largest double", {{-DBL_MAX, -DBL_MAX}, {DBL_MAX, -DBL_MAX}, {DBL_MAX, DBL_MAX}}},
        {"decagon 1e118 wide, 2e120 tall", TallDecagon()},
        {"circle of radius 1.5e308", Circle(0.0, 0.0, 1.5e308, 300)},
        {"horseshoe of radius 1.5e308", Horseshoe(0.0, 0.0, 1.5e308, 300)},
    };
    for (const double scale : {1e-150, 1e100, 1e118, 1e149, 1e151, 1e200, 1e300, 0.25e308}) {
        outlines.push_back({"circle", Scaled(Circle(0.0, 0.0, 1.0, 300), scale)});
        outlines.push_back({"horseshoe", Scaled(Horseshoe(0.0, 0.0, 1.0, 300), scale)});
        outlines.push_back({"tunnel", Scaled(Tunnel(0.0, 1.0, 300), scale)});
        outlines.push_back({"lattice star", Scaled(LatticeStar(0.0, 0.0, 3.0, 120), scale)});
    }
    // Small outlines far out, where the tolerance of a point on an edge is
    // far larger than the outline.
    for (const double offset : {1e150, 1e300, 1.7e308, -DBL_MAX}) {
        outlines.push_back({"horseshoe far out", Scaled(Horseshoe(0.0, 0.0, 1.0, 200), 1e6, offset)});
        outlines.push_back({"tunnel far out", Scaled(Tunnel(0.0, 1.0, 200), 1e140, offset)});
    }
    for (const Outline& outline : outlines) {
        SCOPED_TRACE(testing::Message() << outline.name << " of " << outline.points.size() << " at "
                                        << outline.points[0].x << ", " << outline.points[0].y);
        std::vector<int> expected, cuts;
        const bool done = PlainEars(outline.points, expected);
        EXPECT_EQ(TriangulatePolygonEars(outline.points, cuts), done);
        EXPECT_EQ(cuts, expected);
    }
}
