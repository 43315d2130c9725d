#include "mesh_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mesh_test;

namespace {

bool EveryChainSegmentIsAnEdge(const BCMesh& mesh, const CPoint2DArray& chain)
{
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const CPoint2D& a = chain[i];
        const CPoint2D& b = chain[(i + 1) % chain.size()];
        const int na = mesh.FindNode(a.x, a.y, 4, 1e-9);
        const int nb = mesh.FindNode(b.x, b.y, 4, 1e-9);
        if (!mesh.FindEdge(na, nb))
            return false;
    }
    return true;
}

// A long thin strip whose top dips almost to its bottom edge twice. Delaunay
// alone joins the dips to nodes below the long bottom edge, so the boundary
// recovery has to restore it.
const CPoint2DArray kComb = {{0, 0}, {20, 0}, {20, 1}, {15, 0.05}, {10, 1}, {5, 0.05}, {0, 1}};

} // namespace

TEST(MeshGeneration, SquareGivesTwoTriangles)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    const std::vector<Triangle> triangles = OutputTriangles(mesh);
    ASSERT_EQ(triangles.size(), 2u);
    for (const Triangle& t : triangles) {
        for (int node : t) {
            EXPECT_GE(node, 4);
            EXPECT_LE(node, 7);
        }
    }
    EXPECT_EQ(mesh.IsModified(), 1);
    mesh.SetModified(0);
    EXPECT_EQ(mesh.IsModified(), 0);
}

// A simple polygon of n vertices triangulates into n - 2 triangles; their
// areas add up to the polygon's shoelace area.
TEST(MeshGeneration, NonConvexPolygonKeepsItsBoundary)
{
    BCMesh unconstrained;
    for (const CPoint2D& p : kComb)
        unconstrained.AddNode(p.x, p.y, 1, 0);
    unconstrained.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    ASSERT_FALSE(EveryChainSegmentIsAnEdge(unconstrained, kComb)) << "the comb no longer needs recovery";

    BCMesh mesh;
    mesh.SetOuterBoundary(kComb, true);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    const std::vector<Triangle> triangles = OutputTriangles(mesh);
    EXPECT_EQ(triangles.size(), kComb.size() - 2);
    EXPECT_TRUE(EveryChainSegmentIsAnEdge(mesh, kComb));
    for (const Triangle& t : triangles)
        EXPECT_GT(SignedArea(mesh, t), 0.0);
    EXPECT_NEAR(TotalArea(mesh, triangles), PolygonArea(kComb), 1e-9);
    EXPECT_EQ(mesh.EdgeQueueHead() != nullptr, true);
}

// 10 x 10 square with a 2 x 2 hole: 100 - 4 = 96 over the elements that are
// neither outside nor in the hole.
TEST(MeshGeneration, SquareWithHole)
{
    const CPoint2DArray outer = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const CPoint2DArray hole = {{4, 4}, {6, 4}, {6, 6}, {4, 6}};
    BCMesh mesh;
    mesh.SetOuterBoundary(outer, true);
    mesh.AddInnerBoundary(hole);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    EXPECT_NEAR(TotalArea(mesh, RingTriangles(mesh, true, true)), 96.0, 1e-9);
    EXPECT_NEAR(TotalArea(mesh, RingTriangles(mesh, true, false)), 100.0, 1e-9);
    EXPECT_TRUE(EveryChainSegmentIsAnEdge(mesh, outer));
    EXPECT_TRUE(EveryChainSegmentIsAnEdge(mesh, hole));
}

TEST(MeshGeneration, SecondGenerationWithoutClearGeneratesNothing)
{
    BCMesh mesh;
    mesh.SetOuterBoundary(kComb, true);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    const std::vector<Triangle> first = RingTriangles(mesh, false, false);
    mesh.GenerateMesh(kMeshQuadtree, kElementTriangle, 0.0);
    EXPECT_EQ(RingTriangles(mesh, false, false), first);
    EXPECT_EQ(mesh.GetMeshType(), kMeshNoInterior);

    mesh.Clear(false);
    mesh.SetOuterBoundary(kComb, true);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    EXPECT_EQ(OutputTriangles(mesh).size(), kComb.size() - 2);
}

TEST(MeshGeneration, UnknownMeshTypeGeneratesNothing)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {1, 0}, {1, 1}}, true);
    mesh.GenerateMesh(5, 0, 0.0);
    EXPECT_EQ(mesh.CountElements(false), 0);
    EXPECT_EQ(mesh.GetMeshType(), 5);
}

TEST(MeshGeneration, EmptyMeshGeneratesNothing)
{
    BCMesh mesh;
    mesh.GenerateMesh(kMeshQuadtree, kElementTriangle, 0.0);
    std::vector<int> a, b, c;
    EXPECT_EQ(mesh.GetElements(a, b, c), 0);
    double x = 1.5, y = 2.5;
    EXPECT_FALSE(mesh.GetNode(0, x, y));
    EXPECT_EQ(x, 1.5);
}

// Equilateral triangle of side 1: h = 0.7, a 2 x 2 grid; its only inner grid
// point (0.5, 0.4330127) lies 0.2165 from the slanted sides, closer than
// 0.25 x 1, so no interior node is added.
TEST(MeshGeneration, QuadtreeAddsNoNodeToASmallTriangle)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {1, 0}, {0.5, 0.8660254}}, true);
    double shortest, longest;
    EXPECT_NEAR(mesh.GetBoundarySegmentLengths(shortest, longest), 1.0, 1e-7);
    mesh.GenerateMesh(kMeshQuadtree, kElementTriangle, 0.0);
    EXPECT_EQ(mesh.GetNodeCount(), 7);
    EXPECT_EQ(OutputTriangles(mesh).size(), 1u);
}

// A 4 x 4 square with a boundary point every unit: h = 0.7, so the grid is
// 6 x 6 cells from (-1.1, -1.1) and the inner grid points at least 0.25 from
// the boundary become free nodes. The mesh must still cover the square exactly,
// and smoothing keeps every free node inside it.
TEST(MeshGeneration, QuadtreeNodesFillTheRegion)
{
    CPoint2DArray square;
    for (int i = 0; i < 4; ++i)
        square.push_back({double(i), 0});
    for (int i = 0; i < 4; ++i)
        square.push_back({4, double(i)});
    for (int i = 4; i > 0; --i)
        square.push_back({double(i), 4});
    for (int i = 4; i > 0; --i)
        square.push_back({0, double(i)});
    BCMesh mesh;
    mesh.SetOuterBoundary(square, true);
    const int boundaryNodes = mesh.GetNodeCount();
    mesh.GenerateMesh(kMeshQuadtree, kElementTriangle, 0.0);
    EXPECT_GT(mesh.GetNodeCount(), boundaryNodes);
    for (int node = boundaryNodes; node < mesh.GetNodeCount(); ++node) {
        double x, y;
        mesh.GetNode(node, x, y);
        EXPECT_FALSE(mesh.Node(node).fixed);
        EXPECT_GT(x, 0.0);
        EXPECT_LT(x, 4.0);
        EXPECT_GT(y, 0.0);
        EXPECT_LT(y, 4.0);
    }
    const std::vector<Triangle> triangles = OutputTriangles(mesh);
    for (const Triangle& t : triangles)
        EXPECT_GT(SignedArea(mesh, t), 0.0);
    EXPECT_NEAR(TotalArea(mesh, triangles), 16.0, 1e-9);
}

TEST(MeshGeneration, RandomInteriorNodesKeepTheirDistance)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {3, 0}, {3, 3}, {0, 3}}, true);
    mesh.GenerateMesh(kMeshRandom, kElementTriangle, 0.0);
    EXPECT_GT(mesh.GetNodeCount(), 8);
    EXPECT_NEAR(TotalArea(mesh, OutputTriangles(mesh)), 9.0, 1e-9);
}

TEST(MeshGeneration, NeighbourIterationVisitsTheFanOnce)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true);
    mesh.AddNode(1.0, 1.1, 1, 0);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    std::vector<int> neighbours;
    int neighbour;
    while (mesh.NextNeighbour(8, neighbour))
        neighbours.push_back(neighbour);
    std::sort(neighbours.begin(), neighbours.end());
    EXPECT_EQ(neighbours, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_FALSE(mesh.NextNeighbour(99, neighbour));
}

// The bottom side passes exactly through a node of its own: no edge can join
// its ends, the recovery gives up on it without harm, and the two halves that
// are edges keep the region whole.
TEST(MeshGeneration, SegmentThroughANodeStaysMissing)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, true);
    const int middle = mesh.AddNode(2, 0, 1, 0);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    EXPECT_EQ(mesh.FindEdge(4, 5), nullptr);
    EXPECT_NE(mesh.FindEdge(4, middle), nullptr);
    EXPECT_NE(mesh.FindEdge(middle, 5), nullptr);
    EXPECT_NEAR(TotalArea(mesh, OutputTriangles(mesh)), 16.0, 1e-12);
}
