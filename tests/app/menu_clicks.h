#pragma once

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTest>

// Menus as the user works them: a click on the menu bar's title opens the
// menu (the update pass runs as it shows), a click on an item chooses it.

// The menu under the menu bar's title, opened by a click; null when there
// is no such title or the menu does not show.
inline QMenu* OpenMenuBarMenu(QMainWindow& window, const QString& title) {
  QMenuBar* bar = window.menuBar();
  for (QAction* action : bar->actions()) {
    if (action->text() != title || action->menu() == nullptr) continue;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    QMenu* menu = action->menu();
    return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
  }
  return nullptr;
}

// The item of an open menu with that text; null when there is none.
inline QAction* MenuItem(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (!action->isSeparator() && action->text() == text) return action;
  }
  return nullptr;
}

// The texts of the menu's items, separators as "-", hidden items left out.
inline QStringList MenuItemTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    if (action->isVisible()) texts << (action->isSeparator() ? QString("-") : action->text());
  }
  return texts;
}

// A click on the open menu's item with that text; false, with the menu
// closed, when there is no such item.
inline bool ClickMenuItem(QMenu& menu, const QString& text) {
  QAction* item = MenuItem(menu, text);
  if (item == nullptr) {
    menu.close();
    return false;
  }
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
  return true;
}

// The menu bar's menu opened and its item chosen, both by clicks; false,
// with the menu closed, when either is missing or the item is disabled.
inline bool ChooseMenuBarItem(QMainWindow& window, const QString& title, const QString& text) {
  QMenu* menu = OpenMenuBarMenu(window, title);
  if (menu == nullptr) return false;
  const QAction* item = MenuItem(*menu, text);
  if (item == nullptr || !item->isEnabled()) {
    menu->close();
    return false;
  }
  return ClickMenuItem(*menu, text);
}

// The submenu under the open menu's item with that text, opened by a click
// on the item; null when there is none or it does not show.
inline QMenu* OpenSubmenu(QMenu& menu, const QString& text) {
  QAction* item = MenuItem(menu, text);
  if (item == nullptr || item->menu() == nullptr) return nullptr;
  QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(item).center());
  QMenu* submenu = item->menu();
  // The submenu pops up after a short delay; a menu never shown before has
  // no window to wait on until then.
  if (!QTest::qWaitFor([submenu] { return submenu->isVisible(); })) return nullptr;
  return QTest::qWaitForWindowExposed(submenu) ? submenu : nullptr;
}
