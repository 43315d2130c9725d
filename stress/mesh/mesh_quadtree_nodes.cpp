#include "stress/mesh/bc_mesh.h"

#include "stress/mesh/quadtree_corners.h"
#include "stress/mesh/quadtree_grid.h"
#include "stress/mesh/slot_buckets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

// Free nodes at the corners of a quadtree refined until no cell holds two
// boundary nodes: the nodes grade from the boundary spacing inwards.
bool BCMesh::InsertNodesQuadtree()
{
    double shortest, longest;
    GetBoundarySegmentLengths(shortest, longest);
    const double h = 0.7 * longest;
    if (!(h > 0.0) || !std::isfinite(h) || m_outer.points.empty())
        return true;
    double minX, minY, maxX, maxY;
    GetNodeBounds(minX, minY, maxX, maxY);
    const double w = maxX - minX;
    const double hgt = maxY - minY;
    const double cells = std::trunc(std::max(w, hgt) / h);
    if (!(cells * cells < kMaxGridSlots))
        return true;
    const int c = static_cast<int>(cells);
    const int n = (c + 1) % 2 == 1 ? c + 2 : c + 1;
    CQuadtreeGrid grid(n, minX - (n * h - w) / 2.0, minY - (n * h - hgt) / 2.0, h);
    RefineAroundBoundaryNodes(grid, h * 1e-5);

    // Candidates are taken latest first; of equal ones the first taken stays.
    const CQuadtreeCorners corners(grid, m_outer.points, SpacingSegments(), {minX, minY, maxX, maxY});
    int added = 1;
    for (const BCQuadtreeCorner& corner : corners.InsideCorners()) {
        if (corner.free) {
            AddNode(corner.x, corner.y, 0, 0);
            ++added;
        }
        if (added % 20 == 0)
            StepProgress();
    }
    return true;
}

// Splits every cell that holds two boundary nodes, slot by slot. Each node is
// filed under its slot; a cell, widened by the tolerance (far less than a
// slot), can only hold nodes of its own slot and the eight around it, so only
// the slots around a node's slot need a look.
void BCMesh::RefineAroundBoundaryNodes(CQuadtreeGrid& grid, double tolerance)
{
    const int n = grid.GetSize();
    // A boundary node's slot is split a few levels deep, into a few dozen cells.
    grid.ReserveCells(32 * static_cast<std::size_t>(GetNodeCount()));
    CSlotBuckets nodes;
    for (int i = 4; i < GetNodeCount(); ++i)
        nodes.Add(grid.RowOf(m_nodes[i].y) * n + grid.ColumnOf(m_nodes[i].x), i);
    nodes.Finish();
    std::vector<int> slots;
    for (int slot : nodes.Slots()) {
        const int row = slot / n, column = slot % n;
        for (int r = std::max(row - 1, 0); r <= std::min(row + 1, n - 1); ++r)
            for (int c = std::max(column - 1, 0); c <= std::min(column + 1, n - 1); ++c)
                slots.push_back(r * n + c);
    }
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());

    const int progressStep = std::max(1, (grid.SlotCount() - 1) / 10);
    int nextProgress = 0;
    const auto progressThrough = [&](int slot) {
        for (; nextProgress <= slot; nextProgress += progressStep)
            StepProgress();
    };
    for (int slot : slots) {
        progressThrough(slot);
        const int row = slot / n, column = slot % n;
        // The nodes of the slot and those around it, looked up once for all its cells.
        std::array<std::span<const int>, 9> around;
        int lists = 0;
        for (int r = std::max(row - 1, 0); r <= std::min(row + 1, n - 1); ++r)
            for (int c = std::max(column - 1, 0); c <= std::min(column + 1, n - 1); ++c)
                around[static_cast<std::size_t>(lists++)] = nodes.Items(r * n + c);
        grid.RefineSlot(slot, [&](const CQuadtreeGrid::Cell& cell) {
            if (cell.level >= kMaxCellLevel)
                return false;
            int count = 0;
            for (int k = 0; k < lists; ++k)
                for (int i : around[static_cast<std::size_t>(k)]) {
                    count += IsInWidenedCell(m_nodes[i], cell.x0, cell.y0, cell.x1, cell.y1, tolerance);
                    if (count == 2)
                        return true;
                }
            return false;
        });
    }
    progressThrough(grid.SlotCount() - 1);
}
