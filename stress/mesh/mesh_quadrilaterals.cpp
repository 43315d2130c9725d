/*
 * Rebuilds a triangle mesh as quadrilaterals, each stored as two triangle halves, with some faces
 * staying single triangles. The points, inside triangles and constraint segments are gathered with
 * indices counted from node 4 and passed to the converter, whose faces then become the new
 * elements. The old topology is dropped after the conversion has succeeded, so a failure leaves
 * the existing elements in place.
 */
#include "stress/mesh/bc_mesh.h"

namespace {

constexpr int kPointsPerProgressStep = 100;
constexpr int kElementsPerProgressStep = 500;

} // namespace

bool BCMesh::ConvertTrianglesToQuads(CPoint2DArray& points, std::vector<IndexTriangle>& triangles,
                                     const std::vector<IndexSegment>& segments, std::vector<QuadFace>& faces)
{
    // Must come before the clears, since the same containers carry the input in and the result
    // out. After a failure all three output lists are empty.
    QuadConverter converter(points, triangles, segments);
    points.clear();
    triangles.clear();
    faces.clear();
    if (!converter.Convert([this] { StepProgress(); }))
        return false;
    points = converter.Points();
    faces = converter.Faces();
    return true;
}

// The boundary and polyline segments that are edges, numbered from node 4:
// inner boundaries and polylines both ways, the outer boundary one way.
void BCMesh::CollectConstraintSegments(std::vector<IndexSegment>& segments) const
{
    const auto add = [&](const std::vector<int>& nodes, bool closed, bool bothWays) {
        const auto addPair = [&](int a, int b) {
            if (!FindEdge(a, b))
                return;
            segments.emplace_back(a - 4, b - 4);
            if (bothWays)
                segments.emplace_back(b - 4, a - 4);
        };
        for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
            addPair(nodes[i], nodes[i + 1]);
        // A chain that already repeats its first node at the end needs no closing pair. Otherwise
        // nodes 4, 5, 6 close with 6-4, stored as 2-0.
        if (closed && nodes.size() > 1 && nodes.front() != nodes.back())
            addPair(nodes.back(), nodes.front());
    };
    for (const BCMeshPointChain& inner : m_inner)
        add(inner.nodes, true, true);
    for (const BCMeshPointChain& polyline : m_polylines)
        add(polyline.nodes, false, true);
    add(m_outer.nodes, true, false);
}

// Pairs the triangles inside the outer boundary into quadrilaterals and
// rebuilds the elements; free nodes are replaced by the conversion's points.
int BCMesh::CreateQuadrilaterals()
{
    const int n = GetNodeCount();
    if (n <= 4)
        return 0;
    CPoint2DArray points;
    for (int i = 4; i < n; ++i)
        points.push_back({m_nodes[i].x, m_nodes[i].y});
    std::vector<IndexTriangle> triangles;
    if (BCMeshElement* element = m_ringFirst) {
        do {
            if (!element->outside)
                triangles.push_back({element->node1 - 4, element->node2 - 4, element->node3 - 4});
            element = element->ringNext;
        } while (element != m_ringFirst);
    }
    if (triangles.empty())
        return 0;
    std::vector<IndexSegment> segments;
    CollectConstraintSegments(segments);
    std::vector<QuadFace> faces;
    if (!ConvertTrianglesToQuads(points, triangles, segments, faces))
        return 0;

    DeleteTopology();
    std::vector<bool> remove(m_nodes.size(), false);
    // Fixed nodes stay and are matched to the converter's points by position below; nodeOf then
    // translates face corners into node indices.
    for (int i = 4; i < n; ++i)
        remove[i] = m_nodes[i].fixed == 0;
    RemoveNodes(remove);
    // Vertices the clean-up removed are in the list but no face uses them.
    std::vector<bool> used(points.size(), false);
    for (const QuadFace& f : faces) {
        for (int v : f)
            used[v] = true;
    }
    std::vector<int> nodeOf(points.size(), -1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!used[i])
            continue;
        const int found = FindNode(points[i].x, points[i].y, 4, -1.0);
        nodeOf[i] = found >= 0 ? found : AddNode(points[i].x, points[i].y, 0, 0);
        if ((i + 1) % kPointsPerProgressStep == 0)
            StepProgress();
    }
    int created = 0;
    int sinceStep = 0;
    for (const QuadFace& f : faces) {
        const int a = nodeOf[f[0]], b = nodeOf[f[1]], c = nodeOf[f[2]], d = nodeOf[f[3]];
        // Two equal leading corners mark a triangle, built from the last three: {5, 5, 8, 9} uses
        // 5, 8 and 9.
        if (f[0] == f[1]) {
            AddElement(b, c, d, -1, -1, -1, SquaredCircumdiameter(b, c, d), 1, 0);
            ++created;
            ++sinceStep;
        } else {
            // Both halves keep the diagonal a-c as their third side, the one AddMidsideNodes
            // leaves without a node; another corner order would put midside nodes on the diagonal.
            AddElement(a, b, c, -1, -1, -1, SquaredCircumdiameter(a, b, c), 1, 1);
            AddElement(c, d, a, -1, -1, -1, SquaredCircumdiameter(c, d, a), 1, -1);
            created += 2;
            sinceStep += 2;
        }
        // A quadrilateral adds two, so the count can jump from 499 to 501 and an equality test
        // would miss it.
        if (sinceStep >= kElementsPerProgressStep) {
            sinceStep = 0;
            StepProgress();
        }
    }
    // Counts elements rather than faces: ten quadrilaterals and one triangle give 21.
    return created;
}
