#pragma once

#include "view3d/pane_layouts.h"

#include <array>
#include <vector>

// Each row's and column's share of a 3D layout's space, so that the panes
// keep their proportions when the frame is resized and one pane can be
// shown alone. A layout has at most 2 rows and 4 columns; the fractions of
// the rows (columns) in use add up to 1 once set.
class CPaneFractions {
public:
    static constexpr int kMaxFractions = 16;

    explicit CPaneFractions(const CPaneLayout& layout);

    double GetColumnFraction(int i) const;
    double GetRowFraction(int i) const;
    void SetDefaultFractions();
    // Only the four-pane layout acts: 101 top, 102 front, 103 side and 104
    // perspective alone, 105 the default shares; other codes keep them.
    // Whether the fractions are those of a layout that acts.
    bool ShowPane(int code);
    // The pane alone fills the layout.
    void MaximisePane(int row, int column);
    // The shares of the sizes the user left, rows and columns each on their
    // own; unchanged where the sizes add up to nothing.
    void StoreFractions(const std::vector<int>& row_sizes, const std::vector<int>& column_sizes);
    // The sizes for the space the panes share: each row or column its share,
    // the last one what remains, none below 0.
    std::vector<int> ColumnSizes(int width) const;
    std::vector<int> RowSizes(int height) const;

private:
    static std::vector<int> Sizes(const std::array<double, kMaxFractions>& fractions, int count, int total);

    const CPaneLayout& m_layout;
    std::array<double, kMaxFractions> m_columns{};
    std::array<double, kMaxFractions> m_rows{};
};
