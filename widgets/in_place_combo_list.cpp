#include "widgets/in_place_combo_list.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "widgets/grid_ctrl.h"
#include "widgets/whole_text_guard.h"

namespace {

// Room beside the widest option for the list's frame.
constexpr int kDroppedMargin = 4;
// The list covers the cell and reaches this far below it.
constexpr int kExtraHeight = 2;

}  // namespace

CInPlaceComboList::CInPlaceComboList(QWidget* parent, CGridCtrl* grid, int row, int col,
                                     const QStringList& options, const QString& text, int widest_option)
    : CFlatComboBoxEx(parent), CInPlaceEditor(grid, row, col, text) {
  setFont(grid->font());
  addItems(options);
  const int screen_width = screen()->availableGeometry().width();
  m_dropped_width = std::min(
      widest_option + kDroppedMargin + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this), screen_width);
  // A name longer than the screen is wide would carry the list off it; the
  // list keeps within it and tips what it cuts.
  CWholeTextGuard::LeaveListWidthToCombo(*this);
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

// Qt keeps a list within the screen unless its rows ask for more room.
void CInPlaceComboList::showPopup() {
  KeepListWithinScreen();
  CFlatComboBoxEx::showPopup();
}

// The list's frame and margins come on top of the width of its rows.
void CInPlaceComboList::KeepListWithinScreen() {
  view()->setMinimumWidth(m_dropped_width);
  QWidget* container = view()->parentWidget();
  if (container == nullptr || container->layout() == nullptr) return;
  container->layout()->activate();
  const int around = std::max(0, container->minimumWidth() - view()->minimumWidth());
  view()->setMinimumWidth(std::min(m_dropped_width, screen()->availableGeometry().width() - around));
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
