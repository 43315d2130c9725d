#pragma once

#include <unordered_map>
#include <vector>

// The cells of the mesh generator's interior-node quadtree: an N x N grid of
// equal squares (the slots), each holding its initial cell and, once that is
// split, the list of its descendants. Splits keep the tree balanced: a cell
// is split only after every coarser cell touching it. A slot that was never
// split holds its initial cell implicitly, so a grid far larger than the
// region it covers (a long thin face under a square grid) costs only where it
// is refined.
class CQuadtreeGrid {
public:
    struct Cell {
        double x0, y0, x1, y1;
        int level; // 1 for an initial cell, one more per split
    };

    // Slots `size` wide from the origin, in rows from the bottom; each cell's
    // x0 is its left neighbour's x1 and each row's y0 the lower row's y1, so
    // neighbours share their sides exactly.
    CQuadtreeGrid(int n, double originX, double originY, double size);

    // Room for this many split cells before the storage grows.
    void ReserveCells(std::size_t count);

    int GetSize() const { return m_n; }
    int SlotCount() const { return m_n * m_n; }
    // The sides of the slots: column c spans ColumnX(c) to ColumnX(c + 1).
    double ColumnX(int column) const { return m_columnX[static_cast<std::size_t>(column)]; }
    double RowY(int row) const { return m_rowY[static_cast<std::size_t>(row)]; }
    // The column (row) whose slots hold x (y), clamped to the grid.
    int ColumnOf(double x) const;
    int RowOf(double y) const;

    bool IsSplit(int slot) const { return m_heads.count(slot) != 0; }
    // The split slots in ascending order.
    std::vector<int> SplitSlots() const;
    Cell InitialCell(int slot) const;

    // Calls visit(cell) for every cell of the slot in its list order.
    template <class Visit>
    void ForEachCell(int slot, Visit visit) const
    {
        const auto head = m_heads.find(slot);
        if (head == m_heads.end()) {
            visit(InitialCell(slot));
            return;
        }
        for (int cell = head->second; cell != -1; cell = NextOf(cell))
            visit(CellAt(cell));
    }

    // Walks the slot's cells in order and splits each for which
    // isCrowded(cell) holds, testing the same cell (now its lower left
    // quadrant) again.
    template <class IsCrowded>
    void RefineSlot(int slot, IsCrowded isCrowded)
    {
        auto head = m_heads.find(slot);
        if (head == m_heads.end()) {
            if (!isCrowded(InitialCell(slot)))
                return;
            head = m_heads.emplace(slot, AddCell(InitialCell(slot), -1)).first;
        }
        for (int cell = head->second; cell != -1;) {
            if (isCrowded(CellAt(cell)))
                Refine(slot, cell);
            else
                cell = NextOf(cell);
        }
    }

private:
    // One cell waiting to be split, linked in the order of the splits.
    struct Entry {
        int slot;
        int cell;
        int next;
    };

    // The cells' fields apart, so that walking a long slot list reads the
    // links and levels only.
    struct Sides {
        double x0, y0, x1, y1;
    };

    struct Link {
        int next; // the next cell of the same slot, -1 at the end
        int level;
    };

    Cell CellAt(int cell) const
    {
        const Sides& s = m_sides[static_cast<std::size_t>(cell)];
        return {s.x0, s.y0, s.x1, s.y1, m_links[static_cast<std::size_t>(cell)].level};
    }
    int NextOf(int cell) const { return m_links[static_cast<std::size_t>(cell)].next; }
    int AddCell(const Cell& cell, int next);
    int HeadOf(int slot);
    void Refine(int slot, int cell);
    void ListCoarserTouching(int entry);
    void Split(int cell);

    int m_n;
    std::vector<double> m_columnX;
    std::vector<double> m_rowY;
    std::vector<Sides> m_sides;
    std::vector<Link> m_links;
    // The refinement round that listed the cell (negated once it was split).
    std::vector<int> m_marks;
    std::unordered_map<int, int> m_heads; // split slot -> its first cell
    std::vector<Entry> m_entries;
    int m_round = 0;
};
