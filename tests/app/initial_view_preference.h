#pragma once

#include <string>

#include <gtest/gtest.h>

#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/config_folder.h"
#include "platform/file_registry_store.h"

// The preference "InitialView" as a user's earlier run left it in the
// settings folder (each test has a settings folder of its own).
inline void StoreInitialView(const std::string& title) {
  teskra::platform::FileRegistryStore store(teskra::platform::ConfigFolder());
  CRegistryStoreScope scope(&store);
  CRegistryKey key;
  ASSERT_TRUE(key.OpenKey(std::string(kAppRegistryKey) + "\\Preferences", true));
  ASSERT_TRUE(key.WriteString("InitialView", title));
}
