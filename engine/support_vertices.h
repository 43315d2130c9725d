#pragma once

#include "foundation/geometry/point2d.h"

#include <vector>

double Dot2D(const CPoint2D& a, const CPoint2D& b);

// Which of the first `count` section vertices are support vertices of a
// direction: no other vertex reaches further along it than `tolerance`
// (the reach of j beyond i is Dot2D(direction, v[j] - v[i])).
//
// Asked of every vertex, the rule compares all pairs. Here the vertex
// reaching furthest is the first witness against each vertex, which settles
// nearly all of them; for the rest only the vertices whose reach, taken from
// the origin, comes within a rounding bound of the furthest are compared,
// since the others provably reach no further than `tolerance`. The answer
// is the rule's own, pair for pair.
class CSupportVertices {
public:
    CSupportVertices(const CPoint2DArray& vertices, int count, const CPoint2D& direction, double tolerance);

    bool IsSupportVertex(int i) const;

private:
    bool Outreaches(int j, int i) const;
    bool IsSupportVertexAmongAll(int i) const;

    const CPoint2DArray& m_vertices;
    int m_count;
    CPoint2D m_direction;
    double m_tolerance;
    int m_furthest = -1;
    // Reach from the origin, when every one is finite and the rounding bound
    // is meaningful; else empty and every question compares all vertices.
    std::vector<double> m_reach;
    double m_margin = 0.0;
    // Vertices (ascending) whose reach is at least m_threshold.
    double m_threshold = 0.0;
    std::vector<int> m_near_furthest;
};
