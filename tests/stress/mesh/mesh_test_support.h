#pragma once

#include "stress/mesh/bc_mesh.h"

#include <array>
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
        if (element == first)
            break;
    }
    return triangles;
}

inline double SignedArea(const BCMesh& mesh, const Triangle& t)
{
    double x[3], y[3];
    for (int i = 0; i < 3; ++i)
        mesh.GetNode(t[i], x[i], y[i]);
    return 0.5 * ((x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]));
}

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

} // namespace mesh_test
