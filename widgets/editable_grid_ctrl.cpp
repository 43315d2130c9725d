/*
 * Shows points as an editable table: row 0 holds the titles, column 0 the row numbers, columns 1
 * and 2 the coordinates, so GetRowCount() is one more than the number of data rows. SetPoints
 * fills the table and GetPoints reads it back down to the first blank row. Toolbar and context
 * menu share one set of actions, which send their ids through the command table to OnCommand.
 * Whatever adds or removes rows must afterwards renumber them, share out the column widths again
 * and refresh the buttons, as AfterRowsChanged and its callers do.
 */
#include "widgets/editable_grid_ctrl.h"

#include <algorithm>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QToolButton>

#include "foundation/values/rounding_residue.h"
#include "platform/clipboard.h"
#include "platform/number_text.h"
#include "platform/prompts.h"
#include "widgets/append_rows_dialog.h"
#include "widgets/command_table.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "widgets/editable_grid_commands.h"
#include "widgets/menu_table.h"
#include "widgets/point_paste_text.h"
#include "widgets/wait_cursor.h"

namespace {

using namespace editable_grid;

constexpr int kXColumn = 1;
constexpr int kYColumn = 2;
constexpr Qt::Alignment kCentred = Qt::AlignCenter;

// "%lg" in the "C" locale, whatever locale the user has.
QString ValueText(double value) {
  // Six significant digits at most: 1234567 becomes 1.23457e+06. A value that cannot be formatted
  // gives an empty text.
  return QString::fromStdString(teskra::platform::FormatWithConversion("%lg", value).value_or(""));
}

// The larger side of the box around the rows: the size a coordinate's
// rounding residue is measured against.
double ExtentOf(const CGraphPointArray& points) {
  // No points, a single point and coincident points all give 0; (0,0) and (10,4) give 10.
  if (points.empty()) return 0.0;
  double low_x = points.front().x, high_x = low_x, low_y = points.front().y, high_y = low_y;
  for (const CGraphPoint& point : points) {
    low_x = std::min(low_x, point.x);
    high_x = std::max(high_x, point.x);
    low_y = std::min(low_y, point.y);
    high_y = std::max(high_y, point.y);
  }
  return std::max(high_x - low_x, high_y - low_y);
}

}  // namespace

CEditableGridCtrl::CEditableGridCtrl(QWidget* parent)
    : CGridCtrl(parent),
      m_commands(new CCommandTable(this)),
      m_menus(std::make_unique<CMenuTable>()),
      m_toolbar(new QWidget(this)) {
  // The commands must exist before the loop below, which asks the table for the action of each
  // button.
  AddCommands(*m_commands, *m_menus);
  m_commands->SetDispatcher([this](int id) { OnCommand(id); });
  m_toolbar->setAutoFillBackground(true);
  m_toolbar->setBackgroundRole(QPalette::Button);
  for (const editable_grid::ToolbarButton& place : kToolbar) {
    auto* button = new QToolButton(m_toolbar);
    // The button takes its icon, tooltip and enabled state from the shared action, so
    // UpdateButtons has only the actions to set.
    button->setDefaultAction(m_commands->GetAction(place.command_id));
    button->setAutoRaise(true);
    button->setIconSize(QSize(16, 16));
    button->setGeometry(place.left, kButtonTop, kButtonSize, kButtonSize);
    // A click then leaves the keyboard focus where it is instead of moving it to the button.
    button->setFocusPolicy(Qt::NoFocus);
    SetControlId(button, place.control_id);
    m_buttons[place.command_id] = button;
  }
  SetToolbarStrip(kToolbarHeight);
  connect(this, &CGridCtrl::selectionChange, this, &CEditableGridCtrl::UpdateButtons);
  InitColumns();
  UpdateButtons();
}

// Defined here, where CMenuTable is a complete type, as destroying m_menus requires.
CEditableGridCtrl::~CEditableGridCtrl() = default;

QToolButton* CEditableGridCtrl::ToolbarButton(int command_id) const {
  const auto found = m_buttons.find(command_id);
  return found == m_buttons.end() ? nullptr : found->second;
}

QAction* CEditableGridCtrl::CommandAction(int command_id) const { return m_commands->GetAction(command_id); }

// -- Columns

void CEditableGridCtrl::SetColumnTitles(const QString& x_title, const QString& y_title) {
  // The titles are only stored; they reach row 0 when InitColumns next runs.
  m_x_title = x_title;
  m_y_title = y_title;
}

void CEditableGridCtrl::InitColumns() {
  QPalette cells = palette();
  cells.setColor(QPalette::Base, Qt::white);
  setPalette(cells);
  SetRowResize(true);
  SetColumnResize(true);
  SetFocusMarking(true);
  SetDefaultCellFormat(kCentred);
  // Only the title row is left, so data rows have to be filled in again after this.
  SetRowCount(1);
  SetColumnCount(3);
  SetItemText(0, 0, m_first_title);
  SetItemText(0, kXColumn, m_x_title);
  SetItemText(0, kYColumn, m_y_title);
  SetColumnWidth(0, GetCellExtent(0, 0).width());
  // Each value column at least as wide as its title and one blank more.
  for (int col : {kXColumn, kYColumn}) {
    const QString title = GetItemText(0, col);
    SetItemText(0, col, title + ' ');
    // Measured with the extra blank, which is taken off again below; FitValueColumns uses these
    // widths as the least each column may have.
    m_title_widths[col - kXColumn] = GetCellExtent(0, col).width();
    SetColumnWidth(col, m_title_widths[col - kXColumn]);
    SetItemText(0, col, title);
  }
  // A negative width means not fitted yet: updateGeometries leaves the columns alone until
  // FitValueColumns has run once.
  m_fitted_width = -1;
}

// The width is shared again whenever it changes (the dialog resized, the
// vertical scroll bar come or gone) and whenever rows come or go; a column
// the user drags wider keeps its width until then.
void CEditableGridCtrl::FitValueColumns() {
  // Noted before the widths are set, so that an updateGeometries call brought on by setting them
  // finds no change and does not fit again.
  m_fitted_width = viewport()->width();
  // The spare width counts a vertical scroll bar that the rows will bring.
  const int room = SpareWidth() + columnWidth(kXColumn - 1) + columnWidth(kYColumn - 1);
  // The second title's width is kept first: half the room for the first
  // column would push the second past the right edge when its title is
  // the wider one.
  const int x = std::max(m_title_widths[0], std::min(room / 2, room - m_title_widths[1]));
  // With title widths 40 and 90 and a room of 150, half would be 75, but only 60 is left beside
  // the second title, so the columns become 60 and 90. With a room of 100 both fall back to their
  // title widths and together exceed it. The Qt calls count columns without the row headings,
  // hence the - 1.
  setColumnWidth(kXColumn - 1, x);
  setColumnWidth(kYColumn - 1, std::max(m_title_widths[1], room - x));
}

// -- Points

void CEditableGridCtrl::SetPoints(const CGraphPointArray& points, bool empty_rows) {
  m_points = points;
  FillRows(points, empty_rows);
}

void CEditableGridCtrl::SetPoints2D(const std::vector<CPoint2D>& points, bool empty_rows) {
  CGraphPointArray rows;
  rows.reserve(points.size());
  for (const CPoint2D& point : points) rows.push_back({point.x, point.y});
  SetPoints(rows, empty_rows);
}

void CEditableGridCtrl::FillRows(const CGraphPointArray& points, bool empty_rows) {
  // Blank rows are offered only when there are no points and the caller asks for them; otherwise
  // there is one row for each point.
  const int rows = points.empty() && empty_rows ? kDefaultRowCount : static_cast<int>(points.size());
  setUpdatesEnabled(false);
  // Cutting the table down to its titles first drops the old cells, so no text or kept number of
  // the previous points survives in the new rows.
  SetRowCount(1);
  SetRowCount(rows + 1);
  // A vertex on an axis computed as radius x cos 90 degrees reads 0, not
  // 1.53081e-16. Each cell keeps its exact value beside the six digits it
  // shows, and gives it back while it still shows them, whatever is typed
  // in the other cell of its row: OK on the Coordinate Table moves no vertex
  // that was not typed over.
  const double extent = ExtentOf(points);
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    const CGraphPoint& point = points[static_cast<std::size_t>(i)];
    for (const auto& [col, value] : {std::pair{kXColumn, point.x}, std::pair{kYColumn, point.y}}) {
      // The exact value goes in beside the cleaned text. Point i belongs in row i + 1, below the
      // titles.
      SetItemNumber(i + 1, col, value, ValueText(WithoutRoundingResidue(value, extent)));
    }
  }
  NumberRows(1);
  setUpdatesEnabled(true);
  ResetScrollBars();
  FitValueColumns();
  SetSelectedRange({});
  SetFocusCell(1, 1);
  UpdateButtons();
  NotifySelectionChange();
}

void CEditableGridCtrl::SetRowTexts(int row, const QString& x, const QString& y) {
  for (const auto& [col, text] : {std::pair{kXColumn, x}, std::pair{kYColumn, y}}) SetItemText(row, col, text);
}

void CEditableGridCtrl::NumberRows(int first_row) {
  // Never starts above row 1, as row 0 holds the title of the heading column.
  for (int row = std::max(first_row, 1); row < GetRowCount(); ++row) {
    EditItem(row, 0, [row](QTableWidgetItem& heading) {
      heading.setText(QString::number(row));
      heading.setTextAlignment(kCentred);
    });
  }
}

bool CEditableGridCtrl::ReadValue(int row, int col, double& value, bool report) {
  // The order matters: the number kept behind an unchanged text comes first, and only a changed
  // text is parsed. A cell loaded with 1.23456789 shows 1.23457 but still reads as 1.23456789.
  if (GetShownNumber(row, col, value) || GetCellNumber(row, col, value, false)) return true;
  if (report) ReportCellError(row, col, "Please enter a number");
  return false;
}

// Reads downwards and stops with success at the first row whose two cells are both empty; whatever
// stands below is not read. Rows (1,2), blank, (3,4) thus give one point. A half-filled row or a
// text that is no number gives false, and points then holds the rows read before it.
bool CEditableGridCtrl::GetPoints(CGraphPointArray& points, bool report) {
  points.clear();
  for (int row = 1; row < GetRowCount(); ++row) {
    const bool x_empty = GetItemText(row, kXColumn).isEmpty();
    const bool y_empty = GetItemText(row, kYColumn).isEmpty();
    if (x_empty && y_empty) return true;
    if (x_empty || y_empty) {
      if (report) ReportCellError(row, x_empty ? kXColumn : kYColumn, "Please enter a value");
      return false;
    }
    CGraphPoint point;
    if (!ReadValue(row, kXColumn, point.x, report) || !ReadValue(row, kYColumn, point.y, report)) return false;
    points.push_back(point);
  }
  return true;
}

bool CEditableGridCtrl::GetPoints2D(std::vector<CPoint2D>& points, bool report) {
  CGraphPointArray rows;
  const bool read = GetPoints(rows, report);
  points.clear();
  // Copied even when reading failed, so the caller gets the rows above the faulty one, just as
  // from GetPoints.
  for (const CGraphPoint& row : rows) points.emplace_back(row.x, row.y);
  return read;
}

void CEditableGridCtrl::SetPointRow(int index, double x, double y) {
  const int row = index + 1;
  // An index without a row is ignored; no row is added for it.
  if (row < 1 || row >= GetRowCount()) return;
  SetRowTexts(row, ValueText(x), ValueText(y));
  SetSelectedRange({row, kXColumn, row, kYColumn});
  SetFocusCell(row, kXColumn);
  EnsureVisible(row, kXColumn);
}

void CEditableGridCtrl::AppendRows(int count) {
  if (count <= 0) return;
  // As row 0 is the title, the old count is the index of the first new row: five data rows make a
  // count of 6, and three more take rows 6 to 8.
  const int first = GetRowCount();
  SetRowCount(first + count);
  NumberRows(first);
  SetFocusCell(first, kXColumn);
  EnsureVisible(first, kXColumn);
  AfterRowsChanged();
}

void CEditableGridCtrl::AfterRowsChanged() {
  FitValueColumns();
  viewport()->update();
  UpdateButtons();
  NotifySelectionChange();
}

// -- Commands

void CEditableGridCtrl::OnCommand(int command_id) {
  switch (command_id) {
    case kIdSelectAll: OnEditSelectAll(); break;
    case kIdCut: OnEditCut(); break;
    case kIdCopy: OnEditCopy(); break;
    case kIdPaste: OnEditPaste(); break;
    case kIdInsertRow: OnInsertRows(); break;
    case kIdDeleteRow: OnDeleteRows(); break;
    case kIdAppendRow: OnAppendRows(); break;
    // An unknown id leaves at once, without taking the focus.
    default: return;
  }
  // The command may have come from a menu or opened a dialog; the keyboard goes back to the grid.
  setFocus(Qt::OtherFocusReason);
  UpdateButtons();
}

void CEditableGridCtrl::OnEditSelectAll() {
  // Without data rows the range below would end at row 0, above its own start.
  if (!HasDataRow()) return;
  SetSelectedRange({1, 1, GetRowCount() - 1, GetColumnCount() - 1});
  SetFocusCell(1, 1);
}

void CEditableGridCtrl::OnEditPaste() {
  const CGridCellRange selection = GetSelectedCellRange();
  // A larger selection shrinks to its top-left cell, and the paste starts there whichever cell had
  // the focus: rows 2 to 4 selected over both columns paste at row 2, column 1.
  if (selection.IsValid() && (selection.RowCount() > 1 || selection.ColumnCount() > 1)) {
    SetSelectedRange({selection.min_row, selection.min_col, selection.min_row, selection.min_col});
    SetFocusCell(selection.min_row, selection.min_col);
  }
  const CCellID focus = GetFocusCell();
  const CCellID start = IsValid(focus) ? focus : GetTopleftNonFixedCell();
  PasteAt(start.row, start.col);
}

// Lays the pieces of the clipboard text out from the given cell, adding rows as it runs past the
// end, then selects the block it filled. Returns whether any cell was filled; a start cell that
// cannot be edited or a clipboard without text changes nothing.
bool CEditableGridCtrl::PasteAt(int row, int col) {
  if (!IsCellEditable(row, col)) return false;
  const std::optional<std::string> text = Clipboard().GetText();
  if (!text) return false;
  const int old_rows = GetRowCount();
  int added = 0;
  int r = row;
  int c = col;
  // Starts out empty, its ends one before its beginnings; the first filled cell makes it valid,
  // and it stays invalid if none is filled.
  CGridCellRange filled{row, col, row - 1, col - 1};
  bool stopped = false;
  setUpdatesEnabled(false);
  for (const CPastePiece& piece : SplitPasteText(QString::fromStdString(*text))) {
    if (r >= GetRowCount()) {
      // Rows are added in blocks rather than one for each line, and the last block is cut so that
      // the data rows, the count less the title, stay within kMaxRows.
      const int growth = std::min(kPasteGrowth, kMaxRows - (GetRowCount() - 1));
      if (growth <= 0) {
        stopped = true;
        break;
      }
      SetRowCount(GetRowCount() + growth);
      added += growth;
    }
    // A piece beyond the last column or on a cell that cannot be edited is dropped, but the column
    // still advances, so the later pieces keep their places.
    if (IsCellEditable(r, c)) {
      SetItemText(r, c, piece.text);
      filled.max_row = std::max(filled.max_row, r);
      filled.max_col = std::max(filled.max_col, c);
    }
    ++c;
    if (piece.ends_line) {
      ++r;
      // The next line begins under the column the paste started in, not at the first value column.
      c = col;
    }
  }
  // Rows grown past the last one filled go again.
  if (added > 0) SetRowCount(std::max(old_rows, filled.max_row + 1));
  // With 5 rows before and row 7 the last one filled, the table now has 8 rows, and rows 5 to 7
  // still need their numbers.
  if (filled.max_row >= old_rows) NumberRows(old_rows);
  setUpdatesEnabled(true);
  if (filled.max_row >= old_rows) FitValueColumns();
  if (filled.IsValid()) {
    SetSelectedRange(filled);
    SetModified(true);
  }
  SetFocusCell(row, col);
  EnsureVisible(row, col);
  UpdateButtons();
  NotifySelectionChange();
  // Told only now, when the table is trimmed and painting again, because the message box may stay
  // open over it.
  if (stopped) {
    GetDialogPrompts().ShowMessage({"The table cannot hold more than " + std::to_string(kMaxRows) +
                                        " rows; the rest of the pasted text was left out.",
                                    "", teskra::platform::MessageButtons::Ok,
                                    teskra::platform::MessageIcon::Warning});
  }
  return filled.IsValid();
}

void CEditableGridCtrl::OnInsertRows() {
  if (!HasDataRow()) return;
  const CGridCellRange selection = GetSelectedCellRange();
  const CCellID focus = GetFocusCell();
  int first = 0;
  int count = 1;
  // A selection outranks the focus cell and sets the number of new rows; the focus cell alone
  // gives one.
  if (selection.IsValid()) {
    first = selection.min_row;
    count = selection.RowCount();
  } else if (IsValid(focus)) {
    first = focus.row;
  } else {
    return;
  }
  // Each row goes in at the same index and pushes the earlier ones down. With rows 3 and 4
  // selected, 3 and 4 become blank and the old row 3 becomes row 5, so the numbers are renewed
  // from first to the end.
  for (int i = 0; i < count; ++i) InsertRow(QString(), first);
  NumberRows(first);
  SetSelectedRange({first, 1, first + count - 1, GetColumnCount() - 1});
  SetFocusCell(first, 1);
  EnsureVisible(first, 1);
  AfterRowsChanged();
}

void CEditableGridCtrl::OnDeleteRows() {
  const auto answer = GetDialogPrompts().ShowMessage(
      {"Delete selected row(s)?", "", teskra::platform::MessageButtons::YesNo,
       teskra::platform::MessageIcon::Question});
  if (answer != teskra::platform::MessageAnswer::Yes || !HasDataRow()) return;
  CWaitCursor wait;
  const CGridCellRange selection = GetSelectedCellRange();
  const CCellID focus = GetFocusCell();
  int first = 0;
  int last = 0;
  if (selection.IsValid()) {
    first = selection.min_row;
    last = selection.max_row;
  } else if (IsValid(focus)) {
    first = last = focus.row;
  } else {
    return;
  }
  setUpdatesEnabled(false);
  // From the bottom up, since each deletion shifts the rows below it: deleting rows 2 to 4 takes
  // 4, 3, then 2.
  for (int row = last; row >= first; --row) DeleteRow(row);
  NumberRows(first);
  setUpdatesEnabled(true);
  SetSelectedRange({});
  if (first < GetRowCount()) {
    // Selects the rows that moved up into the gap, as far as there are any: with rows 2 to 4 of
    // six deleted, three remain and rows 2 and 3 are selected.
    SetSelectedRange({first, 1, std::min(last, GetRowCount() - 1), GetColumnCount() - 1});
    SetFocusCell(first, 1);
  } else {
    // The deleted rows were the last ones, so no cell has the focus, and UpdateButtons turns
    // Paste, Insert and Delete off.
    SetFocusCell(-1, -1);
  }
  AfterRowsChanged();
}

void CEditableGridCtrl::OnAppendRows() {
  CAppendRowsDialog dialog(this);
  dialog.m_count = m_append_count;
  // Cancelling, or a count of zero or less, keeps the remembered count, which the dialog starts
  // from the next time.
  if (RunModal(dialog) != QDialog::Accepted || dialog.m_count <= 0) return;
  m_append_count = dialog.m_count;
  AppendRows(m_append_count);
}

// Works out every command's state afresh from the focus cell, the selection, the rows and the
// clipboard, so it has to run after each change to these. Other programs can change the clipboard
// unnoticed, so the focus events and the context menu call it too.
void CEditableGridCtrl::UpdateButtons() {
  const bool focus = IsValid(GetFocusCell());
  const bool selection = HasSelection();
  const std::pair<int, bool> states[] = {
      {kIdSelectAll, HasDataRow()},
      {kIdCut, IsEditable() && selection},
      {kIdCopy, selection},
      {kIdPaste, focus && ClipboardHasText()},
      {kIdInsertRow, focus},
      {kIdDeleteRow, HasDataRow() && focus},
      {kIdAppendRow, true},
  };
  for (const auto& [id, enabled] : states) m_commands->GetAction(id)->setEnabled(enabled);
}

// -- Events

void CEditableGridCtrl::updateGeometries() {
  CGridCtrl::updateGeometries();
  PlaceToolbar();
  // Only a changed width fits the columns again, so a column the user widened is kept through
  // other geometry updates.
  if (m_fitted_width >= 0 && viewport()->width() != m_fitted_width) FitValueColumns();
}

void CEditableGridCtrl::PlaceToolbar() {
  const QRect area = contentsRect();
  m_toolbar->setGeometry(area.left(), area.top(), area.width(), kToolbarHeight);
  // The strip spans the top of the grid and has to stay above the child widgets that share that
  // area.
  m_toolbar->raise();
}

void CEditableGridCtrl::contextMenuEvent(QContextMenuEvent* event) {
  UpdateButtons();
  // Built on first use and kept: its entries are the shared actions, so later openings need only
  // the UpdateButtons call above.
  if (m_menu == nullptr) {
    m_menu = new QMenu("Grid", this);
    m_menus->Fill(kContextMenu, *m_menu, *m_commands);
  }
  // popup() returns at once while the menu stays open, so the menu has to outlive this handler.
  m_menu->popup(event->globalPos());
  event->accept();
}

void CEditableGridCtrl::focusInEvent(QFocusEvent* event) {
  CGridCtrl::focusInEvent(event);
  UpdateButtons();
}

void CEditableGridCtrl::focusOutEvent(QFocusEvent* event) {
  CGridCtrl::focusOutEvent(event);
  UpdateButtons();
}
