#pragma once

namespace teskra::platform {

// The outcome of a change to the registry store.
enum class RegistryStatus {
  Ok,
  KeyNotFound,     // the key (or, for a new key, nothing) is missing; writes need an existing key
  ValueNotFound,   // deleting a value that does not exist
  KeyHasSubKeys,   // DeleteKey removes only a key without sub keys
  InvalidName,     // a name the store cannot hold (control characters, too long, the root itself)
  StorageFailed,   // the change could not be made durable; the store keeps its previous content
};

}  // namespace teskra::platform
