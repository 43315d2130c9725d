// The child windows of the real program as their state changes: the pane
// of a layout the user made active stays active however the window is
// maximised or tiled, and a new window opens maximised whatever the
// others' state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QStackedWidget>
#include <QTest>

#include "app/main_frame.h"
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

}  // namespace
