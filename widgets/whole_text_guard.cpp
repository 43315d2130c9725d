#include "widgets/whole_text_guard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolTip>

namespace {

// Qt sizes a combo box by its items when it is first shown; items added
// later (most dialogs fill their lists as they initialise) would be cut.
void FitToLongestItem(QComboBox& combo) {
  if (combo.sizeAdjustPolicy() != QComboBox::AdjustToContentsOnFirstShow) return;
  if (qobject_cast<QDialog*>(combo.window()) == nullptr) return;  // side-bar widths stay the user's
  combo.setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

int TextWidth(const QWidget& widget, const QString& text) { return widget.fontMetrics().horizontalAdvance(text); }

}  // namespace

CWholeTextGuard::CWholeTextGuard(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool CWholeTextGuard::IsCut(const QComboBox& combo) {
  if (combo.isEditable() || combo.currentText().isEmpty()) return false;
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = false;
  const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
  const int icon = combo.itemIcon(combo.currentIndex()).isNull() ? 0 : combo.iconSize().width() + 4;
  return TextWidth(combo, combo.currentText()) + icon > field.width();
}

bool CWholeTextGuard::IsCut(const QAbstractItemView& view, const QModelIndex& index) {
  if (!index.isValid()) return false;
  const QString text = index.data(Qt::DisplayRole).toString();
  if (text.isEmpty()) return false;
  const QRect cell = view.visualRect(index);
  // The item's own margins on both sides, as the style draws them.
  const int margins = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
  const bool decorated = index.data(Qt::DecorationRole).isValid();
  const int icon = decorated ? view.iconSize().isValid() ? view.iconSize().width() : 16 : 0;
  return TextWidth(view, text) + margins + icon > cell.width();
}

bool CWholeTextGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Polish) {
    if (auto* combo = qobject_cast<QComboBox*>(watched)) FitToLongestItem(*combo);
    return false;
  }
  if (event->type() != QEvent::ToolTip) return false;
  const auto& help = *static_cast<QHelpEvent*>(event);
  if (auto* combo = qobject_cast<QComboBox*>(watched)) return ShowComboText(*combo, help);
  auto* viewport = qobject_cast<QWidget*>(watched);
  auto* view = viewport != nullptr ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
  if (view != nullptr && view->viewport() == viewport) return ShowRowText(*view, help);
  return false;
}

bool CWholeTextGuard::ShowComboText(QComboBox& combo, const QHelpEvent& help) {
  if (!combo.toolTip().isEmpty() || !IsCut(combo)) return false;
  QToolTip::showText(help.globalPos(), combo.currentText(), &combo);
  return true;
}

bool CWholeTextGuard::ShowRowText(QAbstractItemView& view, const QHelpEvent& help) {
  const QModelIndex index = view.indexAt(help.pos());
  if (!index.isValid() || index.data(Qt::ToolTipRole).isValid() || !IsCut(view, index)) return false;
  QToolTip::showText(help.globalPos(), index.data(Qt::DisplayRole).toString(), view.viewport(),
                     view.visualRect(index));
  return true;
}
