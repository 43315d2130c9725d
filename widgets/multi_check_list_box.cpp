/*
 * Keeps a check state on each list item and does the toggling itself, so that one click can change
 * the whole selection. Mouse and space bar input both end in ToggleFrom, which changes the checks
 * and emits at most one checkChanged. Clicks outside a check box go to QListWidget, which handles
 * selection as usual. States cross between the list's numbers and Qt's only through StateOf and
 * QtStateOf.
 */
#include "widgets/multi_check_list_box.h"

#include <vector>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace {

// The list's states (0 clear, 1 checked, 2 indeterminate) against Qt's, in
// which 1 is the partial state.
int StateOf(Qt::CheckState state) {
  switch (state) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    case Qt::Unchecked: break;
  }
  return 0;
}

// Any number other than 1 or 2 counts as clear.
Qt::CheckState QtStateOf(int state) {
  if (state == 1) return Qt::Checked;
  if (state == 2) return Qt::PartiallyChecked;
  return Qt::Unchecked;
}

}  // namespace

CMultiCheckListBox::CMultiCheckListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
}

int CMultiCheckListBox::AddItem(const QString& text, int state) {
  auto* item = new QListWidgetItem(text, this);
  // The list toggles checks itself (see ToggleFrom); the view's own toggling,
  // which knows one item only, stays off.
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setData(Qt::CheckStateRole, QtStateOf(state));
  return count() - 1;
}

int CMultiCheckListBox::GetCheck(int index) const {
  const QListWidgetItem* it = item(index);
  if (it == nullptr) return -1;
  return StateOf(static_cast<Qt::CheckState>(it->data(Qt::CheckStateRole).toInt()));
}

void CMultiCheckListBox::SetCheck(int index, int state) {
  if (QListWidgetItem* it = item(index)) it->setData(Qt::CheckStateRole, QtStateOf(state));
}

QRect CMultiCheckListBox::CheckBoxRect(int index) const {
  const QListWidgetItem* it = item(index);
  if (it == nullptr) return {};
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = visualItemRect(it);
  // The general view options do not say that an item has a check box; without this flag the style
  // would not reserve a place for one.
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

int CMultiCheckListBox::CheckBoxAt(const QPoint& point) const {
  const QListWidgetItem* it = itemAt(point);
  if (it == nullptr) return -1;
  const int index = row(it);
  return CheckBoxRect(index).contains(point) ? index : -1;
}

void CMultiCheckListBox::ToggleFrom(int index) {
  // A checked item is cleared; a clear or indeterminate one is checked. The whole selection takes
  // this one state rather than each item flipping its own.
  const int new_state = GetCheck(index) == 1 ? 0 : 1;
  std::vector<int> before(static_cast<std::size_t>(count()));
  for (int i = 0; i < count(); ++i) before[static_cast<std::size_t>(i)] = GetCheck(i);
  // When the clicked item is not selected, it changes alone, even if others are selected.
  const bool all_selected = item(index)->isSelected();
  for (int i = 0; i < count(); ++i) {
    if (i == index || (all_selected && item(i)->isSelected())) SetCheck(i, new_state);
  }
  for (int i = 0; i < count(); ++i) {
    // With items 0 to 2 selected in states 1, 0, 0, a click on item 1 sets all to 1. Item 0 had
    // that state already, so the signal is checkChanged(1, 1).
    if (GetCheck(i) != before[static_cast<std::size_t>(i)]) {
      emit checkChanged(i, GetCheck(i));
      // Leaving right after the signal keeps the loop from going on with `before` if the owner
      // changed the list's length in its handler.
      return;
    }
  }
}

void CMultiCheckListBox::mousePressEvent(QMouseEvent* event) {
  const int index = event->button() == Qt::LeftButton ? CheckBoxAt(event->position().toPoint()) : -1;
  if (index < 0) {
    QListWidget::mousePressEvent(event);
    return;
  }
  ToggleFrom(index);
  // The base class never saw this press, so the matching release is kept from it as well.
  m_release_swallowed = true;
  event->accept();
}

void CMultiCheckListBox::mouseReleaseEvent(QMouseEvent* event) {
  if (m_release_swallowed) {
    m_release_swallowed = false;
    event->accept();
    return;
  }
  QListWidget::mouseReleaseEvent(event);
}

void CMultiCheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // A quick second click on a check box toggles again, like any click.
  if (event->button() == Qt::LeftButton && CheckBoxAt(event->position().toPoint()) >= 0) {
    // Qt sends a double-click event in place of the second press, so it is passed on as a press.
    mousePressEvent(event);
    return;
  }
  QListWidget::mouseDoubleClickEvent(event);
}

void CMultiCheckListBox::keyPressEvent(QKeyEvent* event) {
  // currentRow() is -1 without a current item, and ToggleFrom needs an index inside the list
  // because it dereferences the item.
  if (event->key() == Qt::Key_Space && currentRow() >= 0) {
    ToggleFrom(currentRow());
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}
