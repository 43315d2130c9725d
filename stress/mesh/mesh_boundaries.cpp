/*
 * Turns outlines given as points into chains of fixed mesh nodes and keeps a condition with a
 * direction on nodes. The outer boundary, inner boundaries and polylines go through the same step,
 * which gives each point a node index, so a chain's points and nodes run in parallel. The outer
 * chain must be stored before directions are asked for, because they are worked out from its
 * points. Node indices 0 to 3 belong to four far corner nodes, so searches for other nodes start
 * at 4.
 */
#include "stress/mesh/bc_mesh.h"

#include "foundation/geometry/tolerance.h"
#include "stress/mesh/node_lookup_grid.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kCornerDistance = 1e10;
constexpr int kBoundaryCondition = 3;
// Up to about this many node comparisons a chain's nodes are found by scanning.
constexpr double kScannedComparisons = 20000.0;

// Merges the directions of the steps into and out of an outer boundary node.
int MergeStepDirections(int in, int out)
{
    if (in == out)
        return out;
    // The steps differ from here on. A step with code 0 outranks the others, then one with code 2:
    // 1 and 0 give 0, 1 and 2 give 2. What remains is a mix of 1 and 3, where the outgoing step
    // decides.
    if (in == 0 || out == 0)
        return 0;
    if (in == 2 || out == 2)
        return 2;
    return out;
}

} // namespace

int BCMesh::AddNode(double x, double y, int fixed, int midside)
{
    // The first node also brings in the four corners, so it gets index 4 itself. The extents start
    // inverted and leave the corners out, so the min and max below take the first node's
    // coordinates as both limits.
    if (m_nodes.empty()) {
        DeleteTopology();
        const double corners[4][2] = {{-kCornerDistance, -kCornerDistance},
                                      {kCornerDistance, -kCornerDistance},
                                      {kCornerDistance, kCornerDistance},
                                      {-kCornerDistance, kCornerDistance}};
        for (const auto& corner : corners) {
            BCMeshNode node;
            node.x = node.x0 = corner[0];
            node.y = node.y0 = corner[1];
            node.fixed = 1;
            m_nodes.push_back(node);
        }
        m_extentMinX = kCornerDistance;
        m_extentMaxX = -kCornerDistance;
        m_extentMinY = kCornerDistance;
        m_extentMaxY = -kCornerDistance;
    }
    BCMeshNode node;
    node.x = node.x0 = x;
    node.y = node.y0 = y;
    node.fixed = static_cast<std::uint8_t>(fixed);
    node.midside = static_cast<std::uint8_t>(midside);
    m_nodes.push_back(node);
    m_extentMinX = std::min(m_extentMinX, x);
    m_extentMaxX = std::max(m_extentMaxX, x);
    m_extentMinY = std::min(m_extentMinY, y);
    m_extentMaxY = std::max(m_extentMaxY, y);
    m_modified = 1;
    return GetNodeCount() - 1;
}

void BCMesh::GetExtents(double& minX, double& minY, double& maxX, double& maxY) const
{
    minX = m_extentMinX;
    minY = m_extentMinY;
    maxX = m_extentMaxX;
    maxY = m_extentMaxY;
}

int BCMesh::FindNode(double x, double y, int firstIndex, double tolerance) const
{
    for (int i = std::max(firstIndex, 0); i < GetNodeCount(); ++i) {
        if (AreCoordsEqual2D(x, y, m_nodes[i].x, m_nodes[i].y, tolerance))
            return i;
    }
    return -1;
}

int BCMesh::FindOrAddFixedNode(const CPoint2D& point, double tolerance, CNodeLookupGrid* grid)
{
    int node = grid ? grid->FindFirst(point.x, point.y) : FindNode(point.x, point.y, 4, tolerance);
    if (node < 0) {
        // The new node goes into the grid as well; otherwise a later point of the same chain at
        // this position would miss it and get a second node.
        node = AddNode(point.x, point.y, 1, 0);
        if (grid)
            grid->Add(node);
    }
    // A node found by the search may have been a free one; as part of a chain it becomes fixed.
    m_nodes[node].fixed = 1;
    return node;
}

// Each point takes the first node within the tolerance, or a new node. A
// grid of the nodes spares a long chain a scan over all nodes per point; a
// short chain among few nodes is quicker scanned.
void BCMesh::StoreChainNodes(BCMeshPointChain& chain, double tolerance)
{
    chain.nodes.clear();
    chain.nodes.reserve(chain.points.size());
    // The chain's own length counts too, since it may add that many nodes. With 100 nodes, 100
    // points give 100 * 200 = 20000 and are still scanned; 101 points give 101 * 201 = 20301 and
    // use the grid.
    const double comparisons = static_cast<double>(chain.points.size()) * (m_nodes.size() + chain.points.size());
    std::optional<CNodeLookupGrid> grid;
    if (comparisons > kScannedComparisons)
        grid.emplace(m_nodes, tolerance);
    for (const CPoint2D& point : chain.points)
        chain.nodes.push_back(FindOrAddFixedNode(point, tolerance, grid ? &*grid : nullptr));
}

void BCMesh::SetOuterBoundary(const CPoint2DArray& points, bool setConditions)
{
    const double tolerance = ArrayTolerance2D(points);
    if (points.size() < 3)
        return;
    // The chain is stored open: a square given as 5 points becomes 4. Three points of which the
    // last repeats the first leave 2 and are refused, and the old boundary then stays.
    CPoint2DArray kept = points;
    if (ArePointsEqual2D(kept.front(), kept.back(), tolerance))
        kept.pop_back();
    if (kept.size() < 3)
        return;
    m_outer = BCMeshPointChain{};
    m_outer.points = std::move(kept);
    StoreChainNodes(m_outer, tolerance);
    if (setConditions)
        ApplyOuterConditions();
}

// Every outer boundary node gets the boundary condition and the direction in
// which the boundary runs there.
void BCMesh::ApplyOuterConditions()
{
    for (std::size_t i = 0; i < m_outer.points.size(); ++i) {
        int in, out;
        OuterStepDirections(i, in, out);
        SetBoundaryNode(m_outer.nodes[i], 0.0, 0.0, MergeStepDirections(in, out));
    }
}

// Direction codes of the steps from the previous outer boundary point to point
// `index` and from it to the next one, the boundary taken as closed.
void BCMesh::OuterStepDirections(std::size_t index, int& in, int& out) const
{
    const CPoint2DArray& p = m_outer.points;
    const std::size_t n = p.size();
    // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero: with 4
    // points, point 3 comes before point 0.
    const CPoint2D& prev = p[(index + n - 1) % n];
    const CPoint2D& next = p[(index + 1) % n];
    in = DirectionCode(prev.x, prev.y, p[index].x, p[index].y);
    out = DirectionCode(p[index].x, p[index].y, next.x, next.y);
}

void BCMesh::AddInnerBoundary(const CPoint2DArray& points)
{
    const double tolerance = ArrayTolerance2D(points);
    if (points.empty())
        return;
    BCMeshPointChain chain;
    chain.points = points;
    // The size test lets a single point stand as a chain; without it the point would equal itself
    // and be dropped.
    if (chain.points.size() > 1 && ArePointsEqual2D(chain.points.front(), chain.points.back(), tolerance))
        chain.points.pop_back();
    StoreChainNodes(chain, tolerance);
    m_inner.push_back(std::move(chain));
}

int BCMesh::AddPolyline(const CPoint2DArray& points, int kind)
{
    const double tolerance = ArrayTolerance2D(points);
    if (points.size() < 2)
        return -1;
    BCMeshPointChain chain;
    chain.kind = kind;
    chain.points.push_back(points.front());
    // Repeats are judged against the previous input point. A last point that returns to the first
    // is kept, unlike in the closed boundaries.
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!ArePointsEqual2D(points[i], points[i - 1], tolerance))
            chain.points.push_back(points[i]);
    }
    StoreChainNodes(chain, tolerance);
    m_polylines.push_back(std::move(chain));
    return static_cast<int>(m_polylines.size()) - 1;
}

// The larger component decides: 0 for rising x, 1 for rising y, 2 for falling x, 3 for falling y.
// A tie counts as vertical, so a step of (1, 1) gives 1 while (3, 1) gives 0. A step of no length
// gives 3.
int BCMesh::DirectionCode(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (std::fabs(dy) >= std::fabs(dx))
        return dy > 0.0 ? 1 : 3;
    return dx < 0.0 ? 2 : 0;
}

// The directions of the outer boundary's steps into and out of the node; a
// midside node in the middle of a segment runs both ways along that segment.
bool BCMesh::OuterStepsAt(int node, int& in, int& out) const
{
    const std::vector<int>& nodes = m_outer.nodes;
    const auto found = std::find(nodes.begin(), nodes.end(), node);
    if (found != nodes.end()) {
        OuterStepDirections(static_cast<std::size_t>(found - nodes.begin()), in, out);
        return true;
    }
    // When false is returned, in and out stay unset, so the caller must test the result before
    // reading them.
    if (!HasMidsideNodes() || !IsValidNode(node))
        return false;
    const CPoint2DArray& p = m_outer.points;
    const BCMeshNode& n = m_nodes[node];
    for (std::size_t i = 0; i < p.size(); ++i) {
        const CPoint2D& a = p[i];
        const CPoint2D& b = p[(i + 1) % p.size()];
        if (AreCoordsEqual2D(n.x, n.y, (a.x + b.x) / 2.0, (a.y + b.y) / 2.0, -1.0)) {
            in = out = DirectionCode(a.x, a.y, b.x, b.y);
            return true;
        }
    }
    return false;
}

// Chooses between the two step directions by the condition code. Codes 2 and 3 prefer a horizontal
// step, 0 before 2; other codes prefer a vertical one, 3 before 1. Where in = 0 and out = 1, code
// 3 gives 0 and code 1 gives 1. Off the outer boundary, code 1 gives 1 and the rest 0.
int BCMesh::BoundaryDirectionAt(int node, int code) const
{
    int in, out;
    if (!OuterStepsAt(node, in, out))
        return code == 1 ? 1 : 0;
    if (code == 2 || code == 3) {
        if (in == 0 || out == 0)
            return 0;
        if (in == 2 || out == 2)
            return 2;
        return code == 2 ? 0 : out;
    }
    if (in == 3 || out == 3)
        return 3;
    if (in == 1 || out == 1)
        return 1;
    return code == 1 ? 1 : out;
}

bool BCMesh::SetBoundaryNode(int node, double value1, double value2, int direction)
{
    return SetNodeCondition(node, kBoundaryCondition, value1, value2, direction);
}

// A direction above 3 is judged here as for code 3, whatever code is stored, while
// SetNodeConditionAuto judges it by the code itself. With steps 0 and 1 and direction 4, code 1
// gets direction 0 here but 1 there.
bool BCMesh::SetNodeCondition(int node, int code, double value1, double value2, int direction)
{
    return SetConditionWithDirection(node, code, value1, value2, direction, kBoundaryCondition);
}

bool BCMesh::SetNodeConditionAuto(int node, int code, double value1, double value2, int direction)
{
    return SetConditionWithDirection(node, code, value1, value2, direction, code);
}

// A direction above 3 asks for the direction in which the outer boundary runs
// at the node, judged as for the condition code `directionCode`.
bool BCMesh::SetConditionWithDirection(int node, int code, double value1, double value2, int direction,
                                       int directionCode)
{
    if (!IsValidNode(node))
        return false;
    if (direction > 3)
        direction = BoundaryDirectionAt(node, directionCode);
    BCMeshNode& n = m_nodes[node];
    n.conditionCode = static_cast<std::uint8_t>(code);
    n.directionCode = static_cast<std::uint8_t>(direction);
    n.conditionValue1 = value1;
    n.conditionValue2 = value2;
    return true;
}

// An invalid node gives -1 and leaves both values as the caller set them.
int BCMesh::GetNodeCondition(int node, double& value1, double& value2) const
{
    if (!IsValidNode(node))
        return -1;
    value1 = m_nodes[node].conditionValue1;
    value2 = m_nodes[node].conditionValue2;
    return m_nodes[node].conditionCode;
}

int BCMesh::GetNodeConditionCode(int node) const
{
    return IsValidNode(node) ? m_nodes[node].conditionCode : -1;
}

int BCMesh::GetNodeDirection(int node) const
{
    return IsValidNode(node) ? m_nodes[node].directionCode : -1;
}
