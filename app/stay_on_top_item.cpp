/*
 * Puts a new item where Qt's stood in the window menu and brings it up to date each time the menu
 * opens. Without a menu or Qt's item nothing changes.
 */
#include "app/stay_on_top_item.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

#include "widgets/cmd_ui.h"

namespace {

bool StaysOnTop(const QMdiSubWindow& window) { return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

QAction* FindStayOnTop(const QMenu& menu) {
  for (QAction* action : menu.actions()) {
    // The text is looked up in Qt's own translation context, so the match also works in a
    // translated interface.
    if (action->text() == QMdiSubWindow::tr("Stay on &Top")) return action;
  }
  return nullptr;
}

}  // namespace

void UseStayOnTopItemMarkedOnlyWhileOn(QMdiSubWindow& window) {
  QMenu* menu = window.systemMenu();
  QAction* qt_item = menu == nullptr ? nullptr : FindStayOnTop(*menu);
  if (qt_item == nullptr) return;
  auto* item = new QAction(qt_item->text(), menu);
  // Must come before the removal below, since Qt's item marks the place.
  menu->insertAction(qt_item, item);
  // Qt keeps its own item up to date whatever happens to the menu; it only
  // no longer shows.
  menu->removeAction(qt_item);
  QObject::connect(item, &QAction::triggered, &window, [&window] {
    // The window's flag decides, not the item's mark, so a change made elsewhere is respected.
    const bool on = !StaysOnTop(window);
    window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (on) window.raise();
  });
  QObject::connect(menu, &QMenu::aboutToShow, item, [&window, item, qt_item] {
    // Qt's hidden item still supplies the visible and enabled states.
    item->setVisible(qt_item->isVisible());
    item->setEnabled(qt_item->isEnabled());
    CCmdUi(0, item).SetCheck(StaysOnTop(window) ? 1 : 0);
  });
}
