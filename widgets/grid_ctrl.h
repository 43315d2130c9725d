#pragma once

#include <functional>
#include <memory>

#include <QAbstractItemDelegate>
#include <QStringList>
#include <QTableWidget>

#include "widgets/grid_cell_range.h"
#include "widgets/grid_edit_end.h"

class CClipboard;
class CGridHeaderView;
class QAbstractButton;

// What a cell is edited with.
enum class CGridCellKind { kText, kDropDown };

// The table every grid of the program is made of: cells edited in place,
// copy, cut and paste of tab-separated text, the focus cell and the
// selection, sizing to content, and a check that reads a cell as a number
// and reports a bad one on the cell itself.
//
// Coordinates are the grid's own: row 0 is the heading row (the table's
// horizontal header), column 0 the row-number column (its vertical header;
// a click on a number selects the row), cell (0, 0) the heading of the
// row-number column; data cells start at (1, 1). The table's items are the
// cell store: text, format (alignment), colours, read-only state, kind and
// drop-down options.
class CGridCtrl : public QTableWidget {
  Q_OBJECT

 public:
  explicit CGridCtrl(QWidget* parent = nullptr);
  ~CGridCtrl() override;

  // -- Rows and columns (header row and column included)
  void SetRowCount(int rows);
  void SetColumnCount(int columns);
  int GetRowCount() const { return rowCount() + 1; }
  int GetColumnCount() const { return columnCount() + 1; }
  // One heading row and one row-number column, always.
  int GetFixedRowCount() const { return 1; }
  int GetFixedColumnCount() const { return 1; }
  // Inserts an empty data row before `before` (appends for -1 or a row past
  // the end) with the heading text in column 0; the new row, or -1.
  int InsertRow(const QString& heading, int before = -1);
  bool DeleteRow(int row);
  bool IsValid(int row, int col) const;
  bool IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }

  // -- Cells
  bool SetItemText(int row, int col, const QString& text);
  QString GetItemText(int row, int col) const;
  // A number shown with fewer digits than it has ("%g" shows six): the cell
  // keeps the number with its text, and GetShownNumber gives it back to the
  // last digit while the cell still shows that text.
  bool SetItemNumber(int row, int col, double value, const QString& text);
  bool GetShownNumber(int row, int col, double& value) const;
  bool SetItemFormat(int row, int col, Qt::Alignment format);
  Qt::Alignment GetItemFormat(int row, int col) const;
  // The format of a data cell that was given none: a cell typed into
  // anew, and its editor, take it, so a grid of centred columns shows a
  // typed value where it shows the others.
  void SetDefaultCellFormat(Qt::Alignment format) { m_default_format = format; }
  bool SetItemBkColour(int row, int col, const QColor& colour);
  QColor GetItemBkColour(int row, int col) const;
  bool SetItemFgColour(int row, int col, const QColor& colour);
  bool SetItemReadOnly(int row, int col, bool read_only);
  bool IsItemReadOnly(int row, int col) const;
  // A data cell the user can change now: the grid is editable and the cell
  // not read-only.
  bool IsCellEditable(int row, int col) const;
  bool SetCellKind(int row, int col, CGridCellKind kind, const QStringList& options = {});
  CGridCellKind GetCellKind(int row, int col) const;
  QStringList GetCellOptions(int row, int col) const;

  // -- Focus cell and selection
  CCellID GetFocusCell() const;
  void SetFocusCell(int row, int col);
  // The smallest range holding every selected data cell; invalid when none.
  CGridCellRange GetSelectedCellRange() const;
  // An invalid range clears the selection.
  void SetSelectedRange(const CGridCellRange& range);
  bool IsCellSelected(int row, int col) const;
  void SelectAllCells();
  void EnsureVisible(int row, int col);
  // The first data cell shown at the top left, invalid without data cells.
  CCellID GetTopleftNonFixedCell() const;

  // -- Sizing
  void SetColumnWidth(int col, int width);
  int GetColumnWidth(int col) const;
  void SetRowHeight(int row, int height);
  int GetRowHeight(int row) const;
  // Each cell's extent as the kit measures it: its text in the cell font
  // (headings in a semibold one) with a margin.
  virtual QSize GetCellExtent(int row, int col) const;
  virtual void AutoSizeColumn(int col);
  virtual void AutoSizeRow(int row);
  void AutoSizeColumns();
  void AutoSize();
  // Shares the width the columns leave free among the visible data columns.
  void ExpandToFit();
  // Gives the width the columns leave free to one data column.
  void ExpandColumnToFit(int col);
  void ResetScrollBars();

  // -- Options and state
  void SetEditable(bool editable);
  bool IsEditable() const { return m_editable; }
  void SetModified(bool modified) { m_modified = modified; }
  bool GetModified() const { return m_modified; }
  // Frames the headings of the focus cell's row and column.
  void SetFocusMarking(bool on);
  bool GetFocusMarking() const { return m_focus_marking; }
  void SetRowResize(bool on);
  void SetColumnResize(bool on);

  // -- Clipboard: the selection as text, a tab between cells and CR LF
  // between rows. Without a clipboard of its own the grid uses the system's.
  void SetClipboard(CClipboard* clipboard) { m_clipboard = clipboard; }
  CClipboard& Clipboard();
  bool ClipboardHasText();
  QString CopyTextFromGrid() const;
  // Fills cells from the start cell on, skipping cells outside the grid or
  // not editable, and selects what it filled; false when nothing was.
  bool PasteTextToGrid(const CCellID& start, const QString& text);
  virtual void OnEditCopy();
  virtual void OnEditCut();
  virtual void OnEditPaste();
  virtual void OnEditSelectAll();

  // -- Numbers in cells
  // Reads the cell as a number with the program's strict rule; a bad cell
  // is reported ("Please, enter a numerical value") when asked.
  bool GetCellNumber(int row, int col, double& value, bool report);
  // Brings the cell into view as the only focus, tells the message in an
  // "Input Error" box and opens the cell again, its text selected.
  void ReportCellError(int row, int col, const QString& message);

  // -- In-place editing
  // Opens the cell's editor; false for a cell that cannot be edited.
  bool EditCell(int row, int col);
  // The editor of a cell, as a child of `parent`; the grid makes an edit box.
  virtual QWidget* CreateInPlaceEditor(QWidget* parent, int row, int col);
  // An editor's end: the text is stored unless the edit was escaped (the
  // grid is modified when it changed), and the parent is told.
  virtual void OnEndInPlaceEdit(const CGridEditEnd& end);
  // The grid takes the focus back from an open editor and closes it.
  void FinishInPlaceEdit(QWidget* editor);
  // Closes the cell editor that is open, if any, storing its text (keep) or
  // dropping it as Escape would. An editor knows its cell by row number, so
  // it must end before rows are deleted or the grid is filled anew, or it
  // would write its text over whatever row then stands there.
  void EndOpenEdit(bool keep_text);

  CGridHeaderView* ColumnHeadings() const { return m_column_headings; }
  CGridHeaderView* RowHeadings() const { return m_row_headings; }

 signals:
  // Every end of an in-place edit.
  void endInPlaceEdit(const CGridEditEnd& end);
  // The focus cell or the selection changed, or the grid says it did after
  // filling itself.
  void selectionChange();

 protected:
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void keyPressEvent(QKeyEvent* event) override;
  void updateGeometries() override;
  bool eventFilter(QObject* object, QEvent* event) override;
  // Space kept above the headings for a toolbar.
  void SetToolbarStrip(int height);
  int ToolbarStrip() const;
  void NotifySelectionChange() { emit selectionChange(); }
  // Applies a change to the cell's item, made when missing; false outside
  // the grid.
  bool EditItem(int row, int col, const std::function<void(QTableWidgetItem&)>& change);
  // The viewport's width less the visible columns' (and a vertical scroll
  // bar the rows are about to need).
  int SpareWidth() const;

 private:
  QTableWidgetItem* Item(int row, int col) const;
  QTableWidgetItem* EnsureItem(int row, int col);

  QModelIndex IndexOf(int row, int col) const;
  void MoveFocusAfterEdit(const CCellID& cell, int key);
  void PaintCorner(QAbstractButton& corner);
  void OnCurrentChanged();

  CGridHeaderView* m_column_headings;
  CGridHeaderView* m_row_headings;
  std::unique_ptr<QTableWidgetItem> m_corner;
  CClipboard* m_clipboard = nullptr;
  std::unique_ptr<CClipboard> m_own_clipboard;
  bool m_editable = true;
  bool m_modified = false;
  bool m_focus_marking = false;
  Qt::Alignment m_default_format = Qt::AlignLeft | Qt::AlignVCenter;
};
