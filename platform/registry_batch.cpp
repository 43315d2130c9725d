/*
 * Collects changes to one hive in call order; nothing is changed until the batch is given to
 * RegistryStore::Apply. Order matters: CreateKey for a new key must come before SetValue under it.
 * Paths and names are copied and not checked here, and each method returns the batch so that calls
 * can be chained.
 */
#include "platform/registry_batch.h"

namespace teskra::platform {

RegistryBatch& RegistryBatch::CreateKey(std::string_view key_path) {
  changes_.push_back({RegistryChange::Kind::CreateKey, std::string(key_path), {}, {}});
  return *this;
}

RegistryBatch& RegistryBatch::SetValue(std::string_view key_path, std::string_view name, RegistryValue value) {
  changes_.push_back({RegistryChange::Kind::SetValue, std::string(key_path), std::string(name), std::move(value)});
  return *this;
}

RegistryBatch& RegistryBatch::DeleteValue(std::string_view key_path, std::string_view name) {
  changes_.push_back({RegistryChange::Kind::DeleteValue, std::string(key_path), std::string(name), {}});
  return *this;
}

RegistryBatch& RegistryBatch::DeleteKey(std::string_view key_path) {
  changes_.push_back({RegistryChange::Kind::DeleteKey, std::string(key_path), {}, {}});
  return *this;
}

RegistryBatch& RegistryBatch::DeleteKeyTree(std::string_view key_path) {
  changes_.push_back({RegistryChange::Kind::DeleteKeyTree, std::string(key_path), {}, {}});
  return *this;
}

}  // namespace teskra::platform
