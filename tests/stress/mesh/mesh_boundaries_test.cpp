/*
 * Checks how boundaries, polylines and single nodes turn into numbered mesh nodes, and which
 * conditions and directions those nodes get. Every expected count includes the four corner nodes
 * that come with the first node, so the first point given is node 4. Points that coincide share a
 * node, which is why the counts fall short of the number of points passed in.
 */
#include "mesh_test_support.h"

#include <gtest/gtest.h>

TEST(MeshBoundaries, FirstNodeBringsTheFourCorners)
{
    BCMesh mesh;
    EXPECT_EQ(mesh.AddNode(3.0, 4.0, 0, 0), 4);
    EXPECT_EQ(mesh.GetNodeCount(), 5);
    double x, y;
    ASSERT_TRUE(mesh.GetNode(2, x, y));
    EXPECT_EQ(x, 1e10);
    EXPECT_EQ(y, 1e10);
    EXPECT_TRUE(mesh.Node(0).fixed);
    EXPECT_FALSE(mesh.Node(4).fixed);
    double minX, minY, maxX, maxY;
    // The extents leave out the corner nodes, whose coordinates of 1e10 would otherwise swamp the
    // single real node.
    mesh.GetExtents(minX, minY, maxX, maxY);
    EXPECT_EQ(minX, 3.0);
    EXPECT_EQ(maxY, 4.0);
}

TEST(MeshBoundaries, ClosedOuterBoundaryGivesOneNodePerDistinctPoint)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {4, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}}, false);
    // The repeated closing point is dropped; the equal third point reuses node 5.
    EXPECT_EQ(mesh.GetNodeCount(), 8);
    double x, y;
    mesh.GetNode(6, x, y);
    EXPECT_EQ(x, 4.0);
    EXPECT_EQ(y, 3.0);
    for (int node = 4; node < 8; ++node)
        EXPECT_TRUE(mesh.Node(node).fixed);
}

TEST(MeshBoundaries, InnerBoundaryReusesOuterNodes)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, false);
    mesh.AddInnerBoundary({{0, 0}, {2, 1}, {1, 2}});
    // Four corner nodes, four outer points and two new inner points; the inner point (0, 0) reuses
    // node 4.
    EXPECT_EQ(mesh.GetNodeCount(), 10);
    EXPECT_EQ(mesh.FindNode(0.0, 0.0, 4, 1e-9), 4);
}

TEST(MeshBoundaries, TooFewOuterPointsAreIgnored)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {1, 0}, {0, 0}}, true);
    // Dropping the closing point leaves two points, too few for a boundary, so not even the corner
    // nodes are made.
    EXPECT_EQ(mesh.GetNodeCount(), 0);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    EXPECT_EQ(mesh.CountElements(false), 0);
}

// At (0,0) the boundary arrives downwards (3) and leaves to the right (0),
// at (W,0) right (0) then up (1), at (W,H) up (1) then left (2), at (0,H)
// left (2) then down (3): the merged directions are 0, 0, 2, 2.
TEST(MeshBoundaries, RectangleDirectionCodes)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {5, 0}, {5, 2}, {0, 2}}, true);
    const int expected[4] = {0, 0, 2, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.GetNodeDirection(4 + i), expected[i]) << "node " << 4 + i;
        EXPECT_EQ(mesh.GetNodeConditionCode(4 + i), 3);
    }
}

TEST(MeshBoundaries, NodeConditionsRefuseIndicesPastTheEnd)
{
    BCMesh mesh;
    mesh.AddNode(1, 1, 0, 0);
    double v1 = 7.0, v2 = 8.0;
    // Nodes 0 to 4 exist, so 5 is the first index past the end; the failed read below leaves v1 as
    // it was.
    EXPECT_FALSE(mesh.SetNodeCondition(5, 1, 2.0, 3.0, 0));
    EXPECT_EQ(mesh.GetNodeCondition(5, v1, v2), -1);
    EXPECT_EQ(v1, 7.0);
    EXPECT_TRUE(mesh.SetNodeCondition(4, 1, 2.0, 3.0, 1));
    EXPECT_EQ(mesh.GetNodeCondition(4, v1, v2), 1);
    EXPECT_EQ(v1, 2.0);
    EXPECT_EQ(v2, 3.0);
}

TEST(MeshBoundaries, ClearKeepingNodesDropsTheirConditions)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {5, 0}, {5, 2}, {0, 2}}, true);
    mesh.Clear(true);
    EXPECT_EQ(mesh.GetNodeCount(), 8);
    // The code falls from 3 to 0, while the node stays fixed.
    EXPECT_EQ(mesh.GetNodeConditionCode(4), 0);
    EXPECT_TRUE(mesh.Node(4).fixed);
    mesh.Clear(false);
    EXPECT_EQ(mesh.GetNodeCount(), 0);
}

TEST(MeshBoundaries, PolylineSkipsRepeatedPoints)
{
    BCMesh mesh;
    EXPECT_EQ(mesh.AddPolyline({{0, 0}}, 1), -1);
    EXPECT_EQ(mesh.AddPolyline({{0, 0}, {0, 0}, {1, 0}, {2, 0}}, 1), 0);
    // Four corner nodes and three distinct points; the refused one-point polyline adds none.
    EXPECT_EQ(mesh.GetNodeCount(), 7);
}
