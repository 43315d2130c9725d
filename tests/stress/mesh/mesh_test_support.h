/*
 * Gives the mesh tests read-only views of a mesh and independent measures to check it against. The
 * ring walkers start at the mesh's first element and follow its links until they return there, so
 * an empty mesh yields empty results. The triangles they collect hold node numbers, not
 * coordinates, so the area helpers need the same mesh, unchanged since the collection. A recording
 * subclass captures progress and busy calls for inspection.
 */
#pragma once

#include "stress/mesh/bc_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace mesh_test {

using Triangle = std::array<int, 3>;

// Every element of the ring, in ring order, with the flags the caller asks to skip.
inline std::vector<Triangle> RingTriangles(const BCMesh& mesh, bool skipOutside, bool skipHoles)
{
    std::vector<Triangle> triangles;
    const BCMeshElement* first = mesh.FirstElement();
    const BCMeshElement* element = first;
    while (element) {
        if (!(skipOutside && element->outside) && !(skipHoles && element->inHole))
            triangles.push_back({element->node1, element->node2, element->node3});
        element = element->ringNext;
        // The ring is circular, so the test comes after the step: testing on entry would stop
        // before the first element was taken.
        if (element == first)
            break;
    }
    return triangles;
}

// Positive for counter-clockwise corners: (0,0), (2,0), (0,1) gives 1, and swapping two corners
// gives -1.
inline double SignedArea(const BCMesh& mesh, const Triangle& t)
{
    double x[3], y[3];
    for (int i = 0; i < 3; ++i)
        mesh.GetNode(t[i], x[i], y[i]);
    return 0.5 * ((x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]));
}

// Sums signed areas, so a clockwise triangle lowers the total instead of passing as covered area.
inline double TotalArea(const BCMesh& mesh, const std::vector<Triangle>& triangles)
{
    double sum = 0.0;
    for (const Triangle& t : triangles)
        sum += SignedArea(mesh, t);
    return sum;
}

// Shoelace formula, an area computed without the mesh.
inline double PolygonArea(const CPoint2DArray& p)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const CPoint2D& a = p[i];
        // The modulo joins the last point to the first, so the outline must not repeat its first
        // point to be closed. For (0,0), (2,0), (2,2), (0,2) the terms are 0, 4, 4, 0 and the area
        // is 4.
        const CPoint2D& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5 * twice;
}

inline std::vector<Triangle> OutputTriangles(const BCMesh& mesh)
{
    std::vector<int> a, b, c;
    const int n = mesh.GetElements(a, b, c);
    std::vector<Triangle> triangles;
    for (int i = 0; i < n; ++i)
        triangles.push_back({a[i], b[i], c[i]});
    return triangles;
}

// Gives a side the same key from either neighbour, since two counter-clockwise elements run along
// it in opposite directions.
inline std::pair<int, int> Unordered(int a, int b)
{
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// The invariants every operation must keep: each element's corners and
// midside nodes exist, it is counter-clockwise, its edges join its sides, and
// no two edge records join the same pair of nodes.
inline ::testing::AssertionResult IsValidMesh(const BCMesh& mesh)
{
    std::map<std::pair<int, int>, const BCMeshEdge*> edges;
    const BCMeshElement* first = mesh.FirstElement();
    const BCMeshElement* element = first;
    int index = 0;
    while (element) {
        const int corners[3] = {element->node1, element->node2, element->node3};
        const BCMeshEdge* sides[3] = {element->edge1, element->edge2, element->edge3};
        for (int node : {element->mid1, element->mid2, element->mid3, corners[0], corners[1], corners[2]}) {
            const bool isCorner = node == corners[0] || node == corners[1] || node == corners[2];
            // A midside node may be -1, meaning none, but a corner may not. This runs before the
            // area check, which looks up coordinates by these numbers.
            if (node < (isCorner ? 0 : -1) || node >= mesh.GetNodeCount())
                return ::testing::AssertionFailure() << "element " << index << " refers to node " << node;
        }
        for (int i = 0; i < 3; ++i) {
            const int a = corners[i], b = corners[(i + 1) % 3];
            if (a < 0 || !sides[i] || !sides[i]->Joins(a, b))
                return ::testing::AssertionFailure() << "element " << index << " side " << i << " has no edge";
            const auto key = Unordered(a, b);
            // A side met again keeps its first record in the map, so a differing pointer reveals a
            // duplicate edge.
            const auto [at, inserted] = edges.emplace(key, sides[i]);
            if (!inserted && at->second != sides[i])
                return ::testing::AssertionFailure() << "two edges join " << a << " and " << b;
        }
        // Negated so that a NaN area fails as well as a zero or negative one.
        if (!(SignedArea(mesh, {corners[0], corners[1], corners[2]}) > 0.0))
            return ::testing::AssertionFailure() << "element " << index << " is not counter-clockwise";
        element = element->ringNext;
        ++index;
        if (element == first)
            break;
    }
    return ::testing::AssertionSuccess();
}

inline double Centre(const BCMesh& mesh, const BCMeshElement& e, bool wantX)
{
    double sum = 0.0;
    for (int node : {e.node1, e.node2, e.node3}) {
        double x, y;
        mesh.GetNode(node, x, y);
        sum += wantX ? x : y;
    }
    return sum / 3.0;
}

// Every element of the ring, for checks that visit them all.
inline std::vector<const BCMeshElement*> RingElements(const BCMesh& mesh)
{
    std::vector<const BCMeshElement*> elements;
    const BCMeshElement* first = mesh.FirstElement();
    // The pointers refer to the mesh's own elements, so they must not be used after those are
    // deleted.
    for (const BCMeshElement* e = first; e; e = e->ringNext == first ? nullptr : e->ringNext)
        elements.push_back(e);
    return elements;
}

// Records what the mesh reports through its progress hooks.
class RecordingMesh : public BCMesh {
public:
    int ShowProgressText(const std::string& text) override
    {
        texts.push_back(text);
        // Forwards to the base so that recording leaves the returned value unchanged.
        return BCMesh::ShowProgressText(text);
    }
    void BeginBusy() override { ++busy; ++busyCalls; }
    void EndBusy() override { --busy; }

    std::vector<std::string> texts;
    // Back at zero once every begin has its end, while busyCalls only grows and shows that a busy
    // phase happened at all.
    int busy = 0;
    int busyCalls = 0;
};

} // namespace mesh_test
