/*
 * Filters the application's events for ShortcutOverride, which Qt sends before it tries a
 * shortcut. Accepting that event for an arrow key bound for a widget that moves with arrows makes
 * Qt deliver an ordinary key press instead. All other events pass through untouched.
 */
#include "app/navigation_key_guard.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabBar>

namespace {

bool IsPlainArrowKey(const QKeyEvent& event) {
  // Arrows on the numeric pad carry the keypad modifier, so it is masked out; Shift+Left keeps its
  // Shift and is not plain.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::NoModifier) return false;
  switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: return true;
    default: return false;
  }
}

bool MovesWithArrowKeys(const QObject* widget) {
  return qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
         qobject_cast<const QTabBar*>(widget);
}

}  // namespace

CNavigationKeyGuard::CNavigationKeyGuard(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool CNavigationKeyGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && IsPlainArrowKey(*static_cast<QKeyEvent*>(event)) &&
      MovesWithArrowKeys(watched)) {
    event->accept();  // the key goes to the widget as a key press, not to a shortcut
    return true;
  }
  return false;
}
