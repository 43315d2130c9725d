#pragma once
// A registry store held in memory only: for tests, and for code that must not
// touch the user's settings.

#include <array>
#include <mutex>

#include "platform/tree_backed_registry_store.h"

namespace teskra::platform {

class MemoryRegistryStore : public TreeBackedRegistryStore {
 public:
  RegistryStatus Apply(const RegistryBatch& batch) override;

  // A copy of one hive, for comparing whole states in tests.
  RegistryTree Snapshot(Hive hive) const;
  // Makes every later Apply fail with StorageFailed (or succeed again), to test
  // how callers handle a disk that refuses the write.
  void SetFailWrites(bool fail);

 private:
  void WithTree(Hive hive, const std::function<void(const RegistryTree&)>& use) const override;
  const RegistryTree& Tree(Hive hive) const { return trees_[static_cast<std::size_t>(hive)]; }

  mutable std::mutex mutex_;
  std::array<RegistryTree, kAllHives.size()> trees_;
  bool fail_writes_ = false;
};

}  // namespace teskra::platform
