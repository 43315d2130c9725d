/*
 * Sets up the line edit for a cell and lets the first EndEdit call alone notify the grid.
 */
#include "widgets/in_place_edit.h"

CInPlaceEdit::CInPlaceEdit(QWidget* parent, CGridCtrl* grid, int row, int col, const QString& text)
    : QLineEdit(text, parent), CInPlaceEditor(grid, row, col, text) {
  setFrame(false);
  selectAll();
}

void CInPlaceEdit::EndEdit() {
  if (m_ending) return;
  // Set before the call, so a nested EndEdit returns at once.
  m_ending = true;
  CInPlaceEditor::EndEdit();
}
