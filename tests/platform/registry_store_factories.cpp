#include "tests/platform/registry_store_factories.h"

#include "platform/memory_registry_store.h"

namespace teskra::platform {

std::vector<RegistryStoreFactory> AllRegistryStoreFactories() {
  return {
      {"Memory", [] { return std::make_unique<MemoryRegistryStore>(); }},
  };
}

}  // namespace teskra::platform
