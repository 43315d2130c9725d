/*
 * Looks up and changes one hive held as nested key nodes. SplitKeyPath cuts a path into names,
 * which are matched one level at a time from root_ with SameRegistryName. FindKey lends a pointer
 * into the tree, while the other lookups return copies. Changes come in through Apply, which picks
 * the private method for the kind and passes its status back; ApplyAll runs a batch on a copy and
 * takes that copy over when the whole batch succeeds.
 */
#include "platform/registry_tree.h"

#include <algorithm>

#include "platform/registry_names.h"

namespace teskra::platform {

namespace {

// Node is const or not as the caller's tree is, so readers and writers share one search. The
// pointer leads into parent.sub_keys and stays good until that vector gains or loses a key.
template <typename Node>
Node* FindSubKey(Node& parent, std::string_view name) {
  for (auto& sub_key : parent.sub_keys) {
    if (SameRegistryName(sub_key.name, name)) return &sub_key;
  }
  return nullptr;
}

template <typename Node>
Node* FindPath(Node& root, std::string_view key_path) {
  // A path without parts skips the loop and yields the root itself.
  Node* node = &root;
  for (const auto part : SplitKeyPath(key_path)) {
    node = FindSubKey(*node, part);
    if (node == nullptr) return nullptr;
  }
  return node;
}

// Inserts before the first key that sorts after the name, which keeps sub_keys ordered: "beta"
// goes between "Alpha" and "Gamma". It does not look for a duplicate, so the caller must have
// searched first. Siblings may move in memory, and earlier pointers to them are then stale.
RegistryKeyNode& AddSubKey(RegistryKeyNode& parent, std::string_view name) {
  const auto place = std::find_if(parent.sub_keys.begin(), parent.sub_keys.end(),
                                  [name](const RegistryKeyNode& key) { return RegistryNameLess(name, key.name); });
  return *parent.sub_keys.insert(place, RegistryKeyNode{std::string(name), {}, {}});
}

// Splits "a\b\c" into the parent path "a\b" and the last name "c".
std::pair<std::string_view, std::string_view> SplitLast(std::string_view key_path) {
  const auto parts = SplitKeyPath(key_path);
  if (parts.empty()) return {};
  const std::string_view last = parts.back();
  // The subtraction gives an offset only because the parts are views into key_path's own
  // characters. In "a\b\c" the last name starts at 4, so the parent text keeps its final
  // backslash, and SplitKeyPath must not count an extra part for it.
  const auto parent_end = static_cast<std::size_t>(last.data() - key_path.data());
  return {key_path.substr(0, parent_end), last};
}

}  // namespace

const RegistryKeyNode* RegistryTree::FindKey(std::string_view key_path) const { return FindPath(root_, key_path); }

RegistryKeyNode* RegistryTree::FindMutableKey(std::string_view key_path) { return FindPath(root_, key_path); }

// A missing key and a missing value both give nullopt; the caller cannot tell them apart here.
std::optional<RegistryValue> RegistryTree::ReadValue(std::string_view key_path, std::string_view name) const {
  const RegistryKeyNode* key = FindKey(key_path);
  if (key == nullptr) return std::nullopt;
  for (const auto& value : key->values) {
    if (SameRegistryName(value.name, name)) return value.value;
  }
  return std::nullopt;
}

// nullopt means that the key is missing; a key without values gives an empty list.
std::optional<std::vector<NamedRegistryValue>> RegistryTree::ListValues(std::string_view key_path) const {
  const RegistryKeyNode* key = FindKey(key_path);
  if (key == nullptr) return std::nullopt;
  return key->values;
}

std::optional<std::vector<std::string>> RegistryTree::ListSubKeys(std::string_view key_path) const {
  const RegistryKeyNode* key = FindKey(key_path);
  if (key == nullptr) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& sub_key : key->sub_keys) names.push_back(sub_key.name);
  return names;
}

RegistryStatus RegistryTree::Apply(const RegistryChange& change) {
  switch (change.kind) {
    case RegistryChange::Kind::CreateKey: return CreateKey(change.key_path);
    case RegistryChange::Kind::SetValue: return SetValue(change.key_path, change.name, change.value);
    case RegistryChange::Kind::DeleteValue: return DeleteValue(change.key_path, change.name);
    case RegistryChange::Kind::DeleteKey: return DeleteKey(change.key_path, false);
    case RegistryChange::Kind::DeleteKeyTree: return DeleteKey(change.key_path, true);
  }
  // Reached only when kind holds none of the listed values.
  return RegistryStatus::InvalidName;
}

RegistryStatus RegistryTree::ApplyAll(const std::vector<RegistryChange>& changes) {
  // Later changes see the earlier ones, so a batch may create a key and then set a value in it.
  // The first failure returns while *this is still untouched. The price is a copy of the whole
  // tree for each batch.
  RegistryTree changed = *this;
  for (const auto& change : changes) {
    const RegistryStatus status = changed.Apply(change);
    if (status != RegistryStatus::Ok) return status;
  }
  *this = std::move(changed);
  return RegistryStatus::Ok;
}

RegistryStatus RegistryTree::CreateKey(std::string_view key_path) {
  const auto parts = SplitKeyPath(key_path);
  // All names are checked before the first key is added, so a bad last name leaves no half-made
  // path behind.
  if (!std::all_of(parts.begin(), parts.end(), IsValidKeyName)) return RegistryStatus::InvalidName;
  RegistryKeyNode* node = &root_;
  for (const auto part : parts) {
    RegistryKeyNode* existing = FindSubKey(*node, part);
    // Existing keys are reused with their old spelling, so creating a key that exists is Ok and
    // changes nothing. Stepping into the child is sound because the next insertion alters the
    // child's own vector, not the one that holds it.
    node = existing != nullptr ? existing : &AddSubKey(*node, part);
  }
  return RegistryStatus::Ok;
}

RegistryStatus RegistryTree::SetValue(std::string_view key_path, const std::string& name,
                                      const RegistryValue& value) {
  if (!IsValidValueName(name)) return RegistryStatus::InvalidName;
  // The key must exist already; setting a value does not create it.
  RegistryKeyNode* key = FindMutableKey(key_path);
  if (key == nullptr) return RegistryStatus::KeyNotFound;
  for (auto& existing : key->values) {
    if (SameRegistryName(existing.name, name)) {
      // Type and data are replaced in place, so the value keeps its position and the spelling of
      // its name.
      existing.value = value;
      return RegistryStatus::Ok;
    }
  }
  key->values.push_back({name, value});
  return RegistryStatus::Ok;
}

RegistryStatus RegistryTree::DeleteValue(std::string_view key_path, std::string_view name) {
  RegistryKeyNode* key = FindMutableKey(key_path);
  if (key == nullptr) return RegistryStatus::KeyNotFound;
  const auto found = std::find_if(key->values.begin(), key->values.end(),
                                  [name](const NamedRegistryValue& value) { return SameRegistryName(value.name, name); });
  if (found == key->values.end()) return RegistryStatus::ValueNotFound;
  key->values.erase(found);
  return RegistryStatus::Ok;
}

RegistryStatus RegistryTree::DeleteKey(std::string_view key_path, bool with_sub_keys) {
  const auto [parent_path, name] = SplitLast(key_path);
  if (name.empty()) return RegistryStatus::InvalidName;  // a hive's root stays
  RegistryKeyNode* parent = FindMutableKey(parent_path);
  RegistryKeyNode* key = parent != nullptr ? FindSubKey(*parent, name) : nullptr;
  if (key == nullptr) return RegistryStatus::KeyNotFound;
  if (!with_sub_keys && !key->sub_keys.empty()) return RegistryStatus::KeyHasSubKeys;
  // key points into the contiguous parent->sub_keys, so the difference is its index. Erasing it
  // drops everything below it too, and key must not be used afterwards.
  parent->sub_keys.erase(parent->sub_keys.begin() + (key - parent->sub_keys.data()));
  return RegistryStatus::Ok;
}

}  // namespace teskra::platform
