/*
 * Keeps one chosen row in step across the check marks, the tree's selection and m_choice. A click
 * on a box or the space bar goes through ToggleCheck; other clicks and the arrow keys go to the
 * base class and come back through OnSelectionChanged. Both paths meet in Choose, which calls
 * ShowChoice and then emits choiceChanged, while SetChoice calls ShowChoice directly and so emits
 * nothing. m_updating marks the list's own changes, so the selection signals they raise are
 * ignored. Column widths are worked out separately, from the header texts and the viewport.
 */
#include "widgets/one_choice_list.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QStyle>
#include <QScrollBar>
#include <QStyleOptionViewItem>

COneChoiceList::COneChoiceList(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(this, &QTreeWidget::itemSelectionChanged, this, &COneChoiceList::OnSelectionChanged);
}

void COneChoiceList::SetRows(const QList<QStringList>& rows) {
  // Clearing the rows can change the selection; with the flag set, OnSelectionChanged returns at
  // once and no choiceChanged goes out.
  QScopedValueRollback<bool> updating(m_updating, true);
  clear();
  for (const QStringList& texts : rows) {
    auto* item = new QTreeWidgetItem(this, texts);
    // The list moves check marks itself (see ToggleCheck): the view's own
    // toggling would tick a second row.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(0, Qt::Unchecked);
    for (int column = 0; column < texts.size(); ++column)
      item->setData(column, Qt::TextAlignmentRole, headerItem()->data(column, Qt::TextAlignmentRole));
  }
  m_choice = -1;
}

void COneChoiceList::SetChoice(int row) {
  ShowChoice(row >= 0 && row < topLevelItemCount() ? row : -1);
}

bool COneChoiceList::IsChecked(int row) const {
  const QTreeWidgetItem* item = topLevelItem(row);
  return item != nullptr && item->checkState(0) == Qt::Checked;
}

QRect COneChoiceList::CheckBoxRect(int row) const {
  QTreeWidgetItem* item = topLevelItem(row);
  if (item == nullptr) return {};
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  option.rect = visualItemRect(item);
  // The item's rectangle spans all columns but the box sits in the first, so the width is cut
  // before the style places the indicator.
  option.rect.setWidth(columnWidth(0));
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

void COneChoiceList::ShowChoice(int row) {
  // Held to the end of the function, because each selection call below can emit
  // itemSelectionChanged and would otherwise re-enter Choose.
  QScopedValueRollback<bool> updating(m_updating, true);
  for (int i = 0; i < topLevelItemCount(); ++i) topLevelItem(i)->setCheckState(0, i == row ? Qt::Checked : Qt::Unchecked);
  m_choice = row;
  if (row < 0) {
    clearSelection();
    setCurrentItem(nullptr);
    return;
  }
  QTreeWidgetItem* item = topLevelItem(row);
  setCurrentItem(item);
  item->setSelected(true);
  scrollToItem(item);
}

void COneChoiceList::Choose(int row) {
  if (row == m_choice) return;
  // m_choice is already updated when the signal goes out, so a slot that calls GetChoice reads the
  // new row.
  ShowChoice(row);
  emit choiceChanged(row);
}

void COneChoiceList::OnSelectionChanged() {
  if (m_updating) return;
  const QList<QTreeWidgetItem*> selected = selectedItems();
  Choose(selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.front()));
}

void COneChoiceList::ToggleCheck(int row) {
  // With row 2 chosen, toggling 2 gives -1 and toggling 4 moves the choice to 4.
  Choose(row == m_choice ? -1 : row);
}

int COneChoiceList::CheckBoxAt(const QPoint& point) const {
  QTreeWidgetItem* item = itemAt(point);
  if (item == nullptr) return -1;
  const int row = indexOfTopLevelItem(item);
  return CheckBoxRect(row).contains(point) ? row : -1;
}

void COneChoiceList::mousePressEvent(QMouseEvent* event) {
  const int row = event->button() == Qt::LeftButton ? CheckBoxAt(event->position().toPoint()) : -1;
  // A press on a box must not reach the base class: it would select the row again just after
  // ToggleCheck had cleared it.
  if (row < 0) {
    QTreeWidget::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  ToggleCheck(row);
  // The base class saw no press, so the release that belongs to it is withheld too.
  m_release_swallowed = true;
  event->accept();
}

void COneChoiceList::mouseReleaseEvent(QMouseEvent* event) {
  if (m_release_swallowed) {
    m_release_swallowed = false;
    event->accept();
    return;
  }
  QTreeWidget::mouseReleaseEvent(event);
}

void COneChoiceList::mouseDoubleClickEvent(QMouseEvent* event) {
  // A quick second click on a check box toggles again, like any click.
  if (event->button() == Qt::LeftButton && CheckBoxAt(event->position().toPoint()) >= 0) {
    // Qt sends a double-click in place of the second press; passing it on also arms the flag for
    // the release that follows.
    mousePressEvent(event);
    return;
  }
  QTreeWidget::mouseDoubleClickEvent(event);
}

void COneChoiceList::keyPressEvent(QKeyEvent* event) {
  QTreeWidgetItem* current = currentItem();
  if (event->key() == Qt::Key_Space && current != nullptr) {
    ToggleCheck(indexOfTopLevelItem(current));
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void COneChoiceList::SetColumns(const QStringList& headers, Qt::Alignment alignment) {
  setHeaderLabels(headers);
  for (int column = 0; column < headers.size(); ++column) headerItem()->setTextAlignment(column, alignment);
  header()->setSectionResizeMode(QHeaderView::Fixed);
  header()->setStretchLastSection(false);
  int needed = 0;
  for (int column = 0; column < columnCount(); ++column) needed += NaturalColumnWidth(column);
  // Room for the vertical scroll bar is counted even while it is hidden, so its appearance does
  // not squeeze the columns.
  setMinimumWidth(needed + 2 * frameWidth() + verticalScrollBar()->sizeHint().width());
  ShareColumnWidths();
}

int COneChoiceList::NaturalColumnWidth(int column) const {
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
  const int text = header()->fontMetrics().horizontalAdvance(headerItem()->text(column));
  return text + 2 * margin + style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
}

void COneChoiceList::ShareColumnWidths() {
  // The header is not in Fixed mode until SetColumns has run, so earlier resizes leave the widths
  // alone.
  if (header()->sectionResizeMode(0) != QHeaderView::Fixed) return;
  const int columns = columnCount();
  int spare = viewport()->width();
  for (int column = 0; column < columns; ++column) spare -= NaturalColumnWidth(column);
  spare = std::max(spare, 0);
  for (int column = 0; column < columns; ++column) {
    // The last column also takes the remainder, so the widths fill the viewport exactly: 100 spare
    // pixels over 3 columns are shared as 33, 33 and 34.
    const int share = spare / columns + (column == columns - 1 ? spare % columns : 0);
    setColumnWidth(column, NaturalColumnWidth(column) + share);
  }
}

void COneChoiceList::resizeEvent(QResizeEvent* event) {
  QTreeWidget::resizeEvent(event);
  ShareColumnWidths();
}
