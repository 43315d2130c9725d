#pragma once

#include "foundation/geometry/point2d.h"

#include <span>
#include <vector>

// A polygon prepared for many inside tests: its edges (edge i from vertex i to
// the next, the last back to the first) filed by horizontal bands, so that a
// test looks only at the edges that reach its band. Contains answers exactly
// as PointInPolygonPts with on-edge mode 0 does.
class CBandedPolygon {
public:
    // Bands split at the ascending heights `sides`: band b runs from sides[b]
    // to sides[b + 1]. Points above or below them belong to the outer bands.
    CBandedPolygon(const CPoint2D* points, int count, std::vector<double> sides);
    // About one band per edge, spread evenly over the polygon's height.
    CBandedPolygon(const CPoint2D* points, int count);

    bool Contains(double x, double y) const;

    int BandCount() const { return static_cast<int>(m_sides.size()) - 1; }
    int BandOf(double y) const;
    // Every edge reaching the band's closed height range, and perhaps a few
    // more, in ascending order.
    std::span<const int> EdgesOf(int band) const;
    const CPoint2D& Start(int edge) const { return m_points[edge]; }
    const CPoint2D& End(int edge) const { return m_points[(edge + 1) % m_count]; }

private:
    void FileEdges();

    const CPoint2D* m_points;
    int m_count;
    std::vector<double> m_sides;
    std::vector<int> m_first; // band b's edges are m_edges[m_first[b]] to m_edges[m_first[b + 1] - 1]
    std::vector<int> m_edges;
};
