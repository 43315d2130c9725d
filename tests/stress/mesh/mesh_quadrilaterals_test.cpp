#include "mesh_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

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
    // A constraint on the diagonal keeps them apart.
    points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    triangles = {{0, 1, 2}, {0, 2, 3}};
    ASSERT_TRUE(mesh.ConvertTrianglesToQuads(points, triangles, {{0, 2}}, faces));
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0][0], faces[0][1]);
}
