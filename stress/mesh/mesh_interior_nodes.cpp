#include "stress/mesh/bc_mesh.h"

#include "foundation/geometry/point_in_polygon.h"
#include "foundation/geometry/segment_distance.h"
#include "foundation/geometry/tolerance.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <list>
#include <set>

namespace {

// Cells are never split beyond this level, which also stops the refinement
// around boundary points closer together than the cell tolerance.
constexpr int kMaxCellLevel = 21;
// A grid this large means a region far wider than its boundary spacing
// (a stray node far away); such a region gets no interior nodes.
constexpr double kMaxGridSlots = 4.0e6;
constexpr int kRandomTries = 5;

struct Cell {
    double x0, y0, x1, y1;
    int level;
};

using Slot = std::list<Cell>;

struct RefineEntry {
    int slot;
    Slot::iterator cell;
};

bool Inside(double x, double y, const CPoint2DArray& polygon)
{
    return PointInPolygonPts(x, y, static_cast<int>(polygon.size()), polygon.data(), 0, 0.0);
}

bool CellsTouch(const Cell& e, const Cell& o)
{
    if ((e.x0 == o.x1 || e.x1 == o.x0) && ((o.y0 <= e.y0 && e.y1 <= o.y1) || e.y1 == o.y0 || e.y0 == o.y1))
        return true;
    return (e.y0 == o.y1 || e.y1 == o.y0) && ((o.x0 <= e.x0 && e.x1 <= o.x1) || e.x1 == o.x0 || e.x0 == o.x1);
}

// The cell becomes its lower left quadrant; the other three follow it.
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

// A quadtree over an N x N grid of equal cells, balanced so that touching
// cells differ by at most one level.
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

    // Splits the entry's cell, and first every coarser cell touching a cell to
    // be split, so that the tree stays balanced.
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

double BCMesh::GetBoundarySegmentLengths(double& shortest, double& longest) const
{
    shortest = DBL_MAX;
    longest = 0.0;
    const auto measure = [&](const CPoint2DArray& points) {
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const double length = std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y);
            shortest = std::min(shortest, length);
            longest = std::max(longest, length);
        }
    };
    for (const BCMeshPointChain& inner : m_inner)
        measure(inner.points);
    measure(m_outer.points);
    return (shortest + longest) / 2.0;
}

bool BCMesh::IsTooCloseToBoundary(double x, double y) const
{
    const CPoint2D point(x, y);
    const auto tooClose = [&](const CPoint2D& s, const CPoint2D& e, double factor) {
        double distance = 0.0;
        DistanceToSegment2D(s, e, point, distance);
        return factor * std::hypot(e.x - s.x, e.y - s.y) > distance;
    };
    const auto chainTooClose = [&](const CPoint2DArray& p, bool closed, double factor) {
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            if (tooClose(p[i], p[i + 1], factor))
                return true;
        }
        return closed && p.size() > 1 &&
               !ArePointsEqual2D(p.back(), p.front(), m_relativeTolerance) &&
               tooClose(p.back(), p.front(), factor);
    };
    if (chainTooClose(m_outer.points, true, 0.25))
        return true;
    for (const BCMeshPointChain& inner : m_inner) {
        if (chainTooClose(inner.points, true, 0.51))
            return true;
    }
    for (const BCMeshPointChain& polyline : m_polylines) {
        if (chainTooClose(polyline.points, false, 0.51))
            return true;
    }
    return false;
}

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
    Quadtree tree(n, minX - (n * h - w) / 2.0, minY - (n * h - hgt) / 2.0, h);

    const double tolerance = h * 1e-5;
    const int progressStep = std::max(1, (tree.SlotCount() - 1) / 10);
    for (int slot = 0; slot < tree.SlotCount(); ++slot) {
        if (slot % progressStep == 0)
            StepProgress();
        Slot& cells = tree.SlotAt(slot);
        for (auto cell = cells.begin(); cell != cells.end();) {
            if (CountNodesInCell(cell->x0, cell->y0, cell->x1, cell->y1, cell->level, tolerance) == 2)
                tree.RefineCells({slot, cell});  // the same cell, now a quadrant, is tested again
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
    // Candidates are taken latest first; of equal ones the first taken stays.
    // Touching cells share corners, so the inside test, the costly part,
    // runs once per distinct corner: equal corners are inside alike.
    std::reverse(candidates.begin(), candidates.end());
    std::set<std::pair<double, double>> seen;
    int added = 1;
    for (const CPoint2D& candidate : candidates) {
        if (!seen.insert({candidate.x, candidate.y}).second)
            continue;
        if (!Inside(candidate.x, candidate.y, m_outer.points))
            continue;
        if (!IsTooCloseToBoundary(candidate.x, candidate.y)) {
            AddNode(candidate.x, candidate.y, 0, 0);
            ++added;
        }
        if (added % 20 == 0)
            StepProgress();
    }
    return true;
}

int BCMesh::CountNodesInCell(double x0, double y0, double x1, double y1, int level, double tolerance) const
{
    if (level >= kMaxCellLevel)
        return 0;
    int count = 0;
    for (int i = 4; i < GetNodeCount() && count < 2; ++i) {
        const BCMeshNode& node = m_nodes[i];
        if (x0 - tolerance <= node.x && node.x <= x1 + tolerance && y0 - tolerance <= node.y &&
            node.y <= y1 + tolerance)
            ++count;
    }
    return count;
}

// One random free node per cell of a uniform grid, kept apart from every other node.
bool BCMesh::InsertNodesRandom()
{
    double shortest, longest;
    const double d = GetBoundarySegmentLengths(shortest, longest);
    if (!(d > 0.0) || !std::isfinite(d))
        return true;
    double minX, minY, maxX, maxY;
    GetNodeBounds(minX, minY, maxX, maxY);
    const double rows = std::trunc((maxY - minY) / d) + 1.0;
    const double cols = std::trunc((maxX - minX) / d) + 1.0;
    if (!(rows * cols < kMaxGridSlots))
        return true;
    int added = 1;
    for (int r = 0; r < static_cast<int>(rows); ++r) {
        for (int c = 0; c < static_cast<int>(cols); ++c) {
            for (int attempt = 0; attempt < kRandomTries; ++attempt) {
                const double u = m_random.NextUniform();
                const double v = m_random.NextUniform();
                const double x = minX + d * (c + u);
                const double y = minY + d * (r + v);
                if (!IsRandomCandidateValid(x, y, d / 2.0))
                    continue;
                AddNode(x, y, 0, 0);
                if (++added % 20 == 0)
                    StepProgress();
                break;
            }
        }
    }
    return true;
}

bool BCMesh::IsRandomCandidateValid(double x, double y, double minDistance) const
{
    if (!m_outer.points.empty() && !Inside(x, y, m_outer.points))
        return false;
    for (int i = 4; i < GetNodeCount(); ++i) {
        if (std::hypot(m_nodes[i].x - x, m_nodes[i].y - y) < minDistance)
            return false;
    }
    return true;
}
