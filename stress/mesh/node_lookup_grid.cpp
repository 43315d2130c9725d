#include "stress/mesh/node_lookup_grid.h"

#include "foundation/geometry/tolerance.h"

#include <cmath>
#include <limits>

namespace {

// Cell numbers stay below this magnitude, where the rounding of x / cell
// (a relative 2^-53) moves a number by far less than the half cell of slack
// between the tolerance and the cell size.
constexpr double kLargestCellNumber = 4.0e12;

// The first node of the lowest index: the scan's order.
constexpr int kNoNode = std::numeric_limits<int>::max();

} // namespace

std::size_t CNodeLookupGrid::CellHash::operator()(const CellKey& key) const
{
    const auto column = static_cast<std::uint64_t>(key.column);
    const auto row = static_cast<std::uint64_t>(key.row);
    return static_cast<std::size_t>(column * 0x9E3779B97F4A7C15ull ^ (row + 0x632BE59BD9B4E019ull + (column << 6)));
}

CNodeLookupGrid::CNodeLookupGrid(const std::vector<BCMeshNode>& nodes, double tolerance)
    : m_nodes(nodes)
    , m_tolerance(tolerance)
    , m_cellSize(2.0 * tolerance)
    , m_usable(tolerance > 0.0 && std::isfinite(m_cellSize))
{
    if (!m_usable)
        return;
    for (int i = 4; i < static_cast<int>(nodes.size()); ++i)
        Add(i);
}

// A node within the tolerance of a point differs from it by less than half a
// cell in each coordinate, so its cell number differs by at most one.
bool CNodeLookupGrid::CellOf(double x, double y, CellKey& key) const
{
    const double column = std::floor(x / m_cellSize);
    const double row = std::floor(y / m_cellSize);
    if (!(std::fabs(column) < kLargestCellNumber) || !(std::fabs(row) < kLargestCellNumber))
        return false;
    key = {static_cast<std::int64_t>(column), static_cast<std::int64_t>(row)};
    return true;
}

void CNodeLookupGrid::Add(int node)
{
    if (!m_usable)
        return;
    CellKey key;
    if (CellOf(m_nodes[node].x, m_nodes[node].y, key))
        m_cells[key].push_back(node);
    else
        m_unfiled.push_back(node);
}

bool CNodeLookupGrid::Matches(int node, double x, double y) const
{
    return AreCoordsEqual2D(x, y, m_nodes[node].x, m_nodes[node].y, m_tolerance);
}

int CNodeLookupGrid::ScanAll(double x, double y) const
{
    for (int i = 4; i < static_cast<int>(m_nodes.size()); ++i) {
        if (Matches(i, x, y))
            return i;
    }
    return -1;
}

int CNodeLookupGrid::FindFirst(double x, double y) const
{
    CellKey key;
    if (!m_usable || !CellOf(x, y, key))
        return ScanAll(x, y);
    int best = kNoNode;
    const auto consider = [&](int node) {
        if (node < best && Matches(node, x, y))
            best = node;
    };
    for (std::int64_t dc = -1; dc <= 1; ++dc) {
        for (std::int64_t dr = -1; dr <= 1; ++dr) {
            const auto cell = m_cells.find({key.column + dc, key.row + dr});
            if (cell == m_cells.end())
                continue;
            for (int node : cell->second)
                consider(node);
        }
    }
    for (int node : m_unfiled)
        consider(node);
    return best == kNoNode ? -1 : best;
}
