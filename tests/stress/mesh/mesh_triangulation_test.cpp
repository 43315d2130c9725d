#include "mesh_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

using namespace mesh_test;

namespace {

CPoint2DArray RandomPoints(int count, unsigned seed)
{
    std::mt19937 engine(seed);
    std::uniform_real_distribution<double> coordinate(0.0, 100.0);
    CPoint2DArray points;
    for (int i = 0; i < count; ++i) {
        const double x = coordinate(engine);
        points.push_back({x, coordinate(engine)});
    }
    return points;
}

void AddFixedNodes(BCMesh& mesh, const CPoint2DArray& points)
{
    for (const CPoint2D& p : points)
        mesh.AddNode(p.x, p.y, 1, 0);
}

void GenerateFromNodes(BCMesh& mesh, const CPoint2DArray& points)
{
    AddFixedNodes(mesh, points);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
}

// In-circle determinant of a counter-clockwise triangle: positive when the point
// lies strictly inside the circumcircle (the classic lifted-paraboloid test).
long double InCircle(const BCMesh& mesh, const Triangle& t, int node)
{
    double px, py;
    mesh.GetNode(node, px, py);
    long double m[3][3];
    for (int i = 0; i < 3; ++i) {
        double x, y;
        mesh.GetNode(t[i], x, y);
        const long double dx = x - px, dy = y - py;
        m[i][0] = dx;
        m[i][1] = dy;
        m[i][2] = dx * dx + dy * dy;
    }
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

} // namespace

// The point location walk, the fan bookkeeping and the flip test together must
// give a Delaunay triangulation: no node strictly inside any circumcircle.
TEST(MeshTriangulation, RandomNodesAreDelaunay)
{
    const CPoint2DArray points = RandomPoints(200, 12);
    BCMesh mesh;
    GenerateFromNodes(mesh, points);

    const std::vector<Triangle> triangles = RingTriangles(mesh, false, false);
    // Euler: n points inside a convex 4-gon hull give 2n + 4 - 2 triangles.
    ASSERT_EQ(triangles.size(), 2u * 204u - 2u - 4u);
    for (int node = 4; node < mesh.GetNodeCount(); ++node)
        EXPECT_NE(mesh.Node(node).firstEdge, nullptr) << "node " << node << " was not inserted";

    double minX, minY, maxX, maxY;
    mesh.GetNodeBounds(minX, minY, maxX, maxY);
    double cx0, cy0, cx2, cy2;
    mesh.GetNode(0, cx0, cy0);
    mesh.GetNode(2, cx2, cy2);
    EXPECT_NEAR(TotalArea(mesh, triangles), (cx2 - cx0) * (cy2 - cy0), 1e-9 * (cx2 - cx0) * (cy2 - cy0));

    int violations = 0;
    for (const Triangle& t : triangles) {
        ASSERT_GT(SignedArea(mesh, t), 0.0);
        for (int node = 0; node < mesh.GetNodeCount(); ++node) {
            if (node == t[0] || node == t[1] || node == t[2])
                continue;
            // Relative slack for the rounding of the determinant itself.
            if (InCircle(mesh, t, node) > 1e-6L)
                ++violations;
        }
    }
    EXPECT_EQ(violations, 0);
}

TEST(MeshTriangulation, SameInputGivesSameMesh)
{
    const CPoint2DArray points = RandomPoints(200, 7);
    BCMesh first, second;
    GenerateFromNodes(first, points);
    GenerateFromNodes(second, points);
    EXPECT_EQ(RingTriangles(first, false, false), RingTriangles(second, false, false));
}

// Quality values are computed on the jittered coordinates, so they show which
// draws of the generator a generation consumed.
TEST(MeshTriangulation, SecondGenerationOfOneObjectContinuesTheSequence)
{
    const CPoint2DArray points = RandomPoints(20, 3);
    BCMesh fresh, reused;
    GenerateFromNodes(fresh, points);
    GenerateFromNodes(reused, points);
    reused.Clear(false);
    GenerateFromNodes(reused, points);
    EXPECT_NE(fresh.FirstElement()->quality, reused.FirstElement()->quality);
}

TEST(MeshTriangulation, CocircularSquareTerminates)
{
    BCMesh mesh;
    GenerateFromNodes(mesh, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    std::vector<Triangle> inner;
    for (const Triangle& t : RingTriangles(mesh, false, false)) {
        if (t[0] >= 4 && t[1] >= 4 && t[2] >= 4)
            inner.push_back(t);
    }
    ASSERT_EQ(inner.size(), 2u);
    EXPECT_NEAR(TotalArea(mesh, inner), 1.0, 1e-12);
}

TEST(MeshTriangulation, RepeatedPointIsNotInserted)
{
    BCMesh once, twice;
    GenerateFromNodes(once, {{0, 0}, {3, 0}, {1, 2}});
    GenerateFromNodes(twice, {{0, 0}, {3, 0}, {1, 2}, {3, 0}});
    EXPECT_EQ(RingTriangles(once, false, false).size(), RingTriangles(twice, false, false).size());
    EXPECT_EQ(twice.Node(7).firstEdge, nullptr);
}

// The centre of a square lies on whichever diagonal the triangulation chose:
// both triangles beside it split, giving four triangles of area 1.
TEST(MeshTriangulation, PointOnAnEdgeSplitsBothNeighbours)
{
    BCMesh mesh;
    GenerateFromNodes(mesh, {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}});
    int inner = 0;
    for (const Triangle& t : RingTriangles(mesh, false, false)) {
        if (t[0] >= 4 && t[1] >= 4 && t[2] >= 4) {
            ++inner;
            EXPECT_NEAR(SignedArea(mesh, t), 1.0, 1e-12);
        }
    }
    EXPECT_EQ(inner, 4);
}

// Input that cannot be enclosed must fail quickly instead of walking forever.
TEST(MeshTriangulation, UnmeshableInputGeneratesNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        const char* name;
        CPoint2DArray points;
    } rows[] = {
        {"NaN coordinate", {{0, 0}, {1, 0}, {nan, 1}}},
        {"infinite coordinate", {{0, 0}, {1, 0}, {0, inf}}},
        {"single point", {{5, 5}}},
        {"all points equal", {{5, 5}, {5, 5}}},
        {"coordinates too large to enclose", {{-1e308, 0}, {1e308, 1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BCMesh mesh;
        GenerateFromNodes(mesh, row.points);
        EXPECT_EQ(mesh.CountElements(false), 0);
    }
}

// A zero height takes its margin from the width, so collinear points mesh.
TEST(MeshTriangulation, CollinearPointsUseTheOtherExtentAsMargin)
{
    BCMesh mesh;
    GenerateFromNodes(mesh, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    double x0, y0, x2, y2;
    mesh.GetNode(0, x0, y0);
    mesh.GetNode(2, x2, y2);
    EXPECT_DOUBLE_EQ(y0, -7.5);
    EXPECT_DOUBLE_EQ(y2, 7.5);
    for (int node = 4; node < 8; ++node)
        EXPECT_NE(mesh.Node(node).firstEdge, nullptr);
    EXPECT_NEAR(TotalArea(mesh, RingTriangles(mesh, false, false)), 18.0 * 15.0, 1e-9);
}

TEST(MeshTriangulation, CornerNodesEncloseTheBounds)
{
    BCMesh mesh;
    AddFixedNodes(mesh, {{1, 2}, {5, 2}, {3, 10}});
    EXPECT_TRUE(mesh.PlaceCornerNodes());
    // W = 4, H = 8: corners 2.5 W and 2.5 H beyond the bounds.
    const double expected[4][2] = {{-9, -18}, {15, -18}, {15, 30}, {-9, 30}};
    for (int i = 0; i < 4; ++i) {
        double x, y;
        mesh.GetNode(i, x, y);
        EXPECT_DOUBLE_EQ(x, expected[i][0]);
        EXPECT_DOUBLE_EQ(y, expected[i][1]);
        EXPECT_DOUBLE_EQ(mesh.Node(i).x0, expected[i][0]);
    }
}

// A long circle outline puts hundreds of edges around each far corner, where
// the searches pass whole blocks of the fan. The result must still be the
// outline triangulated: n - 2 triangles inside, every outline side an edge,
// the polygon's area covered, and the mesh's records consistent.
TEST(MeshTriangulation, LongOutlineIsTriangulatedAroundLargeCornerFans)
{
    for (int count : {1500, 4000}) {
        SCOPED_TRACE(count);
        CPoint2DArray outline;
        for (int i = 0; i < count; ++i) {
            const double angle = 2.0 * std::numbers::pi * i / count;
            outline.push_back({200.0 + 7.0 * std::cos(angle), -50.0 + 7.0 * std::sin(angle)});
        }
        BCMesh mesh;
        mesh.SetOuterBoundary(outline, true);
        mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
        EXPECT_TRUE(IsValidMesh(mesh));
        EXPECT_GT(mesh.Node(0).fanSize, 300);
        const std::vector<Triangle> inside = OutputTriangles(mesh);
        EXPECT_EQ(static_cast<int>(inside.size()), count - 2);
        EXPECT_NEAR(TotalArea(mesh, inside), PolygonArea(outline), 1e-9 * PolygonArea(outline));
        for (int i = 0; i < count; ++i)
            EXPECT_NE(mesh.FindEdge(4 + i, 4 + (i + 1) % count), nullptr) << "side " << i;
    }
}
