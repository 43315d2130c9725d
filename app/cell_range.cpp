/*
 * Moves a block by shifting both corners alike, so its size stays the same, and spells cells as A1
 * references.
 */
#include "app/cell_range.h"

#include <algorithm>

void CCellRange::Set(int row, int column) {
  m_row1 = m_row2 = row;
  m_column1 = m_column2 = column;
}

void CCellRange::MoveDown(int n) {
  m_row1 += n;
  m_row2 += n;
}

void CCellRange::MoveRight(int n) {
  m_column1 += n;
  m_column2 += n;
}

void CCellRange::MoveLeft(int n) {
  if (m_column1 <= n || m_column2 <= n) return;
  m_column1 -= n;
  m_column2 -= n;
}

std::string CCellRange::CellName(int row, int column) {
  if (row < 1 || column < 1) return {};
  // Column letters count A..Z, AA..ZZ, AAA.. with no zero digit.
  std::string letters;
  // Letters come out last first: 52 gives 'Z', then (52 - 1) / 26 = 1 gives 'A', reversed to "AZ".
  for (int n = column; n > 0; n = (n - 1) / 26) letters += static_cast<char>('A' + (n - 1) % 26);
  std::reverse(letters.begin(), letters.end());
  return letters + std::to_string(row);
}
