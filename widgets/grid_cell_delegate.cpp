#include "widgets/grid_cell_delegate.h"

#include <QKeyEvent>
#include <QPainter>

#include "widgets/grid_ctrl.h"
#include "widgets/grid_in_place_editor.h"

CGridCellDelegate::CGridCellDelegate(CGridCtrl* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

QWidget* CGridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex& index) const {
  return m_grid->CreateInPlaceEditor(parent, index.row() + 1, index.column() + 1);
}

void CGridCellDelegate::setEditorData(QWidget*, const QModelIndex&) const {
  // The editor starts with the cell's text when it is made; a later call
  // would throw away what the user typed.
}

void CGridCellDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

void CGridCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const {
  if (auto* in_place = dynamic_cast<CInPlaceEditor*>(editor)) in_place->PlaceOver(option.rect);
  else editor->setGeometry(option.rect);
}

// A cell elides its text by laying all of it out, a name of 32767 characters
// at every paint of every row. No character is narrower than a pixel (the
// zero-width marks aside), so the characters past twice the cell's width
// never show and are left out before the text is elided. The cell's size is
// measured on an option without a rectangle, from the whole text.
void CGridCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  const qsizetype shown = 2 * static_cast<qsizetype>(option->rect.width()) + 1;
  if (!option->rect.isEmpty() && option->text.size() > shown) option->text.truncate(shown);
}

void CGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  QStyleOptionViewItem plain = option;
  plain.state &= ~QStyle::State_HasFocus;
  QStyledItemDelegate::paint(painter, plain, index);
  if (m_grid->GetFocusCell() != CCellID{index.row() + 1, index.column() + 1}) return;
  painter->save();
  painter->setPen(option.palette.color(QPalette::WindowText));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

bool CGridCellDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* in_place = dynamic_cast<CInPlaceEditor*>(object);
  if (in_place != nullptr && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (in_place->IsEndKey(key)) {
      in_place->OnEndKey(key);
      return true;
    }
  }
  // Dialogs would take Enter, Escape and Tab for their buttons and focus
  // chain; an open cell claims them.
  if (in_place != nullptr && event->type() == QEvent::ShortcutOverride) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (in_place->IsEndKey(key)) {
      event->accept();
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}
