/*
 * Checks how a window placement is fitted to the screen, then saved and shown again. The first
 * test hands rectangles straight to FitPlacement; the second runs Save and Show on real windows
 * over an in-memory registry. Its blocks share that registry, so later ones depend on what an
 * earlier Save stored and cannot be reordered.
 */
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QTest>

#include "app/window_placement_store.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"

namespace {

TEST(WindowPlacement, AStoredPlacementIsFittedToTheScreenOrRefused) {
  const QRect available(0, 30, 1600, 1170);  // a panel along the top
  struct Row {
    const char* name;
    QRect stored;
    std::optional<QRect> fitted;
  };
  // The area ends at x = 1600 and y = 1200, so keeping 32 pixels in view gives 1600 - 32 = 1568
  // and 1200 - 32 = 1168.
  const Row rows[] = {
      {"inside stays", QRect(100, 120, 800, 600), QRect(100, 120, 800, 600)},
      {"too narrow", QRect(100, 120, 99, 600), std::nullopt},
      {"too short", QRect(100, 120, 800, 99), std::nullopt},
      {"above the panel moves down", QRect(-40, 0, 800, 600), QRect(0, 30, 800, 600)},
      {"beyond the right edge keeps an icon's width", QRect(5000, 120, 800, 600), QRect(1568, 120, 800, 600)},
      {"below the bottom keeps an icon's height", QRect(100, 3000, 800, 600), QRect(100, 1168, 800, 600)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<CWindowPlacement> fitted = FitPlacement({CWindowPlacement::kShowNormal, row.stored}, available);
    // A mismatch ends the test here, so an empty row.fitted is not dereferenced below.
    ASSERT_EQ(fitted.has_value(), row.fitted.has_value());
    if (fitted) {
      EXPECT_EQ(fitted->normal, *row.fitted);
    }
  }
}

// A window closed normal or maximised comes back so; closed minimised it
// leaves the earlier placement; with nothing stored it opens maximised.
TEST(WindowPlacement, TheMainWindowComesBackWhereItWas) {
  teskra::platform::MemoryRegistryStore store;
  // Declared after the store, so it is destroyed before the store it points to.
  CRegistryStoreScope scope(&store);
  {
    QMainWindow fresh;
    CWindowPlacementStore::Show(fresh);
    EXPECT_TRUE(fresh.isMaximized());
  }
  {
    QMainWindow window;
    window.setGeometry(100, 120, 640, 480);
    window.showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(CWindowPlacementStore::Save(window));
    window.showMinimized();
    EXPECT_FALSE(CWindowPlacementStore::Save(window));
  }
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(std::string(kAppRegistryKey) + "\\Settings", false));
  EXPECT_EQ(key.ReadInt("showCmd", -1), 1);
  // The far edge is stored exclusive: x2 - x1 is the full 640, where QRect::right() would give
  // 639.
  EXPECT_EQ(key.ReadInt("x2", -1) - key.ReadInt("x1", -1), 640);
  EXPECT_EQ(key.ReadInt("y2", -1) - key.ReadInt("y1", -1), 480);
  {
    QMainWindow again;
    CWindowPlacementStore::Show(again);
    EXPECT_FALSE(again.isMaximized());
    EXPECT_EQ(again.geometry().size(), QSize(640, 480));
    again.showMaximized();
    EXPECT_TRUE(CWindowPlacementStore::Save(again));
  }
  // The key opened earlier sees the second Save: 3 for maximised, 1 before.
  EXPECT_EQ(key.ReadInt("showCmd", -1), 3);
  EXPECT_EQ(key.ReadInt("x2", -1) - key.ReadInt("x1", -1), 640) << "the normal frame is kept while maximised";
  QMainWindow last;
  CWindowPlacementStore::Show(last);
  EXPECT_TRUE(last.isMaximized());
}

}  // namespace
