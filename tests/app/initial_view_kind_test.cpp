/*
 * Checks that a view title maps to its kind number only on an exact match and otherwise to 120,
 * first from plain strings, then through the preferences held in an in-memory store.
 */
#include <gtest/gtest.h>

#include "app/initial_view_kind.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"

namespace {

TEST(InitialViewKind, TheTitleOfAKindNamesItAndAnythingElseKeeps3DWedgeView) {
  struct Row {
    const char* stored;
    int kind;
  };
  // The last four rows are near misses: a shortened title, a lower-case one, an empty one and one
  // with a trailing space all give 120.
  const Row rows[] = {
      {"Opening Section", 115}, {"Stereonet", 111},      {"InfoViewer", 112},
      {"Front, Perspective", 121}, {"End Wedges", 119},  {"Optimization Chart", 114},
      {"Stereo", 120},          {"stereonet", 120},      {"", 120},
      {"Opening Section ", 120},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored);
    EXPECT_EQ(InitialViewKindFromTitle(row.stored), row.kind);
  }
}

TEST(InitialViewKind, ReadFromThePreferences) {
  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope(&store);
  // Must run before the write below, while the store is still empty, to cover the fallback.
  EXPECT_EQ(ReadInitialViewKind(), 120);
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(std::string(kAppRegistryKey) + "\\Preferences", true));
  ASSERT_TRUE(key.WriteString("InitialView", "Perimeter Support Designer"));
  EXPECT_EQ(ReadInitialViewKind(), 116);
}

}  // namespace
