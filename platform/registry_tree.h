#pragma once
// The keys and values of one hive in memory; both stores keep one per hive.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry_batch.h"
#include "platform/registry_status.h"
#include "platform/registry_value.h"

namespace teskra::platform {

struct RegistryKeyNode {
  std::string name;
  std::vector<NamedRegistryValue> values;  // in the order first written
  std::vector<RegistryKeyNode> sub_keys;   // in case-folded name order

  friend bool operator==(const RegistryKeyNode&, const RegistryKeyNode&) = default;
};

class RegistryTree {
 public:
  const RegistryKeyNode& root() const { return root_; }
  const RegistryKeyNode* FindKey(std::string_view key_path) const;

  std::optional<RegistryValue> ReadValue(std::string_view key_path, std::string_view name) const;
  std::optional<std::vector<NamedRegistryValue>> ListValues(std::string_view key_path) const;
  std::optional<std::vector<std::string>> ListSubKeys(std::string_view key_path) const;

  RegistryStatus Apply(const RegistryChange& change);
  // All of the changes or none of them.
  RegistryStatus ApplyAll(const std::vector<RegistryChange>& changes);

  friend bool operator==(const RegistryTree&, const RegistryTree&) = default;

 private:
  RegistryKeyNode* FindMutableKey(std::string_view key_path);
  RegistryStatus CreateKey(std::string_view key_path);
  RegistryStatus SetValue(std::string_view key_path, const std::string& name, const RegistryValue& value);
  RegistryStatus DeleteValue(std::string_view key_path, std::string_view name);
  RegistryStatus DeleteKey(std::string_view key_path, bool with_sub_keys);

  RegistryKeyNode root_;
};

}  // namespace teskra::platform
