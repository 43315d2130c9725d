#include <gtest/gtest.h>

#include <QDockWidget>
#include <QTest>
#include <QToolBar>

#include "app/editable_entities.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "platform/memory_registry_store.h"
#include "tests/app/main_frame_fixture.h"

namespace {

// Twelve commands on each toolbar (shown by their texts, having no icons),
// so that two toolbars side by side need several hundred pixels.
void RegisterToolbarCommands(CAppRegistry& registry) {
  for (int toolbar = 0; toolbar < 2; ++toolbar) {
    for (int i = 0; i < 12; ++i) {
      const int id = 45000 + 100 * toolbar + i;
      registry.Commands().Add({id, QString("C%1").arg(i), {}, {}, {}, {}});
      registry.Menus().AddCommand(CMainFrame::kToolbarNames[toolbar], id);
    }
  }
}

class MainFrameBarsTest : public testing::Test {
 protected:
  std::unique_ptr<CMainFrame> MakeMain() {
    auto main = std::make_unique<CMainFrame>(registry, prompts);
    main->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    return main;
  }
  void SetWidth(CMainFrame& main, int width) {
    main.resize(width, 600);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope{&store};
  teskra::platform::RecordingPrompts prompts;
  CAppRegistry registry;
};

// Narrowed below the two toolbars' width the second goes to a row of its
// own; widened again it comes back beside the first.
TEST_F(MainFrameBarsTest, TheSecondToolbarTakesANewRowOnlyWhenBothDoNotFit) {
  RegisterToolbarCommands(registry);
  RegisterAppCommands(registry);
  std::unique_ptr<CMainFrame> main = MakeMain();
  QToolBar* first = main->GetToolbar(0);
  QToolBar* second = main->GetToolbar(1);
  const int both = first->sizeHint().width() + second->sizeHint().width();
  struct Row {
    int width;
    bool new_row;
  };
  for (const Row row : {Row{both + 100, false}, Row{both - 50, true}, Row{both + 100, false}}) {
    SCOPED_TRACE(row.width);
    SetWidth(*main, row.width);
    EXPECT_EQ(main->toolBarBreak(second), row.new_row);
    EXPECT_EQ(second->geometry().top() > first->geometry().top(), row.new_row);
  }
  main->grab().toImage().save("main_frame_toolbars.png");
}

// The toolbars stay put: a press and a drag on their empty part moves
// nothing and runs nothing.
TEST_F(MainFrameBarsTest, AClickOnEmptyToolbarSpaceChangesNothing) {
  RegisterToolbarCommands(registry);
  std::unique_ptr<CMainFrame> main = MakeMain();
  SetWidth(*main, 1200);
  QToolBar* first = main->GetToolbar(0);
  const QRect before = first->geometry();
  const QPoint empty(first->width() - 3, first->height() / 2);
  ASSERT_EQ(first->actionAt(empty), nullptr);
  QTest::mousePress(first, Qt::LeftButton, {}, empty);
  QTest::mouseMove(first, empty + QPoint(-200, 150));
  QTest::mouseRelease(first, Qt::LeftButton, {}, empty + QPoint(-200, 150));
  QTest::mouseDClick(first, Qt::LeftButton, {}, empty);
  QCoreApplication::processEvents();
  EXPECT_EQ(first->geometry(), before);
  EXPECT_FALSE(first->isFloating());
  EXPECT_EQ(main->toolBarArea(first), Qt::TopToolBarArea);
}

// The side bar is docked on the side the user chose, and is there again
// when the window is made anew from the saved layout.
TEST_F(MainFrameBarsTest, TheSideBarKeepsItsSideAcrossRuns) {
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(std::string(kAppRegistryKey) + "\\DocForm", true));
  ASSERT_TRUE(key.WriteBool("OnLeft", 1));
  {
    std::unique_ptr<CMainFrame> main = MakeMain();
    EXPECT_TRUE(main->IsSideBarOnLeft());
    EXPECT_EQ(main->GetSideBarDock()->windowTitle(), "Side Bar");
    EXPECT_FALSE(main->GetSideBarDock()->features() & QDockWidget::DockWidgetFloatable);
  }
  ASSERT_TRUE(key.WriteBool("OnLeft", 0));
  std::unique_ptr<CMainFrame> again = MakeMain();
  EXPECT_TRUE(again->IsSideBarOnLeft()) << "the saved layout puts it back where it was";
}

// A layout that Qt refuses, or one with the side bar floating, gives the
// default layout with the side bar on its stored side.
TEST_F(MainFrameBarsTest, AnUnusableSavedLayoutGivesTheDefaultOne) {
  QByteArray floating;
  {
    std::unique_ptr<CMainFrame> main = MakeMain();
    main->GetSideBarDock()->setFloating(true);
    floating = main->saveState();
  }
  struct Row {
    const char* name;
    std::vector<std::uint8_t> state;
  };
  const Row rows[] = {
      {"garbage", {1, 2, 3, 4, 5}},
      {"floating side bar", std::vector<std::uint8_t>(floating.begin(), floating.end())},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CRegistryKey key;
    ASSERT_TRUE(key.OpenKey(kAppRegistryKey, true));
    ASSERT_TRUE(key.WriteBinary("Teskra.BarState", row.state));
    std::unique_ptr<CMainFrame> main = MakeMain();
    EXPECT_FALSE(main->GetSideBarDock()->isFloating());
    EXPECT_FALSE(main->IsSideBarOnLeft());
    EXPECT_EQ(main->dockWidgetArea(main->GetSideBarDock()), Qt::RightDockWidgetArea);
    EXPECT_EQ(main->toolBarArea(main->GetToolbar(1)), Qt::TopToolBarArea);
  }
}

TEST_F(MainFrameBarsTest, TheSideBarShrinksToAStripAndBack) {
  std::unique_ptr<CMainFrame> main = MakeMain();
  const int full = main->GetSideBarDock()->width();
  main->ToggleSideBarShrink();
  QCoreApplication::processEvents();
  EXPECT_TRUE(main->IsSideBarShrunk());
  EXPECT_EQ(main->GetSideBarDock()->width(), CMainFrame::kShrunkSideBarWidth);
  main->ToggleSideBarShrink();
  QCoreApplication::processEvents();
  EXPECT_FALSE(main->IsSideBarShrunk());
  EXPECT_EQ(main->GetSideBarDock()->width(), full);
}

// Activating an editor lets the user edit only what that editor shows.
TEST(EditableEntities, EachEditorMakesItsOwnEntitiesEditable) {
  MainFrameFixture fixture;
  ASSERT_TRUE(fixture.opened);
  CTeskraDoc& document = *fixture.document;
  struct Row {
    int kind;
    bool section, perimeter, ends;
  };
  const Row rows[] = {{116, false, true, false}, {117, false, false, true}, {115, true, false, false},
                      {120, true, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.kind);
    CViewContext context{document, fixture.main.get(), nullptr};
    CCountingView view(row.kind, context, fixture.counts, nullptr);
    view.OnActivateView(true, &view, nullptr);
    EXPECT_EQ(document.GetOpeningSection()->IsEditable(), row.section);
    EXPECT_EQ(document.GetBoltPatterns()->IsEditable(), row.perimeter);
    EXPECT_EQ(document.GetEndBoltPattern()->IsEditable(), row.ends);
  }
}

}  // namespace
