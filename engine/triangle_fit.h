#pragma once

#include "engine/triangle_fit_grid.h"
#include "foundation/geometry/point2d.h"

#include <array>
#include <vector>

// The largest copy of a triangle that fits inside a closed polygon. A copy
// keeps the triangle's shape and orientation: its vertices are c + t a_k,
// with a_k the vectors from the triangle's centroid to its corners, c the
// copy's centre and t > 0 its scale. Candidate centres on a grid over the
// polygon's bounding box give a start, a downhill simplex in c refines it;
// both minimise minus the area of the largest copy centred at c.
class CTriangleFitSearch {
public:
    // A closing point that repeats the first is allowed. The triangle must hold
    // three points.
    CTriangleFitSearch(const CPoint2DArray& polygon, const CPoint2DArray& triangle);

    // False when the input was refused (fewer than three polygon points, a
    // bounding box of zero width or height, a triangle without area) or when
    // no copy of positive size was found. On success `result` holds the three
    // corners of the largest copy found, in the triangle's order.
    bool Search(CPoint2DArray& result) const;

    // Minus the area of the largest copy centred at (x, y), whose corners go
    // to `result`; DBL_MAX, with `result` untouched, for a centre outside the
    // polygon.
    double Evaluate(CPoint2DArray& result, double x, double y) const;

    // The grid point the refinement starts from, and minus the area of its
    // copy; false when no grid point holds a copy.
    bool GridStart(CPoint2D& centre, double& value) const;

    bool IsUsable() const { return m_usable; }
    const CTriangleFitGrid& GetGrid() const { return m_grid; }

private:
    // Distances from the centre to the copy's three corners.
    using CornerDistances = std::array<double, 3>;
    struct SimplexVertex {
        CPoint2D point;
        double value = DBL_MAX;
    };
    using Simplex = std::array<SimplexVertex, 3>;

    bool RayDistance2(const CPoint2D& centre, int k, double& distance2, CPoint2D& crossing) const;
    // The copy at the centre from the squared ray distances of its corners;
    // false when the limiting corner found no boundary.
    bool LargestCopy(const CPoint2D& centre, const std::array<double, 3>& distance2,
                     const std::array<CPoint2D, 3>& crossing, CornerDistances& s) const;
    // The factor (at most 1) that brings every polygon point out of the copy.
    double IntrusionFactor(const CPoint2D& centre, const CornerDistances& s, int limiting,
                           const CPoint2D& limiting_crossing) const;
    // One polygon edge as the copy at c sees it: the copy's scale when its
    // first corner reaches the edge's line is scale - dx c.x - dy c.y.
    struct ExitLine {
        double dx = 0.0;
        double dy = 0.0;
        double scale = 0.0;
    };

    void PrepareExitLines(int orientation);
    double ExitScale(const CPoint2D& centre) const;
    double GridScaleThreshold(std::vector<double>& scales) const;
    bool ScanGrid(CPoint2D& best_centre, CornerDistances& best) const;
    bool BuildStartSimplex(CPoint2DArray& result, const CPoint2D& centre, const CornerDistances& best,
                           Simplex& simplex) const;
    bool RunSimplex(CPoint2DArray& result, Simplex& simplex) const;
    double TrySimplexPoint(CPoint2DArray& result, Simplex& simplex, CPoint2D& sum, int worst,
                           double factor) const;
    CPoint2D Corner(const CPoint2D& centre, const CornerDistances& s, int k) const;
    double CopyArea(const CPoint2D& centre, const CornerDistances& s) const;

    // The polygon with its first point repeated once at the end.
    CPoint2DArray m_polygon;
    int m_count = 0;
    bool m_convex = true;
    bool m_usable = false;
    // The start simplex steps from the grid's step.
    CTriangleFitGrid m_grid;
    double m_min_step = 0.0;
    std::array<CPoint2D, 3> m_corner_vectors;
    std::array<double, 3> m_r = {0.0, 0.0, 0.0};
    std::array<double, 3> m_r2 = {0.0, 0.0, 0.0};
    std::array<double, 3> m_ray_factor = {0.0, 0.0, 0.0};
    // Distance from the centroid to the edges V0V1, V1V2, V0V2 over r0, r1, r2.
    std::array<double, 3> m_edge_ratio = {0.0, 0.0, 0.0};
    // For a convex polygon of known turn, its edges; empty otherwise.
    std::vector<ExitLine> m_exit_lines;
};
