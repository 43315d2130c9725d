/*
 * Answers a store's read calls by handing a lambda to WithTree, which the derived store supplies.
 * Each lambda writes into a local variable captured by reference, so WithTree must run it before
 * returning. If it is not run, the local keeps its start value, and the key reads as missing.
 */
#include "platform/tree_backed_registry_store.h"

namespace teskra::platform {

bool TreeBackedRegistryStore::KeyExists(Hive hive, std::string_view key_path) const {
  bool exists = false;
  // The pointer from FindKey is only compared inside the call; it must not outlive the guard on
  // the tree.
  WithTree(hive, [&](const RegistryTree& tree) { exists = tree.FindKey(key_path) != nullptr; });
  return exists;
}

std::optional<RegistryValue> TreeBackedRegistryStore::ReadValue(Hive hive, std::string_view key_path,
                                                                std::string_view name) const {
  std::optional<RegistryValue> value;
  WithTree(hive, [&](const RegistryTree& tree) { value = tree.ReadValue(key_path, name); });
  return value;
}

std::optional<std::vector<NamedRegistryValue>> TreeBackedRegistryStore::ListValues(Hive hive,
                                                                                   std::string_view key_path) const {
  std::optional<std::vector<NamedRegistryValue>> values;
  WithTree(hive, [&](const RegistryTree& tree) { values = tree.ListValues(key_path); });
  return values;
}

std::optional<std::vector<std::string>> TreeBackedRegistryStore::ListSubKeys(Hive hive,
                                                                             std::string_view key_path) const {
  std::optional<std::vector<std::string>> names;
  WithTree(hive, [&](const RegistryTree& tree) { names = tree.ListSubKeys(key_path); });
  return names;
}

}  // namespace teskra::platform
