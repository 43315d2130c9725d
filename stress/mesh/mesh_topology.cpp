#include "stress/mesh/bc_mesh.h"

#include "stress/mesh/fan_block_index.h"
#include "stress/mesh/intrusive_ring.h"

#include <utility>

// The edge lies in both fans; the smaller one is searched (a node just
// inserted has few edges beside its neighbours' many).
BCMeshEdge* BCMesh::FindEdge(int a, int b) const
{
    if (!IsValidNode(a) || !IsValidNode(b))
        return nullptr;
    if (m_nodes[b].fanSize < m_nodes[a].fanSize)
        std::swap(a, b);
    BCMeshEdge* first = m_nodes[a].firstEdge;
    if (!first)
        return nullptr;
    // A fan is a closed ring; the step bound only guards a damaged one.
    const int lastStep = m_elementCount + 2;
    const CFanBlockIndex* blocks = m_fanBlocks && m_fanBlocks->Covers(a) ? m_fanBlocks.get() : nullptr;
    const double dx = blocks ? m_nodes[b].x - m_nodes[a].x : 0.0;
    const double dy = blocks ? m_nodes[b].y - m_nodes[a].y : 0.0;
    BCMeshEdge* edge = first;
    for (int steps = 0; steps <= lastStep; ++steps) {
        // No edge of a passable block points along a -> b: it is passed whole.
        const BCFanBlock* block = blocks ? blocks->PassableBlock(edge, first, a, dx, dy) : nullptr;
        if (block && steps + block->count - 1 <= lastStep) {
            steps += block->count - 1;
            edge = block->tail;
        } else if (edge->FarEnd(a) == b) {
            return edge;
        }
        edge = edge->CcwAt(a);
        if (edge == first)
            return nullptr;
    }
    return nullptr;
}

BCMeshEdge* BCMesh::TakeSide(BCMeshEdge* edge, int from, BCMeshElement* element)
{
    if (edge->first == from)
        edge->leftForward = element;
    else
        edge->leftBackward = element;
    return edge;
}

BCMeshEdge* BCMesh::SurvivingSide(const BCMeshElement* element, int a, int b, const BCMeshElement* alsoDeleted)
{
    for (BCMeshEdge* edge : {element->edge1, element->edge2, element->edge3}) {
        if (!edge || !edge->Joins(a, b))
            continue;
        const BCMeshElement* other = edge->leftForward == element ? edge->leftBackward : edge->leftForward;
        return other && other != element && other != alsoDeleted ? edge : nullptr;
    }
    return nullptr;
}

BCMeshEdge* BCMesh::AttachEdge(int a, int b, BCMeshElement* element)
{
    if (BCMeshEdge* edge = FindEdge(a, b))
        return TakeSide(edge, a, element);
    BCMeshEdge* edge = m_edgePool.Acquire();
    edge->first = a;
    edge->second = b;
    edge->leftForward = element;
    LinkIntoFan(edge, a);
    LinkIntoFan(edge, b);
    return edge;
}

void BCMesh::LinkIntoFan(BCMeshEdge* edge, int node)
{
    BCMeshNode& n = m_nodes[node];
    ++n.fanSize;
    if (!n.firstEdge) {
        edge->CwAt(node) = edge;
        edge->CcwAt(node) = edge;
        n.firstEdge = edge;
    } else {
        BCFanWedge wedge = FindFanWedge(node, edge->FarEnd(node));
        if (!wedge.cw) {
            // Only a damaged fan has no wedge; keep the ring consistent anyway.
            wedge.cw = n.firstEdge;
            wedge.ccw = n.firstEdge->CcwAt(node);
        }
        wedge.cw->CcwAt(node) = edge;
        wedge.ccw->CwAt(node) = edge;
        edge->CwAt(node) = wedge.cw;
        edge->CcwAt(node) = wedge.ccw;
    }
    if (m_fanBlocks)
        m_fanBlocks->NoteLinked(edge, node);
}

void BCMesh::UnlinkFromFan(BCMeshEdge* edge, int node)
{
    if (m_fanBlocks)
        m_fanBlocks->NoteUnlinking(edge, node);
    BCMeshNode& n = m_nodes[node];
    --n.fanSize;
    BCMeshEdge* ccw = edge->CcwAt(node);
    if (ccw == edge) {
        n.firstEdge = nullptr;
        return;
    }
    BCMeshEdge* cw = edge->CwAt(node);
    cw->CcwAt(node) = ccw;
    ccw->CwAt(node) = cw;
    if (n.firstEdge == edge)
        n.firstEdge = ccw;
}

BCMeshElement* BCMesh::AddTriangle(int a, int b, int c, double quality, int kind, const KnownSides& known)
{
    BCMeshElement* element = m_elementPool.Acquire();
    element->quality = quality;
    element->kind = static_cast<std::int8_t>(kind);
    element->node1 = a;
    element->node2 = b;
    element->node3 = c;
    AppendToRing(element);
    AttachElementEdges(element, known);
    m_modified = 1;
    return element;
}

void BCMesh::AppendToRing(BCMeshElement* element)
{
    RingAppend<BCMeshElement, &BCMeshElement::ringNext, &BCMeshElement::ringPrev>(m_ringFirst, element);
    ++m_elementCount;
}

void BCMesh::RemoveFromRing(BCMeshElement* element)
{
    RingRemove<BCMeshElement, &BCMeshElement::ringNext, &BCMeshElement::ringPrev>(m_ringFirst, element);
    --m_elementCount;
}

// An edge that loses its last element goes with it. Only the element being
// deleted can still refer to such an edge, so no other element is touched.
void BCMesh::DeleteElement(BCMeshElement* element)
{
    RemoveFromRing(element);
    DetachElementEdges(element);
    m_elementPool.Release(element);
}

void BCMesh::DetachElementEdges(BCMeshElement* element)
{
    for (BCMeshEdge** slot : {&element->edge1, &element->edge2, &element->edge3}) {
        BCMeshEdge* released = *slot;
        *slot = nullptr;
        if (!released || !released->Release(element))
            continue;
        UnlinkFromFan(released, released->first);
        UnlinkFromFan(released, released->second);
        UnqueueEdge(released);
        if (m_neighbours.running && (m_neighbours.current == released || m_neighbours.first == released))
            m_neighbours = NeighbourIteration{};
        m_edgePool.Release(released);
    }
}

void BCMesh::AttachElementEdges(BCMeshElement* element, const KnownSides& known)
{
    const int nodes[4] = {element->node1, element->node2, element->node3, element->node1};
    BCMeshEdge** sides[3] = {&element->edge1, &element->edge2, &element->edge3};
    for (int k = 0; k < 3; ++k)
        *sides[k] = known[k] ? TakeSide(known[k], nodes[k], element) : AttachEdge(nodes[k], nodes[k + 1], element);
}

// Gives the element another corner in place (its place in the ring stays) and
// rebuilds its edges; an edge left without elements goes.
void BCMesh::ReplaceElementCorner(BCMeshElement* element, int oldNode, int newNode)
{
    DetachElementEdges(element);
    for (int* corner : {&element->node1, &element->node2, &element->node3}) {
        if (*corner == oldNode)
            *corner = newNode;
    }
    AttachElementEdges(element);
}

// -- Edge queue: first in, first out, each edge at most once.

void BCMesh::QueueEdge(BCMeshEdge* edge)
{
    if (edge && !edge->queueNext)
        RingAppend<BCMeshEdge, &BCMeshEdge::queueNext, &BCMeshEdge::queuePrev>(m_queueHead, edge);
}

void BCMesh::UnqueueEdge(BCMeshEdge* edge)
{
    if (!edge || !edge->queueNext)
        return;
    RingRemove<BCMeshEdge, &BCMeshEdge::queueNext, &BCMeshEdge::queuePrev>(m_queueHead, edge);
    edge->queueNext = nullptr;
    edge->queuePrev = nullptr;
}

void BCMesh::ProcessEdgeQueue()
{
    while (BCMeshEdge* edge = m_queueHead) {
        UnqueueEdge(edge);
        if (edge->HasBothElements())
            FlipIfBetter(edge);
    }
}

void BCMesh::EmptyEdgeQueue()
{
    while (m_queueHead)
        UnqueueEdge(m_queueHead);
}

void BCMesh::QueueEdgeBetween(int a, int b)
{
    QueueEdge(FindEdge(a, b));
}

// After a generation the queue becomes the list of every edge.
void BCMesh::QueueAllEdges()
{
    if (m_queueHead || !m_ringFirst)
        return;
    const BCMeshElement* element = m_ringFirst;
    do {
        for (BCMeshEdge* edge : {element->edge1, element->edge2, element->edge3}) {
            QueueEdge(edge);
            if (edge)
                edge->marker = -1;
        }
        element = element->ringNext;
    } while (element != m_ringFirst);
}
