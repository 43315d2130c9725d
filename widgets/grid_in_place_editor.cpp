/*
 * Carries an edit from its ending key to the notification: OnEndKey records the key and asks the
 * grid to finish, and EndEdit packs the cell, text and key for the grid.
 */
#include "widgets/grid_in_place_editor.h"

#include "widgets/grid_ctrl.h"
#include "widgets/grid_edit_end.h"

CInPlaceEditor::CInPlaceEditor(CGridCtrl* grid, int row, int col, const QString& initial_text)
    : m_grid(grid), m_row(row), m_col(col), m_initial_text(initial_text) {}

bool CInPlaceEditor::IsEndKey(int key) const {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return true;
    default:
      return false;
  }
}

void CInPlaceEditor::OnEndKey(int key) {
  // Text and key are set before the grid is called, because EndEdit reads both.
  if (key == Qt::Key_Escape) RestoreInitialText();
  m_last_key = key;
  m_grid->FinishInPlaceEdit(Widget());
}

void CInPlaceEditor::DropEditedText() {
  RestoreInitialText();
  m_last_key = Qt::Key_Escape;
}

void CInPlaceEditor::EndEdit() {
  CGridEditEnd end;
  end.row = m_row;
  end.col = m_col;
  end.text = EditText();
  // Still 0 when no key was recorded.
  end.last_key = m_last_key;
  m_grid->OnEndInPlaceEdit(end);
}
