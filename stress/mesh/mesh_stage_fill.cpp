/*
 * Assigns stage flags to elements, either by ordinal or by flooding a connected region from a
 * point. A flag given at one stage also holds for all later stages. The flood crosses ordinary
 * edges until it meets boundary segments, and crosses joints only for the value 1, releasing
 * untied joints on its way. It relies on the outside flags being set already, because outside
 * elements neither start nor extend a region.
 */
#include "stress/mesh/bc_mesh.h"

#include "foundation/geometry/point_in_polygon.h"

#include <algorithm>
#include <unordered_set>

namespace {

// A negative first stage means all stages, and one at or past kStageCount changes nothing.
// Starting at 2 leaves stages 0 and 1 as they were.
void SetStagesFrom(BCStageFlags& stages, int firstStage, int value)
{
    for (int s = std::max(firstStage, 0); s < kStageCount; ++s)
        stages[s] = value;
}

// Nodes 0 to 3 are the enclosing corners, so such an element lies at least partly beyond the given
// nodes.
bool UsesCornerNode(const BCMeshElement& element)
{
    return element.node1 < 4 || element.node2 < 4 || element.node3 < 4;
}

} // namespace

// The ordinal is zero-based and runs over counted elements in ring order, the same numbering as
// the stage table's rows; -1 selects them all and succeeds even if there are none.
bool BCMesh::SetElementStageFlags(int ordinal, int value, int firstStage)
{
    if (m_nodes.empty() || !m_ringFirst)
        return false;
    SetModified(1);
    bool matched = false;
    int counted = 0;
    BCMeshElement* element = m_ringFirst;
    do {
        if (IsCountedElement(*element)) {
            if (ordinal == -1 || counted == ordinal) {
                matched = true;
                SetStagesFrom(element->stages, firstStage, value);
                // The first half of a quadrilateral is not addressed by an ordinal of its own, so
                // it takes the flags here to stay equal to the second half.
                if (element->kind == -1)
                    SetStagesFrom(element->ringPrev->stages, firstStage, value);
            }
            ++counted;
        }
        element = element->ringNext;
    } while (element != m_ringFirst);
    return matched || ordinal == -1;
}

// The element must lie on the edge. The result is null where the edge has nothing on its other
// side.
BCMeshElement* BCMesh::NeighbourAcross(const BCMeshElement* element, const BCMeshEdge* edge) const
{
    return edge->leftForward == element ? edge->leftBackward : edge->leftForward;
}

// A shared edge that is a boundary segment: both ends fixed, and a segment of
// the outer or an inner boundary or of a polyline, coincident nodes counting
// as one when the mesh has joints.
bool BCMesh::IsBoundarySegment(int a, int b) const
{
    if (!m_nodes[a].fixed || !m_nodes[b].fixed)
        return false;
    const bool useGroups = m_groupedNodeCount > 0;
    const std::vector<int> groupOfA = GroupMembers(a);
    const std::vector<int> groupOfB = GroupMembers(b);
    const auto inChain = [&](const std::vector<int>& nodes, bool closed) {
        const std::size_t n = nodes.size();
        // A closed chain of four nodes gives four pairs, the last joining node 3 to node 0; an
        // open one gives three. A single node gives none.
        for (std::size_t i = 0; i + 1 < n || (closed && i < n && n > 1); ++i) {
            if (SegmentMatches(nodes[i], nodes[(i + 1) % n], a, b, useGroups, groupOfA, groupOfB))
                return true;
        }
        return false;
    };
    if (inChain(m_outer.nodes, true))
        return true;
    for (const BCMeshPointChain& inner : m_inner) {
        if (inChain(inner.nodes, true))
            return true;
    }
    for (const BCMeshPointChain& polyline : m_polylines) {
        if (inChain(polyline.nodes, false))
            return true;
    }
    return false;
}

// Marks the connected region around the point, up to the boundary segments,
// and gives it the value from the stage on.
int BCMesh::FillStageRegion(double x, double y, int value, int stage)
{
    if (m_nodes.empty() || !m_ringFirst)
        return 0;
    std::vector<BCMeshElement*> marked;
    std::unordered_set<BCMeshElement*> isMarked;
    BCMeshElement* element = m_ringFirst;
    do {
        if (!element->outside) {
            const CPoint2D corners[3] = {{m_nodes[element->node1].x, m_nodes[element->node1].y},
                                         {m_nodes[element->node2].x, m_nodes[element->node2].y},
                                         {m_nodes[element->node3].x, m_nodes[element->node3].y}};
            // The first hit in ring order is the seed, so a point on a shared edge still starts
            // from one element. Without a hit the list stays empty and the result is 0.
            if (PointInPolygonPts(x, y, 3, corners, kOnEdgeByCrossing, 0.0)) {
                marked.push_back(element);
                isMarked.insert(element);
                break;
            }
        }
        element = element->ringNext;
    } while (element != m_ringFirst);

    // Negative values are stored as 0, while the joint handling below still sees the original
    // value.
    const int flag = value > 0 ? value : 0;
    std::size_t done = 0;
    // Elements are done in the order they were marked; each one marks its
    // neighbours, so one pass over the growing list is the sweep.
    while (done < marked.size()) {
        BCMeshElement* current = marked[done++];
        for (BCMeshEdge* edge : {current->edge1, current->edge2, current->edge3}) {
            BCMeshJoint* joint = nullptr;
            BCMeshElement* neighbour = NeighbourAcross(current, edge);
            bool throughJoint = false;
            if (!neighbour) {
                neighbour = NeighbourThroughJoint(current, edge, joint);
                throughJoint = neighbour != nullptr;
            } else {
                // With a direct neighbour the call serves only to find the joint on this edge.
                NeighbourThroughJoint(current, edge, joint);
            }
            // This comes before the skip tests, so joints on the region's rim are released too.
            // Across a joint, the neighbour must already have a nonzero flag at the stage; the
            // clamp keeps that lookup within the array.
            if (joint && !joint->tied && (!throughJoint || neighbour->stages[std::clamp(stage, 0, kStageCount - 1)]))
                ReleaseJoint(*joint, value, stage);
            if (!neighbour || isMarked.count(neighbour) || neighbour->outside || UsesCornerNode(*neighbour))
                continue;
            if (throughJoint ? value != 1 : IsBoundarySegment(edge->first, edge->second))
                continue;
            marked.push_back(neighbour);
            isMarked.insert(neighbour);
        }
        // A stage past the last one writes no flags, yet the region is still walked and counted.
        if (stage < kStageCount) {
            SetStagesFrom(current->stages, stage, flag);
            SetModified(1);
        }
    }
    return static_cast<int>(done);
}
