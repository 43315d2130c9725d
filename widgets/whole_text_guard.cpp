#include "widgets/whole_text_guard.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

#include "widgets/own_tip.h"
#include "widgets/whole_text.h"

namespace {

// Per-box marks: watched once, one fit queued at a time, and the minimum
// width the box had before the guard raised it.
constexpr const char* kWatchedProperty = "wholeTextWatched";
constexpr const char* kFitQueuedProperty = "wholeTextFitQueued";
constexpr const char* kOwnMinimumProperty = "wholeTextOwnMinimum";
constexpr const char* kOwnListWidthProperty = "wholeTextOwnListWidth";
// The space kept between a widened box and the control right of it.
constexpr int kControlGap = 2;

QPointer<QObject> g_guard;

bool LayoutHolds(const QLayout& layout, const QWidget& widget) {
  for (int k = 0; k < layout.count(); ++k) {
    QLayoutItem* item = layout.itemAt(k);
    if (item->widget() == &widget) return true;
    if (item->layout() != nullptr && LayoutHolds(*item->layout(), widget)) return true;
  }
  return false;
}

QAbstractItemView* ViewOfViewport(const QWidget* widget) {
  if (widget == nullptr) return nullptr;
  auto* view = qobject_cast<QAbstractItemView*>(widget->parentWidget());
  return view != nullptr && view->viewport() == widget ? view : nullptr;
}

// In a layout the layout finds the room: the box asks for its width as its
// minimum, so that the layout never squeezes it back. Only dialogs grow for
// it; the main window keeps its panels' widths.
void WidenInLayout(QComboBox& combo, int wanted) {
  if (qobject_cast<QDialog*>(combo.window()) == nullptr) return;
  if (!combo.property(kOwnMinimumProperty).isValid()) combo.setProperty(kOwnMinimumProperty, combo.minimumWidth());
  combo.setMinimumWidth(std::max(combo.property(kOwnMinimumProperty).toInt(), wanted));
}

// The right edge a box placed by hand may grow to: the nearest control on
// its row to its right, the inside of a frame drawn around it, or its
// parent's edge.
int RightLimit(const QComboBox& combo) {
  const QWidget& parent = *combo.parentWidget();
  const QRect box = combo.geometry();
  int limit = parent.contentsRect().right() + 1;
  for (const QObject* child : parent.children()) {
    const auto* other = qobject_cast<const QWidget*>(child);
    if (other == nullptr || other == &combo || other->isHidden() || other->isWindow()) continue;
    const QRect place = other->geometry();
    if (place.bottom() < box.top() || place.top() > box.bottom()) continue;
    if (place.left() > box.left()) {
      limit = std::min(limit, place.left() - kControlGap);
    } else if (place.right() >= box.right()) {
      limit = std::min(limit, place.left() + other->contentsRect().right() + 1);
    }
  }
  return limit;
}

void WidenInPlace(QComboBox& combo, int wanted) {
  const int width = std::min(wanted, RightLimit(combo) - combo.x());
  if (width > combo.width()) combo.resize(width, combo.height());
}

void QueueFit(QComboBox* combo) {
  if (combo->property(kFitQueuedProperty).toBool()) return;
  combo->setProperty(kFitQueuedProperty, true);
  QTimer::singleShot(0, combo, [combo] {
    combo->setProperty(kFitQueuedProperty, false);
    CWholeTextGuard::FitCombo(*combo);
  });
}

}  // namespace

CWholeTextGuard::CWholeTextGuard(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

void CWholeTextGuard::Install() {
  if (g_guard != nullptr || QCoreApplication::instance() == nullptr) return;
  g_guard = new CWholeTextGuard(QCoreApplication::instance());
}

void CWholeTextGuard::FitCombo(QComboBox& combo) {
  if (!combo.property(kOwnListWidthProperty).toBool())
    combo.view()->setMinimumWidth(ComboListWidthForLongestItem(combo));
  QWidget* parent = combo.parentWidget();
  // A box editing a list's cell keeps the cell's width; its tip shows the rest.
  if (parent == nullptr || ViewOfViewport(parent) != nullptr || combo.maximumWidth() < QWIDGETSIZE_MAX) return;
  const int wanted = ComboWidthForLongestItem(combo);
  if (parent->layout() != nullptr && LayoutHolds(*parent->layout(), combo)) {
    WidenInLayout(combo, wanted);
  } else {
    WidenInPlace(combo, wanted);
  }
}

void CWholeTextGuard::LeaveListWidthToCombo(QComboBox& combo) { combo.setProperty(kOwnListWidthProperty, true); }

void CWholeTextGuard::Watch(QComboBox& combo) {
  if (combo.property(kWatchedProperty).toBool()) return;
  combo.setProperty(kWatchedProperty, true);
  QAbstractItemModel* model = combo.model();
  QComboBox* box = &combo;
  const auto queue = [box] { QueueFit(box); };
  connect(model, &QAbstractItemModel::rowsInserted, box, queue);
  connect(model, &QAbstractItemModel::rowsRemoved, box, queue);
  connect(model, &QAbstractItemModel::modelReset, box, queue);
  connect(model, &QAbstractItemModel::dataChanged, box, queue);
}

bool CWholeTextGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::Polish && type != QEvent::Show && type != QEvent::ToolTip) return false;
  if (auto* combo = qobject_cast<QComboBox*>(watched)) {
    if (type == QEvent::Polish) Watch(*combo);
    if (type == QEvent::Show) FitCombo(*combo);
    return type == QEvent::ToolTip && ShowComboText(*combo, *static_cast<QHelpEvent*>(event));
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  return type == QEvent::ToolTip && widget != nullptr && ShowRowText(*widget, *static_cast<QHelpEvent*>(event));
}

bool CWholeTextGuard::ShowComboText(QComboBox& combo, const QHelpEvent& help) {
  if (HasOwnTip(combo, help.pos()) || !IsComboTextCut(combo)) return false;
  QToolTip::showText(help.globalPos(), combo.currentText(), &combo);
  return true;
}

bool CWholeTextGuard::ShowRowText(QWidget& viewport, const QHelpEvent& help) {
  const QAbstractItemView* view = ViewOfViewport(&viewport);
  if (view == nullptr) return false;
  const QModelIndex index = view->indexAt(help.pos());
  if (!index.isValid() || index.data(Qt::ToolTipRole).isValid() || !IsCellTextCut(*view, index)) return false;
  QToolTip::showText(help.globalPos(), index.data(Qt::DisplayRole).toString(), &viewport, view->visualRect(index));
  return true;
}
