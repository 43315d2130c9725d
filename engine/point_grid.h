#pragma once

#include "foundation/geometry/point2d.h"

#include <cstdint>
#include <vector>

// The points of a set near a place, found without a scan of the whole set.
// Points lie in square cells twice `reach` wide; a query looks into the cell
// of its place and the eight around it, so every point within `reach` of the
// place in x and in y is among the candidates, and some further ones may be.
// Callers keep their own exact test and apply it to the candidates, which
// come in ascending index order: a scan for the first match finds the same
// one as a scan of the whole set. A point or place with a coordinate that is
// not finite, and every point when the cells would have no finite positive
// size, is a candidate of every query.
class CPointGrid2D {
public:
    CPointGrid2D(const CPoint2DArray& points, double reach);

    // Replaces `candidates` with those of the place (x, y).
    void Candidates(double x, double y, std::vector<int>& candidates) const;

private:
    struct Entry {
        std::int64_t cell_x;
        std::int64_t cell_y;
        int index;
    };
    bool CellOf(double x, double y, std::int64_t& cell_x, std::int64_t& cell_y) const;

    double m_cell_size = 0.0;
    int m_count = 0;
    std::vector<Entry> m_entries;
    std::vector<int> m_everywhere;
};

// The largest tolerance IsSamePoint2D can apply to two points of the arrays:
// twice the coordinate tolerance of their finite coordinates. A pair with a
// coordinate that is not finite is never the same point.
double LargestSamePointTolerance(const CPoint2DArray& first, const CPoint2DArray& second);
