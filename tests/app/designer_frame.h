#pragma once

#include <functional>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include "tests/app/started_program.h"
#include "views/teskra_view.h"
#include "views/teskra_view_input.h"

// A support designer in the started program's window, the square example's
// world from x = -12.5 to 12.5 in view whatever the window's size, and what
// its menus offer as the user opens them.
class DesignerFrameTest : public StartedProgramTest {
 protected:
  // The active window switched to the designer the Support menu's `item`
  // names.
  void ShowDesigner(const QString& item, int view_kind) {
    ASSERT_TRUE(ChooseFromMenu("&Support", item));
    ASSERT_EQ(ActiveFrame()->GetViewKind(), view_kind);
    view = dynamic_cast<CTeskraView*>(ActiveFrame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    view->GetInput().GetViewport().SetWorldRect(-12.5, -5, 12.5, 15);
    view->update();
    Settle();
  }

  CTeskraDoc& Document() const { return ActiveFrame()->GetDocument(); }
  QPoint PixelOf(double x, double y) const {
    const CPixelPoint p = view->GetInput().GetViewport().WorldToScreen(x, y);
    return {p.x, p.y};
  }

  // The Support menu opened from the menu bar; `read` looks at it before it
  // closes again.
  void ReadSupportMenu(const std::function<void(const QMenu&)>& read) {
    QMenu* menu = OpenMenuBarMenu(*main, "&Support");
    if (menu == nullptr) {
      ADD_FAILURE() << "no Support menu";
      return;
    }
    read(*menu);
    menu->close();
    Settle();
  }
  // The view's pop-up menu at a right click on (x, y): the press, the
  // pop-up menu the desktop asks for at it, the release. `read` looks at the menu while it is open; `items` gets its
  // items for the trace, and stays empty when no menu opened.
  void ReadPopupMenu(double x, double y, const std::function<void(const QMenu&)>& read, QStringList& items) {
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return;
      items = MenuItemTexts(*menu);
      read(*menu);
      menu->close();
    });
    const QPoint at = PixelOf(x, y);
    QTest::mousePress(view, Qt::RightButton, {}, at);
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &right);
    QTest::mouseRelease(view, Qt::RightButton, {}, at);
    Settle();
  }

  CTeskraView* view = nullptr;
};

// Whether an open menu offers the item: it is there and enabled.
inline bool OffersItem(const QMenu& menu, const QString& text) {
  const QAction* item = MenuItem(menu, text);
  return item != nullptr && item->isEnabled();
}
