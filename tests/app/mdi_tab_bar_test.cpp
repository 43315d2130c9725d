#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "app/mdi_tab_bar.h"
#include "app/mdi_tab_manager.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"
#include "tests/app/main_frame_fixture.h"

namespace {

const std::string kPreferencesKey = std::string(kAppRegistryKey) + "\\Preferences";

int StoredTabsOn() {
  CRegistryKey key;
  if (!key.OpenKey(kPreferencesKey, false, KEY_READ)) return -1;
  return key.ReadBool(CMdiTabManager::kValueName, -1);
}

// The settings the main window reads and writes, made before it.
struct MemoryRegistry {
  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope{&store};
};

class MdiTabBarTest : public testing::Test, public MemoryRegistry, public MainFrameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(opened);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  }

  CMdiTabBar* Tabs() const { return main->GetTabManager().GetTabBar(); }

  QStringList TabTexts() const {
    QStringList texts;
    for (int i = 0; i < Tabs()->count(); ++i) texts << Tabs()->tabText(i);
    return texts;
  }

  static void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }
};

}  // namespace

// With one window the bar is hidden and the area takes the whole height; a
// second window shows it with a tab each, in stacking order from the first,
// the active window's tab selected. Closing the active window removes its tab
// and selects the other's, hiding the bar again.
TEST_F(MdiTabBarTest, HiddenWithOneWindowShownWithTwoActiveSelected) {
  ASSERT_NE(Tabs(), nullptr);
  QMdiSubWindow* first = OpenFrame(kViewStereonet);
  Settle();
  EXPECT_EQ(Tabs()->count(), 1);
  EXPECT_FALSE(Tabs()->isVisible());
  EXPECT_EQ(main->GetMdiArea()->height(), main->centralWidget()->height());

  QMdiSubWindow* second = OpenFrame(kViewOpeningSection);
  Settle();
  EXPECT_TRUE(Tabs()->isVisible());
  EXPECT_EQ(TabTexts(), QStringList({first->windowTitle(), second->windowTitle()}));
  EXPECT_EQ(Tabs()->currentIndex(), 1);
  EXPECT_EQ(Tabs()->GetWindow(1), second);
  // Below the area, across the window's centre.
  EXPECT_GE(Tabs()->geometry().top(), main->GetMdiArea()->geometry().bottom());
  EXPECT_LT(main->GetMdiArea()->height(), main->centralWidget()->height());
  main->grab().save("mdi_tabs.png");
  // The selected tab stands out from the other, each with its caption's letters.
  const QImage bar = Tabs()->grab().toImage();
  const QPoint inside(6, 4);
  EXPECT_NE(bar.pixelColor(Tabs()->tabRect(1).topLeft() + inside), bar.pixelColor(Tabs()->tabRect(0).topLeft() + inside));
  for (int tab = 0; tab < 2; ++tab) {
    const QRect rect = Tabs()->tabRect(tab);
    int dark = 0;
    for (int x = rect.left(); x <= rect.right(); ++x) dark += qGray(bar.pixel(x, rect.center().y())) < 100 ? 1 : 0;
    EXPECT_GT(dark, 20) << tab;
  }

  main->GetMdiArea()->setActiveSubWindow(first);
  Settle();
  EXPECT_EQ(Tabs()->currentIndex(), 0);
  EXPECT_EQ(TabTexts(), QStringList({first->windowTitle(), second->windowTitle()})) << "tabs keep their places";

  main->GetMdiArea()->setActiveSubWindow(second);
  second->close();
  Settle();
  EXPECT_EQ(Tabs()->count(), 1);
  EXPECT_EQ(Tabs()->GetWindow(0), first);
  EXPECT_EQ(Tabs()->currentIndex(), 0);
  EXPECT_FALSE(Tabs()->isVisible());
}

// A click on a tab brings its window to the front, a double click maximises
// it, a right click opens its system menu; a retitled window's tab follows,
// cut to 554 characters.
TEST_F(MdiTabBarTest, ClicksReachTheTabsWindows) {
  QMdiSubWindow* first = OpenFrame(kViewStereonet);
  QMdiSubWindow* second = OpenFrame(kViewOpeningSection);
  Settle();
  ASSERT_EQ(main->GetMdiArea()->activeSubWindow(), second);
  first->showNormal();

  QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(0).center());
  Settle();
  EXPECT_EQ(main->GetMdiArea()->activeSubWindow(), first);

  QTest::mouseDClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(0).center());
  Settle();
  EXPECT_TRUE(first->isMaximized());

  const QPoint on_second = Tabs()->tabRect(1).center();
  QContextMenuEvent right(QContextMenuEvent::Mouse, on_second, Tabs()->mapToGlobal(on_second));
  QCoreApplication::sendEvent(Tabs(), &right);
  Settle();
  EXPECT_EQ(main->GetMdiArea()->activeSubWindow(), second);
  ASSERT_NE(second->systemMenu(), nullptr);
  EXPECT_TRUE(second->systemMenu()->isVisible());
  second->systemMenu()->hide();

  first->setWindowTitle(QString(600, 'x'));
  Settle();
  EXPECT_EQ(Tabs()->tabText(0), QString(CMdiTabBar::kMaxCaption, 'x'));
}

// The tabs are on at every start even when the last run switched them off;
// toggling twice leaves the stored value as it was and rebuilds the tabs.
TEST_F(MdiTabBarTest, ToggleWritesTheValueAndRebuildsTheTabs) {
  QMdiSubWindow* first = OpenFrame(kViewStereonet);
  QMdiSubWindow* second = OpenFrame(kViewOpeningSection);
  Settle();
  CMdiTabManager& manager = main->GetTabManager();
  ASSERT_TRUE(manager.IsOn());

  manager.Toggle();
  Settle();
  EXPECT_FALSE(manager.IsOn());
  EXPECT_EQ(StoredTabsOn(), 0);
  EXPECT_EQ(main->GetMdiArea()->height(), main->centralWidget()->height());

  manager.Toggle();
  EXPECT_TRUE(manager.IsOn());
  EXPECT_EQ(StoredTabsOn(), 1);
  EXPECT_EQ(Tabs()->GetWindow(0), second) << "rebuilt from the top of the stacking order";
  EXPECT_EQ(Tabs()->GetWindow(1), first);
  EXPECT_EQ(Tabs()->currentIndex(), 0);

  manager.SetOn(false);
  ASSERT_EQ(StoredTabsOn(), 0);
  CMainFrame again(registry, prompts);
  EXPECT_TRUE(again.GetTabManager().IsOn());
  EXPECT_EQ(StoredTabsOn(), 1);
}
