#include "stress/mesh/quadtree_grid.h"

#include <algorithm>

namespace {

// The entry's own slot first, then its eight neighbours (column, row steps).
constexpr int kAround[9][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {0, -1}, {1, -1}, {-1, 0}, {-1, -1}};

bool CellsTouch(const CQuadtreeGrid::Cell& e, const CQuadtreeGrid::Cell& o)
{
    if ((e.x0 == o.x1 || e.x1 == o.x0) && ((o.y0 <= e.y0 && e.y1 <= o.y1) || e.y1 == o.y0 || e.y0 == o.y1))
        return true;
    return (e.y0 == o.y1 || e.y1 == o.y0) && ((o.x0 <= e.x0 && e.x1 <= o.x1) || e.x1 == o.x0 || e.x0 == o.x1);
}

// The index of the interval [sides[i], sides[i + 1]) holding v, clamped to
// the intervals there are.
int IntervalOf(const std::vector<double>& sides, double v)
{
    const auto above = std::upper_bound(sides.begin(), sides.end(), v);
    const int index = static_cast<int>(above - sides.begin()) - 1;
    return std::clamp(index, 0, static_cast<int>(sides.size()) - 2);
}

} // namespace

CQuadtreeGrid::CQuadtreeGrid(int n, double originX, double originY, double size)
    : m_n(n), m_columnX(static_cast<std::size_t>(n) + 1), m_rowY(static_cast<std::size_t>(n) + 1)
{
    m_columnX[0] = originX;
    m_rowY[0] = originY;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i) {
        m_columnX[i] = m_columnX[i - 1] + size;
        m_rowY[i] = m_rowY[i - 1] + size;
    }
}

void CQuadtreeGrid::ReserveCells(std::size_t count)
{
    m_sides.reserve(count);
    m_links.reserve(count);
    m_marks.reserve(count);
}

int CQuadtreeGrid::ColumnOf(double x) const
{
    return IntervalOf(m_columnX, x);
}

int CQuadtreeGrid::RowOf(double y) const
{
    return IntervalOf(m_rowY, y);
}

std::vector<int> CQuadtreeGrid::SplitSlots() const
{
    std::vector<int> slots;
    slots.reserve(m_heads.size());
    for (const auto& [slot, head] : m_heads)
        slots.push_back(slot);
    std::sort(slots.begin(), slots.end());
    return slots;
}

CQuadtreeGrid::Cell CQuadtreeGrid::InitialCell(int slot) const
{
    const int row = slot / m_n;
    const int column = slot % m_n;
    return {ColumnX(column), RowY(row), ColumnX(column + 1), RowY(row + 1), 1};
}

int CQuadtreeGrid::AddCell(const Cell& cell, int next)
{
    m_sides.push_back({cell.x0, cell.y0, cell.x1, cell.y1});
    m_links.push_back({next, cell.level});
    m_marks.push_back(0);
    return static_cast<int>(m_links.size()) - 1;
}

int CQuadtreeGrid::HeadOf(int slot)
{
    const auto head = m_heads.find(slot);
    if (head != m_heads.end())
        return head->second;
    const int cell = AddCell(InitialCell(slot), -1);
    m_heads.emplace(slot, cell);
    return cell;
}

// Splits the cell, and first every coarser cell touching a cell to be split,
// so that touching cells never differ by more than one level. The cells are
// split in the order they were first listed.
//
// A cell listed again adds nothing new: what it would list behind itself, its
// first listing has listed earlier already (its later listings come after all
// that the first one listed, which are coarser than it), and so on behind
// those. So only a cell's first listing looks around it.
void CQuadtreeGrid::Refine(int slot, int cell)
{
    ++m_round;
    m_entries.clear();
    m_entries.push_back({slot, cell, -1});
    for (int entry = 0; entry != -1; entry = m_entries[static_cast<std::size_t>(entry)].next) {
        int& mark = m_marks[static_cast<std::size_t>(m_entries[static_cast<std::size_t>(entry)].cell)];
        if (mark == m_round)
            continue;
        mark = m_round;
        ListCoarserTouching(entry);
    }
    for (int entry = 0; entry != -1; entry = m_entries[static_cast<std::size_t>(entry)].next) {
        const int listed = m_entries[static_cast<std::size_t>(entry)].cell;
        int& mark = m_marks[static_cast<std::size_t>(listed)];
        if (mark != m_round)
            continue;
        mark = -m_round;
        Split(listed);
    }
}

// Lists, directly behind the entry, the cells of its slot and the slots
// around it that touch its cell and are coarser.
void CQuadtreeGrid::ListCoarserTouching(int entry)
{
    const Entry e = m_entries[static_cast<std::size_t>(entry)];
    const Cell cell = CellAt(e.cell);
    const int row = e.slot / m_n;
    const int column = e.slot % m_n;
    int last = entry;
    for (const auto& [dc, dr] : kAround) {
        const int r = row + dr;
        const int c = column + dc;
        if (r < 0 || r >= m_n || c < 0 || c >= m_n)
            continue;
        const int slot = r * m_n + c;
        // An initial cell is coarser than any listed cell but the first
        // level's; its slot keeps no list until it has to be split.
        if (!IsSplit(slot) && !(1 < cell.level && CellsTouch(cell, InitialCell(slot))))
            continue;
        for (int other = HeadOf(slot); other != -1; other = NextOf(other)) {
            if (m_links[static_cast<std::size_t>(other)].level < cell.level && CellsTouch(cell, CellAt(other))) {
                m_entries.push_back({slot, other, e.next});
                m_entries[static_cast<std::size_t>(last)].next = static_cast<int>(m_entries.size()) - 1;
                last = static_cast<int>(m_entries.size()) - 1;
            }
        }
    }
}

// The cell becomes its lower left quadrant; the upper left, upper right and
// lower right quadrants follow it in its slot's list.
void CQuadtreeGrid::Split(int cell)
{
    const Cell c = CellAt(cell);
    const double mx = (c.x0 + c.x1) / 2.0;
    const double my = (c.y0 + c.y1) / 2.0;
    const int level = c.level + 1;
    const int lowerRight = AddCell({mx, c.y0, c.x1, my, level}, NextOf(cell));
    const int upperRight = AddCell({mx, my, c.x1, c.y1, level}, lowerRight);
    const int upperLeft = AddCell({c.x0, my, mx, c.y1, level}, upperRight);
    m_sides[static_cast<std::size_t>(cell)] = {c.x0, c.y0, mx, my};
    m_links[static_cast<std::size_t>(cell)] = {upperLeft, level};
}
