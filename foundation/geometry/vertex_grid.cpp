#include "foundation/geometry/vertex_grid.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells along one side of extent `extent` when cells are `size` wide; one for
// a side of no extent or a size that says nothing.
int CellsAlong(double extent, double size, int limit)
{
    if (!(extent > 0.0) || !(size > 0.0) || !std::isfinite(extent / size))
        return 1;
    return static_cast<int>(std::clamp(std::ceil(extent / size), 1.0, static_cast<double>(limit)));
}

// Cells per unit length; 0 puts every coordinate into the first cell.
double CellScale(double extent, int cells)
{
    const double scale = cells > 1 ? cells / extent : 0.0;
    return std::isfinite(scale) ? scale : 0.0;
}

} // namespace

bool CVertexGrid::Build(const CPoint2DArray& points, int count)
{
    *this = CVertexGrid();
    if (count <= 0)
        return false;
    double max_x = points[0].x, max_y = points[0].y;
    m_minX = max_x;
    m_minY = max_y;
    for (int i = 0; i < count; ++i) {
        const CPoint2D& p = points[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            *this = CVertexGrid();
            return false;
        }
        m_minX = std::min(m_minX, p.x);
        m_minY = std::min(m_minY, p.y);
        max_x = std::max(max_x, p.x);
        max_y = std::max(max_y, p.y);
    }
    const double width = max_x - m_minX, height = max_y - m_minY;
    if (!std::isfinite(width) || !std::isfinite(height)) {
        *this = CVertexGrid();
        return false;
    }
    // Each term on its own, so that no sum or product of two spans near the
    // largest double overflows.
    const double size = width > 0.0 && height > 0.0 ? std::sqrt(width / count) * std::sqrt(height)
                                                    : width / count + height / count;
    m_columns = CellsAlong(width, size, count);
    m_rows = CellsAlong(height, size, std::max(1, count / m_columns));
    m_slack = 1e-9 * std::max({std::fabs(m_minX), std::fabs(m_minY), std::fabs(max_x), std::fabs(max_y)}) +
              1e-9 * width + 1e-9 * height;
    m_scaleX = CellScale(width, m_columns);
    m_scaleY = CellScale(height, m_rows);
    if (m_scaleX == 0.0)
        m_columns = 1;
    if (m_scaleY == 0.0)
        m_rows = 1;

    m_cell.resize(count);
    m_cellCount.assign(static_cast<size_t>(m_columns) * m_rows, 0);
    for (int i = 0; i < count; ++i)
        ++m_cellCount[m_cell[i] = CellOf(points[i])];
    m_cellStart.assign(m_cellCount.size(), 0);
    for (size_t c = 1; c < m_cellStart.size(); ++c)
        m_cellStart[c] = m_cellStart[c - 1] + m_cellCount[c - 1];
    m_vertices.resize(count);
    m_slot.resize(count);
    std::vector<int> filled(m_cellCount.size(), 0);
    for (int i = 0; i < count; ++i) {
        m_slot[i] = m_cellStart[m_cell[i]] + filled[m_cell[i]]++;
        m_vertices[m_slot[i]] = i;
    }
    return true;
}

// Moves the last vertex of the cell into the removed one's slot.
void CVertexGrid::Remove(int vertex)
{
    const int cell = m_cell[vertex];
    const int last = m_cellStart[cell] + --m_cellCount[cell];
    const int moved = m_vertices[last];
    m_vertices[m_slot[vertex]] = moved;
    m_slot[moved] = m_slot[vertex];
    m_vertices[last] = vertex;
    m_slot[vertex] = last;
}
