#pragma once

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/widgets/typed_characters.h"
#include "widgets/grid_ctrl.h"
#include "widgets/grid_header_view.h"
#include "widgets/in_place_edit.h"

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

// Types a cell's text as a user does: the first key opens the focus cell,
// the rest go to its editor, Enter keeps it.
inline void TypeCell(CGridCtrl& grid, int row, int col, const QString& text) {
  if (auto* open = grid.findChild<CInPlaceEdit*>()) {
    // A cell left open by a refused read is closed first, and its editor
    // gone before the next one opens.
    QTest::keyClick(open, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  grid.setFocus();
  grid.SetFocusCell(row, col);
  TypeCharacters(&grid, text.left(1));
  auto* editor = grid.findChild<CInPlaceEdit*>();
  ASSERT_NE(editor, nullptr) << "a typed key opens the cell";
  TypeCharacters(editor, text.mid(1));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
}
