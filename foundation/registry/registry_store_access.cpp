#include "foundation/registry/registry_store_access.h"

#include <atomic>

namespace {
// Read by the update check's worker thread as well as the UI thread.
std::atomic<teskra::platform::RegistryStore*> g_store{nullptr};
} // namespace

teskra::platform::RegistryStore* GetRegistryStore()
{
    return g_store.load();
}

void SetRegistryStore(teskra::platform::RegistryStore* store)
{
    g_store.store(store);
}

CRegistryStoreScope::CRegistryStoreScope(teskra::platform::RegistryStore* store) : m_previous(g_store.exchange(store))
{
}

CRegistryStoreScope::~CRegistryStoreScope()
{
    g_store.store(m_previous);
}
