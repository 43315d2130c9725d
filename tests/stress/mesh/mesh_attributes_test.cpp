/*
 * Builds small meshes whose nodes, edges and elements can be worked out by hand, then checks what
 * the mesh attaches to them: midside nodes, boundary conditions, edge tractions and stage flags.
 * Each test makes its own mesh, so the tests do not depend on one another. Expected node numbers
 * start at 4 because the first node added brings four corner nodes, 0 to 3. The meshes come either
 * from a boundary that is then generated or from elements added directly. Tests that look at stage
 * rows build the stage table before reading one.
 */
#include "mesh_test_support.h"

#include <gtest/gtest.h>

using namespace mesh_test;

namespace {

const CPoint2DArray kRectangle = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};

int NodeAt(const BCMesh& mesh, double x, double y)
{
    // The search starts at node 4, past the corner nodes, and gives -1 when no node is found.
    return mesh.FindNode(x, y, 4, -1.0);
}

// Nodes 4-7: a 2 x 1 square split into the quadrilateral 4-5-6-7.
void BuildOneQuad(BCMesh& mesh)
{
    for (const CPoint2D& p : CPoint2DArray{{0, 0}, {2, 0}, {2, 1}, {0, 1}})
        mesh.AddNode(p.x, p.y, 1, 0);
    // The last argument becomes the stage flag that both halves of the quadrilateral start with.
    mesh.AddQuadElement(4, 5, 6, 7, 1);
}

} // namespace

// Midside nodes on the outer boundary are fixed and take their side's
// condition: the first end node's, or none when the second end node has none.
TEST(MeshMidsideNodes, OuterBoundaryMidsideNodesTakeTheirSidesConditions)
{
    BCMesh mesh;
    mesh.SetOuterBoundary(kRectangle, true);
    mesh.SetNodeCondition(NodeAt(mesh, 0, 0), 1, 1.5, 2.5, 0);
    mesh.SetNodeCondition(NodeAt(mesh, 4, 0), 1, 1.5, 2.5, 0);
    // Node 7 at (0, 2) is left alone and keeps code 3 with zero values from SetOuterBoundary,
    // which is what the closing side shows below.
    mesh.SetNodeCondition(NodeAt(mesh, 4, 2), 0, 0.0, 0.0, 0);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle6, 0.0);

    ASSERT_EQ(mesh.GetElementType(), kElementTriangle6);
    ASSERT_EQ(mesh.GetNodeCount(), 4 + 4 + 5);  // four sides and the diagonal
    EXPECT_TRUE(IsValidMesh(mesh));

    // The elements run counter-clockwise like the boundary, so each side is
    // walked from the first corner below to the second.
    struct Row {
        const char* name;
        double x, y;
        int code;
        double value1, value2;
        int direction;
    };
    // The right side runs from node 5 (code 1, values 1.5 and 2.5) to node 6 (code 0): the code
    // drops to 0, yet the values of node 5 are still copied. The directions 0 to 3 are those of
    // the sides themselves: right, up, left, down.
    const Row rows[] = {
        {"bottom, both ends code 1", 2, 0, 1, 1.5, 2.5, 0},
        {"right, second end without condition", 4, 1, 0, 1.5, 2.5, 1},
        {"top, first end without condition", 2, 2, 0, 0.0, 0.0, 2},
        {"left, closing segment", 0, 1, 3, 0.0, 0.0, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int node = NodeAt(mesh, row.x, row.y);
        // Nodes 0 to 7 are corner and rectangle nodes, so a midside node is 8 or more; this also
        // stops a failed search from being used as an index.
        ASSERT_GE(node, 8);
        EXPECT_EQ(mesh.Node(node).midside, 1);
        EXPECT_EQ(mesh.Node(node).fixed, 1);
        // No row expects -1, so a value that is never written shows up as a failure.
        double v1 = -1, v2 = -1;
        EXPECT_EQ(mesh.GetNodeCondition(node, v1, v2), row.code);
        EXPECT_EQ(v1, row.value1);
        EXPECT_EQ(v2, row.value2);
        EXPECT_EQ(mesh.GetNodeDirection(node), row.direction);
    }
    // Both diagonals of the rectangle cross at (2, 1), so the check holds whichever one the
    // triangulation picks.
    const int diagonal = NodeAt(mesh, 2, 1);
    ASSERT_GE(diagonal, 8);
    EXPECT_EQ(mesh.Node(diagonal).fixed, 0);
    EXPECT_EQ(mesh.GetNodeConditionCode(diagonal), 0);

    for (const BCMeshElement* e : RingElements(mesh)) {
        if (e->outside)
            continue;
        // Each midside node lies halfway along its side.
        const int sides[3][3] = {{e->node1, e->node2, e->mid1}, {e->node2, e->node3, e->mid2}, {e->node3, e->node1, e->mid3}};
        for (const auto& s : sides) {
            ASSERT_GE(s[2], 8);
            EXPECT_DOUBLE_EQ(mesh.Node(s[2]).x, (mesh.Node(s[0]).x + mesh.Node(s[1]).x) / 2);
            EXPECT_DOUBLE_EQ(mesh.Node(s[2]).y, (mesh.Node(s[0]).y + mesh.Node(s[1]).y) / 2);
        }
    }
}

TEST(MeshMidsideNodes, AddAndRemoveSwitchTheElementType)
{
    BCMesh mesh;
    mesh.SetOuterBoundary(kRectangle, true);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    const int before = mesh.GetNodeCount();
    EXPECT_FALSE(mesh.RemoveMidsideNodes());
    EXPECT_TRUE(mesh.AddMidsideNodes());
    EXPECT_EQ(mesh.GetElementType(), kElementTriangle6);
    const int with = mesh.GetNodeCount();
    EXPECT_FALSE(mesh.AddMidsideNodes()) << "a second call adds nothing";
    EXPECT_EQ(mesh.GetNodeCount(), with);
    EXPECT_TRUE(mesh.RemoveMidsideNodes());
    EXPECT_EQ(mesh.GetElementType(), kElementTriangle);
    EXPECT_EQ(mesh.GetNodeCount(), before);
    // Three midside fields at -1, meaning none, add up to -3.
    for (const BCMeshElement* e : RingElements(mesh))
        EXPECT_EQ(e->mid1 + e->mid2 + e->mid3, -3);
    EXPECT_TRUE(IsValidMesh(mesh));
}

// A quadrilateral's diagonal gets no midside node; its stage table row lists
// the four corners around the quadrilateral, then the midside nodes of its sides.
TEST(MeshMidsideNodes, QuadrilateralRowListsCornersThenSideMidpoints)
{
    BCMesh mesh;
    BuildOneQuad(mesh);
    ASSERT_EQ(mesh.GetElementType(), kElementQuadrilateral);
    ASSERT_TRUE(mesh.AddMidsideNodes());
    EXPECT_EQ(mesh.GetElementType(), kElementQuadrilateral8);
    EXPECT_EQ(mesh.GetNodeCount(), 8 + 4);
    // (1, 0.5) is the middle of both diagonals, so the split direction does not matter.
    EXPECT_EQ(NodeAt(mesh, 1, 0.5), -1) << "the diagonal has a midside node";
    // The two triangles of the quadrilateral share one row.
    ASSERT_EQ(mesh.BuildStageTable(), 1);
    int flag;
    bool changed;
    std::array<int, 8> nodes;
    ASSERT_EQ(mesh.GetStageNodes(0, 0, flag, nodes, changed), 8);
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(changed);
    // Whatever corner the row starts at, consecutive corners are consecutive
    // around the square and each midside node is the midpoint of its side.
    for (int i = 0; i < 4; ++i) {
        const BCMeshNode& a = mesh.Node(nodes[i]);
        const BCMeshNode& b = mesh.Node(nodes[(i + 1) % 4]);
        const BCMeshNode& m = mesh.Node(nodes[4 + i]);
        // Corners are nodes 4 to 7 and wrap around: after node 7 comes 4 + (7 - 4 + 1) % 4 = 4.
        EXPECT_EQ(nodes[(i + 1) % 4], 4 + (nodes[i] - 4 + 1) % 4);
        EXPECT_DOUBLE_EQ(m.x, (a.x + b.x) / 2);
        EXPECT_DOUBLE_EQ(m.y, (a.y + b.y) / 2);
    }
    EXPECT_TRUE(IsValidMesh(mesh));
}

TEST(MeshElements, CollinearTriangleIsRefusedButMarksTheMeshModified)
{
    BCMesh mesh;
    for (const CPoint2D& p : CPoint2DArray{{0, 0}, {1, 0}, {2, 0}, {0, 1}})
        mesh.AddNode(p.x, p.y, 1, 0);
    // Cleared here so that the flag read below can only come from the refused call.
    mesh.SetModified(0);
    EXPECT_FALSE(mesh.AddTriangleElement(4, 5, 6, 1));
    EXPECT_EQ(mesh.IsModified(), 1);
    EXPECT_EQ(mesh.CountElements(false), 0);
    // Nodes 4, 5 and 7 span an area of 0.5; a stage flag of 0 still leaves the element counted for
    // output.
    EXPECT_TRUE(mesh.AddTriangleElement(4, 5, 7, 0));
    ASSERT_EQ(mesh.CountOutputElements(), 1);
    EXPECT_EQ(mesh.FirstElement()->stages[0], 0);
}

TEST(MeshTractions, TractionsOfOneStageMergeAndCancel)
{
    BCMesh mesh;
    BuildOneQuad(mesh);
    EXPECT_FALSE(mesh.AddEdgeTraction(4, 6 + 100, 3, 1, 1, 1, 1)) << "no such node";
    EXPECT_FALSE(mesh.AddEdgeTraction(5, 7, 3, 1, 1, 1, 1)) << "5-7 is no edge";
    ASSERT_TRUE(mesh.AddEdgeTraction(4, 5, 3, 1, -2, 3, 0.5));
    // The same edge named from its other end adds to the first traction without a change of sign:
    // 1 + 2, -2 + 2, 3 + 0 and 0.5 + 0.5 give 3, 0, 3, 1.
    ASSERT_TRUE(mesh.AddEdgeTraction(5, 4, 3, 2, 2, 0, 0.5));
    ASSERT_TRUE(mesh.AddEdgeTraction(6, 7, 3, 7, 0, 0, 0));
    ASSERT_TRUE(mesh.AddEdgeTraction(6, 7, 3, -7, 0, 0, 0));
    ASSERT_TRUE(mesh.AddEdgeTraction(6, 7, 9, 1, 0, 0, 0));

    std::vector<BCMeshTractionItem> items;
    ASSERT_EQ(mesh.CollectTractions(3, items), 1) << "opposite tractions on 6-7 cancel";
    EXPECT_EQ(items[0].values, (std::array<double, 4>{3, 0, 3, 1}));
    EXPECT_EQ(items[0].element, 0);
    EXPECT_EQ(Unordered(items[0].node1, items[0].node2), std::make_pair(4, 5));
    // The vector is passed in again uncleared, and items[0] must now be the traction of stage 9,
    // so the call has to replace the old contents.
    ASSERT_EQ(mesh.CollectTractions(9, items), 1);
    // Side 6-7 of the quadrilateral: find its place among the row's corners.
    mesh.BuildStageTable();
    int flag;
    bool changed;
    std::array<int, 8> nodes;
    mesh.GetStageNodes(0, 0, flag, nodes, changed);
    // Local edges count from 1, and edge k joins corner k to the next one; edge 4 wraps from the
    // last corner to the first.
    const int side = items[0].localEdge - 1;
    EXPECT_EQ(Unordered(nodes[side], nodes[(side + 1) % 4]), std::make_pair(6, 7));
}

TEST(MeshStages, SetElementStageFlagsFromAStageOn)
{
    BCMesh mesh;
    BuildOneQuad(mesh);
    EXPECT_FALSE(mesh.SetElementStageFlags(1, 0, 0)) << "one output element only";
    // The arguments are element, flag and first stage: stages 0 to 9 keep flag 1 and stages 10 to
    // 49 become 0.
    EXPECT_TRUE(mesh.SetElementStageFlags(0, 0, 10));
    for (const BCMeshElement* e : RingElements(mesh)) {
        EXPECT_EQ(e->stages[9], 1) << "both halves of the quadrilateral";
        EXPECT_EQ(e->stages[10], 0);
        EXPECT_EQ(e->stages[49], 0);
    }
    // Stages end at 49, so the call succeeds but its flag 7 must not turn up anywhere.
    EXPECT_TRUE(mesh.SetElementStageFlags(-1, 7, 50));
    EXPECT_EQ(mesh.FirstElement()->stages[49], 0) << "a first stage of 50 changes nothing";
    BCMesh empty;
    EXPECT_FALSE(empty.SetElementStageFlags(-1, 0, 0));
    EXPECT_EQ(empty.FillStageRegion(0, 0, 0, 0), 0);
}

// A polyline splits the rectangle in two; a fill stops at it, and at the
// inner boundary of a hole.
TEST(MeshStages, FillStageRegionStopsAtBoundarySegments)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {2, 0}, {4, 0}, {4, 2}, {2, 2}, {0, 2}}, true);
    mesh.AddInnerBoundary({{2.8, 0.8}, {3.2, 0.8}, {3.2, 1.2}, {2.8, 1.2}});
    // Both ends are points of the outer boundary, so the polyline cuts the region from side to
    // side and leaves no gap for the fill.
    mesh.AddPolyline({{2, 0}, {2, 2}}, 0);
    for (const CPoint2D& p : CPoint2DArray{{1, 0.6}, {1, 1.4}, {0.5, 1}, {1.5, 1}, {3, 0.4}, {3, 1.6}, {3.6, 1}})
        mesh.AddNode(p.x, p.y, 0, 0);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    ASSERT_TRUE(IsValidMesh(mesh));

    EXPECT_EQ(mesh.FillStageRegion(100, 100, 0, 2), 0) << "outside every element";
    int left = 0;
    for (const BCMeshElement* e : RingElements(mesh))
        left += !e->outside && Centre(mesh, *e, true) < 2 ? 1 : 0;
    ASSERT_GT(left, 3);
    // The result counts the elements of the region, not the flags changed.
    EXPECT_EQ(mesh.FillStageRegion(1, 1, 0, 50), left) << "the region is found, no flag changes";
    EXPECT_EQ(mesh.FillStageRegion(1, 1, 0, 2), left);
    const int hole = mesh.FillStageRegion(3, 1, 5, 4);
    // A hole with four corners needs at least two triangles.
    EXPECT_GE(hole, 2);
    for (const BCMeshElement* e : RingElements(mesh)) {
        if (e->outside)
            continue;
        const bool isLeft = Centre(mesh, *e, true) < 2;
        SCOPED_TRACE(isLeft ? "left of the polyline" : e->inHole ? "in the hole" : "right of the polyline");
        // Flags start at 1. The left fill writes 0 from stage 2 on and the hole fill writes 5 from
        // stage 4 on, so stage 1 is untouched everywhere and stage 3 still shows 1 in the hole.
        EXPECT_EQ(e->stages[1], 1);
        EXPECT_EQ(e->stages[2], isLeft ? 0 : 1);
        EXPECT_EQ(e->stages[49], isLeft ? 0 : e->inHole ? 5 : 1);
        EXPECT_EQ(e->stages[3], isLeft ? 0 : 1);
    }
}
