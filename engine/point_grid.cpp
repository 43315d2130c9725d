/*
 * Buckets 2D points into square cells so that a proximity query needs a few binary searches. The
 * constructor gives each point a cell and sorts the entries by column, row and index; points that
 * CellOf rejects go to a separate list that is appended to every gridded query. Candidates uses
 * the same CellOf for its place, so stored points and queries share one numbering.
 * LargestSamePointTolerance supplies a reach for callers that match with IsSamePoint2D.
 */
#include "engine/point_grid.h"

#include "foundation/geometry/tolerance.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Far beyond the cells of coordinates within a billion tolerances of the
// origin, and small enough that rounding in x / size moves a cell number by
// far less than a cell. Clamping keeps neighbours neighbours, so it only adds
// candidates.
constexpr double kCellLimit = 1.0e12;

auto Key(std::int64_t cell_x, std::int64_t cell_y, int index)
{
    return std::make_tuple(cell_x, cell_y, index);
}

}  // namespace

CPointGrid2D::CPointGrid2D(const CPoint2DArray& points, double reach)
    : m_cell_size(2.0 * reach), m_count(static_cast<int>(points.size()))
{
    m_entries.reserve(points.size());
    for (int i = 0; i < m_count; ++i) {
        Entry entry{0, 0, i};
        if (CellOf(points[i].x, points[i].y, entry.cell_x, entry.cell_y))
            m_entries.push_back(entry);
        else
            m_everywhere.push_back(i);
    }
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        return Key(a.cell_x, a.cell_y, a.index) < Key(b.cell_x, b.cell_y, b.index);
    });
}

bool CPointGrid2D::CellOf(double x, double y, std::int64_t& cell_x, std::int64_t& cell_y) const
{
    // Written as a negated comparison so that a NaN cell size is rejected along with zero and
    // negative ones.
    if (!(m_cell_size > 0.0) || !std::isfinite(m_cell_size) || !std::isfinite(x) || !std::isfinite(y))
        return false;
    // Floor, not truncation, keeps cells equally wide across zero: with size 1, x = -0.2 falls in
    // cell -1 and x = 0.2 in cell 0. The clamp must precede the cast, since converting an
    // out-of-range double to an integer is undefined.
    cell_x = static_cast<std::int64_t>(std::clamp(std::floor(x / m_cell_size), -kCellLimit, kCellLimit));
    cell_y = static_cast<std::int64_t>(std::clamp(std::floor(y / m_cell_size), -kCellLimit, kCellLimit));
    return true;
}

void CPointGrid2D::Candidates(double x, double y, std::vector<int>& candidates) const
{
    candidates.clear();
    std::int64_t cell_x = 0, cell_y = 0;
    if (!CellOf(x, y, cell_x, cell_y)) {
        for (int i = 0; i < m_count; ++i)
            candidates.push_back(i);
        return;
    }
    auto before = [](const Entry& e, const std::tuple<std::int64_t, std::int64_t, int>& key) {
        return Key(e.cell_x, e.cell_y, e.index) < key;
    };
    // The three cells of one column are adjacent in the sorted entries.
    for (std::int64_t column = cell_x - 1; column <= cell_x + 1; ++column) {
        // Index -1 sorts before every stored index, so the range starts at the first entry of row
        // cell_y - 1 and stops before row cell_y + 2, taking in three rows.
        auto first = std::lower_bound(m_entries.begin(), m_entries.end(), Key(column, cell_y - 1, -1), before);
        auto last = std::lower_bound(first, m_entries.end(), Key(column, cell_y + 2, -1), before);
        for (auto it = first; it != last; ++it)
            candidates.push_back(it->index);
    }
    candidates.insert(candidates.end(), m_everywhere.begin(), m_everywhere.end());
    // Indices ascend only within a cell, so the merged list needs sorting. No index repeats,
    // because each point is stored once.
    std::sort(candidates.begin(), candidates.end());
}

double LargestSamePointTolerance(const CPoint2DArray& first, const CPoint2DArray& second)
{
    double tolerance = kMinimumTolerance;
    for (const CPoint2DArray* points : {&first, &second})
        for (const CPoint2D& p : *points)
            if (std::isfinite(p.x) && std::isfinite(p.y)) {
                GrowTolerance(p.x, tolerance);
                GrowTolerance(p.y, tolerance);
            }
    return 2.0 * tolerance;
}
