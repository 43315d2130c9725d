#pragma once

namespace teskra::platform {
class RegistryStore;
}

// The registry store every CRegistryKey of the program works on. The
// application installs the user's store at start-up; tests install a store
// in memory. Until one is installed every key fails to open, so reads give
// their defaults and nothing is written.
teskra::platform::RegistryStore* GetRegistryStore();
// The store is borrowed and must outlive its use.
void SetRegistryStore(teskra::platform::RegistryStore* store);

// Installs a store for the life of the scope and puts the previous one back.
class CRegistryStoreScope {
public:
    explicit CRegistryStoreScope(teskra::platform::RegistryStore* store);
    ~CRegistryStoreScope();
    CRegistryStoreScope(const CRegistryStoreScope&) = delete;
    CRegistryStoreScope& operator=(const CRegistryStoreScope&) = delete;

private:
    teskra::platform::RegistryStore* m_previous;
};
