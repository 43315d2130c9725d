/*
 * Classifies mesh elements by testing their centroids against the outer boundary and the holes,
 * evens out the free nodes, and reports nodes and elements. The passes share the node array and
 * the closed ring of elements. The outside flags have to be set before the inside counts and the
 * element lists are taken, because those read the flags and do no geometry themselves. The hole
 * flags are only written here and do not affect these counts. Smoothing gets each node's
 * neighbours from an iteration whose state sits in the mesh.
 */
#include "stress/mesh/bc_mesh.h"

#include "foundation/geometry/banded_polygon.h"

namespace {

constexpr int kMaxSmoothingSweeps = 50;
constexpr double kSmoothingSettled = 1e-4;

CBandedPolygon Banded(const CPoint2DArray& polygon)
{
    return CBandedPolygon(polygon.data(), static_cast<int>(polygon.size()));
}

} // namespace

void BCMesh::Centroid(const BCMeshElement& element, double& x, double& y) const
{
    x = 0.0;
    y = 0.0;
    // A corner that is not a valid node adds zero, since GetNode then leaves nx and ny untouched.
    for (int node : {element.node1, element.node2, element.node3}) {
        double nx = 0.0, ny = 0.0;
        GetNode(node, nx, ny);
        x += nx;
        y += ny;
    }
    x /= 3.0;
    y /= 3.0;
}

// Builds the hole polygons once and tests every centroid against them, so an element cut by a
// hole's edge goes wholly to the side its centroid is on.
void BCMesh::FlagElementsInHoles()
{
    std::vector<CBandedPolygon> holes;
    for (const BCMeshPointChain& hole : m_inner)
        holes.push_back(Banded(hole.points));
    BCMeshElement* element = m_ringFirst;
    // The ring is closed, so the counter ends the walk after one turn; the null test covers an
    // empty ring.
    for (int counter = 1; element && counter <= m_elementCount; ++counter) {
        // Clearing the flag first lets the pass be repeated after the holes or nodes have changed.
        element->inHole = 0;
        double x, y;
        Centroid(*element, x, y);
        for (const CBandedPolygon& hole : holes) {
            if (hole.Contains(x, y)) {
                element->inHole = 1;
                break;
            }
        }
        if (counter % 500 == 0)
            StepProgress();
        element = element->ringNext;
    }
}

void BCMesh::FlagElementsOutside()
{
    const CBandedPolygon outer = Banded(m_outer.points);
    BCMeshElement* element = m_ringFirst;
    for (int counter = 1; element && counter <= m_elementCount; ++counter) {
        element->outside = 0;
        // Without an outer boundary no element counts as outside.
        if (!m_outer.points.empty()) {
            double x, y;
            Centroid(*element, x, y);
            if (!outer.Contains(x, y))
                element->outside = 1;
        }
        if (counter % 500 == 0)
            StepProgress();
        element = element->ringNext;
    }
}

// Laplacian smoothing: every free node moves to the mean of its neighbours,
// sweep after sweep, until the largest relative move is small.
bool BCMesh::SmoothMesh()
{
    for (int sweep = 1; sweep <= kMaxSmoothingSweeps; ++sweep) {
        double largestChange = 0.0;
        // Nodes 0 to 3 are the enclosing corners and never move.
        for (int i = 4; i < GetNodeCount(); ++i) {
            if (m_nodes[i].fixed)
                continue;
            double sumX = 0.0, sumY = 0.0;
            int count = 0;
            int neighbour;
            // The loop must drain the iteration; leaving it early would make the next node
            // continue this node's fan.
            while (NextNeighbour(i, neighbour)) {
                sumX += m_nodes[neighbour].x;
                sumY += m_nodes[neighbour].y;
                ++count;
            }
            if (count == 0)
                continue;
            const double oldX = m_nodes[i].x;
            // The new position is stored at once, so nodes later in the same sweep already average
            // it. Only x and y change: a later RestoreNodeCoordinates would undo the smoothing.
            m_nodes[i].x = sumX / count;
            m_nodes[i].y = sumY / count;
            const double change = (m_nodes[i].x - oldX) / m_nodes[i].x;
            if (change > largestChange)
                largestChange = change;
        }
        if (sweep % 10 == 0)
            StepProgress();
        if (largestChange < kSmoothingSettled)
            break;
    }
    // Using up all sweeps without settling is not a failure.
    return true;
}

// Iterates the neighbours of one node through its fan. The iteration state
// lives in the mesh, so meshes on different threads do not disturb each other;
// an iteration must run to its end before another node's begins.
bool BCMesh::NextNeighbour(int node, int& neighbour)
{
    if (!IsValidNode(node)) {
        m_neighbours = NeighbourIteration{};
        return false;
    }
    if (!m_neighbours.running) {
        BCMeshEdge* first = m_nodes[node].firstEdge;
        if (!first)
            return false;
        m_neighbours = {true, first, first, node};
    } else if (m_neighbours.current == m_neighbours.first) {
        m_neighbours = NeighbourIteration{};
        return false;
    }
    neighbour = m_neighbours.current->FarEnd(m_neighbours.node);
    m_neighbours.current = m_neighbours.current->CcwAt(m_neighbours.node);
    return true;
}

// -- Output

bool BCMesh::GetNode(int node, double& x, double& y) const
{
    if (!IsValidNode(node))
        return false;
    x = m_nodes[node].x;
    y = m_nodes[node].y;
    return true;
}

bool BCMesh::GetNodeEx(int node, double& x, double& y, double& thirdValue) const
{
    if (!IsValidNode(node))
        return false;
    x = m_nodes[node].x;
    y = m_nodes[node].y;
    thirdValue = m_nodes[node].thirdValue;
    return true;
}

int BCMesh::CountElements(bool onlyInside) const
{
    if (m_nodes.empty() || !m_ringFirst)
        return 0;
    // The full count includes outside elements and counts both halves of a quadrilateral.
    if (!onlyInside)
        return m_elementCount;
    int count = 0;
    const BCMeshElement* element = m_ringFirst;
    do {
        count += element->outside ? 0 : 1;
        element = element->ringNext;
    } while (element != m_ringFirst);
    return count;
}

int BCMesh::CountOutputElements() const
{
    if (!m_ringFirst)
        return 0;
    int count = 0;
    const BCMeshElement* element = m_ringFirst;
    do {
        // Kind -1 is the second half of a quadrilateral and stands for the whole of it; the half
        // before it must carry another kind to be skipped.
        if (!element->outside && (element->kind == 0 || element->kind == -1))
            ++count;
        element = element->ringNext;
    } while (element != m_ringFirst);
    return count;
}

// Fills three parallel lists, one entry per element that is not outside, in ring order. The halves
// of a quadrilateral appear as separate triangles.
int BCMesh::GetElements(std::vector<int>& nodes1, std::vector<int>& nodes2, std::vector<int>& nodes3) const
{
    const int n = CountElements(true);
    nodes1.clear();
    nodes2.clear();
    nodes3.clear();
    nodes1.reserve(n);
    nodes2.reserve(n);
    nodes3.reserve(n);
    if (n == 0)
        return 0;
    const BCMeshElement* element = m_ringFirst;
    do {
        if (!element->outside) {
            nodes1.push_back(element->node1);
            nodes2.push_back(element->node2);
            nodes3.push_back(element->node3);
        }
        element = element->ringNext;
    } while (element != m_ringFirst);
    return n;
}
