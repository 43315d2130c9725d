#pragma once

// Cells of a grid in the grid's own coordinates: row 0 is the heading row,
// column 0 the row-number column, data cells start at (1, 1).
struct CCellID {
  int row = -1;
  int col = -1;

  bool IsValid() const { return row >= 0 && col >= 0; }
  bool operator==(const CCellID&) const = default;
};

// A rectangle of cells, both corners included; invalid while any bound is
// below 0 or a minimum lies past its maximum.
struct CGridCellRange {
  int min_row = -1;
  int min_col = -1;
  int max_row = -1;
  int max_col = -1;

  bool IsValid() const {
    return min_row >= 0 && min_col >= 0 && max_row >= min_row && max_col >= min_col;
  }
  int RowCount() const { return IsValid() ? max_row - min_row + 1 : 0; }
  int ColumnCount() const { return IsValid() ? max_col - min_col + 1 : 0; }
  bool Contains(int row, int col) const {
    return IsValid() && row >= min_row && row <= max_row && col >= min_col && col <= max_col;
  }
  bool operator==(const CGridCellRange&) const = default;
};
