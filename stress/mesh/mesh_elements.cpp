/*
 * Adds triangles and quadrilaterals to the mesh, finds elements by their place in the ring, and
 * removes nodes while renumbering the references to the rest. A quadrilateral is held as two
 * triangles told apart by kind, and only one of them is counted. Removal first closes the gaps in
 * the node list and then applies one old-to-new map to elements, edges, chains, joints and
 * substitutions.
 */
#include "stress/mesh/bc_mesh.h"

#include <unordered_set>

BCMeshElement* BCMesh::AddElement(int n1, int n2, int n3, int mark1, int mark2, int mark3, double quality,
                                  int stageFlag, int kind)
{
    BCMeshElement* element = AddTriangle(n1, n2, n3, quality, kind);
    element->mid1 = mark1;
    element->mid2 = mark2;
    element->mid3 = mark3;
    element->stages.fill(stageFlag);
    // Each mark is held twice, in the element and on its edge, and RemapNodes renumbers both.
    element->edge1->marker = mark1;
    element->edge2->marker = mark2;
    element->edge3->marker = mark3;
    for (BCMeshEdge* edge : {element->edge1, element->edge2, element->edge3})
        QueueEdge(edge);
    return element;
}

bool BCMesh::AddTriangleElement(int n1, int n2, int n3, int stageFlag)
{
    // A quadrilateral type set earlier stays, so triangles can join such a mesh without changing
    // its type.
    if (m_elementType != kElementQuadrilateral && m_elementType != kElementQuadrilateral8)
        m_elementType = kElementTriangle;
    SetModified(1);
    if (!IsValidNode(n1) || !IsValidNode(n2) || !IsValidNode(n3))
        return false;
    const double quality = SquaredCircumdiameter(n1, n2, n3);
    // A result of exactly -1.0 refuses the triangle; the mesh is marked as modified all the same.
    if (quality == -1.0)
        return false;
    AddElement(n1, n2, n3, -1, -1, -1, quality, stageFlag, 0);
    return true;
}

// A quadrilateral a-b-c-d is stored as (c, d, a) of kind 1 followed by (a, b, c) of kind -1.
void BCMesh::AddQuadElement(int a, int b, int c, int d, int stageFlag)
{
    m_elementType = kElementQuadrilateral;
    SetModified(1);
    // All four nodes are checked before the first half is added, so an invalid one cannot leave
    // half a quadrilateral behind. Nodes 10, 11, 12, 13 become (12, 13, 10) and (10, 11, 12),
    // which share the diagonal 10-12.
    for (int node : {a, b, c, d}) {
        if (!IsValidNode(node))
            return;
    }
    AddElement(c, d, a, -1, -1, -1, SquaredCircumdiameter(c, d, a), stageFlag, 1);
    AddElement(a, b, c, -1, -1, -1, SquaredCircumdiameter(a, b, c), stageFlag, -1);
}

// Elements that are listed for output: inside the outer boundary, a triangle
// or the second half of a quadrilateral.
bool BCMesh::IsCountedElement(const BCMeshElement& element) const
{
    return !element.outside && (element.kind == 0 || element.kind == -1);
}

BCMeshElement* BCMesh::OrdinalElement(int ordinal) const
{
    if (ordinal < 0 || !m_ringFirst)
        return nullptr;
    BCMeshElement* element = m_ringFirst;
    int counted = 0;
    do {
        // The ordinal starts at 0 and only counted elements advance it: in a ring of a triangle
        // and the two halves of a quadrilateral, ordinal 1 gives the second half. An ordinal that
        // is too high ends in null after one turn.
        if (IsCountedElement(*element) && counted++ == ordinal)
            return element;
        element = element->ringNext;
    } while (element != m_ringFirst);
    return nullptr;
}

// Removes the flagged nodes; later nodes move down. Every reference to a node
// follows it; a reference to a removed node becomes -1. Returns the old-to-new map.
std::vector<int> BCMesh::RemoveNodes(const std::vector<bool>& remove)
{
    std::vector<int> map(m_nodes.size(), -1);
    std::vector<int> groups;
    std::size_t kept = 0;
    // With 7 nodes and node 4 removed, the map is 0, 1, 2, 3, -1, 4, 5. Nodes only move down, so
    // copying within the array overwrites nothing still needed. Nodes beyond the end of `remove`
    // are kept.
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        if (i < remove.size() && remove[i])
            continue;
        map[i] = static_cast<int>(kept);
        // Nodes added after the groups were numbered have no entry.
        if (i < m_nodeGroups.size())
            groups.push_back(m_nodeGroups[i]);
        m_nodes[kept++] = m_nodes[i];
    }
    m_nodes.resize(kept);
    m_nodeGroups = std::move(groups);
    RemapNodes(map);
    return map;
}

void BCMesh::RemapNodes(const std::vector<int>& map)
{
    const auto to = [&map](int& node) {
        if (node >= 0)
            node = node < static_cast<int>(map.size()) ? map[node] : -1;
    };
    std::unordered_set<BCMeshEdge*> edges;
    if (BCMeshElement* element = m_ringFirst) {
        do {
            for (int* node : {&element->node1, &element->node2, &element->node3, &element->mid1,
                              &element->mid2, &element->mid3})
                to(*node);
            for (BCMeshEdge* edge : {element->edge1, element->edge2, element->edge3}) {
                // Elements can share an edge, which must be renumbered only once: with node 4
                // removed, node 6 becomes 5, and a second round would turn that into 4.
                if (edge && edges.insert(edge).second) {
                    to(edge->first);
                    to(edge->second);
                    to(edge->marker);
                }
            }
            element = element->ringNext;
        } while (element != m_ringFirst);
    }
    for (int& node : m_outer.nodes)
        to(node);
    for (std::vector<BCMeshPointChain>* chains : {&m_inner, &m_polylines}) {
        for (BCMeshPointChain& chain : *chains) {
            for (int& node : chain.nodes)
                to(node);
        }
    }
    for (BCMeshJoint& joint : m_joints) {
        for (int& node : joint.corners)
            to(node);
        for (int& node : joint.midside)
            to(node);
    }
    for (BCMeshNodeSubstitution& substitution : m_substitutions) {
        to(substitution.node);
        to(substitution.substitute);
    }
    std::erase_if(m_substitutions, [](const BCMeshNodeSubstitution& s) { return s.node < 0 || s.substitute < 0; });
    // A start node that was removed falls back to node 0.
    to(m_walkStart);
    if (m_walkStart < 0)
        m_walkStart = 0;
}
