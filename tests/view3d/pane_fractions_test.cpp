/*
 * Checks the table that FindPaneLayout searches by view kind and the CPaneFractions arithmetic
 * that divides a splitter's width and height among its panes. A CPaneFractions starts from the
 * shares of one layout; ShowPane, MaximisePane and StoreFractions then change them, and RowSizes
 * and ColumnSizes turn them into whole pixels for a given total. Each test builds its own
 * fractions object, so the tests share no state, but the calls within a test build on one another.
 */
#include "model/view_kinds.h"
#include "view3d/pane_fractions.h"

#include <gtest/gtest.h>

namespace {

TEST(PaneLayouts, EachLayoutHasItsPanesProjectionsAndActivePane)
{
    struct Row {
        int kind;
        const char* name;
        int rows, columns;
        std::vector<int> projections;
        std::vector<int> wedges;
        bool end_wedges;
        int active;
    };
    const Row rows[] = {
        {kView3DWedges, "4 Views", 2, 2, {101, 104, 102, 103}, {-1, -1, -1, -1}, false, 1},
        {kViewFrontPerspective, "2 Views", 1, 2, {102, 104}, {-1, -1}, false, 1},
        {kViewEndWedges, "2 Views - End wedges", 1, 2, {104, 104}, {0, 1}, true, 1},
        {kViewMultiPerspective, "8 Views", 2, 4, std::vector<int>(8, 104), {0, 1, 2, 3, 4, 5, 6, 7}, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CPaneLayout* layout = FindPaneLayout(row.kind);
        ASSERT_NE(layout, nullptr);
        EXPECT_STREQ(layout->name, row.name);
        EXPECT_EQ(layout->rows, row.rows);
        EXPECT_EQ(layout->columns, row.columns);
        EXPECT_EQ(layout->active_pane, row.active);
        // Must stop the test on a mismatch, because the loop below uses the pane index to read the
        // expected vectors.
        ASSERT_EQ(layout->panes.size(), row.projections.size());
        for (std::size_t i = 0; i < layout->panes.size(); ++i) {
            const CPaneSetup& pane = layout->panes[i];
            // Panes are stored row by row: in the 2 by 4 layout, index 5 must be row 1, column 1,
            // as 1 * 4 + 1 = 5.
            EXPECT_EQ(pane.row * row.columns + pane.column, static_cast<int>(i)) << "row order";
            EXPECT_EQ(pane.projection, row.projections[i]);
            EXPECT_EQ(pane.wedge, row.wedges[i]);
            EXPECT_EQ(pane.end_wedges, row.end_wedges);
        }
    }
    EXPECT_EQ(FindPaneLayout(kViewOpeningSection), nullptr);
}

TEST(PaneFractions, FourViewsShowsOnePaneAloneAndReturnsToItsDefaults)
{
    CPaneFractions fractions(*FindPaneLayout(kView3DWedges));
    struct Row {
        int code;
        double row0, column0;
    };
    // A first share of 1 hides the second row or column and 0 hides the first, so 103 with (0, 0)
    // leaves only the bottom right pane. The order matters: 105 follows a pane shown alone, so it
    // proves the return to 0.57 and 0.35.
    const Row rows[] = {{101, 1, 1}, {102, 0, 1}, {103, 0, 0}, {104, 1, 0}, {105, 0.57, 0.35}, {999, 0.57, 0.35}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_TRUE(fractions.ShowPane(row.code));
        EXPECT_DOUBLE_EQ(fractions.GetRowFraction(0), row.row0);
        EXPECT_DOUBLE_EQ(fractions.GetColumnFraction(0), row.column0);
        EXPECT_DOUBLE_EQ(fractions.GetRowFraction(1), 1 - row.row0);
        EXPECT_DOUBLE_EQ(fractions.GetColumnFraction(1), 1 - row.column0);
    }
    fractions.ShowPane(103);
    EXPECT_EQ(fractions.ColumnSizes(700), (std::vector<int>{0, 700})) << "the side pane fills the width";
    EXPECT_EQ(fractions.RowSizes(500), (std::vector<int>{0, 500}));
}

TEST(PaneFractions, OtherLayoutsIgnoreShowPane)
{
    for (int kind : {kViewFrontPerspective, kViewEndWedges, kViewMultiPerspective}) {
        SCOPED_TRACE(kind);
        CPaneFractions fractions(*FindPaneLayout(kind));
        const double column = fractions.GetColumnFraction(0);
        EXPECT_FALSE(fractions.ShowPane(103));
        EXPECT_EQ(fractions.GetColumnFraction(0), column);
    }
}

// The last row and column take what the others leave, so rounding never
// leaves a strip unused; one-row layouts have no row share at all.
TEST(PaneFractions, LastRowAndColumnTakeTheRemainingSpace)
{
    CPaneFractions four(*FindPaneLayout(kView3DWedges));
    EXPECT_EQ(four.ColumnSizes(1000), (std::vector<int>{350, 650}));
    // 0.35 * 1001 is 350.35; the fraction is dropped and the last column gets 1001 - 350 = 651.
    EXPECT_EQ(four.ColumnSizes(1001), (std::vector<int>{350, 651}));
    EXPECT_EQ(four.RowSizes(999), (std::vector<int>{569, 430}));

    CPaneFractions two(*FindPaneLayout(kViewFrontPerspective));
    // The single row reports a share of 0 but still gets the full height, being the last row.
    EXPECT_EQ(two.GetRowFraction(0), 0.0);
    EXPECT_EQ(two.RowSizes(480), (std::vector<int>{480}));
    EXPECT_EQ(two.ColumnSizes(801), (std::vector<int>{400, 401}));

    CPaneFractions eight(*FindPaneLayout(kViewMultiPerspective));
    // A quarter of 803 is 200.75, cut to 200 rather than rounded up, which leaves 203 for the last
    // column.
    EXPECT_EQ(eight.ColumnSizes(803), (std::vector<int>{200, 200, 200, 203}));
    // The arguments are row, then column, both counted from 0.
    eight.MaximisePane(1, 2);
    EXPECT_EQ(eight.ColumnSizes(800), (std::vector<int>{0, 0, 800, 0}));
    EXPECT_EQ(eight.RowSizes(600), (std::vector<int>{0, 600}));
}

// Dragging a bar stores the shares the user left; sizes that add up to
// nothing (a hidden layout) leave the shares as they were.
TEST(PaneFractions, StoredSharesFollowTheDraggedSizes)
{
    CPaneFractions four(*FindPaneLayout(kView3DWedges));
    // Row heights come first, then column widths: 300 / 400 and 600 / 800 both give 0.75.
    four.StoreFractions({300, 100}, {200, 600});
    EXPECT_DOUBLE_EQ(four.GetRowFraction(0), 0.75);
    EXPECT_DOUBLE_EQ(four.GetColumnFraction(1), 0.75);
    four.StoreFractions({0, 0}, {0, 0});
    EXPECT_DOUBLE_EQ(four.GetRowFraction(0), 0.75);
    EXPECT_EQ(four.ColumnSizes(1200), (std::vector<int>{300, 900})) << "the frame resized keeps the proportions";
}

}  // namespace
