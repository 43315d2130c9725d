#include "mesh_test_support.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

using namespace mesh_test;

namespace {

int QueueLength(const BCMesh& mesh)
{
    int length = 0;
    const BCMeshEdge* head = mesh.EdgeQueueHead();
    for (const BCMeshEdge* edge = head; edge; edge = edge->queueNext == head ? nullptr : edge->queueNext)
        ++length;
    return length;
}

void GridMesh(BCMesh& mesh)
{
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j)
            mesh.AddNode(i + 0.1 * j, j + 0.05 * i * i, 1, 0);
    }
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
}

} // namespace

// After a generation the queue lists every edge once: a triangulation of V
// nodes with a hull of 4 (the corners) has 3V - 3 - 4 edges.
TEST(MeshTopology, QueueListsEveryEdgeOnce)
{
    BCMesh mesh;
    GridMesh(mesh);
    const int v = mesh.GetNodeCount();
    EXPECT_EQ(QueueLength(mesh), 3 * v - 7);
    std::set<const BCMeshEdge*> distinct;
    const BCMeshElement* first = mesh.FirstElement();
    const BCMeshElement* element = first;
    do {
        distinct.insert({element->edge1, element->edge2, element->edge3});
        element = element->ringNext;
    } while (element != first);
    EXPECT_EQ(static_cast<int>(distinct.size()), 3 * v - 7);
}

// Deleting an element frees only the edges no other element uses, and a freed
// edge leaves the queue with it (walking the queue afterwards must be safe).
TEST(MeshTopology, DeletingAnElementFreesOnlyItsLoneEdges)
{
    BCMesh mesh;
    GridMesh(mesh);
    const int edges = QueueLength(mesh);
    const int elements = mesh.CountElements(false);
    BCMeshElement* border = nullptr;
    for (const BCMeshElement* e = mesh.FirstElement();; e = e->ringNext) {
        if (!e->edge1->HasBothElements() || !e->edge2->HasBothElements() || !e->edge3->HasBothElements()) {
            border = const_cast<BCMeshElement*>(e);
            break;
        }
    }
    ASSERT_NE(border, nullptr);
    const int a = border->node1, b = border->node2;
    const bool sideAbShared = border->edge1->HasBothElements();
    mesh.DeleteElement(border);
    EXPECT_EQ(QueueLength(mesh), edges - 1);
    EXPECT_EQ(mesh.CountElements(false), elements - 1);
    EXPECT_EQ(mesh.FindEdge(a, b) != nullptr, sideAbShared);
}

TEST(MeshTopology, QueueIsFirstInFirstOutAndHoldsAnEdgeOnce)
{
    BCMesh mesh;
    GridMesh(mesh);
    mesh.EmptyEdgeQueue();
    BCMeshEdge* e1 = mesh.FindEdge(mesh.FirstElement()->node1, mesh.FirstElement()->node2);
    BCMeshEdge* e2 = mesh.FindEdge(mesh.FirstElement()->node2, mesh.FirstElement()->node3);
    mesh.QueueEdge(e1);
    mesh.QueueEdge(e2);
    mesh.QueueEdge(e1);
    EXPECT_EQ(QueueLength(mesh), 2);
    EXPECT_EQ(mesh.EdgeQueueHead(), e1);
    mesh.UnqueueEdge(e1);
    EXPECT_EQ(mesh.EdgeQueueHead(), e2);
    mesh.UnqueueEdge(e1);
    EXPECT_EQ(QueueLength(mesh), 1);
}

// One free node inside a square whose four corners are its only neighbours
// moves to their mean (1, 1); its input position stays.
TEST(MeshSmoothing, FreeNodeMovesToTheMeanOfItsNeighbours)
{
    BCMesh mesh;
    mesh.SetOuterBoundary({{0, 0}, {2, 0}, {2, 2}, {0, 2}}, true);
    const int free = mesh.AddNode(0.5, 0.7, 0, 0);
    mesh.GenerateMesh(kMeshNoInterior, kElementTriangle, 0.0);
    double x, y;
    mesh.GetNode(free, x, y);
    EXPECT_DOUBLE_EQ(x, 1.0);
    EXPECT_DOUBLE_EQ(y, 1.0);
    EXPECT_EQ(mesh.Node(free).x0, 0.5);
    EXPECT_EQ(mesh.Node(free).y0, 0.7);
}

// The smoothing keeps its neighbour iteration in the mesh, so meshes built on
// several threads at once come out exactly as when built one after another.
TEST(MeshSmoothing, MeshesOnSeveralThreadsMatchTheSerialResult)
{
    const CPoint2DArray outline = {{0, 0}, {6, 0}, {6, 1}, {7, 1}, {7, 5}, {3, 5}, {3, 2}, {0, 2}};
    const auto build = [&](std::vector<double>& coordinates) {
        BCMesh mesh;
        mesh.SetOuterBoundary(outline, true);
        mesh.GenerateMesh(kMeshQuadtree, kElementTriangle, 0.0);
        for (int i = 0; i < mesh.GetNodeCount(); ++i) {
            double x, y;
            mesh.GetNode(i, x, y);
            coordinates.push_back(x);
            coordinates.push_back(y);
        }
    };
    std::vector<double> serial;
    build(serial);
    ASSERT_GT(serial.size() / 2, outline.size() + 4) << "no free node to smooth";
    std::vector<std::vector<double>> parallel(4);
    std::vector<std::thread> threads;
    for (auto& result : parallel)
        threads.emplace_back([&build, &result] {
            for (int round = 0; round < 5; ++round) {
                result.clear();
                build(result);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const auto& result : parallel)
        EXPECT_EQ(result, serial);
}
