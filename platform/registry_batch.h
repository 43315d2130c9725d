#pragma once
// Several changes to one hive, applied together as one atomic change.

#include <string>
#include <string_view>
#include <vector>

#include "platform/registry_hive.h"
#include "platform/registry_value.h"

namespace teskra::platform {

struct RegistryChange {
  enum class Kind {
    CreateKey,      // creates the key and any missing parents; an existing key is fine
    SetValue,       // the key must exist; a new value goes last, a replaced one keeps its place
    DeleteValue,    // the value must exist
    DeleteKey,      // the key must exist and have no sub keys
    DeleteKeyTree,  // the key must exist; its sub keys go with it
  };
  Kind kind;
  std::string key_path;
  std::string name;     // SetValue and DeleteValue
  RegistryValue value;  // SetValue
};

class RegistryBatch {
 public:
  explicit RegistryBatch(Hive hive) : hive_(hive) {}

  RegistryBatch& CreateKey(std::string_view key_path);
  RegistryBatch& SetValue(std::string_view key_path, std::string_view name, RegistryValue value);
  RegistryBatch& DeleteValue(std::string_view key_path, std::string_view name);
  RegistryBatch& DeleteKey(std::string_view key_path);
  RegistryBatch& DeleteKeyTree(std::string_view key_path);

  Hive hive() const { return hive_; }
  const std::vector<RegistryChange>& changes() const { return changes_; }
  bool empty() const { return changes_.empty(); }

 private:
  Hive hive_;
  std::vector<RegistryChange> changes_;
};

}  // namespace teskra::platform
