// The child windows of the real program as their state changes: the pane
// of a layout the user made active stays active however the window is
// maximised or tiled, and a new window opens maximised whatever the
// others' state.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QMdiArea>
#include <QStackedWidget>
#include <QTest>

#include "app/main_frame.h"
#include "app/mdi_tab_bar.h"
#include "app/universal_frame.h"
#include "model/view_kinds.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/qt_support/gl_required.h"
#include "tests/widgets/active_window.h"
#include "view3d/opengl_splitter.h"
#include "view3d/opengl_view.h"

namespace {

class ChildWindowState : public StartedProgramTest {
 protected:
  void SetUp() override {
    TESKRA_REQUIRE_GL();
    StartedProgramTest::SetUp();
  }

  // Window > Tile Vertically, as the user picks it.
  void TileVertically() {
    QMenu* menu = OpenMenuBarMenu(*main, "&Window");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(ClickMenuItem(*menu, "&Tile Vertically"));
    Settle();
  }

  // "Maximize" chosen from the window menu of a child window's caption.
  void MaximiseFromWindowMenu(CUniversalFrame& frame) {
    ASSERT_FALSE(frame.isMaximized());
    frame.showSystemMenu();
    QMenu* menu = frame.systemMenu();
    ASSERT_TRUE(menu != nullptr && QTest::qWaitForWindowExposed(menu));
    ASSERT_TRUE(ClickMenuItem(*menu, "Ma&ximize"));
    Settle();
    ASSERT_TRUE(frame.isMaximized());
  }
};

// "4 Views" with its perspective pane active: five rounds of maximising the
// child window and tiling it leave that pane active, for the commands and
// for the title that marks it.
TEST_F(ChildWindowState, MaximisingAndTilingKeepTheActivePane) {
  CUniversalFrame* frame = ActiveFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->GetViewKind(), kView3DWedges);
  auto* layout = dynamic_cast<COpenGLSplitterWndBase*>(frame->GetStore().GetLayout(kView3DWedges));
  ASSERT_NE(layout, nullptr);
  COpenGLView* perspective = layout->GetPane(0, 1);
  ASSERT_EQ(frame->GetActiveView(), perspective);
  ASSERT_EQ(layout->GetActivePane(), perspective);
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TileVertically();
    EXPECT_EQ(frame->GetActiveView(), perspective);
    EXPECT_EQ(layout->GetActivePane(), perspective);
    MaximiseFromWindowMenu(*frame);
    EXPECT_EQ(frame->GetActiveView(), perspective);
    EXPECT_EQ(layout->GetActivePane(), perspective);
    EXPECT_EQ(QApplication::focusWidget(), perspective) << "the keys reach the active pane";
  }
}

// With two child windows tiled side by side, a model opened with Ctrl+O and
// a new one made with Ctrl+N each come in a maximised window whose view
// fills the MDI area.
TEST_F(ChildWindowState, NewWindowsOpenMaximisedOverTiledOnes) {
  QMdiArea* area = main->GetMdiArea();
  QMenu* window_menu = OpenMenuBarMenu(*main, "&Window");
  ASSERT_NE(window_menu, nullptr);
  ASSERT_TRUE(ClickMenuItem(*window_menu, "&New Window"));
  Settle();
  TileVertically();
  ASSERT_EQ(area->subWindowList().size(), 2);
  for (QMdiSubWindow* window : area->subWindowList()) ASSERT_FALSE(window->isMaximized());

  const struct {
    const char* name;
    int key;
  } rows[] = {{"Ctrl+O", Qt::Key_O}, {"Ctrl+N", Qt::Key_N}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const qsizetype before = area->subWindowList().size();
    prompts.AnswerFiles(std::vector<std::string>{Example("tunnel_horseshoe_rock_bolts.tkx").toStdString()});
    ASSERT_TRUE(MakeActive(*main));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(row.key), Qt::ControlModifier);
    Settle();
    ASSERT_EQ(area->subWindowList().size(), before + 1);
    CUniversalFrame* opened = ActiveFrame();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isMaximized());
    EXPECT_EQ(opened->size(), area->viewport()->size());
    EXPECT_EQ(opened->widget()->size(), opened->contentsRect().size());
    EXPECT_GT(opened->widget()->width(), area->viewport()->width() * 9 / 10);
    EXPECT_GT(opened->widget()->height(), area->viewport()->height() * 8 / 10);
  }
}

// Tab from the active pane of "4 Views" leaves the layout for the next
// field of the main window, and Backtab from there comes back to that pane;
// neither makes another pane active. The other panes take the focus by a
// click: Tab used to land on one and be sent back to the active pane, so the
// keyboard could never leave the layout. A clicked pane becomes the one Tab
// leaves from.
TEST_F(ChildWindowState, TabAndBacktabLeaveTheLayoutFromItsActivePane) {
  CUniversalFrame* frame = ActiveFrame();
  ASSERT_NE(frame, nullptr);
  auto* layout = dynamic_cast<COpenGLSplitterWndBase*>(frame->GetStore().GetLayout(kView3DWedges));
  ASSERT_NE(layout, nullptr);
  const std::vector<CMasterView*> panes = layout->GetPanes();
  const auto is_pane = [&panes](const QWidget* widget) {
    return std::any_of(panes.begin(), panes.end(),
                       [widget](CMasterView* pane) { return pane->GetWidget() == widget; });
  };
  ASSERT_TRUE(MakeActive(*main));
  const struct {
    const char* name;
    COpenGLView* pane;
    bool click;
  } rows[] = {{"perspective, active from the start", layout->GetPane(0, 1), false},
              {"top, clicked", layout->GetPane(0, 0), true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.click) {
      QTest::mouseClick(row.pane, Qt::LeftButton, {}, row.pane->rect().center());
      Settle();
    }
    ASSERT_EQ(frame->GetActiveView(), row.pane);
    ASSERT_EQ(QApplication::focusWidget(), row.pane);

    QTest::keyClick(row.pane, Qt::Key_Tab);
    Settle();
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(is_pane(next)) << "Tab went to " << next->metaObject()->className();
    EXPECT_FALSE(frame->isAncestorOf(next)) << next->metaObject()->className();
    EXPECT_EQ(frame->GetActiveView(), row.pane);
    EXPECT_EQ(layout->GetActivePane(), row.pane);

    QTest::keyClick(next, Qt::Key_Backtab);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), row.pane);
    EXPECT_EQ(frame->GetActiveView(), row.pane);
    EXPECT_EQ(layout->GetActivePane(), row.pane);
  }
}

// Window > Cascade lays the windows from the area's top left corner, each a
// caption lower and further right than the one beneath it, so that every
// caption shows; all of one size, the topmost (the active window, whichever
// it was) reaching the area's bottom right corner. The caption's height is
// read from where a window's contents begin.
TEST_F(ChildWindowState, CascadeShowsEveryCaptionWithTheActiveWindowOnTop) {
  QMdiArea* area = main->GetMdiArea();
  for (int i = 0; i < 2; ++i) {
    QMenu* window_menu = OpenMenuBarMenu(*main, "&Window");
    ASSERT_NE(window_menu, nullptr);
    ASSERT_TRUE(ClickMenuItem(*window_menu, "&New Window"));
    Settle();
  }
  const QList<QMdiSubWindow*> windows = area->subWindowList(QMdiArea::CreationOrder);
  ASSERT_EQ(windows.size(), 3);
  // The middle window made active by a click on its tab.
  CMdiTabBar* tabs = main->GetTabManager().GetTabBar();
  ASSERT_TRUE(tabs != nullptr && tabs->isVisible());
  int tab = 0;
  while (tab < tabs->count() && tabs->GetWindow(tab) != windows[1]) ++tab;
  ASSERT_LT(tab, tabs->count());
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
  Settle();
  ASSERT_EQ(area->activeSubWindow(), windows[1]);

  QMenu* menu = OpenMenuBarMenu(*main, "&Window");
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(ClickMenuItem(*menu, "&Cascade"));
  Settle();

  const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
  ASSERT_EQ(stacked.size(), 3);
  EXPECT_EQ(stacked.back(), windows[1]) << "the active window lies on top";
  EXPECT_EQ(area->activeSubWindow(), windows[1]);
  const QList<QMdiSubWindow*> expected_order = {windows[0], windows[2], windows[1]};
  EXPECT_EQ(stacked, expected_order);
  const int caption = stacked.front()->widget()->y();
  ASSERT_GT(caption, 10);
  const QSize size = stacked.front()->size();
  for (int i = 0; i < stacked.size(); ++i) {
    SCOPED_TRACE(i);
    QMdiSubWindow* window = stacked[i];
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->widget()->y(), caption);
    EXPECT_EQ(window->pos(), QPoint(i * caption, i * caption));
    EXPECT_EQ(window->size(), size);
  }
  const QRect viewport = area->viewport()->rect();
  EXPECT_EQ(stacked.back()->geometry().bottomRight(), viewport.bottomRight());
  EXPECT_GT(size.width(), viewport.width() / 2);
  EXPECT_GT(size.height(), viewport.height() / 2);
}

}  // namespace
