#include "stress/mesh/bc_mesh.h"

#include "stress/mesh/fan_block_index.h"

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
    m_groupedNodeCount = 0;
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
    m_joints.clear();
    m_substitutions.clear();
    m_stageTable.clear();
    m_nodeGroups.clear();
    m_groupedNodeCount = 0;
    if (!keepNodes)
        return;
    for (BCMeshNode& node : m_nodes) {
        node.conditionCode = 0;
        node.directionCode = 0;
        node.conditionValue1 = 0.0;
        node.conditionValue2 = 0.0;
    }
    if (BCMeshElement* element = m_ringFirst) {
        do {
            for (BCMeshEdge* edge : {element->edge1, element->edge2, element->edge3})
                edge->tractions.clear();
            element = element->ringNext;
        } while (element != m_ringFirst);
    }
    ResetState();
}

// Frees every element and edge. Every edge is reachable from an element (an
// edge lives exactly while an element uses it), also after an allocation
// failure part-way through an operation, so walking the ring frees them all.
void BCMesh::DeleteTopology()
{
    m_fanBlocks.reset();
    BCMeshElement* element = m_ringFirst;
    for (int i = 0; element && i < m_elementCount; ++i) {
        BCMeshElement* next = element->ringNext;
        for (BCMeshEdge* edge : {element->edge1, element->edge2, element->edge3}) {
            if (edge && edge->Release(element))
                m_edgePool.Release(edge);
        }
        m_elementPool.Release(element);
        element = next;
    }
    m_ringFirst = nullptr;
    m_elementCount = 0;
    m_queueHead = nullptr;
    m_neighbours = NeighbourIteration{};
    for (BCMeshNode& node : m_nodes) {
        node.firstEdge = nullptr;
        node.fanSize = 0;
    }
    for (BCMeshJoint& joint : m_joints)
        joint.elements = {nullptr, nullptr};
}

bool BCMesh::HasFiniteNodes() const
{
    for (int i = 4; i < GetNodeCount(); ++i) {
        if (!std::isfinite(m_nodes[i].x) || !std::isfinite(m_nodes[i].y))
            return false;
    }
    return true;
}

// The element type a mesh is built with before its midside nodes are added.
static int BaseElementType(int elementType)
{
    if (elementType == kElementTriangle6)
        return kElementTriangle;
    if (elementType == kElementQuadrilateral8)
        return kElementQuadrilateral;
    return elementType;
}

void BCMesh::GenerateMesh(int meshType, int elementType, double parameter)
{
    // Generating twice would mesh on top of the first result; the second call
    // is refused until Clear. A mesh without any node has nothing to mesh.
    if (m_generated || m_nodes.empty())
        return;
    m_elementType = elementType;
    m_meshType = meshType;
    if (meshType < kMeshNoInterior || meshType > kMeshRadial)
        return;
    m_generated = true;
    BeginBusy();
    DeleteTopology();  // left by Clear(true)
    // Midside nodes are added last and raise the type themselves.
    m_elementType = BaseElementType(elementType);
    if (HasFiniteNodes()) {
        if (meshType == kMeshRadial) {
            ShowProgressText("Creating Radial Mesh");
            if (GenerateRadialMesh(parameter, m_elementType) && PlaceCornerNodes())
                FinishTopology(elementType);
        } else {
            if (meshType != kMeshNoInterior) {
                ShowProgressText("Inserting Nodes");
                if (meshType == kMeshRandom)
                    InsertNodesRandom();
                else
                    InsertNodesQuadtree();
            }
            if (PlaceCornerNodes()) {
                ShowProgressText("Generating Mesh");
                BuildTopology(elementType);
                FinishTopology(elementType);
            }
        }
    }
    SetModified(1);
    EndProgress();
    EndBusy();
}

// Triangulates the current nodes, restores the boundaries, flags the regions,
// smooths, and pairs the triangles into quadrilaterals when asked.
void BCMesh::BuildTopology(int elementType)
{
    Triangulate();
    RecoverBoundaryEdges();
    FlagElementsInHoles();
    FlagElementsOutside();
    ShowProgressText("Smoothing Mesh");
    SmoothMesh();
    if (elementType == kElementQuadrilateral || elementType == kElementQuadrilateral8) {
        ShowProgressText("Creating Quadrilaterals");
        QueueAllEdges();
        CreateQuadrilaterals();
        FlagElementsInHoles();
        FlagElementsOutside();
        EmptyEdgeQueue();
    }
}

// Joint elements, the edge list, coincident nodes and midside nodes.
void BCMesh::FinishTopology(int elementType)
{
    CreateJointElements();
    QueueAllEdges();
    BuildCoincidentNodeGroups();
    if (elementType == kElementTriangle6 || elementType == kElementQuadrilateral8)
        AddMidsideNodes();
}

// -- Progress hooks and modified flag

int BCMesh::ShowProgressText(const std::string& text)
{
    m_progressText = text;
    return 0;
}

void BCMesh::BeginBusy()
{
}

void BCMesh::EndBusy()
{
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
