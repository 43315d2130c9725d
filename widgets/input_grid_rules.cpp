/*
 * Steps shared by tables whose row 0 holds the headings and whose column 0 holds the row numbers,
 * so loops over data start at 1. SetGridHeadings cuts a grid back to its heading row, and rows
 * added afterwards get their numbers from RenumberGridRows. For a deletion, WholeSelectedRows
 * supplies the ascending row list that DeleteGridRows relies on.
 */
#include "widgets/input_grid_rules.h"

#include <QPalette>

#include "platform/clipboard.h"
#include "platform/prompts.h"
#include "widgets/dialog_environment.h"
#include "widgets/grid_ctrl.h"
#include "widgets/grid_text.h"

std::vector<int> WholeSelectedRows(const CGridCtrl& grid) {
  std::vector<int> rows;
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    // With only the number column there is no data cell to test, so no row counts as whole;
    // otherwise the inner loop stops at the first unselected cell.
    bool whole = grid.GetColumnCount() > 1;
    for (int col = 1; col < grid.GetColumnCount() && whole; ++col) whole = grid.IsCellSelected(row, col);
    if (whole) rows.push_back(row);
  }
  return rows;
}

void CopyDataArea(CGridCtrl& grid) {
  QList<QStringList> rows;
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    QStringList cells;
    for (int col = 1; col < grid.GetColumnCount(); ++col) cells.append(grid.GetItemText(row, col));
    rows.append(cells);
  }
  grid.Clipboard().SetText(JoinGridText(rows).toStdString(), "");
  grid.SetSelectedRange({});
}

CCellID CollapseSelectionToFirstCell(CGridCtrl& grid) {
  const CGridCellRange range = grid.GetSelectedCellRange();
  // A range of 2 rows by 3 columns counts 6 cells and shrinks to its top left one; a product of 1
  // or less leaves selection and focus alone.
  if (range.RowCount() * range.ColumnCount() > 1) {
    grid.SetSelectedRange({range.min_row, range.min_col, range.min_row, range.min_col});
    grid.SetFocusCell(range.min_row, range.min_col);
  }
  return grid.GetFocusCell();
}

void ApplyInputGridSettings(CGridCtrl& grid) {
  grid.SetColumnResize(true);
  grid.SetRowResize(false);
  grid.setSortingEnabled(false);
  QPalette palette = grid.palette();
  palette.setColor(QPalette::Base, Qt::white);
  grid.setPalette(palette);
  grid.SetFocusMarking(true);
}

void SetGridHeadings(CGridCtrl& grid, const QStringList& headings) {
  grid.SetRowCount(1);
  grid.SetColumnCount(static_cast<int>(headings.size()));
  for (int col = 0; col < headings.size(); ++col) {
    grid.SetItemText(0, col, headings[col]);
    grid.SetItemFormat(0, col, Qt::AlignCenter);
  }
}

void RenumberGridRows(CGridCtrl& grid) {
  for (int row = 1; row < grid.GetRowCount(); ++row) {
    grid.SetItemText(row, 0, QString::number(row));
    grid.SetItemFormat(row, 0, Qt::AlignCenter);
  }
}

void DeleteGridRows(CGridCtrl& grid, const std::vector<int>& rows) {
  grid.EndOpenEdit(true);
  // Going backwards keeps the remaining indices right: deleting rows 2 and 4 in ascending order
  // would move the old row 5 into place 4 and delete it instead.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) grid.DeleteRow(*row);
  RenumberGridRows(grid);
  grid.SetSelectedRange({});
  grid.SetModified(true);
  grid.viewport()->update();
}

void TellGridMessage(const char* text) {
  teskra::platform::MessageRequest request;
  request.text = text;
  GetDialogPrompts().ShowMessage(request);
}
