#include "platform/memory_registry_store.h"

namespace teskra::platform {

bool MemoryRegistryStore::KeyExists(Hive hive, std::string_view key_path) const {
  std::lock_guard lock(mutex_);
  return Tree(hive).FindKey(key_path) != nullptr;
}

std::optional<RegistryValue> MemoryRegistryStore::ReadValue(Hive hive, std::string_view key_path,
                                                            std::string_view name) const {
  std::lock_guard lock(mutex_);
  return Tree(hive).ReadValue(key_path, name);
}

std::optional<std::vector<NamedRegistryValue>> MemoryRegistryStore::ListValues(Hive hive,
                                                                               std::string_view key_path) const {
  std::lock_guard lock(mutex_);
  return Tree(hive).ListValues(key_path);
}

std::optional<std::vector<std::string>> MemoryRegistryStore::ListSubKeys(Hive hive,
                                                                         std::string_view key_path) const {
  std::lock_guard lock(mutex_);
  return Tree(hive).ListSubKeys(key_path);
}

RegistryStatus MemoryRegistryStore::Apply(const RegistryBatch& batch) {
  std::lock_guard lock(mutex_);
  if (fail_writes_) return RegistryStatus::StorageFailed;
  return trees_[static_cast<std::size_t>(batch.hive())].ApplyAll(batch.changes());
}

RegistryTree MemoryRegistryStore::Snapshot(Hive hive) const {
  std::lock_guard lock(mutex_);
  return Tree(hive);
}

void MemoryRegistryStore::SetFailWrites(bool fail) {
  std::lock_guard lock(mutex_);
  fail_writes_ = fail;
}

}  // namespace teskra::platform
