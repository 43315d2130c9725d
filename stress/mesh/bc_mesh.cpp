#include "stress/mesh/bc_mesh.h"

#include <cmath>

namespace {
constexpr std::int32_t kMeshSeed = 10116;
}

BCMesh::BCMesh()
{
    m_random.SetSeed(kMeshSeed);
    ResetState();
}

BCMesh::~BCMesh()
{
    DeleteTopology();
}

void BCMesh::ResetState()
{
    m_walkStart = 0;
    m_outer = BCMeshPointChain{};
    m_neighbours = NeighbourIteration{};
    m_modified = 0;
}

void BCMesh::Clear(bool keepNodes)
{
    if (!keepNodes && !m_nodes.empty()) {
        DeleteTopology();
        m_nodes.clear();
    }
    m_polylines.clear();
    m_inner.clear();
    m_outer = BCMeshPointChain{};
    m_generated = false;
    if (!keepNodes)
        return;
    for (BCMeshNode& node : m_nodes) {
        node.conditionCode = 0;
        node.directionCode = 0;
        node.conditionValue1 = 0.0;
        node.conditionValue2 = 0.0;
    }
    ResetState();
}

// Frees every element and edge. Every edge is reachable from an element (an
// edge lives exactly while an element uses it), also after an allocation
// failure part-way through an operation, so walking the ring frees them all.
void BCMesh::DeleteTopology()
{
    BCMeshElement* element = m_ringFirst;
    for (int i = 0; element && i < m_elementCount; ++i) {
        BCMeshElement* next = element->ringNext;
        for (BCMeshEdge* edge : {element->edge1, element->edge2, element->edge3}) {
            if (edge && edge->Release(element))
                delete edge;
        }
        delete element;
        element = next;
    }
    m_ringFirst = nullptr;
    m_elementCount = 0;
    m_queueHead = nullptr;
    m_neighbours = NeighbourIteration{};
    for (BCMeshNode& node : m_nodes)
        node.firstEdge = nullptr;
}

bool BCMesh::HasFiniteNodes() const
{
    for (int i = 4; i < GetNodeCount(); ++i) {
        if (!std::isfinite(m_nodes[i].x) || !std::isfinite(m_nodes[i].y))
            return false;
    }
    return true;
}

void BCMesh::GenerateMesh(int meshType, int elementType, double /*parameter*/)
{
    // Generating twice would mesh on top of the first result; the second call
    // is refused until Clear. A mesh without any node has nothing to mesh.
    if (m_generated || m_nodes.empty())
        return;
    m_elementType = elementType;
    m_meshType = meshType;
    if (meshType != kMeshNoInterior && meshType != kMeshRandom && meshType != kMeshQuadtree)
        return;
    m_generated = true;
    DeleteTopology();  // left by Clear(true)
    if (!HasFiniteNodes()) {
        EndProgress();
        return;
    }
    if (meshType != kMeshNoInterior) {
        ShowProgressText("Inserting Nodes");
        if (meshType == kMeshRandom)
            InsertNodesRandom();
        else
            InsertNodesQuadtree();
    }
    if (PlaceCornerNodes()) {
        ShowProgressText("Generating Mesh");
        Triangulate();
        RecoverBoundaryEdges();
        FlagElementsInHoles();
        FlagElementsOutside();
        ShowProgressText("Smoothing Mesh");
        SmoothMesh();
        QueueAllEdges();
    }
    SetModified(1);
    EndProgress();
}

// -- Progress hooks and modified flag

int BCMesh::ShowProgressText(const std::string& text)
{
    m_progressText = text;
    return 0;
}

int BCMesh::StepProgress()
{
    return 0;
}

int BCMesh::EndProgress()
{
    return 0;
}

void BCMesh::SetModified(int flag)
{
    m_modified = flag;
}

int BCMesh::IsModified() const
{
    return m_modified;
}

bool BCMesh::HasMidsideNodes() const
{
    return m_elementType == 2 || m_elementType == 3;
}

bool BCMesh::IsQuadrilateralType() const
{
    return m_elementType == 1 || m_elementType == 3;
}
