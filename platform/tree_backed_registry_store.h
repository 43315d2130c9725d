#pragma once
// The reading half of a registry store that keeps each hive as a RegistryTree:
// a store only says how to reach the current tree of a hive.

#include <functional>

#include "platform/registry_store.h"
#include "platform/registry_tree.h"

namespace teskra::platform {

class TreeBackedRegistryStore : public RegistryStore {
 public:
  bool KeyExists(Hive hive, std::string_view key_path) const override;
  std::optional<RegistryValue> ReadValue(Hive hive, std::string_view key_path, std::string_view name) const override;
  std::optional<std::vector<NamedRegistryValue>> ListValues(Hive hive, std::string_view key_path) const override;
  std::optional<std::vector<std::string>> ListSubKeys(Hive hive, std::string_view key_path) const override;

 protected:
  // Calls `use` with the hive's current tree, guarded against concurrent changes.
  virtual void WithTree(Hive hive, const std::function<void(const RegistryTree&)>& use) const = 0;
};

}  // namespace teskra::platform
