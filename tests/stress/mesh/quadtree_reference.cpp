/*
 * Adds inner nodes to a mesh at the corners of a quadtree laid over its node bounds. A cell
 * holding two or more counted nodes is split, along with coarser cells touching it, until it holds
 * fewer or reaches the level limit. Corners are collected after refinement has finished, because
 * splitting rewrites cells in place. They are then reversed, stripped of duplicates and filtered
 * by the boundaries.
 */
#include "quadtree_reference.h"

#include "foundation/geometry/point_in_polygon.h"
#include "foundation/geometry/segment_distance.h"
#include "foundation/geometry/tolerance.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <set>

namespace mesh_test {
namespace {

constexpr int kMaxCellLevel = 21;
constexpr double kMaxGridSlots = 4.0e6;

struct Cell {
    double x0, y0, x1, y1;
    int level;
};

using Slot = std::list<Cell>;

struct RefineEntry {
    int slot;
    Slot::iterator cell;
};

// The span tests are one-sided: e's side must lie within o's, so pass the finer cell as e. Meeting
// at a corner counts. Exact comparison works because neighbours take their shared edge from the
// same computation.
bool CellsTouch(const Cell& e, const Cell& o)
{
    if ((e.x0 == o.x1 || e.x1 == o.x0) && ((o.y0 <= e.y0 && e.y1 <= o.y1) || e.y1 == o.y0 || e.y0 == o.y1))
        return true;
    return (e.y0 == o.y1 || e.y1 == o.y0) && ((o.x0 <= e.x0 && e.x1 <= o.x1) || e.x1 == o.x0 || e.x0 == o.x1);
}

// The lower left quarter takes over the existing list node, so iterators and pointers to the cell
// stay valid. The copy keeps the old far edges, which the other quarters still need after the
// overwrite.
void SplitCell(Slot& slot, Slot::iterator cell)
{
    const Cell c = *cell;
    const double mx = (c.x0 + c.x1) / 2.0;
    const double my = (c.y0 + c.y1) / 2.0;
    const int level = c.level + 1;
    *cell = {c.x0, c.y0, mx, my, level};
    const auto after = std::next(cell);
    slot.insert(after, {c.x0, my, mx, c.y1, level});
    slot.insert(after, {mx, my, c.x1, c.y1, level});
    slot.insert(after, {mx, c.y0, c.x1, my, level});
}

int CountNodes(const BCMesh& mesh, const Cell& cell, double tolerance)
{
    // Reporting no nodes at the limit ends the splitting, which coincident nodes would otherwise
    // keep going.
    if (cell.level >= kMaxCellLevel)
        return 0;
    int count = 0;
    // The count stops at two, so a result of 2 means two or more.
    for (int i = 4; i < mesh.GetNodeCount() && count < 2; ++i) {
        const BCMeshNode& node = mesh.Node(i);
        if (cell.x0 - tolerance <= node.x && node.x <= cell.x1 + tolerance && cell.y0 - tolerance <= node.y &&
            node.y <= cell.y1 + tolerance)
            ++count;
    }
    return count;
}

// The clearance grows with the edge: beside an edge 4 long, a point is rejected nearer than 0.25 *
// 4 = 1 on the outer boundary and nearer than 0.51 * 4 = 2.04 on a hole.
bool TooCloseToBoundary(const CPoint2DArray& outer, const std::vector<CPoint2DArray>& holes, double x, double y)
{
    const CPoint2D point(x, y);
    const auto tooClose = [&](const CPoint2D& s, const CPoint2D& e, double factor) {
        double distance = 0.0;
        DistanceToSegment2D(s, e, point, distance);
        return factor * std::hypot(e.x - s.x, e.y - s.y) > distance;
    };
    const auto chainTooClose = [&](const CPoint2DArray& p, double factor) {
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            if (tooClose(p[i], p[i + 1], factor))
                return true;
        }
        return p.size() > 1 && !ArePointsEqual2D(p.back(), p.front(), 1e-9) && tooClose(p.back(), p.front(), factor);
    };
    if (chainTooClose(outer, 0.25))
        return true;
    for (const CPoint2DArray& hole : holes) {
        if (chainTooClose(hole, 0.51))
            return true;
    }
    return false;
}

class Quadtree {
public:
    Quadtree(int n, double originX, double originY, double size) : m_n(n), m_slots(std::size_t(n) * n)
    {
        double y0 = originY;
        for (int row = 0; row < n; ++row) {
            const double y1 = y0 + size;
            double x0 = originX;
            for (int col = 0; col < n; ++col) {
                const double x1 = x0 + size;
                m_slots[std::size_t(row) * n + col].push_back({x0, y0, x1, y1, 1});
                x0 = x1;
            }
            y0 = y1;
        }
    }

    int SlotCount() const { return m_n * m_n; }
    Slot& SlotAt(int slot) { return m_slots[std::size_t(slot)]; }

    // Gathers the coarser cells touching the start cell, then those touching them, and splits the
    // lot, so touching cells stay within one level of each other. The list grows while it is
    // walked; the chain ends because the level falls at every step.
    void RefineCells(RefineEntry start)
    {
        static constexpr int kAround[9][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1},
                                              {0, -1}, {1, -1}, {-1, 0}, {-1, -1}};
        std::list<RefineEntry> entries{start};
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            const Cell& cell = *entry->cell;
            const int row = entry->slot / m_n;
            const int col = entry->slot % m_n;
            auto insertAt = std::next(entry);
            for (const auto& [dc, dr] : kAround) {
                const int r = row + dr, c = col + dc;
                if (r < 0 || r >= m_n || c < 0 || c >= m_n)
                    continue;
                Slot& slot = SlotAt(r * m_n + c);
                for (auto other = slot.begin(); other != slot.end(); ++other) {
                    if (other->level < cell.level && CellsTouch(cell, *other))
                        entries.insert(insertAt, {r * m_n + c, other});
                }
            }
        }
        // A cell can be reached from several neighbours and keeps its address when split, so
        // without this set it would be split again.
        std::set<const Cell*> seen;
        for (const RefineEntry& entry : entries) {
            if (seen.insert(&*entry.cell).second)
                SplitCell(SlotAt(entry.slot), entry.cell);
        }
    }

private:
    int m_n;
    std::vector<Slot> m_slots;
};

} // namespace

void ReferenceInsertNodesQuadtree(BCMesh& mesh, const CPoint2DArray& outer, const std::vector<CPoint2DArray>& holes)
{
    double shortest, longest;
    mesh.GetBoundarySegmentLengths(shortest, longest);
    const double h = 0.7 * longest;
    if (!(h > 0.0) || !std::isfinite(h) || outer.empty())
        return;
    double minX, minY, maxX, maxY;
    mesh.GetNodeBounds(minX, minY, maxX, maxY);
    const double w = maxX - minX;
    const double hgt = maxY - minY;
    const double cells = std::trunc(std::max(w, hgt) / h);
    // Checked as a double before the cast, so a huge ratio cannot overflow the int; NaN is turned
    // away too.
    if (!(cells * cells < kMaxGridSlots))
        return;
    const int c = static_cast<int>(cells);
    // Makes n even, and the grid is centred on the bounds: h = 1, w = 4.5 and hgt = 2 give c = 4,
    // n = 6 and margins of 0.75 and 2.
    const int n = (c + 1) % 2 == 1 ? c + 2 : c + 1;
    Quadtree tree(n, minX - (n * h - w) / 2.0, minY - (n * h - hgt) / 2.0, h);

    const double tolerance = h * 1e-5;
    for (int slot = 0; slot < tree.SlotCount(); ++slot) {
        Slot& cellList = tree.SlotAt(slot);
        for (auto cell = cellList.begin(); cell != cellList.end();) {
            // After a split the iterator stays put, since the cell is now its own lower left
            // quarter and needs a new count. Slots already passed need no return: a quarter holds
            // no more nodes than its parent.
            if (CountNodes(mesh, *cell, tolerance) == 2)
                tree.RefineCells({slot, cell});
            else
                ++cell;
        }
    }

    std::vector<CPoint2D> candidates;
    for (int slot = 0; slot < tree.SlotCount(); ++slot) {
        for (const Cell& cell : tree.SlotAt(slot)) {
            const CPoint2D corners[4] = {{cell.x0, cell.y0}, {cell.x0, cell.y1}, {cell.x1, cell.y1}, {cell.x1, cell.y0}};
            candidates.insert(candidates.end(), std::begin(corners), std::end(corners));
        }
    }
    // With the order reversed, a corner shared by several cells keeps the place of its last
    // appearance in the walk.
    std::reverse(candidates.begin(), candidates.end());
    std::set<std::pair<double, double>> seen;
    for (const CPoint2D& candidate : candidates) {
        if (!seen.insert({candidate.x, candidate.y}).second)
            continue;
        if (!PointInPolygonPts(candidate.x, candidate.y, static_cast<int>(outer.size()), outer.data(), 0, 0.0))
            continue;
        if (!TooCloseToBoundary(outer, holes, candidate.x, candidate.y))
            mesh.AddNode(candidate.x, candidate.y, 0, 0);
    }
}

} // namespace mesh_test
