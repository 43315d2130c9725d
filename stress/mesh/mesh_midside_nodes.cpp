/*
 * Adds a node halfway along the sides of the elements inside the boundary, and takes such nodes
 * out again. Adding walks the element ring and keeps each new node's index in the edge's marker,
 * so elements sharing an edge share its node. Sides on the outer boundary are found by a segment
 * test that sees through coincident-node groups, and their midside nodes take over a boundary
 * condition. Both operations also switch the element type and update the joints once the nodes are
 * settled.
 */
#include "stress/mesh/bc_mesh.h"

bool BCMesh::AddMidsideNodes()
{
    if (HasMidsideNodes())
        return false;
    m_elementType = IsQuadrilateralType() ? kElementQuadrilateral8 : kElementTriangle6;
    ShowProgressText("Generating Midside Nodes");
    // Progress advances once per this many ring elements, outside ones included: 5000 nodes give
    // 50, doubled to 100 for triangles. Below 100 nodes it is 0, and the check in the loop then
    // keeps the modulo from dividing by zero.
    int interval = GetNodeCount() / 100;
    if (m_elementType == kElementTriangle6)
        interval *= 2;
    const bool useGroups = m_groupedNodeCount > 0;
    int counter = 0;
    if (BCMeshElement* element = m_ringFirst) {
        do {
            if (!element->outside) {
                struct Side {
                    int a, b;
                    BCMeshEdge* edge;
                };
                const Side sides[3] = {{element->node1, element->node2, element->edge1},
                                       {element->node2, element->node3, element->edge2},
                                       {element->node3, element->node1, element->edge3}};
                // A quadrilateral's diagonal (its third side) gets no midside node.
                const int sideCount = element->kind == 0 ? 3 : 2;
                for (int i = 0; i < sideCount; ++i) {
                    const Side& side = sides[i];
                    // The element across this edge has already made the node; a second one would
                    // leave the two elements disconnected along the side.
                    if (side.edge->marker >= 0)
                        continue;
                    const bool onOuter = IsOuterBoundarySegment(side.a, side.b, useGroups);
                    const double x = (m_nodes[side.a].x + m_nodes[side.b].x) / 2.0;
                    const double y = (m_nodes[side.a].y + m_nodes[side.b].y) / 2.0;
                    const int midside = AddNode(x, y, onOuter ? 1 : 0, 1);
                    side.edge->marker = midside;
                    if (onOuter)
                        CopyConditionToMidside(side.a, side.b, midside);
                }
                // Taken from the edges so that nodes made by a neighbour are picked up too. A
                // diagonal's marker is still -1, so mid3 stays -1 in a quadrilateral half.
                element->mid1 = element->edge1->marker;
                element->mid2 = element->edge2->marker;
                element->mid3 = element->edge3->marker;
            }
            if (interval > 0 && ++counter % interval == 0)
                StepProgress();
            element = element->ringNext;
        } while (element != m_ringFirst);
    }
    EndProgress();
    LinkJointMidsideNodes();
    SetModified(1);
    return true;
}

bool BCMesh::RemoveMidsideNodes()
{
    if (!HasMidsideNodes())
        return false;
    if (BCMeshElement* element = m_ringFirst) {
        do {
            if (!element->outside) {
                element->mid1 = element->mid2 = element->mid3 = -1;
                // A stale marker would make a later AddMidsideNodes skip the side and hand out the
                // index of a removed node.
                for (BCMeshEdge* edge : {element->edge1, element->edge2, element->edge3})
                    edge->marker = -1;
            }
            element = element->ringNext;
        } while (element != m_ringFirst);
    }
    std::vector<bool> remove(m_nodes.size(), false);
    // Nodes 0 to 3 are never marked for removal, whatever their flag.
    for (std::size_t i = 4; i < m_nodes.size(); ++i)
        remove[i] = m_nodes[i].midside != 0;
    RemoveNodes(remove);
    m_elementType = m_elementType == kElementQuadrilateral8 ? kElementQuadrilateral : kElementTriangle;
    UnlinkJointMidsideNodes();
    SetModified(1);
    return true;
}

// The members of a node's coincident-node group; a node without a group stands for itself.
std::vector<int> BCMesh::GroupMembers(int node) const
{
    std::vector<int> members;
    if (node >= 0 && node < static_cast<int>(m_nodeGroups.size()) && m_nodeGroups[node] != 0) {
        for (int i = 0; i < static_cast<int>(m_nodeGroups.size()); ++i) {
            if (m_nodeGroups[i] == m_nodeGroups[node])
                members.push_back(i);
        }
    }
    if (members.empty())
        members.push_back(node);
    return members;
}

bool BCMesh::IsOuterBoundarySegment(int a, int b, bool useGroups) const
{
    const std::vector<int>& nodes = m_outer.nodes;
    const std::size_t n = nodes.size();
    if (n < 2)
        return false;
    const std::vector<int> groupOfA = GroupMembers(a);
    const std::vector<int> groupOfB = GroupMembers(b);
    const bool groups = useGroups && (groupOfA.size() > 1 || groupOfB.size() > 1);
    for (std::size_t i = 0; i < n; ++i) {
        // The modulo adds the closing side: with four nodes the last pair is nodes[3] and
        // nodes[0].
        if (SegmentMatches(nodes[i], nodes[(i + 1) % n], a, b, groups, groupOfA, groupOfB))
            return true;
    }
    return false;
}

// Direction does not matter, and with groups in use any member may stand in for its node: if c's
// group is {7, 12} and d is 9 alone, both 7-9 and 9-12 match.
bool BCMesh::SegmentMatches(int p, int q, int c, int d, bool useGroups, const std::vector<int>& groupOfC,
                            const std::vector<int>& groupOfD) const
{
    const auto joins = [p, q](int x, int y) { return (p == x && q == y) || (p == y && q == x); };
    if (useGroups && groupOfC.size() > 1) {
        for (int x : groupOfC) {
            if (groupOfD.size() > 1) {
                for (int y : groupOfD) {
                    if (joins(x, y))
                        return true;
                }
            } else if (joins(x, d)) {
                return true;
            }
        }
        return false;
    }
    if (useGroups && groupOfD.size() > 1) {
        for (int y : groupOfD) {
            if (joins(c, y))
                return true;
        }
        return false;
    }
    return joins(c, d);
}

// A midside node on the outer boundary takes the condition of its side: that
// of the first end node, or none when the second end node has none.
bool BCMesh::CopyConditionToMidside(int a, int b, int midside)
{
    int ea = a, eb = b;
    if (!EdgeExists(ea, eb) || !IsValidNode(midside))
        return false;
    double value1 = 0.0, value2 = 0.0;
    int code = GetNodeCondition(a, value1, value2);
    // The second end can cancel the condition but not supply one: codes 2 and 0 give 0, while 2
    // and 3 give 2 with the first node's values.
    if (GetNodeConditionCode(b) == 0)
        code = 0;
    else if (code < 0 || code > 3)
        return false;
    const int direction = BoundaryDirectionAt(midside, 3);
    return SetNodeConditionAuto(midside, code, value1, value2, direction);
}
