#include "mesh_test_support.h"

#include <gtest/gtest.h>

using namespace mesh_test;

namespace {

// A 4 x 2 rectangle whose outer boundary passes through the ends of the
// horizontal line y = 1, with free nodes above and below it.
void BuildCrossedRectangle(BCMesh& mesh, const CPoint2DArray& polyline, int kind)
{
    mesh.SetOuterBoundary({{0, 0}, {2, 0}, {4, 0}, {4, 1}, {4, 2}, {2, 2}, {0, 2}, {0, 1}}, true);
    mesh.AddPolyline(polyline, kind);
    for (const CPoint2D& p : CPoint2DArray{{1, 0.5}, {3, 0.5}, {1, 1.5}, {3, 1.5}})
        mesh.AddNode(p.x, p.y, 0, 0);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
}

bool Uses(const BCMeshElement& e, int node)
{
    return e.node1 == node || e.node2 == node || e.node3 == node;
}

} // namespace

// A joint polyline across the mesh: every one of its points gets a second
// node (its ends too, the end flag being clear for kind 2), the elements below
// the line take the new nodes, those above keep the old ones, and each
// segment's joint element records both sides.
TEST(MeshJoints, JointAcrossTheMeshDoublesEveryPolylineNode)
{
    BCMesh mesh;
    BuildCrossedRectangle(mesh, {{0, 1}, {2, 1}, {4, 1}}, 2);
    ASSERT_TRUE(IsValidMesh(mesh));
    const int before = 4 + 8 + 1 + 4;  // corners, boundary, (2,1), free nodes
    ASSERT_EQ(mesh.GetNodeCount(), before + 3);
    ASSERT_EQ(mesh.GetJointElements().size(), 2u);

    const CPoint2D line[3] = {{0, 1}, {2, 1}, {4, 1}};
    int original[3], doubled[3];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        original[i] = mesh.FindNode(line[i].x, line[i].y, 4, -1.0);
        doubled[i] = mesh.FindNode(line[i].x, line[i].y, original[i] + 1, -1.0);
        ASSERT_GE(doubled[i], before);
        std::vector<int> group;
        ASSERT_EQ(mesh.GetCoincidentNodes(original[i], group), 2);
        EXPECT_EQ(group, (std::vector<int>{original[i], doubled[i]}));
        EXPECT_EQ(mesh.Node(doubled[i]).fixed, 1);
    }
    EXPECT_EQ(mesh.GetCoincidentGroupCount(), 6);
    EXPECT_EQ(mesh.GetNodeConditionCode(doubled[0]), 3) << "a boundary node's copy keeps its condition";

    for (const BCMeshElement* e : RingElements(mesh)) {
        const bool below = Centre(mesh, *e, false) < 1.0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(!e->outside && Uses(*e, below ? original[i] : doubled[i]));
        }
    }
    for (std::size_t j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        const BCMeshJoint& joint = mesh.GetJointElements()[j];
        // Side one lies right of the direction of travel (+x): below.
        EXPECT_EQ(joint.corners, (std::array<int, 4>{doubled[j], doubled[j + 1], original[j + 1], original[j]}));
        ASSERT_TRUE(joint.elements[0] && joint.elements[1]);
        EXPECT_LT(Centre(mesh, *joint.elements[0], false), 1.0);
        EXPECT_GT(Centre(mesh, *joint.elements[1], false), 1.0);
        EXPECT_FALSE(joint.tied);
        EXPECT_EQ(joint.earliestStage, 0);
    }
    // Coincident nodes count as one when asking for an edge.
    int a = doubled[0], b = original[1];
    EXPECT_TRUE(mesh.EdgeExists(a, b));
    EXPECT_TRUE(mesh.FindEdge(a, b));
    EXPECT_TRUE(IsValidMesh(mesh));
}

// A tied joint inside the mesh (kind 6) keeps its lone ends whole; its middle
// point is doubled and the copy stands for the original at every stage.
TEST(MeshJoints, TiedJointSubstitutesItsDoubledNodes)
{
    BCMesh mesh;
    BuildCrossedRectangle(mesh, {{1, 1}, {2, 1}, {3, 1}}, 6);
    ASSERT_TRUE(IsValidMesh(mesh));
    ASSERT_EQ(mesh.GetJointElements().size(), 2u);
    const int middle = mesh.FindNode(2, 1, 4, -1.0);
    const int copy = mesh.FindNode(2, 1, middle + 1, -1.0);
    ASSERT_GT(copy, middle);
    EXPECT_EQ(mesh.FindNode(1, 1, mesh.FindNode(1, 1, 4, -1.0) + 1, -1.0), -1) << "lone end doubled";
    ASSERT_EQ(mesh.GetNodeSubstitutions().size(), 1u);
    EXPECT_EQ(mesh.SubstituteAt(copy, 0), middle);
    EXPECT_EQ(mesh.SubstituteAt(copy, 49), middle);

    const int rows = mesh.BuildStageTable();
    int rowsWithCopy = 0;
    for (int row = 0; row < rows; ++row) {
        int flag;
        bool changed;
        std::array<int, 8> nodes;
        ASSERT_EQ(mesh.GetStageNodes(row, 0, flag, nodes, changed), 3);
        EXPECT_EQ(std::count(nodes.begin(), nodes.end(), copy), 0);
        rowsWithCopy += changed ? 1 : 0;
    }
    EXPECT_GT(rowsWithCopy, 0);
}

// Removing the region below a joint that is not tied releases it: from the
// next stage on its doubled nodes are one again.
TEST(MeshJoints, RemovingOneSideReleasesAnUntiedJoint)
{
    BCMesh mesh;
    BuildCrossedRectangle(mesh, {{0, 1}, {2, 1}, {4, 1}}, 2);
    const int filled = mesh.FillStageRegion(1, 0.5, 0, 3);
    EXPECT_GT(filled, 0);
    for (const BCMeshElement* e : RingElements(mesh)) {
        if (e->outside)
            continue;
        EXPECT_EQ(e->stages[3], Centre(mesh, *e, false) < 1.0 ? 0 : 1);
    }
    for (const BCMeshJoint& joint : mesh.GetJointElements()) {
        EXPECT_EQ(joint.releaseStage, 3);
        EXPECT_EQ(mesh.SubstituteAt(joint.corners[0], 3), joint.corners[0]);
        EXPECT_EQ(mesh.SubstituteAt(joint.corners[0], 4), joint.corners[3]);
    }
    // Putting the region back at the release stage undoes the release.
    mesh.FillStageRegion(1, 0.5, 1, 3);
    for (const BCMeshJoint& joint : mesh.GetJointElements()) {
        EXPECT_EQ(joint.releaseStage, kNeverStage);
        EXPECT_EQ(mesh.SubstituteAt(joint.corners[0], 4), joint.corners[0]);
    }
}

TEST(MeshJoints, PolylinesOfOtherKindsMakeNoJoints)
{
    BCMesh mesh;
    BuildCrossedRectangle(mesh, {{0, 1}, {2, 1}, {4, 1}}, 0);
    EXPECT_EQ(mesh.CountJointPolylines(), 0);
    EXPECT_TRUE(mesh.GetJointElements().empty());
    EXPECT_EQ(mesh.GetCoincidentGroupCount(), 0);
    EXPECT_EQ(mesh.GetNodeCount(), 4 + 8 + 1 + 4);
    std::vector<int> group;
    EXPECT_EQ(mesh.GetCoincidentNodes(5, group), 0);
}

// Midside nodes on a tied joint: the two sides' midside nodes are tied too.
TEST(MeshJoints, MidsideNodesOfATiedJoint)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {2, 0}, {4, 0}, {4, 1}, {4, 2}, {2, 2}, {0, 2}, {0, 1}}, true);
    mesh.AddPolyline({{0, 1}, {2, 1}, {4, 1}}, 5);
    for (const CPoint2D& p : CPoint2DArray{{1, 0.5}, {3, 0.5}, {1, 1.5}, {3, 1.5}})
        mesh.AddNode(p.x, p.y, 0, 0);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle6, 0.0);
    ASSERT_TRUE(IsValidMesh(mesh));
    for (const BCMeshJoint& joint : mesh.GetJointElements()) {
        ASSERT_GE(joint.midside[0], 0);
        ASSERT_GE(joint.midside[1], 0);
        EXPECT_NE(joint.midside[0], joint.midside[1]);
        EXPECT_EQ(mesh.SubstituteAt(std::max(joint.midside[0], joint.midside[1]), 0),
                  std::min(joint.midside[0], joint.midside[1]));
    }
    ASSERT_TRUE(mesh.RemoveMidsideNodes());
    for (const BCMeshJoint& joint : mesh.GetJointElements())
        EXPECT_EQ(joint.midside, (std::array<int, 2>{-1, -1}));
    EXPECT_TRUE(IsValidMesh(mesh));
}
