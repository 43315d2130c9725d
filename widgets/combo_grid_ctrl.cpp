/*
 * Adds drop-down cells to the grid: a cell's kind and options are kept by the base class, and its
 * choice is simply the cell's text. Cells of other kinds go to the base class for their size and
 * editor. Measuring options and the drop-down's height is costly, so both results are cached until
 * the font changes.
 */
#include "widgets/combo_grid_ctrl.h"

#include <algorithm>

#include <QEvent>
#include <QStyle>

#include "widgets/flat_combo_box_ex.h"
#include "widgets/in_place_combo_list.h"

namespace {

// Room beside the widest option for the list's border and margins.
constexpr int kOptionMargin = 12;

}  // namespace

CComboGridCtrl::CComboGridCtrl(QWidget* parent) : CGridCtrl(parent) {}

bool CComboGridCtrl::IsDropDown(int row, int col) const {
  return IsValid(row, col) && GetCellKind(row, col) == CGridCellKind::kDropDown;
}

void CComboGridCtrl::SetCellOptions(int row, int col, const QStringList& options) {
  if (IsValid(row, col)) SetCellKind(row, col, CGridCellKind::kDropDown, options);
}

bool CComboGridCtrl::SelectCellOption(int row, int col, int index) {
  if (!IsDropDown(row, col)) return false;
  const QStringList options = GetCellOptions(row, col);
  // An index out of range, such as -1, empties the cell and still counts as success; false means
  // only that the cell is no drop-down.
  SetItemText(row, col, index >= 0 && index < options.size() ? options[index] : QString());
  return true;
}

bool CComboGridCtrl::SetCellOptionText(int row, int col, const QString& text) {
  if (!IsDropDown(row, col)) return false;
  SetItemText(row, col, GetCellOptions(row, col).contains(text) ? text : QString());
  return true;
}

int CComboGridCtrl::GetCellOptionIndex(int row, int col) const {
  if (!IsDropDown(row, col)) return -1;
  // Also -1 when the text is not among the options; of equal options the first is found.
  return static_cast<int>(GetCellOptions(row, col).indexOf(GetItemText(row, col)));
}

QSize CComboGridCtrl::GetCellExtent(int row, int col) const {
  if (!IsDropDown(row, col)) return CGridCtrl::GetCellExtent(row, col);
  const int character = fontMetrics().averageCharWidth();
  const int widest = GetWidestOption(GetCellOptions(row, col));
  // A widest option over the limit is not cut to that limit: the width falls back to the least
  // one, so a single very long name does not stretch the column.
  const int shown = widest <= kMaxShownOptionChars * character ? widest : kLeastShownOptionChars * character;
  const int scroll_bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return {shown + scroll_bar + kOptionMargin, GetDropDownHeight()};
}

// Lists shared by the cells compare equal at once; a list rebuilt with the
// same names (the next fill) compares name by name, once: it is kept in
// place of the old one, so that its other cells compare equal at once.
int CComboGridCtrl::GetWidestOption(const QStringList& options) const {
  // The mark for "not measured" is -1 because an empty list has a valid width of 0.
  if (m_widest_option >= 0 && options == m_measured_options) {
    m_measured_options = options;
    return m_widest_option;
  }
  const QFontMetrics metrics(font());
  int widest = 0;
  for (const QString& option : options) widest = std::max(widest, metrics.horizontalAdvance(option));
  m_measured_options = options;
  m_widest_option = widest;
  return widest;
}

int CComboGridCtrl::GetDropDownHeight() const {
  if (m_drop_down_height > 0) return m_drop_down_height;
  // A throwaway combo box gives the height that the style and font ask for; it is built once per
  // font, not for each cell.
  CFlatComboBoxEx probe;
  probe.setFont(font());
  probe.addItem(QStringLiteral("Ag"));
  m_drop_down_height = probe.sizeHint().height() + 1;
  return m_drop_down_height;
}

QWidget* CComboGridCtrl::CreateInPlaceEditor(QWidget* parent, int row, int col) {
  if (!IsDropDown(row, col)) return CGridCtrl::CreateInPlaceEditor(parent, row, col);
  const QStringList options = GetCellOptions(row, col);
  return new CInPlaceComboList(parent, this, row, col, options, GetItemText(row, col), GetWidestOption(options));
}

void CComboGridCtrl::changeEvent(QEvent* event) {
  CGridCtrl::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  // Both caches were measured with the old font; 0 and -1 make the next request measure again.
  m_drop_down_height = 0;
  m_widest_option = -1;
}
