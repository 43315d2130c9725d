#pragma once
// A registry store held in memory only: for tests, and for code that must not
// touch the user's settings.

#include <array>
#include <mutex>

#include "platform/registry_store.h"
#include "platform/registry_tree.h"

namespace teskra::platform {

class MemoryRegistryStore : public RegistryStore {
 public:
  bool KeyExists(Hive hive, std::string_view key_path) const override;
  std::optional<RegistryValue> ReadValue(Hive hive, std::string_view key_path, std::string_view name) const override;
  std::optional<std::vector<NamedRegistryValue>> ListValues(Hive hive, std::string_view key_path) const override;
  std::optional<std::vector<std::string>> ListSubKeys(Hive hive, std::string_view key_path) const override;
  RegistryStatus Apply(const RegistryBatch& batch) override;

  // A copy of one hive, for comparing whole states in tests.
  RegistryTree Snapshot(Hive hive) const;
  // Makes every later Apply fail with StorageFailed (or succeed again), to test
  // how callers handle a disk that refuses the write.
  void SetFailWrites(bool fail);

 private:
  const RegistryTree& Tree(Hive hive) const { return trees_[static_cast<std::size_t>(hive)]; }

  mutable std::mutex mutex_;
  std::array<RegistryTree, kAllHives.size()> trees_;
  bool fail_writes_ = false;
};

}  // namespace teskra::platform
