#pragma once

#include "foundation/geometry/point2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The first `count` vertices of a polygon sorted into a uniform grid of about
// one vertex per cell. Vertices can be taken out; a box query visits every
// vertex still in whose cell meets the box, so it sees at least every such
// vertex lying in the box, in no particular order.
class CVertexGrid {
public:
    // False, leaving the grid empty, when a coordinate is not finite (such a
    // vertex has no cell) or the vertices span more than the largest double
    // in x or in y (cells of such a span have no finite size).
    bool Build(const CPoint2DArray& points, int count);
    void Remove(int vertex);

    // True as soon as `test` holds for a vertex in the cells that may hold a
    // point of a region between heights min_y and max_y. x_range(low, high,
    // x_min, x_max) bounds the region's x between heights low and high, or
    // returns false when the region has no point there.
    template <class XRange, class Test>
    bool AnyInRegion(double min_y, double max_y, XRange x_range, Test test) const
    {
        const int last_row = Cell(max_y, m_minY, m_scaleY, m_rows, m_rows - 1);
        for (int row = Cell(min_y, m_minY, m_scaleY, m_rows, 0); row <= last_row; ++row) {
            double x_min = 0.0, x_max = 0.0;
            if (!x_range(std::max(min_y, RowLow(row)), std::min(max_y, RowHigh(row)), x_min, x_max))
                continue;
            const int last_column = Cell(x_max, m_minX, m_scaleX, m_columns, m_columns - 1);
            for (int column = Cell(x_min, m_minX, m_scaleX, m_columns, 0); column <= last_column; ++column) {
                const int cell = row * m_columns + column;
                const int* first = m_vertices.data() + m_cellStart[cell];
                for (const int* v = first; v != first + m_cellCount[cell]; ++v)
                    if (test(*v))
                        return true;
            }
        }
        return false;
    }

private:
    // The map is monotone in the coordinate, so a vertex inside a box always
    // falls in a cell between those of the box's corners. A bound that is no
    // number (NaN: std::clamp would pass it on to the cast) says nothing, so
    // its side of the box stays open: `if_nan` is the first cell for a lower
    // bound and the last for an upper one. Without the bound, an infinite
    // coordinate times the zero scale of a single cell is such a NaN.
    static int Cell(double v, double origin, double scale, int cells, int if_nan)
    {
        const double cell = std::floor((v - origin) * scale);
        if (std::isnan(cell))
            return if_nan;
        return static_cast<int>(std::clamp(cell, 0.0, static_cast<double>(cells - 1)));
    }
    int CellOf(const CPoint2D& p) const
    {
        return Cell(p.y, m_minY, m_scaleY, m_rows, 0) * m_columns + Cell(p.x, m_minX, m_scaleX, m_columns, 0);
    }
    // Heights between which every vertex of a row lies, widened by far more
    // than the rounding of CellY can shift a row's bounds.
    double RowLow(int row) const { return row == 0 ? -HUGE_VAL : m_minY + row / m_scaleY - m_slack; }
    double RowHigh(int row) const
    {
        return row + 1 >= m_rows ? HUGE_VAL : m_minY + (row + 1) / m_scaleY + m_slack;
    }

    double m_minX = 0.0, m_minY = 0.0;
    double m_scaleX = 0.0, m_scaleY = 0.0;
    double m_slack = 0.0;
    int m_columns = 1, m_rows = 1;
    std::vector<int> m_cellStart;
    std::vector<int> m_cellCount;
    std::vector<int> m_vertices;
    std::vector<int> m_slot;
    std::vector<int> m_cell;
};
