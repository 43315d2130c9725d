/*
 * Keeps one tree per hive in memory, with one mutex for the trees and the failure switch.
 */
#include "platform/memory_registry_store.h"

namespace teskra::platform {

void MemoryRegistryStore::WithTree(Hive hive, const std::function<void(const RegistryTree&)>& use) const {
  std::lock_guard lock(mutex_);
  // The callback runs under the mutex, so it must not call the store again.
  use(Tree(hive));
}

RegistryStatus MemoryRegistryStore::Apply(const RegistryBatch& batch) {
  std::lock_guard lock(mutex_);
  // Returns before any tree is touched.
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
