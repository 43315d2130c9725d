#pragma once

#include <map>
#include <vector>

#include "drawing/graph_point.h"
#include "foundation/geometry/point2d.h"
#include "widgets/grid_ctrl.h"

class CCommandTable;
class CMenuTable;
class QMenu;
class QToolButton;

// A table of x-y points: a row-number column and two value columns under a
// strip of seven tool buttons (select all, cut, copy, paste, insert, delete
// and append rows), with the same commands in its context menu. Pasted text
// may be separated by commas, tabs and line feeds and grows the table as
// far as it needs. The coordinate, plot-function and support-function
// dialogs type their points into it.
class CEditableGridCtrl : public CGridCtrl {
  Q_OBJECT

 public:
  static constexpr int kToolbarHeight = 24;
  static constexpr int kDefaultRowCount = 100;
  // Rows a paste adds at a time when it runs past the last row.
  static constexpr int kPasteGrowth = 50;
  // No paste grows the table beyond this many data rows (the Append Rows
  // dialog's own limit).
  static constexpr int kMaxRows = 100000;

  explicit CEditableGridCtrl(QWidget* parent = nullptr);
  ~CEditableGridCtrl() override;

  // -- Columns: the titles take effect at InitColumns.
  void SetFirstColumnTitle(const QString& title) { m_first_title = title; }
  void SetColumnTitles(const QString& x_title, const QString& y_title);
  void InitColumns();

  // -- Points
  // Shows a copy of the points, one row each; no points with `empty_rows`
  // show the default number of empty rows instead.
  void SetPoints(const CGraphPointArray& points, bool empty_rows);
  void SetPoints2D(const std::vector<CPoint2D>& points, bool empty_rows);
  // Reads the rows from the top down to the first row whose two cells are
  // empty. A cell that still shows the value SetPoints gave it reads as that
  // value to the last digit; any other cell is read from its text. A row with
  // one empty cell or a cell that is no number (read with the program's
  // strict rule) fails, reported on that cell when asked; the points read
  // before it stay in the output.
  bool GetPoints(CGraphPointArray& points, bool report);
  bool GetPoints2D(std::vector<CPoint2D>& points, bool report);
  // Writes point `index` (from 0) and brings its row into view, selected.
  void SetPointRow(int index, double x, double y);
  void AppendRows(int count);

  // -- Commands (tool buttons, context menu and keys alike)
  void OnCommand(int command_id);
  // Pastes the clipboard's text from the cell on; false when nothing was
  // pasted.
  bool PasteAt(int row, int col);
  void OnEditSelectAll() override;
  void OnEditPaste() override;
  void OnInsertRows();
  void OnDeleteRows();
  void OnAppendRows();
  // Enables the buttons and menu items from the grid's state.
  void UpdateButtons();

  QToolButton* ToolbarButton(int command_id) const;
  QAction* CommandAction(int command_id) const;
  // The context menu as the last right click opened it; null before.
  QMenu* ContextMenu() const { return m_menu; }
  int GetAppendCount() const { return m_append_count; }

 protected:
  void updateGeometries() override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void FillRows(const CGraphPointArray& points, bool empty_rows);
  void NumberRows(int first_row);
  void SetRowTexts(int row, const QString& x, const QString& y);
  void PlaceToolbar();
  // The two value columns share the table's width, each at least as wide as
  // its title: none reaches past the right edge, where scrolling to a cell
  // of the other column would cut the first characters off this one's.
  void FitValueColumns();
  void AfterRowsChanged();
  bool HasDataRow() const { return GetRowCount() > 1; }
  bool HasSelection() const { return GetSelectedCellRange().IsValid(); }
  bool ReadValue(int row, int col, double& value, bool report);

  QString m_first_title;
  QString m_x_title;
  QString m_y_title;
  CGraphPointArray m_points;
  int m_append_count = 10;
  // The titles' widths, the least each value column keeps.
  int m_title_widths[2] = {0, 0};
  // The table's width the value columns last shared.
  int m_fitted_width = -1;
  CCommandTable* m_commands;
  std::unique_ptr<CMenuTable> m_menus;
  QWidget* m_toolbar;
  std::map<int, QToolButton*> m_buttons;
  QMenu* m_menu = nullptr;
};
