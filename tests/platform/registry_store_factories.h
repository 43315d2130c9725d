#pragma once
// Makes each kind of registry store for the tests that every store must pass.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/registry_store.h"

namespace teskra::platform {

struct RegistryStoreFactory {
  std::string name;
  std::function<std::unique_ptr<RegistryStore>()> make;
};

std::vector<RegistryStoreFactory> AllRegistryStoreFactories();

}  // namespace teskra::platform
