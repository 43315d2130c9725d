/*
 * Keeps the shares of a splitter's columns and rows as fractions and converts them to and from
 * pixel sizes. StoreFractions takes in measured sizes, and ColumnSizes and RowSizes apply the
 * shares to a new width or height. ShowPane and MaximisePane overwrite the shares to bring one
 * pane forward.
 */
#include "view3d/pane_fractions.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kDefaultShares = 105;

// Sizes of 300 and 100 become 0.75 and 0.25. A sum of zero keeps the old shares, and entries
// beyond the given sizes are left untouched.
void Store(std::array<double, CPaneFractions::kMaxFractions>& fractions, const std::vector<int>& sizes)
{
    const long long sum = std::accumulate(sizes.begin(), sizes.end(), 0LL);
    if (sum <= 0)
        return;
    for (std::size_t i = 0; i < sizes.size() && i < fractions.size(); ++i)
        fractions[i] = static_cast<double>(sizes[i]) / static_cast<double>(sum);
}

}  // namespace

CPaneFractions::CPaneFractions(const CPaneLayout& layout) : m_layout(layout)
{
    SetDefaultFractions();
}

double CPaneFractions::GetColumnFraction(int i) const
{
    return i >= 0 && i < kMaxFractions ? m_columns[static_cast<std::size_t>(i)] : 0.0;
}

double CPaneFractions::GetRowFraction(int i) const
{
    return i >= 0 && i < kMaxFractions ? m_rows[static_cast<std::size_t>(i)] : 0.0;
}

void CPaneFractions::SetDefaultFractions()
{
    // Clearing first removes old shares in places the layout does not list.
    m_columns.fill(0.0);
    m_rows.fill(0.0);
    std::copy(m_layout.column_fractions.begin(), m_layout.column_fractions.end(), m_columns.begin());
    std::copy(m_layout.row_fractions.begin(), m_layout.row_fractions.end(), m_rows.begin());
}

// Codes 101 to 104 give the full share to one cell of a two by two grid: upper left, lower left,
// lower right and upper right. An unknown code still returns true.
bool CPaneFractions::ShowPane(int code)
{
    if (!m_layout.shows_single_panes)
        return false;
    switch (code) {
    case 101: m_rows[0] = 1.0; m_columns[0] = 1.0; break;
    case 102: m_rows[0] = 0.0; m_columns[0] = 1.0; break;
    case 103: m_rows[0] = 0.0; m_columns[0] = 0.0; break;
    case 104: m_rows[0] = 1.0; m_columns[0] = 0.0; break;
    case kDefaultShares: SetDefaultFractions(); break;
    default: break;
    }
    // The cases set only the first share; the second is what remains, so the two add up to 1.
    m_rows[1] = 1.0 - m_rows[0];
    m_columns[1] = 1.0 - m_columns[0];
    return true;
}

// An index out of range leaves its shares all zero, and Sizes then gives the whole length to the
// last pane.
void CPaneFractions::MaximisePane(int row, int column)
{
    m_columns.fill(0.0);
    m_rows.fill(0.0);
    if (column >= 0 && column < kMaxFractions)
        m_columns[static_cast<std::size_t>(column)] = 1.0;
    if (row >= 0 && row < kMaxFractions)
        m_rows[static_cast<std::size_t>(row)] = 1.0;
}

void CPaneFractions::StoreFractions(const std::vector<int>& row_sizes, const std::vector<int>& column_sizes)
{
    Store(m_rows, row_sizes);
    Store(m_columns, column_sizes);
}

std::vector<int> CPaneFractions::Sizes(const std::array<double, kMaxFractions>& fractions, int count, int total)
{
    std::vector<int> sizes;
    int used = 0;
    for (int i = 0; i + 1 < count; ++i) {
        const int size = std::max(0, static_cast<int>(fractions[static_cast<std::size_t>(i)] * total));
        sizes.push_back(size);
        used += size;
    }
    // The last pane takes the remainder, so rounding loses no pixel: three equal shares of 100
    // give 33, 33 and 34.
    if (count > 0)
        sizes.push_back(std::max(0, total - used));
    return sizes;
}

std::vector<int> CPaneFractions::ColumnSizes(int width) const
{
    return Sizes(m_columns, m_layout.columns, width);
}

std::vector<int> CPaneFractions::RowSizes(int height) const
{
    return Sizes(m_rows, m_layout.rows, height);
}
