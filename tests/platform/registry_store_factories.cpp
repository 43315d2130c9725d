#include "tests/platform/registry_store_factories.h"

#include "platform/file_registry_store.h"
#include "platform/memory_registry_store.h"
#include "tests/platform/temp_folder.h"

namespace teskra::platform {

namespace {

// Owns the folder of its files, so that each test's store starts empty.
struct OwnedTempFolder {
  TempFolder temp_folder;
};

class TempFileRegistryStore : private OwnedTempFolder, public FileRegistryStore {
 public:
  TempFileRegistryStore() : FileRegistryStore(temp_folder.path() / "config") {}
};

}  // namespace

std::vector<RegistryStoreFactory> AllRegistryStoreFactories() {
  return {
      {"Memory", [] { return std::make_unique<MemoryRegistryStore>(); }},
      {"File", [] { return std::make_unique<TempFileRegistryStore>(); }},
  };
}

}  // namespace teskra::platform
