#include "mesh_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

using namespace mesh_test;

namespace {

struct QuadCount {
    int quads = 0;
    int triangles = 0;
};

QuadCount CountFaces(const BCMesh& mesh)
{
    QuadCount count;
    for (const BCMeshElement* e : RingElements(mesh)) {
        if (e->outside)
            continue;
        count.quads += e->kind == -1 ? 1 : 0;
        count.triangles += e->kind == 0 ? 1 : 0;
    }
    return count;
}

} // namespace

// A triangle mesh turned into quadrilaterals covers the same area: the
// rectangle's 4 x 2 = 8, the L-shape's 3 x 3 - 2 x 2 = 5, the square with a
// hole 4 x 4 - 1 = 15 (the hole's elements stay, flagged in-hole).
TEST(MeshQuadrilaterals, ConversionCoversTheSameArea)
{
    struct Row {
        const char* name;
        CPoint2DArray outer;
        CPoint2DArray hole;
        double area;
        double holeArea;
    };
    const Row rows[] = {
        {"rectangle", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, {}, 8.0, 0.0},
        {"L-shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}, {}, 5.0, 0.0},
        {"square with a hole", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, {{1.5, 1.5}, {2.5, 1.5}, {2.5, 2.5}, {1.5, 2.5}}, 16.0, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BCMesh mesh;
        mesh.SetOuterBoundary(row.outer, true);
        if (!row.hole.empty())
            mesh.AddInnerBoundary(row.hole);
        mesh.GenerateMesh(kMeshQuadtree, kElementQuadrilateral, 0.0);
        ASSERT_EQ(mesh.GetElementType(), kElementQuadrilateral);
        ASSERT_TRUE(IsValidMesh(mesh));
        const QuadCount count = CountFaces(mesh);
        EXPECT_GT(count.quads, 0);
        // Most triangles find a partner.
        EXPECT_GT(2 * count.quads, count.triangles) << count.quads << " quadrilaterals";
        EXPECT_NEAR(TotalArea(mesh, RingTriangles(mesh, true, false)), row.area, 1e-9);
        EXPECT_NEAR(TotalArea(mesh, RingTriangles(mesh, true, true)), row.area - row.holeArea, 1e-9);
        // The nodes on the boundary are those of the triangle mesh.
        for (const CPoint2D& p : row.outer)
            EXPECT_GE(mesh.FindNode(p.x, p.y, 4, -1.0), 4);
        // A quadrilateral is its two halves in a row, kind 1 first, both
        // halves counter-clockwise and together convex.
        for (const BCMeshElement* e : RingElements(mesh)) {
            if (e->kind != -1)
                continue;
            const BCMeshElement* first = e->ringPrev;
            ASSERT_EQ(first->kind, 1);
            EXPECT_EQ(first->node1, e->node3);
            EXPECT_EQ(first->node3, e->node1);
        }
        // Every boundary side is still an edge.
        for (std::size_t i = 0; i < row.outer.size(); ++i) {
            const CPoint2D& a = row.outer[i];
            const CPoint2D& b = row.outer[(i + 1) % row.outer.size()];
            const int na = mesh.FindNode(a.x, a.y, 4, -1.0), nb = mesh.FindNode(b.x, b.y, 4, -1.0);
            const BCMeshEdge* edge = mesh.FindEdge(na, nb);
            ASSERT_TRUE(edge);
        }
        EXPECT_EQ(mesh.CountOutputElements(), count.quads + count.triangles);
    }
}

TEST(MeshQuadrilaterals, EightNodeQuadrilateralsHaveMidsideNodesOnTheirSides)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {4, 0}, {4, 2}, {0, 2}}, true);
    mesh.GenerateMesh(kMeshQuadtree, kElementQuadrilateral8, 0.0);
    ASSERT_EQ(mesh.GetElementType(), kElementQuadrilateral8);
    ASSERT_TRUE(IsValidMesh(mesh));
    const int rows = mesh.BuildStageTable();
    ASSERT_GT(rows, 0);
    for (int row = 0; row < rows; ++row) {
        int flag;
        bool changed;
        std::array<int, 8> nodes;
        const int count = mesh.GetStageNodes(row, 0, flag, nodes, changed);
        ASSERT_TRUE(count == 6 || count == 8) << count;
        const int corners = count / 2;
        for (int i = 0; i < corners; ++i) {
            const BCMeshNode& a = mesh.Node(nodes[i]);
            const BCMeshNode& b = mesh.Node(nodes[(i + 1) % corners]);
            const BCMeshNode& m = mesh.Node(nodes[(count == 8 ? 4 : 3) + i]);
            EXPECT_NEAR(m.x, (a.x + b.x) / 2, 1e-12);
            EXPECT_NEAR(m.y, (a.y + b.y) / 2, 1e-12);
        }
    }
}

// Quality measures: 1 for an equilateral triangle and for a square.
TEST(MeshQuadrilaterals, QualityOfRegularShapesIsOne)
{
    EXPECT_NEAR(QuadConverter::TriangleQuality({0, 0}, {1, 0}, {0.5, std::sqrt(3.0) / 2}), 1.0, 1e-12);
    EXPECT_NEAR(QuadConverter::QuadQuality({0, 0}, {1, 0}, {1, 1}, {0, 1}), 1.0, 1e-12);
    // A right isosceles triangle: 2 sqrt3 x 1 / (1 + 1 + 2) = sqrt3 / 2.
    EXPECT_NEAR(QuadConverter::TriangleQuality({0, 0}, {1, 0}, {0, 1}), std::sqrt(3.0) / 2, 1e-12);
    // Only the likeness of the corners counts: a long rectangle's four corner
    // triangles are all alike, a trapezoid's are not.
    EXPECT_NEAR(QuadConverter::QuadQuality({0, 0}, {4, 0}, {4, 1}, {0, 1}), 1.0, 1e-12);
    EXPECT_LT(QuadConverter::QuadQuality({0, 0}, {4, 0}, {3, 1}, {0, 1}), 1.0);
}

// Triangles that use one side twice in the same direction are no mesh: the
// conversion refuses them and hands back nothing.
TEST(MeshQuadrilaterals, InconsistentTrianglesAreRefused)
{
    BCMesh mesh;
    CPoint2DArray points{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<IndexTriangle> triangles{{0, 1, 2}, {0, 1, 3}};
    std::vector<QuadFace> faces;
    EXPECT_FALSE(mesh.ConvertTrianglesToQuads(points, triangles, {}, faces));
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(triangles.empty());
    EXPECT_TRUE(faces.empty());

    points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    triangles = {{0, 1, 2}, {0, 2, 3}};
    EXPECT_FALSE(mesh.ConvertTrianglesToQuads(points, triangles, {{1, 3}}, faces)) << "1-3 is no side";

    points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    triangles = {{0, 1, 2}, {0, 2, 3}};
    ASSERT_TRUE(mesh.ConvertTrianglesToQuads(points, triangles, {{0, 1}}, faces));
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_NE(faces[0][0], faces[0][1]) << "the two triangles of the square pair up";
    ASSERT_EQ(points.size(), 4u);
    // A constraint on the diagonal keeps them apart. Each half is then a loop
    // of three sides, made even by a centroid split; the pieces cannot pair
    // into convex quadrilaterals, so all six stay triangles.
    points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    triangles = {{0, 1, 2}, {0, 2, 3}};
    ASSERT_TRUE(mesh.ConvertTrianglesToQuads(points, triangles, {{0, 2}}, faces));
    ASSERT_EQ(faces.size(), 6u);
    ASSERT_EQ(points.size(), 6u);
    for (const QuadFace& f : faces)
        EXPECT_EQ(f[0], f[1]);
}

namespace {

double FaceArea(const CPoint2DArray& p, const QuadFace& f)
{
    const std::vector<int> c = f[0] == f[1] ? std::vector<int>{f[1], f[2], f[3]} : std::vector<int>{f[0], f[1], f[2], f[3]};
    double twice = 0.0;
    for (std::size_t k = 0; k < c.size(); ++k) {
        const CPoint2D& a = p[c[k]];
        const CPoint2D& b = p[c[(k + 1) % c.size()]];
        twice += a.x * b.y - a.y * b.x;
    }
    return twice / 2.0;
}

struct FaceCheck {
    double area = 0.0;
    int quads = 0;
    int triangles = 0;
};

// Every face is a triangle (first two indices equal) or a quadrilateral with
// distinct corners, counter-clockwise, and no directed side is used twice.
FaceCheck CheckFaces(const CPoint2DArray& points, const std::vector<QuadFace>& faces)
{
    FaceCheck check;
    std::set<std::pair<int, int>> sides;
    for (const QuadFace& f : faces) {
        const bool triangle = f[0] == f[1];
        std::vector<int> c = triangle ? std::vector<int>{f[1], f[2], f[3]} : std::vector<int>{f[0], f[1], f[2], f[3]};
        for (std::size_t k = 0; k < c.size(); ++k) {
            EXPECT_GE(c[k], 0);
            EXPECT_LT(c[k], static_cast<int>(points.size()));
            EXPECT_TRUE(sides.insert({c[k], c[(k + 1) % c.size()]}).second) << "side used twice";
        }
        std::sort(c.begin(), c.end());
        EXPECT_EQ(std::adjacent_find(c.begin(), c.end()), c.end()) << "repeated corner";
        const double area = FaceArea(points, f);
        EXPECT_GT(area, 0.0);
        check.area += area;
        (triangle ? check.triangles : check.quads) += 1;
    }
    return check;
}

// A grid of nx x ny unit squares, each cut into two triangles along a diagonal.
void TriangulatedGrid(int nx, int ny, CPoint2DArray& points, std::vector<IndexTriangle>& triangles)
{
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i)
            points.push_back({double(i), double(j)});
    }
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const int a = j * (nx + 1) + i, b = a + 1, c = b + nx + 1, d = a + nx + 1;
            triangles.push_back({a, b, c});
            triangles.push_back({a, c, d});
        }
    }
}

} // namespace

// Conversion keeps the area, the input points at their indices (boundary
// points unmoved), and pairs the triangles where it can. The pentagon fan has
// an odd boundary loop (5 sides), which gets a centroid split: a new vertex.
TEST(MeshQuadrilaterals, ConvertedFacesCoverTheTrianglesAndKeepTheInputPoints)
{
    struct Row {
        const char* name;
        CPoint2DArray points;
        std::vector<IndexTriangle> triangles;
        double area;
        bool newVertex;
        std::set<std::size_t> interior;
    };
    std::vector<Row> rows;
    {
        Row grid{"3 x 2 grid", {}, {}, 6.0, false, {5, 6}};
        TriangulatedGrid(3, 2, grid.points, grid.triangles);
        rows.push_back(grid);
    }
    {
        // Regular pentagon of radius 1 round its centre: area 5/2 sin 72 degrees.
        Row fan{"pentagon fan", {{0, 0}}, {}, 2.5 * std::sin(2 * std::numbers::pi / 5), true, {0}};
        for (int k = 0; k < 5; ++k)
            fan.points.push_back({std::cos(2 * std::numbers::pi * k / 5), std::sin(2 * std::numbers::pi * k / 5)});
        for (int k = 0; k < 5; ++k)
            fan.triangles.push_back({0, 1 + k, 1 + (k + 1) % 5});
        rows.push_back(fan);
    }
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BCMesh mesh;
        CPoint2DArray points = row.points;
        std::vector<IndexTriangle> triangles = row.triangles;
        std::vector<QuadFace> faces;
        ASSERT_TRUE(mesh.ConvertTrianglesToQuads(points, triangles, {}, faces));
        const FaceCheck check = CheckFaces(points, faces);
        EXPECT_NEAR(check.area, row.area, 1e-9);
        // Most triangles find a partner.
        EXPECT_GE(check.quads, check.triangles);
        EXPECT_GT(check.quads, 0);
        EXPECT_EQ(points.size() > row.points.size(), row.newVertex);
        ASSERT_GE(points.size(), row.points.size());
        // Boundary points stay where they were, at their indices.
        for (std::size_t i = 0; i < row.points.size(); ++i) {
            if (!row.interior.count(i)) {
                EXPECT_EQ(points[i], row.points[i]) << i;
            }
        }
    }
}

// A vertex whose triangles form two fans (two triangles touching at a point)
// is no mesh the conversion can work on.
TEST(MeshQuadrilaterals, TrianglesTouchingAtAPointAreRefused)
{
    BCMesh mesh;
    CPoint2DArray points{{0, 0}, {1, 0}, {1, 1}, {-1, 0}, {-1, -1}};
    std::vector<IndexTriangle> triangles{{0, 1, 2}, {0, 3, 4}};
    std::vector<QuadFace> faces;
    EXPECT_FALSE(mesh.ConvertTrianglesToQuads(points, triangles, {}, faces));
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(faces.empty());
}

// An interior vertex with two edges goes; its two faces become one.
TEST(MeshQuadrilaterals, CleanUpRemovesAnInteriorVertexWithTwoEdges)
{
    // Square 2 x 2 cut by the bent line 0 - v - 2 with v = (1.2, 0.8).
    const CPoint2DArray points{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1.2, 0.8}};
    QuadConverter converter(points, std::vector<QuadFace>{{0, 1, 2, 4}, {0, 4, 2, 3}}, {});
    ASSERT_TRUE(converter.Load());
    EXPECT_EQ(converter.RemoveDegreeTwoVertices(), 1);
    ASSERT_EQ(converter.Faces().size(), 1u);
    const FaceCheck check = CheckFaces(converter.Points(), converter.Faces());
    EXPECT_NEAR(check.area, 4.0, 1e-12);
    EXPECT_EQ(check.quads, 1);
}

// Two neighbouring interior vertices u = (1, 1) and v = (2, 1) with three
// edges each in a 3 x 2 rectangle: their four quadrilaterals become two,
// joined along the diagonal between their neighbours (1.5, 0) - (1.5, 2)
// (the first of two with equal degree sums 3 + 3).
TEST(MeshQuadrilaterals, CleanUpRemovesAPairOfDegreeThreeVertices)
{
    const CPoint2DArray points{{0, 0}, {1.5, 0}, {3, 0}, {3, 2}, {1.5, 2}, {0, 2}, {1, 1}, {2, 1}};
    const std::vector<QuadFace> faces{{0, 1, 6, 5}, {1, 2, 7, 6}, {2, 3, 4, 7}, {6, 7, 4, 5}};
    QuadConverter converter(points, faces, {});
    ASSERT_TRUE(converter.Load());
    EXPECT_EQ(converter.RemoveDegreeTwoVertices(), 0);
    EXPECT_EQ(converter.RemoveDegreeThreePairs(), 1);
    ASSERT_EQ(converter.Faces().size(), 2u);
    const FaceCheck check = CheckFaces(converter.Points(), converter.Faces());
    EXPECT_NEAR(check.area, 6.0, 1e-12);
    for (const QuadFace& f : converter.Faces()) {
        EXPECT_NEAR(FaceArea(converter.Points(), f), 3.0, 1e-12);
        for (int v : f)
            EXPECT_TRUE(v != 6 && v != 7) << "the pair is gone";
    }
}
