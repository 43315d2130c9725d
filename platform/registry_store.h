#pragma once
// The registry store: typed values under keys of three hives. The program's
// registry gateway sits on this interface; FileRegistryStore keeps the values in
// text files, MemoryRegistryStore serves tests.
//
// Key paths are backslash-separated ("Software\Stravik\Teskra 3.0\Defaults");
// the empty path is the hive's root. Key and value names are compared without
// regard to case and kept as first written. Values are listed in the order they
// were first written; sub keys in case-folded name order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry_batch.h"
#include "platform/registry_hive.h"
#include "platform/registry_status.h"
#include "platform/registry_value.h"

namespace teskra::platform {

class RegistryStore {
 public:
  virtual ~RegistryStore() = default;

  // -- Reading
  virtual bool KeyExists(Hive hive, std::string_view key_path) const = 0;
  // nullopt when the key or the value does not exist.
  virtual std::optional<RegistryValue> ReadValue(Hive hive, std::string_view key_path,
                                                 std::string_view name) const = 0;
  // nullopt when the key does not exist.
  virtual std::optional<std::vector<NamedRegistryValue>> ListValues(Hive hive, std::string_view key_path) const = 0;
  virtual std::optional<std::vector<std::string>> ListSubKeys(Hive hive, std::string_view key_path) const = 0;

  // -- Changing
  // Applies every change of the batch or none of them: the first change that
  // fails gives its status and leaves the store as it was.
  virtual RegistryStatus Apply(const RegistryBatch& batch) = 0;

  // One-change batches.
  RegistryStatus CreateKey(Hive hive, std::string_view key_path);
  RegistryStatus SetValue(Hive hive, std::string_view key_path, std::string_view name, RegistryValue value);
  RegistryStatus DeleteValue(Hive hive, std::string_view key_path, std::string_view name);
  RegistryStatus DeleteKey(Hive hive, std::string_view key_path);
  RegistryStatus DeleteKeyTree(Hive hive, std::string_view key_path);
};

}  // namespace teskra::platform
