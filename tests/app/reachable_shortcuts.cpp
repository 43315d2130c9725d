/*
 * Collects the actions and shortcuts held by the application's widgets and keeps those that a key
 * press would reach at this moment. The answer depends on global Qt state (active popup, active
 * window, modal widget, focus widget), so it holds only until one of these changes. An action is
 * followed through its menus to a widget that is not a menu, while a shortcut starts at its parent
 * widget; from there both go through the same context check. The resulting owner lists can be
 * turned into text for a test's message.
 */
#include "tests/app/reachable_shortcuts.h"

#include <set>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace {

bool IsWithin(const QWidget* inner, const QWidget* outer) {
  return inner != nullptr && (inner == outer || outer->isAncestorOf(inner));
}

// A window shortcut reaches the focus when its widget lies in the active
// window (a floating tool window passes on to its owner's) and, inside a
// model's window, when that window holds the focus.
bool WindowShortcutReaches(const QWidget& widget, const QWidget* active) {
  // Only one step is taken from a tool window or popup to the window behind it.
  if (active != widget.window() && active->windowType() == Qt::Tool && active->parentWidget() != nullptr) {
    active = active->parentWidget()->window();
  } else if (active != widget.window() && active->windowType() == Qt::Popup && active->focusProxy() != nullptr) {
    active = active->focusProxy()->window();
  }
  if (active != widget.window()) return false;
  const QWidget* child_window = &widget;
  // Qt::SubWindow lacks the window bit, so isWindow() is false for it and it needs its own test to
  // stop the climb.
  while (child_window != nullptr && child_window->windowType() != Qt::SubWindow && !child_window->isWindow()) {
    child_window = child_window->parentWidget();
  }
  if (child_window != nullptr && child_window->windowType() == Qt::SubWindow) {
    return IsWithin(QApplication::focusWidget(), child_window);
  }
  // While a modal widget is up, only widgets inside it are reached.
  return QApplication::activeModalWidget() == nullptr || IsWithin(&widget, QApplication::activeModalWidget());
}

bool WidgetReaches(Qt::ShortcutContext context, const QWidget& widget, const QWidget* active) {
  // This comes before the context, so a hidden or disabled widget blocks even an application
  // shortcut.
  if (!widget.isVisible() || !widget.isEnabled()) return false;
  const QWidget* focus = QApplication::focusWidget();
  switch (context) {
    case Qt::ApplicationShortcut:
      return true;
    case Qt::WidgetShortcut:
      return &widget == focus;
    case Qt::WidgetWithChildrenShortcut: {
      // Up from the focus through plain widgets, popups and child windows.
      const QWidget* up = focus;
      while (up != nullptr && up != &widget &&
             (up->windowType() == Qt::Widget || up->windowType() == Qt::Popup || up->windowType() == Qt::SubWindow)) {
        up = up->parentWidget();
      }
      return up == &widget;
    }
    case Qt::WindowShortcut:
      break;
  }
  return WindowShortcutReaches(widget, active);
}

bool ActionReaches(const QAction& action, Qt::ShortcutContext context, const QWidget* active) {
  for (QObject* object : action.associatedObjects()) {
    // QMenu is a QWidget too, so it must be tested first: a closed menu is not visible and would
    // fail WidgetReaches. The recursion climbs submenu by submenu, each item visible and enabled,
    // and keeps the original action's context.
    if (auto* menu = qobject_cast<QMenu*>(object)) {
      const QAction* item = menu->menuAction();
      if (item->isVisible() && item->isEnabled() && ActionReaches(*item, context, active)) return true;
    } else if (auto* widget = qobject_cast<QWidget*>(object)) {
      if (WidgetReaches(context, *widget, active)) return true;
    }
  }
  return false;
}

QWidget* ActiveWindow() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  return QApplication::activeWindow();
}

}  // namespace

std::map<QKeySequence, std::vector<QObject*>> ReachableShortcutOwners() {
  std::map<QKeySequence, std::vector<QObject*>> owners;
  const QWidget* active = ActiveWindow();
  if (active == nullptr) return owners;
  std::set<QAction*> actions;
  std::set<QShortcut*> shortcuts;
  for (QWidget* widget : QApplication::allWidgets()) {
    // One action may sit in both a menu and a tool bar; the set keeps it from counting as two
    // owners of its key.
    for (QAction* action : widget->actions()) actions.insert(action);
    for (QShortcut* shortcut : widget->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) shortcuts.insert(shortcut);
  }
  for (QAction* action : actions) {
    if (!action->isEnabled() || !ActionReaches(*action, action->shortcutContext(), active)) continue;
    for (const QKeySequence& key : action->shortcuts()) owners[key].push_back(action);
  }
  for (QShortcut* shortcut : shortcuts) {
    const auto* widget = qobject_cast<QWidget*>(shortcut->parent());
    if (!shortcut->isEnabled() || widget == nullptr || !WidgetReaches(shortcut->context(), *widget, active)) continue;
    for (const QKeySequence& key : shortcut->keys()) owners[key].push_back(shortcut);
  }
  return owners;
}

// An action "Save" in a menu and a tool bar, followed by a shortcut on a plain widget, gives:
// QAction "Save" of QMenu, QToolBar; QShortcut of QWidget.
std::string DescribeShortcutOwners(const std::vector<QObject*>& owners) {
  QStringList names;
  for (QObject* owner : owners) {
    QString name = QString::fromLatin1(owner->metaObject()->className());
    QStringList holders;
    if (auto* action = qobject_cast<QAction*>(owner)) {
      name += " \"" + action->text() + "\"";
      for (QObject* object : action->associatedObjects()) holders << QString::fromLatin1(object->metaObject()->className());
    } else if (owner->parent() != nullptr) {
      holders << QString::fromLatin1(owner->parent()->metaObject()->className());
    }
    names << name + " of " + holders.join(", ");
  }
  return names.join("; ").toStdString();
}
