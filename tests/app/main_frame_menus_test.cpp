#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/app/main_frame_fixture.h"
#include "tests/app/menu_clicks.h"

namespace {

// The popup shown under the top-level menu with that title; "" when there
// is no such menu.
std::string PopupUnder(const CMainFrame& main, const char* title) {
  for (QAction* action : main.menuBar()->actions()) {
    if (action->text() == title && action->menu() != nullptr) return action->menu()->objectName().toStdString();
  }
  return {};
}

class MainFrameMenusTest : public testing::Test, public MainFrameFixture {};

// Each view kind brings its own support and opening commands into the menu
// bar when its view is activated.
TEST_F(MainFrameMenusTest, ActivatingAViewPutsItsKindsPopupsUnderSupportAndOpening) {
  ASSERT_TRUE(opened);
  ASSERT_NE(OpenFrame(kViewOpeningSection), nullptr);
  struct Row {
    int kind;
    const char* support;
    const char* opening;
  };
  const Row rows[] = {
      {117, "6032", "6037"}, {116, "6035", "6037"}, {115, "6036", "6038"},
      {111, "6036", "6037"}, {120, "6036", "6037"}, {110, "6035", "6038"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    CViewContext context{*document, main.get(), nullptr};
    CCountingView view(row.kind, context, counts, nullptr);
    view.SetViewKind(row.kind);
    view.OnActivateView(true, &view, nullptr);
    EXPECT_EQ(PopupUnder(*main, CMainFrame::kSupportTitle), row.support);
    EXPECT_EQ(PopupUnder(*main, CMainFrame::kOpeningTitle), row.opening);
    view.OnActivateView(false, nullptr, &view);
  }
  // The two titles keep their places between the others.
  QStringList titles;
  for (QAction* action : main->menuBar()->actions()) titles.push_back(action->text());
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Analysis", "&Support", "&Opening", "&Window", "&Help"}));
}

// Without a document window the menu bar offers File and Help only.
TEST_F(MainFrameMenusTest, TheFrameMenuWithoutDocumentWindowsTheDocumentMenuWithOne) {
  QStringList titles;
  for (QAction* action : main->menuBar()->actions()) titles.push_back(action->text());
  EXPECT_EQ(titles, (QStringList{"&File", "&Help"}));
  CUniversalFrame* frame = OpenFrame(kViewStereonet);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(main->menuBar()->actions().size(), 8);
  EXPECT_EQ(PopupUnder(*main, CMainFrame::kSupportTitle), "6036");
}

// Tile Vertically puts the windows side by side, each the area's full height.
TEST_F(MainFrameMenusTest, TileVerticallyPutsTheWindowsSideBySide) {
  ASSERT_TRUE(opened);
  main->show();
  CUniversalFrame* first = OpenFrame(kViewOpeningSection);
  CUniversalFrame* second = OpenFrame(kViewStereonet);
  ASSERT_TRUE(first && second);
  ASSERT_TRUE(main->RouteCommand(kIdWindowTileVertically));
  const QSize area = main->GetMdiArea()->viewport()->size();
  EXPECT_EQ(first->geometry(), QRect(0, 0, area.width() / 2, area.height()));
  EXPECT_EQ(second->geometry(), QRect(area.width() / 2, 0, area.width() - area.width() / 2, area.height()));
  ASSERT_TRUE(main->RouteCommand(kIdWindowTileHorizontally));
  EXPECT_EQ(first->geometry(), QRect(0, 0, area.width(), area.height() / 2));
}

// The Window menu as the user opens it from the menu bar.
QMenu* OpenWindowMenu(CMainFrame& main) { return OpenMenuBarMenu(main, "&Window"); }

// The texts after the Window menu's last separator.
QStringList WindowPlaces(const QMenu& menu) {
  QStringList places;
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      places.clear();
    } else {
      places.push_back(action->text() + (action->isChecked() ? " [ticked]" : ""));
    }
  }
  return places;
}

// The Window menu ends with the open windows in the order they were opened,
// the active one ticked; a number key on the open menu brings its window
// forward, and a window closed since is no longer named.
TEST_F(MainFrameMenusTest, TheWindowMenuListsTheWindowsAndActivatesTheChosenOne) {
  ASSERT_TRUE(opened);
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  CUniversalFrame* section = OpenFrame(kViewOpeningSection);
  CUniversalFrame* stereonet = OpenFrame(kViewStereonet);
  CUniversalFrame* report = OpenFrame(kViewInfoViewer);
  ASSERT_TRUE(section && stereonet && report);
  report->setWindowTitle("Notes & results");

  QMenu* menu = OpenWindowMenu(*main);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(WindowPlaces(*menu), (QStringList{"&1 " + section->windowTitle(), "&2 " + stereonet->windowTitle(),
                                               "&3 Notes && results [ticked]"}));
  QTest::keyClick(menu, Qt::Key_2);
  EXPECT_EQ(main->GetMdiArea()->activeSubWindow(), stereonet);

  delete section;
  QCoreApplication::processEvents();
  menu = OpenWindowMenu(*main);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(WindowPlaces(*menu), (QStringList{"&1 " + stereonet->windowTitle() + " [ticked]",
                                               "&2 Notes && results"}));
  QTest::keyClick(menu, Qt::Key_Escape);
}

// Nine places at most: the tabs reach the windows beyond them.
TEST_F(MainFrameMenusTest, TheWindowMenuNamesNineWindowsAtMost) {
  ASSERT_TRUE(opened);
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  for (int i = 0; i < 11; ++i) ASSERT_NE(OpenFrame(kViewOpeningSection), nullptr);
  QMenu* menu = OpenWindowMenu(*main);
  ASSERT_NE(menu, nullptr);
  const QStringList places = WindowPlaces(*menu);
  ASSERT_EQ(places.size(), 9);
  EXPECT_TRUE(places.back().startsWith("&9 "));
  QTest::keyClick(menu, Qt::Key_Escape);
}

}  // namespace
