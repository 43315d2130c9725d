/*
 * Joins neighbouring chain nodes by mesh edges as far as swapping can bring it about. The missing
 * segments are first gathered in one list; then, for each, the edges it crosses are found by
 * walking from element to element and swapped, pass after pass. The walk is repeated for each pass
 * because swaps change what the segment crosses. Edges made along the way are offered for
 * improvement only when the passes for that segment are over.
 */
#include "stress/mesh/bc_mesh.h"

#include "foundation/geometry/segment_intersection.h"

#include <algorithm>

namespace {

constexpr int kMaxRecoveryPasses = 100;

void AddSegmentOnce(int a, int b, std::vector<std::pair<int, int>>& segments)
{
    // Segments have no direction here: 5-8 and 8-5 are the same one, as when two chains share a
    // side.
    for (const auto& [s, t] : segments) {
        if ((s == a && t == b) || (s == b && t == a))
            return;
    }
    segments.emplace_back(a, b);
}

// The element that two fan edges at a node both border, tried in a fixed order.
BCMeshElement* SharedElement(const BCMeshEdge* ccw, const BCMeshEdge* cw)
{
    const std::pair<BCMeshElement*, BCMeshElement*> candidates[4] = {
        {ccw->leftBackward, cw->leftBackward},
        {ccw->leftBackward, cw->leftForward},
        {ccw->leftForward, cw->leftForward},
        {ccw->leftForward, cw->leftBackward}};
    // A side of an edge can have no element, so the null test keeps two empty sides from passing
    // as a match.
    for (const auto& [p, q] : candidates) {
        if (p && p == q)
            return p;
    }
    return nullptr;
}

} // namespace

// Restores every boundary and polyline segment that the triangulation did not
// make an edge, by swapping the diagonals that the segment crosses.
void BCMesh::RecoverBoundaryEdges()
{
    const bool queueWasEmpty = m_queueHead == nullptr;
    std::vector<std::pair<int, int>> segments;
    CollectMissingSegments(segments);
    for (const auto& [a, b] : segments)
        RecoverSegment(a, b);
    // Edges that were waiting before the call must not be lost, so the queue is emptied only if it
    // held nothing then.
    if (queueWasEmpty)
        EmptyEdgeQueue();
}

void BCMesh::RecoverSegment(int a, int b)
{
    std::vector<BCMeshEdge*> created;
    std::vector<BCMeshEdge*> crossed;
    int previousCount = 0;
    for (int pass = 0; pass < kMaxRecoveryPasses; ++pass) {
        const int count = CollectCrossedEdges(a, b, crossed);
        // No crossing left means done; the same count twice running means no progress. Counts of
        // 3, 1, 0 end in the third pass, and so do 3, 2, 2.
        if (count == 0 || count == previousCount)
            break;
        for (BCMeshEdge* edge : crossed) {
            // The search uses the pointer from before the swap, but the entry goes only once the
            // swap has succeeded.
            const auto known = std::find(created.begin(), created.end(), edge);
            BCMeshEdge* swapped = SwapEdge(edge);
            if (!swapped)
                continue;
            if (known != created.end())
                created.erase(known);
            // The segment's own edge stays off the list, since the last loop would otherwise offer
            // it for flipping.
            if (!swapped->Joins(a, b))
                created.push_back(swapped);
        }
        previousCount = count;
    }
    for (BCMeshEdge* edge : created)
        FlipIfBetter(edge);
}

void BCMesh::CollectMissingSegments(std::vector<std::pair<int, int>>& segments) const
{
    if (!m_outer.nodes.empty())
        CollectChainSegments(m_outer.nodes, true, segments);
    for (const BCMeshPointChain& inner : m_inner)
        CollectChainSegments(inner.nodes, true, segments);
    for (const BCMeshPointChain& polyline : m_polylines)
        CollectChainSegments(polyline.nodes, false, segments);
}

void BCMesh::CollectChainSegments(const std::vector<int>& nodes, bool closed,
                                  std::vector<std::pair<int, int>>& segments) const
{
    // The nodes are taken by value because EdgeExists can overwrite its arguments with other group
    // members, which must not reach the chain.
    const auto consider = [&](int a, int b) {
        if (!EdgeExists(a, b))
            AddSegmentOnce(a, b, segments);
    };
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        consider(nodes[i], nodes[i + 1]);
    if (closed && nodes.size() > 1 && nodes.front() != nodes.back())
        consider(nodes.back(), nodes.front());
}

// With joints, coincident nodes count as one: the first joined pair of their
// group members (last members first) is written back into a and b.
bool BCMesh::EdgeExists(int& a, int& b) const
{
    if (!IsValidNode(a) || !IsValidNode(b))
        return false;
    if (!m_joints.empty() && m_groupedNodeCount > 0) {
        const std::vector<int> groupOfA = GroupMembers(a);
        const std::vector<int> groupOfB = GroupMembers(b);
        for (auto i = groupOfA.rbegin(); i != groupOfA.rend(); ++i) {
            for (auto j = groupOfB.rbegin(); j != groupOfB.rend(); ++j) {
                if (FindEdge(*i, *j)) {
                    a = *i;
                    b = *j;
                    return true;
                }
            }
        }
    }
    return FindEdge(a, b) != nullptr;
}

// The edges that the open segment a-b crosses, in order from a. The walk ends
// where the segment reaches b, passes through another node or leaves the mesh.
int BCMesh::CollectCrossedEdges(int a, int b, std::vector<BCMeshEdge*>& crossed) const
{
    crossed.clear();
    const BCFanWedge wedge = FindFanWedge(a, b);
    if (!wedge.cw)
        return 0;
    const BCMeshElement* element = SharedElement(wedge.ccw, wedge.cw);
    if (!element)
        return 0;
    const BCMeshNode& pa = m_nodes[a];
    const BCMeshNode& pb = m_nodes[b];
    const auto crosses = [&](const BCMeshEdge* edge) {
        const BCMeshNode& s = m_nodes[edge->first];
        const BCMeshNode& e = m_nodes[edge->second];
        return SegmentsCross2D(pa.x, pa.y, pb.x, pb.y, s.x, s.y, e.x, e.y);
    };
    BCMeshEdge* last = nullptr;
    // The other two edges meet at a, so the edge opposite a is the first one the segment can
    // cross.
    for (BCMeshEdge* edge : {element->edge1, element->edge2, element->edge3}) {
        if (edge != wedge.ccw && edge != wedge.cw) {
            last = edge;
            break;
        }
    }
    if (!last || !crosses(last))
        return 0;
    crossed.push_back(last);
    // The element count bounds the walk, so it ends even if it should come round to the same
    // elements again.
    for (int step = 0; step < m_elementCount; ++step) {
        element = last->leftForward == element ? last->leftBackward : last->leftForward;
        if (!element)
            break;
        BCMeshEdge* next = nullptr;
        for (BCMeshEdge* edge : {element->edge1, element->edge2, element->edge3}) {
            // Skipping the last edge stops the walk from turning back; skipping edges at b ends it
            // in the element that has b as a corner.
            if (edge != last && edge->first != b && edge->second != b && crosses(edge)) {
                next = edge;
                break;
            }
        }
        if (!next)
            break;
        crossed.push_back(next);
        last = next;
    }
    return static_cast<int>(crossed.size());
}
