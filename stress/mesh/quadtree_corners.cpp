#include "stress/mesh/quadtree_corners.h"

#include "stress/mesh/exact_point_set.h"
#include "stress/mesh/quadtree_grid.h"

#include <algorithm>
#include <cmath>

namespace {

// A segment filed under more slots than this is asked about everywhere.
constexpr int kMaxFiledSlots = 64;
// The reach of a spacing segment beyond factor x length: far more than the
// rounding of the distance test, so a point out of reach is never crowded.
constexpr double kReachAllowance = 1e-6;

struct Range {
    int first;
    int last;
};

double CellSize(const CQuadtreeGrid& grid)
{
    return grid.ColumnX(1) - grid.ColumnX(0);
}

} // namespace

// Visits corners from the last listed: the first of equal corners it meets
// stays, and if inside it is taken with its distance test.
class CQuadtreeCorners::Taker {
public:
    explicit Taker(const CQuadtreeCorners& corners) : m_corners(corners) {}

    // A slot's cells from the last, each cell's corners from the last.
    void TakeSlot(int slot, bool knownInside)
    {
        m_cells.clear();
        m_corners.m_grid.ForEachCell(slot, [&](const CQuadtreeGrid::Cell& cell) { m_cells.push_back(cell); });
        for (auto cell = m_cells.rbegin(); cell != m_cells.rend(); ++cell) {
            Take(cell->x1, cell->y0, slot, knownInside);
            Take(cell->x1, cell->y1, slot, knownInside);
            Take(cell->x0, cell->y1, slot, knownInside);
            Take(cell->x0, cell->y0, slot, knownInside);
        }
    }

    // The row's touched column ranges, in vectors kept from row to row.
    const std::vector<std::pair<int, int>>& TouchedColumnsOf(const CQuadtreeCorners& corners, int row,
                                                             const std::vector<int>& splitSlots)
    {
        corners.TouchedColumns(row, splitSlots, m_ranges, m_touched);
        return m_touched;
    }

    std::vector<BCQuadtreeCorner> taken;

private:
    void Take(double x, double y, int slot, bool knownInside)
    {
        if (!m_seen.Insert(x, y))
            return;
        if (!knownInside && !m_corners.m_outer.Contains(x, y))
            return;
        taken.push_back({x, y, !m_corners.IsCrowded(x, y, slot)});
    }

    const CQuadtreeCorners& m_corners;
    CExactPointSet m_seen{1024};
    std::vector<CQuadtreeGrid::Cell> m_cells;
    std::vector<std::pair<int, int>> m_ranges;
    std::vector<std::pair<int, int>> m_touched;
};

CQuadtreeCorners::CQuadtreeCorners(const CQuadtreeGrid& grid, const CPoint2DArray& outer,
                                   std::vector<BCSpacingSegment> segments, const Bounds& nodes)
    : m_grid(grid),
      m_segments(std::move(segments)),
      // Corners below or above the bounds lie off every edge's height range,
      // and corners a cell beyond them to the side see every edge on one side
      // of them: both are outside.
      m_firstRow(grid.RowOf(nodes.minY - CellSize(grid))),
      m_lastRow(grid.RowOf(nodes.maxY + CellSize(grid))),
      m_firstColumn(grid.ColumnOf(nodes.minX - CellSize(grid))),
      m_lastColumn(grid.ColumnOf(nodes.maxX + CellSize(grid))),
      m_margin(1e-9 * (std::max({std::fabs(nodes.minX), std::fabs(nodes.maxX), std::fabs(nodes.minY),
                                 std::fabs(nodes.maxY)}) +
                       CellSize(grid))),
      m_outer(outer.data(), static_cast<int>(outer.size()), RowSides(grid, m_firstRow, m_lastRow))
{
    FileSegments();
}

std::vector<double> CQuadtreeCorners::RowSides(const CQuadtreeGrid& grid, int firstRow, int lastRow)
{
    std::vector<double> sides;
    for (int row = firstRow; row <= lastRow + 1; ++row)
        sides.push_back(grid.RowY(row));
    return sides;
}

void CQuadtreeCorners::FileSegments()
{
    const int n = m_grid.GetSize();
    for (std::size_t k = 0; k < m_segments.size(); ++k) {
        const BCSpacingSegment& s = m_segments[k];
        const double reach = s.factor * s.Length() * (1.0 + kReachAllowance);
        const Range rows{std::max(m_firstRow, m_grid.RowOf(std::min(s.start.y, s.end.y) - reach) - 1),
                         std::min(m_lastRow, m_grid.RowOf(std::max(s.start.y, s.end.y) + reach) + 1)};
        const Range columns{std::max(m_firstColumn, m_grid.ColumnOf(std::min(s.start.x, s.end.x) - reach) - 1),
                            std::min(m_lastColumn, m_grid.ColumnOf(std::max(s.start.x, s.end.x) + reach) + 1)};
        if (!(reach < HUGE_VAL) ||
            (rows.last - rows.first + 1) * (columns.last - columns.first + 1) > kMaxFiledSlots) {
            m_wideSegments.push_back(static_cast<int>(k));
            continue;
        }
        for (int row = rows.first; row <= rows.last; ++row)
            for (int column = columns.first; column <= columns.last; ++column)
                m_slotSegments.Add(row * n + column, static_cast<int>(k));
    }
    m_slotSegments.Finish();
}

std::vector<BCQuadtreeCorner> CQuadtreeCorners::InsideCorners() const
{
    const std::vector<int> splitSlots = m_grid.SplitSlots();
    Taker taker(*this);
    for (int row = m_lastRow; row >= m_firstRow; --row)
        TakeRow(row, splitSlots, taker);
    return std::move(taker.taken);
}

// The row's slots from the last: those that an edge comes near or that were
// split have every corner of every cell tested; between them, a run of
// untouched initial cells lies wholly inside or wholly outside, decided by
// one test at one of its corners.
void CQuadtreeCorners::TakeRow(int row, const std::vector<int>& splitSlots, Taker& taker) const
{
    const int n = m_grid.GetSize();
    const std::vector<std::pair<int, int>>& touched = taker.TouchedColumnsOf(*this, row, splitSlots);
    auto range = touched.rbegin();
    for (int column = m_lastColumn; column >= m_firstColumn;) {
        if (range != touched.rend() && range->second >= column) {
            for (; column >= range->first; --column)
                taker.TakeSlot(row * n + column, false);
            ++range;
            continue;
        }
        const int runStart = range != touched.rend() ? range->second + 1 : m_firstColumn;
        if (m_outer.Contains(m_grid.ColumnX(runStart), m_grid.RowY(row))) {
            for (int c = column; c >= runStart; --c)
                taker.TakeSlot(row * n + c, true);
        }
        column = runStart - 1;
    }
}

// Column ranges, ascending and apart, that an edge reaching the row comes
// within the margin of (a column further each way), or that hold a split slot.
void CQuadtreeCorners::TouchedColumns(int row, const std::vector<int>& splitSlots,
                                      std::vector<std::pair<int, int>>& ranges,
                                      std::vector<std::pair<int, int>>& merged) const
{
    const int n = m_grid.GetSize();
    ranges.clear();
    merged.clear();
    for (int edge : m_outer.EdgesOf(row - m_firstRow)) {
        const CPoint2D& a = m_outer.Start(edge);
        const CPoint2D& b = m_outer.End(edge);
        ranges.emplace_back(std::max(m_firstColumn, m_grid.ColumnOf(std::min(a.x, b.x) - m_margin) - 1),
                            std::min(m_lastColumn, m_grid.ColumnOf(std::max(a.x, b.x) + m_margin) + 1));
    }
    const auto first = std::lower_bound(splitSlots.begin(), splitSlots.end(), row * n + m_firstColumn);
    for (auto slot = first; slot != splitSlots.end() && *slot <= row * n + m_lastColumn; ++slot)
        ranges.emplace_back(*slot - row * n, *slot - row * n);
    std::sort(ranges.begin(), ranges.end());
    for (const auto& range : ranges) {
        if (!merged.empty() && range.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, range.second);
        else if (range.first <= range.second)
            merged.push_back(range);
    }
}

bool CQuadtreeCorners::IsCrowded(double x, double y, int slot) const
{
    const CPoint2D point(x, y);
    const auto crowds = [&](int k) { return m_segments[static_cast<std::size_t>(k)].Crowds(point); };
    const std::span<const int> near = m_slotSegments.Items(slot);
    return std::any_of(near.begin(), near.end(), crowds) ||
           std::any_of(m_wideSegments.begin(), m_wideSegments.end(), crowds);
}
