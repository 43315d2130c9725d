#include "mesh_test_support.h"

#include <gtest/gtest.h>

using namespace mesh_test;

namespace {

// A 4 x 2 rectangle split at x = 2 by a polyline, so that the left half can
// be filled as a region of its own.
void BuildSplitRectangle(BCMesh& mesh, int elementType = kElementTriangle)
{
    mesh.SetOuterBoundary({{0, 0}, {2, 0}, {4, 0}, {4, 2}, {2, 2}, {0, 2}}, true);
    mesh.AddPolyline({{2, 0}, {2, 2}}, 0);
    for (const CPoint2D& p : CPoint2DArray{{1, 0.6}, {1, 1.4}, {3, 0.6}, {3, 1.4}})
        mesh.AddNode(p.x, p.y, 0, 0);
    mesh.GenerateMesh(kMeshNoInterior, elementType, 0.0);
}

int CountLeft(const BCMesh& mesh)
{
    int left = 0;
    for (const BCMeshElement* e : RingElements(mesh))
        left += !e->outside && Centre(mesh, *e, true) < 2.0 ? 1 : 0;
    return left;
}

} // namespace

// The left half is removed from stage 3 on and the bottom right side carries a
// traction at stage 4. Refining the left half adds one node per output element
// there; after the rebuild every element on the left still has its stage
// flags, those on the right are untouched, and the traction is back on its
// side - for every element type.
TEST(MeshRegeneration, WindowRefinementKeepsStageFlagsAndTractions)
{
    struct Row {
        const char* name;
        int elementType;
        std::vector<std::string> texts;
    };
    const Row rows[] = {
        {"triangles", kElementTriangle,
         {"Generating Mesh", "Smoothing Mesh", "Synchronizing Mesh", "Synchronizing Tractions", ""}},
        {"quadrilaterals", kElementQuadrilateral,
         {"Generating Mesh", "Smoothing Mesh", "Creating Quadrilaterals", "Synchronizing Mesh",
          "Synchronizing Tractions", ""}},
        {"six-node triangles", kElementTriangle6,
         {"Generating Mesh", "Smoothing Mesh", "Generating Midside Nodes", "Synchronizing Mesh",
          "Synchronizing Tractions", ""}},
        {"eight-node quadrilaterals", kElementQuadrilateral8,
         {"Generating Mesh", "Smoothing Mesh", "Creating Quadrilaterals", "Generating Midside Nodes",
          "Synchronizing Mesh", "Synchronizing Tractions", ""}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RecordingMesh mesh;
        BuildSplitRectangle(mesh, row.elementType);
        ASSERT_TRUE(IsValidMesh(mesh));
        ASSERT_GT(mesh.FillStageRegion(1, 1, 0, 3), 0);
        const int a = mesh.FindNode(2, 0, 4, -1.0);
        const int b = mesh.FindNode(4, 0, 4, -1.0);
        ASSERT_TRUE(mesh.AddEdgeTraction(a, b, 4, 1, 2, 3, 4));
        const int leftBefore = CountLeft(mesh);
        const int elementsBefore = mesh.CountOutputElements();
        mesh.texts.clear();
        mesh.busyCalls = 0;

        mesh.RegenerateInWindow(0.0, 2.0, 2.0, 0.0);

        EXPECT_EQ(mesh.GetElementType(), row.elementType);
        EXPECT_GT(mesh.CountOutputElements(), elementsBefore);
        EXPECT_GT(CountLeft(mesh), leftBefore);
        EXPECT_TRUE(IsValidMesh(mesh));
        for (const BCMeshElement* e : RingElements(mesh)) {
            // Outside the old mesh's output elements: the flags of creation stay.
            if (e->outside) {
                EXPECT_EQ(e->stages, FullStageFlags(1));
                continue;
            }
            const bool isLeft = Centre(mesh, *e, true) < 2.0;
            EXPECT_EQ(e->stages[2], 1);
            EXPECT_EQ(e->stages[3], isLeft ? 0 : 1);
            EXPECT_EQ(e->stages[49], isLeft ? 0 : 1);
        }
        std::vector<BCMeshTractionItem> items;
        ASSERT_EQ(mesh.CollectTractions(4, items), 1);
        EXPECT_EQ(items[0].values, (std::array<double, 4>{1, 2, 3, 4}));
        const BCMeshNode& from = mesh.Node(items[0].node1);
        const BCMeshNode& to = mesh.Node(items[0].node2);
        EXPECT_EQ(std::min(from.x, to.x), 2.0);
        EXPECT_EQ(std::max(from.x, to.x), 4.0);
        EXPECT_EQ(from.y + to.y, 0.0);

        EXPECT_EQ(mesh.busyCalls, 1);
        EXPECT_EQ(mesh.busy, 0) << "busy ends with the rebuild";
        EXPECT_EQ(mesh.texts, row.texts);
        EXPECT_EQ(mesh.GetStageTableCount(), 0);
    }
}

TEST(MeshRegeneration, WindowAddsOneNodePerElementCentroidInIt)
{
    BCMesh mesh;
    BuildSplitRectangle(mesh);
    const int left = CountLeft(mesh);
    const int nodes = mesh.GetNodeCount();
    mesh.RegenerateInWindow(0.0, 2.0, 2.0, 0.0);
    EXPECT_EQ(mesh.GetNodeCount(), nodes + left);
}

TEST(MeshRegeneration, WindowWithoutCentroidsLeavesTheMeshAlone)
{
    RecordingMesh mesh;
    BuildSplitRectangle(mesh);
    const int nodes = mesh.GetNodeCount();
    const BCMeshElement* first = mesh.FirstElement();
    mesh.texts.clear();
    mesh.RegenerateInWindow(10.0, 12.0, 12.0, 10.0);
    EXPECT_EQ(mesh.GetNodeCount(), nodes);
    EXPECT_EQ(mesh.FirstElement(), first);
    EXPECT_EQ(mesh.texts, std::vector<std::string>{""});
}

// A rebuild of a mesh with midside nodes removes them first and adds them
// again at the end, on the new edges.
TEST(MeshRegeneration, MidsideNodesAreRebuiltOnTheNewEdges)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {2, 0}, {4, 0}, {4, 2}, {2, 2}, {0, 2}}, true);
    mesh.AddNode(1, 1, 0, 0);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle6, 0.0);
    ASSERT_EQ(mesh.GetElementType(), kElementTriangle6);
    mesh.RegenerateInWindow(0.0, 2.0, 4.0, 0.0);
    EXPECT_EQ(mesh.GetElementType(), kElementTriangle6);
    EXPECT_TRUE(IsValidMesh(mesh));
    for (const BCMeshElement* e : RingElements(mesh)) {
        if (e->outside)
            continue;
        for (int m : {e->mid1, e->mid2, e->mid3}) {
            ASSERT_GE(m, 0);
            EXPECT_EQ(mesh.Node(m).midside, 1);
        }
    }
}

// A mesh with joints is rebuilt without its doubled nodes, then doubled again.
TEST(MeshRegeneration, JointsAreRebuiltWithoutDuplicates)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {2, 0}, {4, 0}, {4, 1}, {4, 2}, {2, 2}, {0, 2}, {0, 1}}, true);
    mesh.AddPolyline({{0, 1}, {2, 1}, {4, 1}}, 2);
    mesh.AddNode(1, 0.5, 0, 0);
    mesh.AddNode(3, 1.5, 0, 0);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    const int nodes = mesh.GetNodeCount();
    mesh.Regenerate(-1);
    EXPECT_EQ(mesh.GetNodeCount(), nodes);
    EXPECT_EQ(mesh.GetJointElements().size(), 2u);
    EXPECT_TRUE(IsValidMesh(mesh));
}

TEST(MeshRegeneration, EmptyMeshRebuildsNothing)
{
    RecordingMesh mesh;
    mesh.Regenerate(kElementQuadrilateral);
    EXPECT_EQ(mesh.GetNodeCount(), 0);
    EXPECT_EQ(mesh.CountElements(false), 0);
    EXPECT_EQ(mesh.busy, 0);
    EXPECT_EQ(mesh.RegenerateInWindow(-1.0, 1.0, 1.0, -1.0), 0);
    EXPECT_EQ(mesh.texts, std::vector<std::string>{""});
}
