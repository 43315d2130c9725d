#pragma once

#include <string>

// A block of worksheet cells by its two corners, rows and columns counted
// from 1 (-1 while unset); a single cell has both corners equal.
class CCellRange {
 public:
  CCellRange() = default;
  CCellRange(int row, int column) { Set(row, column); }

  void Set(int row, int column);
  void MoveDown(int n);
  void MoveRight(int n);
  // Only when both columns stay at 1 or more.
  void MoveLeft(int n);

  bool IsSet() const { return m_row1 > 0 && m_column1 > 0 && m_row2 > 0 && m_column2 > 0; }

  // The A1 reference of a cell: (5, 2) is "B5", (3, 27) "AA3", (1, 53) "BA1";
  // empty for a row or column below 1.
  static std::string CellName(int row, int column);

  int m_row1 = -1;
  int m_column1 = -1;
  int m_row2 = -1;
  int m_column2 = -1;
};
