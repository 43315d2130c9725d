#pragma once

#include "foundation/geometry/banded_polygon.h"
#include "foundation/geometry/point2d.h"
#include "stress/mesh/slot_buckets.h"
#include "stress/mesh/spacing_segment.h"

#include <vector>

class CQuadtreeGrid;

// A cell corner inside the outer boundary, and whether it keeps its
// distance from every boundary segment.
struct BCQuadtreeCorner {
    double x;
    double y;
    bool free;
};

// The corners of a refined quadtree that lie inside the outer boundary, in
// the order the mesh takes them: the cells' corners are listed slot by slot,
// cell by cell, each cell's as (x0, y0), (x0, y1), (x1, y1), (x1, y0); the
// list is taken from its end, and of equal corners the first taken stays.
// (The list is never made: the corners are visited from the last.)
//
// The answers are those of the plain tests on every corner: the inside test
// against the whole outer boundary and the distance test against every
// spacing segment. They are found faster by three observations. A corner
// beyond the nodes' bounds by a cell is outside. Slots that no boundary edge
// comes near fall into runs along a row that lie wholly inside or wholly
// outside, so one inside test serves a run and an outside run is passed over.
// And only the edges whose height range reaches a row, and only the segments
// that reach a slot, can decide a test there.
class CQuadtreeCorners {
public:
    struct Bounds {
        double minX, minY, maxX, maxY;
    };

    // `outer` without a closing point; `nodes` bounds every boundary point.
    CQuadtreeCorners(const CQuadtreeGrid& grid, const CPoint2DArray& outer, std::vector<BCSpacingSegment> segments,
                     const Bounds& nodes);

    std::vector<BCQuadtreeCorner> InsideCorners() const;

private:
    class Taker;

    static std::vector<double> RowSides(const CQuadtreeGrid& grid, int firstRow, int lastRow);
    void FileSegments();
    void TakeRow(int row, const std::vector<int>& splitSlots, Taker& taker) const;
    // Fills `merged` (with `ranges` as its scratch, both kept by the caller
    // from row to row).
    void TouchedColumns(int row, const std::vector<int>& splitSlots, std::vector<std::pair<int, int>>& ranges,
                        std::vector<std::pair<int, int>>& merged) const;
    bool IsCrowded(double x, double y, int slot) const;

    const CQuadtreeGrid& m_grid;
    std::vector<BCSpacingSegment> m_segments;
    int m_firstRow, m_lastRow, m_firstColumn, m_lastColumn;
    double m_margin;          // far beyond rounding at the region's coordinates
    CBandedPolygon m_outer;   // banded by the grid's rows from m_firstRow
    CSlotBuckets m_slotSegments;     // spacing segments by the slots they reach
    std::vector<int> m_wideSegments; // segments reaching too many slots to file
};
