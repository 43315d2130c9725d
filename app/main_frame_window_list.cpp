#include <algorithm>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "app/main_frame.h"

namespace {

constexpr const char* kWindowMenu = "6003/&Window";
constexpr int kWindowListLength = 9;

// "&1 model.tkx - 3D Wedge View": a caption's own ampersands stay text.
QString WindowListText(int index, QString caption) {
  return QString("&%1 %2").arg(index + 1).arg(caption.replace('&', "&&"));
}

}  // namespace

// The Window menu ends with the open windows in the order they were
// opened, the active one ticked, as in any program of many windows. The
// list is made as the menu opens, so it never names a window that is gone;
// the tabs reach the windows beyond the ninth.
void CMainFrame::CreateWindowList() {
  const auto found = m_menus.find(kWindowMenu);
  if (found == m_menus.end()) return;
  QMenu* menu = found->second;
  connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillWindowList(*menu); });
}

void CMainFrame::FillWindowList(QMenu& menu) {
  for (QAction* action : m_window_list) {
    menu.removeAction(action);
    delete action;
  }
  m_window_list.clear();
  const QList<QMdiSubWindow*> windows = m_mdi_area->subWindowList(QMdiArea::CreationOrder);
  if (windows.isEmpty()) return;
  m_window_list.push_back(menu.addSeparator());
  const int count = std::min(static_cast<int>(windows.size()), kWindowListLength);
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* window = windows[i];
    QAction* action = menu.addAction(WindowListText(i, window->windowTitle()));
    // Only the active window's place shows a tick; the others no empty box.
    const bool active = window == m_mdi_area->activeSubWindow();
    action->setCheckable(active);
    action->setChecked(active);
    connect(action, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(window)] {
      if (window == nullptr) return;
      if (window->isMinimized()) window->showNormal();
      m_mdi_area->setActiveSubWindow(window);
    });
    m_window_list.push_back(action);
  }
}
