#include "stress/mesh/bc_mesh.h"

#include "foundation/geometry/point_in_polygon.h"

#include <algorithm>

namespace {

// A traction lifted off the mesh before a rebuild, its edge kept by position.
struct HeldTraction {
    CPoint2D from;
    CPoint2D to;
    BCMeshTractionItem item;
};

} // namespace

// Refines the mesh in a window: a node at the centroid of every element in
// it, then a rebuild that keeps the stage flags and the tractions.
int BCMesh::RegenerateInWindow(double left, double top, double right, double bottom)
{
    BuildStageTable();
    m_savedNodes = m_nodes;
    int added = 0;
    for (int row = 0; row < GetStageTableCount(); ++row) {
        int flag;
        bool changed;
        std::array<int, 8> nodes;
        GetStageNodes(row, 0, flag, nodes, changed);
        double cx = 0.0, cy = 0.0;
        int count = 0;
        for (int node : nodes) {
            if (node < 0)
                continue;
            cx += m_savedNodes[node].x;
            cy += m_savedNodes[node].y;
            ++count;
        }
        if (count == 0)
            continue;
        cx /= count;
        cy /= count;
        if (left <= cx && cx <= right && bottom <= cy && cy <= top) {
            AddNode(cx, cy, 0, 0);
            ++added;
        }
    }
    if (added > 0) {
        std::vector<HeldTraction> held;
        std::vector<BCMeshTractionItem> items;
        for (int stage = 0; stage < kStageCount; ++stage) {
            CollectTractions(stage, items);
            for (const BCMeshTractionItem& item : items) {
                held.push_back({{m_nodes[item.node1].x, m_nodes[item.node1].y},
                                {m_nodes[item.node2].x, m_nodes[item.node2].y},
                                item});
            }
        }
        Regenerate(-1);
        SynchronizeMesh();
        if (!held.empty()) {
            ShowProgressText("Synchronizing Tractions");
            for (const HeldTraction& t : held) {
                const int a = FindNode(t.from.x, t.from.y, 4, -1.0);
                const int b = FindNode(t.to.x, t.to.y, 4, -1.0);
                const auto& v = t.item.values;
                AddEdgeTraction(a, b, t.item.stage, v[0], v[1], v[2], v[3]);
            }
        }
    }
    FreeStageTable();
    m_savedNodes.clear();
    return ShowProgressText("");
}

// Rebuilds the mesh from its current nodes; no interior nodes are inserted.
void BCMesh::Regenerate(int elementType)
{
    BeginBusy();
    if (elementType != -1)
        m_elementType = elementType;
    const int inForce = m_elementType;
    RemoveMidsideNodes();
    // A mesh without nodes has nothing to rebuild (and no corners to start from).
    if (!m_nodes.empty() && HasFiniteNodes() && PlaceCornerNodes()) {
        ShowProgressText("Generating Mesh");
        DeleteTopology();
        RemoveJointDuplicates();
        m_joints.clear();
        m_substitutions.clear();
        BuildTopology(inForce);
        FinishTopology(inForce);
    }
    SetModified(1);
    EndProgress();
    EndBusy();
}

// Each new element takes the stage flags of the old element that holds its
// (jittered) centroid; one in no old element keeps the flags it was made with.
void BCMesh::SynchronizeMesh()
{
    if (!m_joints.empty() || !m_ringFirst)
        return;
    ShowProgressText("Synchronizing Mesh");
    int counter = 0;
    BCMeshElement* element = m_ringFirst;
    do {
        double x, y;
        Centroid(*element, x, y);
        JitterPoint(x, y);
        BCStageFlags stages;
        if (LocateOldElement(x, y, stages))
            element->stages = stages;
        if (++counter % 100 == 0)
            StepProgress();
        element = element->ringNext;
    } while (element != m_ringFirst);
}

bool BCMesh::LocateOldElement(double x, double y, BCStageFlags& stages) const
{
    const std::vector<BCMeshNode>& nodes = m_savedNodes.empty() ? m_nodes : m_savedNodes;
    const int nodeCount = static_cast<int>(nodes.size());
    const auto contains = [&](int a, int b, int c) {
        return PointInTriangle2D(nodes[a].x, nodes[a].y, nodes[b].x, nodes[b].y, nodes[c].x, nodes[c].y, x, y,
                                 kOnEdgeByCrossing);
    };
    for (int row = 0; row < GetStageTableCount(); ++row) {
        const std::array<int, 8>& n = m_stageTable[row].nodes;
        const auto count = std::count_if(n.begin(), n.end(), [](int node) { return node >= 0; });
        if (std::any_of(n.begin(), n.end(), [nodeCount](int node) { return node >= nodeCount; }))
            continue;
        bool inside = false;
        if (count == 3 || count == 6)
            inside = contains(n[0], n[1], n[2]);
        else if (count == 4 || count == 8)
            inside = contains(n[0], n[1], n[3]) || contains(n[1], n[2], n[3]) || contains(n[0], n[1], n[2]) ||
                     contains(n[0], n[2], n[3]);
        if (inside)
            return GetElementStages(row, stages);
    }
    return false;
}
