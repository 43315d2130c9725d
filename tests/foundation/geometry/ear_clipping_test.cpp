#include "foundation/geometry/ear_clipping.h"

#include <gtest/gtest.h>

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
