/*
 * Each method wraps its change in a batch of one and passes it to the virtual Apply, so single
 * changes and batches share one path and the same status rules. The temporary batch lives until
 * Apply returns; an implementation must not keep a reference to it.
 */
#include "platform/registry_store.h"

namespace teskra::platform {

RegistryStatus RegistryStore::CreateKey(Hive hive, std::string_view key_path) {
  return Apply(RegistryBatch(hive).CreateKey(key_path));
}

RegistryStatus RegistryStore::SetValue(Hive hive, std::string_view key_path, std::string_view name,
                                       RegistryValue value) {
  return Apply(RegistryBatch(hive).SetValue(key_path, name, std::move(value)));
}

RegistryStatus RegistryStore::DeleteValue(Hive hive, std::string_view key_path, std::string_view name) {
  return Apply(RegistryBatch(hive).DeleteValue(key_path, name));
}

RegistryStatus RegistryStore::DeleteKey(Hive hive, std::string_view key_path) {
  return Apply(RegistryBatch(hive).DeleteKey(key_path));
}

RegistryStatus RegistryStore::DeleteKeyTree(Hive hive, std::string_view key_path) {
  return Apply(RegistryBatch(hive).DeleteKeyTree(key_path));
}

}  // namespace teskra::platform
