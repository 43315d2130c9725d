/*
 * Wraps QTableWidget in coordinates that count the headings, so grid cell (1, 1) is table item (0,
 * 0), and shifts by one at each crossing. Item finds the store behind a cell, EnsureItem makes it
 * when absent, and the cell setters change it through EditItem or EnsureItem. Text, number, kind,
 * options and the read-only mark sit in that item under data roles, so they go when the item goes.
 * An edit runs from EditCell to CreateInPlaceEditor, then closeEditor ends it, OnEndInPlaceEdit
 * stores the text and MoveFocusAfterEdit follows the key that ended it. Paste, cut and in-place
 * edits set the modified flag; the plain setters leave it alone.
 */
#include "widgets/grid_ctrl.h"

#include <algorithm>
#include <functional>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include "foundation/text/edit_number.h"
#include "platform/prompts.h"
#include "platform_qt/qt_clipboard.h"
#include "widgets/dialog_environment.h"
#include "widgets/grid_cell_delegate.h"
#include "widgets/grid_header_view.h"
#include "widgets/grid_in_place_editor.h"
#include "widgets/grid_text.h"
#include "widgets/in_place_edit.h"
#include "widgets/shown_number.h"

namespace {

// Qt::UserRole itself is taken by the read-only mark (see SetItemReadOnly), so these start one
// above it. A derived grid that stores data of its own in the items must stay clear of all five.
constexpr int kKindRole = Qt::UserRole + 1;
constexpr int kOptionsRole = Qt::UserRole + 2;
constexpr int kNumberRole = Qt::UserRole + 3;
constexpr int kNumberTextRole = Qt::UserRole + 4;
// Room around a cell's text, as the cells draw it.
constexpr int kCellMarginX = 4;
// Added on both sides: text 16 pixels high gives a cell of 16 + 2 * 3 = 22.
constexpr int kCellMarginY = 3;

// Takes the font by value, so the caller's font keeps its weight.
QFont SemiboldFont(QFont font) {
  font.setWeight(QFont::DemiBold);
  return font;
}

}  // namespace

// QTableWidget has no item for the corner, so m_corner stands alone, owned by the grid and not by
// the table. The two heading views are children of the grid and go with it.
CGridCtrl::CGridCtrl(QWidget* parent)
    : QTableWidget(parent),
      m_column_headings(new CGridHeaderView(Qt::Horizontal, this)),
      m_row_headings(new CGridHeaderView(Qt::Vertical, this)),
      m_corner(std::make_unique<QTableWidgetItem>()) {
  setHorizontalHeader(m_column_headings);
  setVerticalHeader(m_row_headings);
  m_column_headings->setSectionResizeMode(QHeaderView::Interactive);
  m_row_headings->setSectionResizeMode(QHeaderView::Interactive);
  setItemDelegate(new CGridCellDelegate(this));
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSortingEnabled(false);
  setWordWrap(false);
  m_row_headings->setDefaultSectionSize(fontMetrics().height() + 2 * kCellMarginY);
  SetEditable(true);
  // The corner button is the table's only button until derived grids add
  // theirs; it shows the heading of the row-number column.
  if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Sends the button's paint events through eventFilter, which draws the corner text in place of
    // the button's own look.
    corner->installEventFilter(this);
  }
  // OnCurrentChanged emits selectionChange too, so one click that moves both the focus cell and
  // the selection emits it twice. Handlers must bear being called again with nothing new.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &CGridCtrl::OnCurrentChanged);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CGridCtrl::selectionChange);
}

CGridCtrl::~CGridCtrl() = default;

// -- Rows and columns

void CGridCtrl::SetRowCount(int rows) {
  // The count includes the heading row: 5 gives four data rows, while 1, 0 or less gives none. The
  // old count is read first so that just the added rows get fresh heading items and the existing
  // headings keep their text.
  const int old_rows = rowCount();
  setRowCount(std::max(0, rows - 1));
  for (int row = old_rows; row < rowCount(); ++row) setVerticalHeaderItem(row, new QTableWidgetItem());
}

// Counts the row-number column in, as SetRowCount counts the heading row, and likewise leaves the
// headings of existing columns alone.
void CGridCtrl::SetColumnCount(int columns) {
  const int old_columns = columnCount();
  setColumnCount(std::max(0, columns - 1));
  for (int col = old_columns; col < columnCount(); ++col) setHorizontalHeaderItem(col, new QTableWidgetItem());
}

int CGridCtrl::InsertRow(const QString& heading, int before) {
  // `before` is a grid row and `at` a table row. With three data rows, before = 2 inserts at table
  // row 1 and returns 2; before = 4 lies past the end, so the row is appended at table row 3 and 4
  // is returned.
  const int at = before < 1 || before > rowCount() ? rowCount() : before - 1;
  insertRow(at);
  setVerticalHeaderItem(at, new QTableWidgetItem(heading));
  return at + 1;
}

bool CGridCtrl::DeleteRow(int row) {
  // The heading row cannot be deleted. The rows below move up by one, so row numbers kept
  // elsewhere no longer match.
  if (row < 1 || row > rowCount()) return false;
  removeRow(row - 1);
  return true;
}

bool CGridCtrl::IsValid(int row, int col) const {
  return row >= 0 && col >= 0 && row < GetRowCount() && col < GetColumnCount();
}

// -- Cells

QTableWidgetItem* CGridCtrl::Item(int row, int col) const {
  // Null means either a cell outside the grid or a data cell that was never given an item, so
  // readers must handle null even for valid coordinates. The table still owns what is returned.
  if (!IsValid(row, col)) return nullptr;
  if (row == 0 && col == 0) return m_corner.get();
  if (row == 0) return horizontalHeaderItem(col - 1);
  if (col == 0) return verticalHeaderItem(row - 1);
  return item(row - 1, col - 1);
}

// Unlike Item, returns null only for a cell outside the grid. The table takes ownership of the new
// item.
QTableWidgetItem* CGridCtrl::EnsureItem(int row, int col) {
  if (QTableWidgetItem* existing = Item(row, col)) return existing;
  if (!IsValid(row, col)) return nullptr;
  auto* made = new QTableWidgetItem();
  if (row == 0) setHorizontalHeaderItem(col - 1, made);
  else if (col == 0) setVerticalHeaderItem(row - 1, made);
  else setItem(row - 1, col - 1, made);
  if (row > 0 && col > 0) {
    // The default format is written into the item when it is made, so a later SetDefaultCellFormat
    // does not reach cells that already have one.
    made->setTextAlignment(m_default_format);
    if (!m_editable) made->setFlags(made->flags() & ~Qt::ItemIsEditable);
  }
  return made;
}

QModelIndex CGridCtrl::IndexOf(int row, int col) const {
  // Headings have no model index. Callers get an invalid one for them, just as for a cell outside
  // the grid, and treat both as no target.
  if (row < 1 || col < 1 || !IsValid(row, col)) return {};
  return model()->index(row - 1, col - 1);
}

// The callback must not keep the reference it is given: for a row heading it is a copy about to be
// installed, and installing it deletes the old item, so older pointers to that heading go stale as
// well.
bool CGridCtrl::EditItem(int row, int col, const std::function<void(QTableWidgetItem&)>& change) {
  if (!IsValid(row, col)) return false;
  if (row > 0 && col == 0) {
    // A row heading changed in place is looked for among every row's
    // heading; a changed copy put in its place is not, which keeps
    // numbering a long table linear.
    const QTableWidgetItem* old = Item(row, col);
    // The clone carries over the heading's other data, so changing the text does not lose its
    // colours or alignment.
    auto* changed = old != nullptr ? old->clone() : new QTableWidgetItem();
    change(*changed);
    setVerticalHeaderItem(row - 1, changed);
    return true;
  }
  // EnsureItem cannot give null here, since the coordinates were checked above.
  change(*EnsureItem(row, col));
  return true;
}

bool CGridCtrl::SetItemText(int row, int col, const QString& text) {
  if (!EditItem(row, col, [&](QTableWidgetItem& cell) { cell.setText(text); })) return false;
  // The corner item belongs to no table, so changing it repaints nothing by itself; the button has
  // to be told.
  if (row == 0 && col == 0) {
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) corner->update();
  }
  return true;
}

QString CGridCtrl::GetItemText(int row, int col) const {
  const QTableWidgetItem* cell = Item(row, col);
  return cell != nullptr ? cell->text() : QString();
}

// The text is stored twice, once as what the cell shows and once beside the number. SetItemText
// changes the first alone, so after an edit the two differ and the kept number can be told to be
// out of date without being cleared.
bool CGridCtrl::SetItemNumber(int row, int col, double value, const QString& text) {
  return EditItem(row, col, [&](QTableWidgetItem& cell) {
    cell.setText(text);
    cell.setData(kNumberRole, value);
    cell.setData(kNumberTextRole, text);
  });
}

// Passes along both the kept text and the text now shown, which is how a number left from before
// an edit is told apart. `value` is for use only when this returns true.
bool CGridCtrl::GetShownNumber(int row, int col, double& value) const {
  const QTableWidgetItem* cell = Item(row, col);
  return cell != nullptr && ReadKeptNumber(cell->data(kNumberRole), cell->data(kNumberTextRole), cell->text(), value);
}

bool CGridCtrl::SetItemFormat(int row, int col, Qt::Alignment format) {
  return EditItem(row, col, [&](QTableWidgetItem& cell) { cell.setTextAlignment(format); });
}

Qt::Alignment CGridCtrl::GetItemFormat(int row, int col) const {
  // Used when there is no item or its alignment was never set. Headings fall back to left and
  // vertically centred whatever the default for data cells is.
  const Qt::Alignment unset = row > 0 && col > 0 ? m_default_format : Qt::AlignLeft | Qt::AlignVCenter;
  const QTableWidgetItem* cell = Item(row, col);
  const QVariant format = cell != nullptr ? cell->data(Qt::TextAlignmentRole) : QVariant();
  return format.isValid() ? Qt::Alignment(format.toInt()) : unset;
}

// An invalid colour stores an empty brush, which takes the cell back to the default background;
// GetItemBkColour then returns an invalid colour.
bool CGridCtrl::SetItemBkColour(int row, int col, const QColor& colour) {
  return EditItem(row, col,
                  [&](QTableWidgetItem& cell) { cell.setBackground(colour.isValid() ? QBrush(colour) : QBrush()); });
}

QColor CGridCtrl::GetItemBkColour(int row, int col) const {
  const QTableWidgetItem* cell = Item(row, col);
  return cell != nullptr && cell->background().style() != Qt::NoBrush ? cell->background().color() : QColor();
}

bool CGridCtrl::SetItemFgColour(int row, int col, const QColor& colour) {
  return EditItem(row, col,
                  [&](QTableWidgetItem& cell) { cell.setForeground(colour.isValid() ? QBrush(colour) : QBrush()); });
}

bool CGridCtrl::SetItemReadOnly(int row, int col, bool read_only) {
  if (row < 1 || col < 1) return false;
  QTableWidgetItem* cell = EnsureItem(row, col);
  if (cell == nullptr) return false;
  // The mark has a role of its own because the item's editable flag mixes two things, the cell's
  // state and the grid's. IsItemReadOnly reads the mark, so a cell in a grid that is not editable
  // does not count as read-only by itself.
  cell->setData(Qt::UserRole, read_only);
  const bool editable = m_editable && !read_only;
  cell->setFlags(editable ? cell->flags() | Qt::ItemIsEditable : cell->flags() & ~Qt::ItemIsEditable);
  return true;
}

bool CGridCtrl::IsItemReadOnly(int row, int col) const {
  const QTableWidgetItem* cell = Item(row, col);
  return cell != nullptr && cell->data(Qt::UserRole).toBool();
}

bool CGridCtrl::IsCellEditable(int row, int col) const {
  // Goes by the grid's flag and the read-only mark, so a cell without an item is editable as long
  // as the grid is.
  return m_editable && row >= 1 && col >= 1 && IsValid(row, col) && !IsItemReadOnly(row, col);
}

bool CGridCtrl::SetCellKind(int row, int col, CGridCellKind kind, const QStringList& options) {
  return EditItem(row, col, [&](QTableWidgetItem& cell) {
    cell.setData(kKindRole, static_cast<int>(kind));
    // Any other kind clears the options, so a cell turned back into text keeps no old list.
    cell.setData(kOptionsRole, kind == CGridCellKind::kDropDown ? QVariant(options) : QVariant());
  });
}

CGridCellKind CGridCtrl::GetCellKind(int row, int col) const {
  const QTableWidgetItem* cell = Item(row, col);
  if (cell == nullptr) return CGridCellKind::kText;
  // An item that was never given a kind has no data here, which toInt reads as 0. kText must
  // therefore stay the first enumerator.
  return static_cast<CGridCellKind>(cell->data(kKindRole).toInt());
}

QStringList CGridCtrl::GetCellOptions(int row, int col) const {
  const QTableWidgetItem* cell = Item(row, col);
  return cell != nullptr ? cell->data(kOptionsRole).toStringList() : QStringList();
}

// -- Focus cell and selection

CCellID CGridCtrl::GetFocusCell() const {
  const QModelIndex current = selectionModel()->currentIndex();
  if (!current.isValid()) return {};
  return {current.row() + 1, current.column() + 1};
}

// Moves the focus cell and leaves the selection as it is. A heading or a cell outside the grid
// clears the focus cell.
void CGridCtrl::SetFocusCell(int row, int col) {
  const QModelIndex index = IndexOf(row, col);
  if (!index.isValid()) {
    selectionModel()->clearCurrentIndex();
    return;
  }
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

// Joins the separate parts of the selection into one bounding range. Cells (1, 1) to (2, 2)
// together with (4, 3) give rows 1 to 4 and columns 1 to 3, so the range can hold cells that are
// not selected, and callers that act on cells ask IsCellSelected for each.
CGridCellRange CGridCtrl::GetSelectedCellRange() const {
  CGridCellRange bounds;
  for (const QItemSelectionRange& part : selectionModel()->selection()) {
    if (!part.isValid()) continue;
    const bool first = !bounds.IsValid();
    bounds.min_row = first ? part.top() + 1 : std::min(bounds.min_row, part.top() + 1);
    bounds.min_col = first ? part.left() + 1 : std::min(bounds.min_col, part.left() + 1);
    bounds.max_row = first ? part.bottom() + 1 : std::max(bounds.max_row, part.bottom() + 1);
    bounds.max_col = first ? part.right() + 1 : std::max(bounds.max_col, part.right() + 1);
  }
  return bounds;
}

void CGridCtrl::SetSelectedRange(const CGridCellRange& range) {
  if (!range.IsValid()) {
    selectionModel()->clearSelection();
    return;
  }
  // Clips the range to the data cells: from (0, 0) it starts at (1, 1). A range wholly in the
  // heading row ends up with top 1 above bottom 0, which clears the selection below.
  const int top = std::max(range.min_row, 1);
  const int left = std::max(range.min_col, 1);
  const int bottom = std::min(range.max_row, GetRowCount() - 1);
  const int right = std::min(range.max_col, GetColumnCount() - 1);
  if (top > bottom || left > right) {
    selectionModel()->clearSelection();
    return;
  }
  selectionModel()->select(QItemSelection(IndexOf(top, left), IndexOf(bottom, right)),
                           QItemSelectionModel::ClearAndSelect);
}

bool CGridCtrl::IsCellSelected(int row, int col) const {
  const QModelIndex index = IndexOf(row, col);
  return index.isValid() && selectionModel()->isSelected(index);
}

void CGridCtrl::SelectAllCells() { selectAll(); }

void CGridCtrl::EnsureVisible(int row, int col) {
  // A heading is brought into view through its nearest data cell: (0, 5) scrolls to (1, 5).
  const QModelIndex index = IndexOf(std::max(row, 1), std::max(col, 1));
  if (index.isValid()) scrollTo(index);
}

CCellID CGridCtrl::GetTopleftNonFixedCell() const {
  // Asks what lies at the viewport's first pixel, so a cell that is partly scrolled off still
  // counts. Both calls give -1 where there is no row or column.
  const int row = rowAt(0);
  const int col = columnAt(0);
  if (row < 0 || col < 0) return {};
  return {row + 1, col + 1};
}

// -- Sizing

void CGridCtrl::SetColumnWidth(int col, int width) {
  // Column 0 is the vertical header, so its width is that header's extent and not a section size.
  // SetRowHeight treats row 0 the same way with the horizontal header.
  if (col == 0) m_row_headings->SetExtent(width);
  else if (col > 0 && col < GetColumnCount()) setColumnWidth(col - 1, width);
}

int CGridCtrl::GetColumnWidth(int col) const {
  if (col == 0) return m_row_headings->isHidden() ? 0 : m_row_headings->Extent();
  return col > 0 && col < GetColumnCount() ? columnWidth(col - 1) : 0;
}

void CGridCtrl::SetRowHeight(int row, int height) {
  if (row == 0) m_column_headings->SetExtent(height);
  else if (row > 0 && row < GetRowCount()) setRowHeight(row - 1, height);
}

int CGridCtrl::GetRowHeight(int row) const {
  if (row == 0) return m_column_headings->isHidden() ? 0 : m_column_headings->Extent();
  return row > 0 && row < GetRowCount() ? rowHeight(row - 1) : 0;
}

QSize CGridCtrl::GetCellExtent(int row, int col) const {
  const bool heading = row == 0 || col == 0;
  const QTableWidgetItem* cell = Item(row, col);
  QFont font = cell != nullptr ? cell->font() : this->font();
  if (heading) font = SemiboldFont(font);
  // Line breaks in the text count, so a text of two lines measures two lines high. A data cell
  // with text 40 by 16 gives 48 by 22; a heading is measured in semibold and is wider by twice the
  // style's header margin.
  const QSize text = QFontMetrics(font).size(0, GetItemText(row, col));
  const int header_margin = heading ? 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) : 0;
  return {text.width() + 2 * kCellMarginX + header_margin, text.height() + 2 * kCellMarginY};
}

// Measures the heading and all rows, hidden ones included, so the time grows with the row count.
// Column 0 can be sized too. A hidden column keeps the width it had.
void CGridCtrl::AutoSizeColumn(int col) {
  if (col < 0 || col >= GetColumnCount()) return;
  if (col > 0 && isColumnHidden(col - 1)) return;
  int width = 0;
  for (int row = 0; row < GetRowCount(); ++row) width = std::max(width, GetCellExtent(row, col).width());
  SetColumnWidth(col, width);
}

void CGridCtrl::AutoSizeRow(int row) {
  if (row < 0 || row >= GetRowCount()) return;
  int height = 0;
  for (int col = 0; col < GetColumnCount(); ++col) height = std::max(height, GetCellExtent(row, col).height());
  SetRowHeight(row, height);
}

void CGridCtrl::AutoSizeColumns() {
  for (int col = 0; col < GetColumnCount(); ++col) AutoSizeColumn(col);
}

// Goes through the virtual AutoSizeColumn and AutoSizeRow, so a derived grid's sizing applies
// here. Each cell of a visible column is measured twice, once for its width and once for its
// height.
void CGridCtrl::AutoSize() {
  AutoSizeColumns();
  for (int row = 0; row < GetRowCount(); ++row) AutoSizeRow(row);
}

// Negative when the columns are wider than the view, so callers test for more than 0. With a
// viewport of 500, columns of 420 and a 15-pixel scroll bar still to come, 65 is left.
int CGridCtrl::SpareWidth() const {
  int used = 0;
  for (int col = 0; col < columnCount(); ++col) {
    if (!isColumnHidden(col)) used += columnWidth(col);
  }
  // Rows taller than the view bring a vertical scroll bar, which takes its
  // width from the columns; counted now, no horizontal bar follows.
  int width = viewport()->width();
  if (!verticalScrollBar()->isVisible() && m_row_headings->length() > viewport()->height()) {
    width -= style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  }
  return width - used;
}

void CGridCtrl::ExpandColumnToFit(int col) {
  if (col < 1 || col >= GetColumnCount() || isColumnHidden(col - 1)) return;
  const int spare = SpareWidth();
  // Only ever widens: without spare width the column stays as it is.
  if (spare > 0) setColumnWidth(col - 1, columnWidth(col - 1) + spare);
}

void CGridCtrl::ExpandToFit() {
  std::vector<int> shown;
  for (int col = 0; col < columnCount(); ++col) {
    if (!isColumnHidden(col)) shown.push_back(col);
  }
  const int spare = SpareWidth();
  if (shown.empty() || spare <= 0) return;
  // Whole-pixel division leaves a remainder. For 100 spare pixels and three columns the share is
  // 33, and the last column also takes 100 - 99 = 1, so the columns fill the view exactly.
  const int share = spare / static_cast<int>(shown.size());
  for (int col : shown) setColumnWidth(col, columnWidth(col) + share);
  const int last = shown.back();
  setColumnWidth(last, columnWidth(last) + spare - share * static_cast<int>(shown.size()));
}

// Gives callers outside the class a way to the protected layout step, which recomputes the scroll
// bars and, with a toolbar strip, places the headings.
void CGridCtrl::ResetScrollBars() { updateGeometries(); }

// -- Options

void CGridCtrl::SetEditable(bool editable) {
  m_editable = editable;
  setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
}

void CGridCtrl::SetFocusMarking(bool on) {
  m_focus_marking = on;
  // Run by hand so that the frames appear or go at once and not at the next move. It also emits
  // selectionChange though no cell changed.
  OnCurrentChanged();
}

void CGridCtrl::SetRowResize(bool on) {
  m_row_headings->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void CGridCtrl::SetColumnResize(bool on) {
  m_column_headings->setSectionResizeMode(on ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void CGridCtrl::OnCurrentChanged() {
  const CCellID focus = GetFocusCell();
  // Header sections count from 0, hence the - 1; section -1 stands for no frame, used when marking
  // is off or there is no focus cell.
  m_column_headings->SetFocusSection(m_focus_marking && focus.IsValid() ? focus.col - 1 : -1);
  m_row_headings->SetFocusSection(m_focus_marking && focus.IsValid() ? focus.row - 1 : -1);
  emit selectionChange();
}

// -- Clipboard

CClipboard& CGridCtrl::Clipboard() {
  if (m_clipboard != nullptr) return *m_clipboard;
  if (!m_own_clipboard) m_own_clipboard = std::make_unique<CQtClipboard>();
  return *m_own_clipboard;
}

bool CGridCtrl::ClipboardHasText() { return Clipboard().GetText().has_value(); }

QString CGridCtrl::CopyTextFromGrid() const {
  const CGridCellRange range = GetSelectedCellRange();
  if (!range.IsValid()) return {};
  QList<QStringList> rows;
  for (int row = range.min_row; row <= range.max_row; ++row) {
    if (isRowHidden(row - 1)) continue;
    QStringList cells;
    for (int col = range.min_col; col <= range.max_col; ++col) {
      if (isColumnHidden(col - 1)) continue;
      // A cell in the range that is not selected goes out as empty text, which keeps the others in
      // their columns. With (1, 1) and (2, 3) selected, the first row is its text and two blanks,
      // the second two blanks and its text.
      cells.append(IsCellSelected(row, col) ? GetItemText(row, col) : QString());
    }
    rows.append(cells);
  }
  return JoinGridText(rows);
}

bool CGridCtrl::PasteTextToGrid(const CCellID& start, const QString& text) {
  if (!IsValid(start) || start.row < 1 || start.col < 1) return false;
  const QList<QStringList> rows = SplitGridText(text);
  // Starts with each maximum one below its minimum, so the range is invalid until a cell is really
  // filled and the check after the loops can tell that nothing was.
  CGridCellRange filled{start.row, start.col, start.row - 1, start.col - 1};
  for (int i = 0; i < rows.size(); ++i) {
    const int row = start.row + i;
    // Rows past the end stop the loop, while columns past the end fail IsCellEditable and are
    // skipped. Two rows of three values pasted at (4, 2) into a grid with four data rows and three
    // data columns fill (4, 2) and (4, 3).
    if (row >= GetRowCount()) break;
    for (int j = 0; j < rows[i].size(); ++j) {
      const int col = start.col + j;
      if (!IsCellEditable(row, col)) continue;
      SetItemText(row, col, rows[i][j]);
      filled.max_row = std::max(filled.max_row, row);
      filled.max_col = std::max(filled.max_col, col);
    }
  }
  if (!filled.IsValid()) return false;
  m_modified = true;
  // The focus cell is set after the selection and without touching it, so the filled range stays
  // selected. That range is a rectangle and can take in read-only cells that were skipped.
  SetSelectedRange(filled);
  SetFocusCell(start.row, start.col);
  return true;
}

void CGridCtrl::OnEditCopy() {
  // Without a selection the clipboard keeps what it holds.
  if (!GetSelectedCellRange().IsValid()) return;
  Clipboard().SetText(CopyTextFromGrid().toStdString(), "");
}

void CGridCtrl::OnEditCut() {
  if (!m_editable) return;
  const CGridCellRange range = GetSelectedCellRange();
  if (!range.IsValid()) return;
  // The copy must come before the loop, which empties the cells it reads. Selected read-only cells
  // are copied but keep their text.
  OnEditCopy();
  for (int row = range.min_row; row <= range.max_row; ++row) {
    for (int col = range.min_col; col <= range.max_col; ++col) {
      if (IsCellSelected(row, col) && IsCellEditable(row, col) && !GetItemText(row, col).isEmpty()) {
        SetItemText(row, col, QString());
        m_modified = true;
      }
    }
  }
  // The selection is the same, but its texts are not; listeners that show something about the
  // selected cells get to refresh.
  emit selectionChange();
}

void CGridCtrl::OnEditPaste() {
  // Pasting starts at the focus cell, which need not be the top left of the selection. Without a
  // focus cell the coordinates are -1 and nothing happens.
  const CCellID focus = GetFocusCell();
  if (!IsValid(focus)) return;
  const std::optional<std::string> text = Clipboard().GetText();
  if (text) PasteTextToGrid(focus, QString::fromStdString(*text));
}

void CGridCtrl::OnEditSelectAll() { SelectAllCells(); }

// -- Numbers in cells

bool CGridCtrl::GetCellNumber(int row, int col, double& value, bool report) {
  if (!IsValid(row, col)) return false;
  if (ParseDouble(GetItemText(row, col).toStdString(), value)) return true;
  if (report) ReportCellError(row, col, QStringLiteral("Please, enter a numerical value"));
  return false;
}

// The order matters: the cell is scrolled to, made the sole focus and marked for repainting before
// the message is shown, and its editor opens after ShowMessage returns. A read-only cell gets the
// focus and the message but no editor, since EditCell refuses it.
void CGridCtrl::ReportCellError(int row, int col, const QString& message) {
  EnsureVisible(row, col);
  selectionModel()->clearSelection();
  SetFocusCell(row, col);
  viewport()->update();
  setFocus(Qt::OtherFocusReason);
  GetDialogPrompts().ShowMessage({message.toStdString(), "Input Error", teskra::platform::MessageButtons::Ok,
                                  teskra::platform::MessageIcon::Warning});
  EditCell(row, col);
}

// -- In-place editing

bool CGridCtrl::EditCell(int row, int col) {
  if (!IsCellEditable(row, col)) return false;
  const QModelIndex index = IndexOf(row, col);
  EnsureItem(row, col);
  SetFocusCell(row, col);
  // AllEditTriggers makes the view open the editor whatever triggers are set, so this works from
  // code without a key or a click.
  return edit(index, QAbstractItemView::AllEditTriggers, nullptr);
}

// The editor is told its row and column once, and its end is stored by them. Only the horizontal
// part of the cell's format is passed on.
QWidget* CGridCtrl::CreateInPlaceEditor(QWidget* parent, int row, int col) {
  auto* editor = new CInPlaceEdit(parent, this, row, col, GetItemText(row, col));
  editor->setAlignment(GetItemFormat(row, col) & Qt::AlignHorizontal_Mask);
  return editor;
}

// Unchanged text is not stored, so opening and leaving a cell does not mark the grid modified. The
// signal goes out in each case, Escape included, so listeners look at last_key to tell an escaped
// edit.
void CGridCtrl::OnEndInPlaceEdit(const CGridEditEnd& end) {
  if (end.last_key != Qt::Key_Escape && IsValid(end.row, end.col) && GetItemText(end.row, end.col) != end.text) {
    SetItemText(end.row, end.col, end.text);
    m_modified = true;
  }
  emit endInPlaceEdit(end);
}

void CGridCtrl::FinishInPlaceEdit(QWidget* editor) {
  setFocus(Qt::OtherFocusReason);
  // Without an active window the focus change sends no focus-out to the
  // editor, so the grid closes it itself.
  auto* in_place = dynamic_cast<CInPlaceEditor*>(editor);
  // The focus change may already have ended the edit through closeEditor; IsClosed keeps it from
  // ending twice. The pointer can still be used then, because Qt deletes a closed editor later and
  // not on the spot.
  if (in_place != nullptr && !in_place->IsClosed()) closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CGridCtrl::EndOpenEdit(bool keep_text) {
  for (QWidget* child : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    auto* in_place = dynamic_cast<CInPlaceEditor*>(child);
    if (in_place == nullptr || in_place->IsClosed()) continue;
    // Must come before closeEditor, which ends the edit and would otherwise store the text.
    if (!keep_text) in_place->DropEditedText();
    closeEditor(child, QAbstractItemDelegate::NoHint);
  }
}

// The one place where an in-place edit ends. Editors of another kind go to the table unchanged,
// hint included; an editor already closed is ignored.
void CGridCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  auto* in_place = dynamic_cast<CInPlaceEditor*>(editor);
  if (in_place == nullptr || in_place->IsClosed()) {
    if (in_place == nullptr) QTableWidget::closeEditor(editor, hint);
    return;
  }
  // Marked before EndEdit runs, so a second call that arrives meanwhile, such as from a focus
  // change, returns at once and the end is not handled twice.
  in_place->MarkClosed();
  in_place->EndEdit();
  const CCellID cell{in_place->Row(), in_place->Col()};
  const int key = in_place->LastKey();
  // The hint is dropped because MoveFocusAfterEdit decides where the focus goes; passing it on
  // could move the focus a second time.
  QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
  MoveFocusAfterEdit(cell, key);
}

void CGridCtrl::MoveFocusAfterEdit(const CCellID& cell, int key) {
  CCellID next = cell;
  switch (key) {
    case Qt::Key_Tab:
      // With three data columns GetColumnCount is 4: Tab from (2, 3) reaches column 4 and wraps to
      // (3, 1), and Backtab from (2, 1) wraps to (1, 3). Backtab from (1, 1) gives row 0, which
      // has no index, so the focus stays.
      if (++next.col >= GetColumnCount()) next = {cell.row + 1, 1};
      break;
    case Qt::Key_Backtab:
      if (--next.col < 1) next = {cell.row - 1, GetColumnCount() - 1};
      break;
    case Qt::Key_Down:
      ++next.row;
      break;
    case Qt::Key_Up:
      --next.row;
      break;
    default:
      return;
  }
  const QModelIndex index = IndexOf(next.row, next.col);
  if (!index.isValid()) return;
  // Unlike SetFocusCell this also makes the new cell the whole selection. It does not open an
  // editor there.
  selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  scrollTo(index);
}

// -- Events

void CGridCtrl::keyPressEvent(QKeyEvent* event) {
  // Tested before the table sees the key, since it has a copy of its own. The handlers are
  // virtual, so a derived grid's versions run here, and the key counts as used even when there was
  // nothing to copy or cut.
  if (event->matches(QKeySequence::Copy)) OnEditCopy();
  else if (event->matches(QKeySequence::Cut)) OnEditCut();
  else if (event->matches(QKeySequence::Paste)) OnEditPaste();
  else if (event->matches(QKeySequence::SelectAll)) OnEditSelectAll();
  else return QTableWidget::keyPressEvent(event);
  event->accept();
}

void CGridCtrl::SetToolbarStrip(int height) {
  m_column_headings->SetStripHeight(height);
  // Lays the headings out anew at once; the new strip height alone moves nothing.
  updateGeometries();
}

int CGridCtrl::ToolbarStrip() const { return m_column_headings->StripHeight(); }

void CGridCtrl::updateGeometries() {
  QTableWidget::updateGeometries();
  const int strip = m_column_headings->StripHeight();
  if (strip <= 0 || m_column_headings->isHidden()) return;
  // The table made room for headings as tall as the strip and the heading
  // row together; the headings take the lower part, the toolbar the upper.
  const QRect cells = viewport()->geometry();
  // The size hint includes the strip. With a hint of 54 and a strip of 30 the headings get 24
  // pixels, placed directly above the cells, and the 30 above them stay free.
  const int heading = m_column_headings->sizeHint().height() - strip;
  const int numbers = m_row_headings->isHidden() ? 0 : m_row_headings->width();
  m_column_headings->setGeometry(cells.left(), cells.top() - heading, cells.width(), heading);
  if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    // The corner spans the row-number column at the height of the headings; with the row headings
    // hidden its width is 0.
    corner->setGeometry(cells.left() - numbers, cells.top() - heading, numbers, heading);
  }
}

bool CGridCtrl::eventFilter(QObject* object, QEvent* event) {
  // Replaces painting alone; clicks and other events go on to the button. Any button this filter
  // is installed on would be drawn as the corner, so install it on no other.
  auto* corner = qobject_cast<QAbstractButton*>(object);
  if (corner != nullptr && event->type() == QEvent::Paint) {
    PaintCorner(*corner);
    return true;
  }
  return QTableWidget::eventFilter(object, event);
}

void CGridCtrl::PaintCorner(QAbstractButton& corner) {
  QStyleOptionHeader option;
  option.initFrom(&corner);
  // Clears what initFrom set, such as hover or focus, so just the three states chosen below affect
  // the drawing.
  option.state = QStyle::State_None;
  if (corner.isEnabled()) option.state |= QStyle::State_Enabled;
  if (corner.isActiveWindow()) option.state |= QStyle::State_Active;
  if (corner.isDown()) option.state |= QStyle::State_Sunken;
  option.rect = corner.rect();
  option.position = QStyleOptionHeader::OnlyOneSection;
  // Of the corner item only the text is drawn, and always centred; a colour or format set on cell
  // (0, 0) does not show here.
  option.text = m_corner->text();
  option.textAlignment = Qt::AlignCenter;
  QPainter painter(&corner);
  style()->drawControl(QStyle::CE_Header, &option, &painter, &corner);
}
