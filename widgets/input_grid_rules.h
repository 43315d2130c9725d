#pragma once

#include <vector>

#include <QStringList>

#include "widgets/grid_cell_range.h"

class CGridCtrl;

// Rules the input dialogs' tables share, on the grid kit.

// The data rows whose every cell is selected, ascending.
std::vector<int> WholeSelectedRows(const CGridCtrl& grid);
// Puts every data cell on the clipboard and leaves nothing selected.
void CopyDataArea(CGridCtrl& grid);
// A selection of several cells becomes its first cell, which takes the
// focus; the focus cell after that.
CCellID CollapseSelectionToFirstCell(CGridCtrl& grid);
// Columns sized by the user, rows not; no sorting; white cells; the focus
// cell's headings framed.
void ApplyInputGridSettings(CGridCtrl& grid);
// One heading row with these texts centred, no data rows.
void SetGridHeadings(CGridCtrl& grid, const QStringList& headings);
// Column 0 counts the data rows from 1.
void RenumberGridRows(CGridCtrl& grid);
// Ends an open cell editor, storing its text in its own row, then deletes
// the rows (ascending) from the last to the first, numbers the rest again
// and leaves nothing selected; the grid is modified.
void DeleteGridRows(CGridCtrl& grid, const std::vector<int>& rows);
// A message of the input tables, in a plain box.
void TellGridMessage(const char* text);
