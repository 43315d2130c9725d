#pragma once

#include <vector>

// One pane of a 3D layout: where it sits, what it projects and which wedge
// it shows (-1 all; otherwise the n-th formed wedge, counting end wedges
// only when the end flag is set).
struct CPaneSetup {
    int row = 0;
    int column = 0;
    int projection = 104;
    int wedge = -1;
    bool end_wedges = false;
};

// The four 3D layouts: their grid, the default shares of their rows and
// columns (none given for the rows of a one-row layout), their panes in
// row order and the pane active at first.
struct CPaneLayout {
    int view_kind = 0;
    const char* name = "";
    int rows = 1;
    int columns = 1;
    std::vector<double> column_fractions;
    std::vector<double> row_fractions;
    std::vector<CPaneSetup> panes;
    int active_pane = 0;
    // Only the four-pane layout shows one of its panes alone by projection.
    bool shows_single_panes = false;
};

// Null for a kind that is no 3D layout (118-121).
const CPaneLayout* FindPaneLayout(int view_kind);
