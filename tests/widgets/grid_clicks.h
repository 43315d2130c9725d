#pragma once

#include <QTest>

#include "widgets/grid_ctrl.h"
#include "widgets/grid_header_view.h"

// Clicks a row's number, as the user selects a whole row (with Ctrl or
// Shift, several).
inline void ClickRowNumber(CGridCtrl& grid, int row, Qt::KeyboardModifiers modifiers = {}) {
  CGridHeaderView* numbers = grid.RowHeadings();
  const int y = numbers->sectionViewportPosition(row - 1) + numbers->sectionSize(row - 1) / 2;
  QTest::mouseClick(numbers->viewport(), Qt::LeftButton, modifiers, QPoint(5, y));
}

// Clicks the middle of a data cell.
inline void ClickCell(CGridCtrl& grid, int row, int col, Qt::KeyboardModifiers modifiers = {}) {
  const QRect cell = grid.visualRect(grid.model()->index(row - 1, col - 1));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cell.center());
}
