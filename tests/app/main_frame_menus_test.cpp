#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "tests/app/main_frame_fixture.h"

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

}  // namespace
