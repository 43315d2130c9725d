#include "widgets/in_place_combo_list.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>

#include "widgets/grid_ctrl.h"

namespace {

// Room beside the widest option for the list's frame.
constexpr int kDroppedMargin = 4;
// The list covers the cell and reaches this far below it.
constexpr int kExtraHeight = 2;

}  // namespace

CInPlaceComboList::CInPlaceComboList(QWidget* parent, CGridCtrl* grid, int row, int col,
                                     const QStringList& options, const QString& text)
    : CFlatComboBoxEx(parent), CInPlaceEditor(grid, row, col, text) {
  setFont(grid->font());
  addItems(options);
  const QFontMetrics metrics(font());
  int widest = 0;
  for (const QString& option : options) widest = std::max(widest, metrics.horizontalAdvance(option));
  m_dropped_width = widest + kDroppedMargin + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  view()->setMinimumWidth(m_dropped_width);
  view()->installEventFilter(this);
  setCurrentIndex(findText(text, Qt::MatchStartsWith));
}

void CInPlaceComboList::PlaceOver(const QRect& cell) {
  QRect area = cell.adjusted(0, 0, 0, kExtraHeight);
  area.setWidth(std::max(area.width(), m_dropped_width));
  setGeometry(area);
}

bool CInPlaceComboList::IsEndKey(int key) const {
  return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter ||
         key == Qt::Key_Escape;
}

void CInPlaceComboList::OnEndKey(int key) {
  if (key == Qt::Key_Escape) {
    RestoreInitialText();
    CInPlaceEditor::EndEdit();
  }
  SetLastKey(key);
  if (view()->isVisible()) CFlatComboBoxEx::hidePopup();
  Grid()->FinishInPlaceEdit(this);
}

void CInPlaceComboList::RestoreInitialText() {
  setCurrentIndex(findText(InitialText(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CInPlaceComboList::hidePopup() {
  CFlatComboBoxEx::hidePopup();
  // The list hides itself before it sets the option picked in it; the edit
  // ends once that is done.
  QTimer::singleShot(0, this, [this] { Grid()->FinishInPlaceEdit(this); });
}

bool CInPlaceComboList::event(QEvent* event) {
  // Inside a dialog, Enter, Escape and Tab would go to its buttons and focus
  // chain; the open cell claims every key.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  return CFlatComboBoxEx::event(event);
}

void CInPlaceComboList::showEvent(QShowEvent* event) {
  CFlatComboBoxEx::showEvent(event);
  if (m_opened) return;
  m_opened = true;
  QTimer::singleShot(0, this, [this] {
    if (!IsClosed()) showPopup();
  });
}

bool CInPlaceComboList::eventFilter(QObject* object, QEvent* event) {
  if (object != view() || event->type() != QEvent::KeyPress) return CFlatComboBoxEx::eventFilter(object, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (!IsEndKey(key)) return false;
  if (key != Qt::Key_Escape && view()->currentIndex().isValid()) setCurrentIndex(view()->currentIndex().row());
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // The list then closes itself as for a pick.
    SetLastKey(key);
    return false;
  }
  OnEndKey(key);
  return true;
}
