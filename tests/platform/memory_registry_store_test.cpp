/*
 * Checks that a store told to refuse writes reports StorageFailed, leaves its tree as it was, and
 * takes the same write once the refusal is lifted.
 */
#include "platform/memory_registry_store.h"

#include <gtest/gtest.h>

namespace teskra::platform {
namespace {

TEST(MemoryRegistryStore, CanPlayADiskThatRefusesWrites) {
  MemoryRegistryStore store;
  ASSERT_EQ(store.CreateKey(Hive::CurrentUser, "Software"), RegistryStatus::Ok);
  // Taken after the key exists, so the comparison covers real content.
  const RegistryTree before = store.Snapshot(Hive::CurrentUser);
  store.SetFailWrites(true);
  EXPECT_EQ(store.SetValue(Hive::CurrentUser, "Software", "x", RegistryValue::Dword(1)), RegistryStatus::StorageFailed);
  EXPECT_EQ(store.Snapshot(Hive::CurrentUser), before);
  store.SetFailWrites(false);
  EXPECT_EQ(store.SetValue(Hive::CurrentUser, "Software", "x", RegistryValue::Dword(1)), RegistryStatus::Ok);
}

}  // namespace
}  // namespace teskra::platform
