/*
 * Opens a settings record's key under the current user's registry root and runs the record's list
 * of values against it, loading or storing, with a store wrapped in one batch of writes.
 */
#include "foundation/settings/settings_persistence.h"

#include "foundation/registry/registry_key.h"

void CDefaultsKey::Set(const std::string& key)
{
    // An empty key leaves the slot open for a later one.
    if (m_key.empty())
        m_key = key;
}

void ExchangeSettings(const CDefaultsKey& defaultsKey, const std::string& subKey, bool storing,
                      const std::function<void(CRegistryKey&)>& body)
{
    if (defaultsKey.Get().empty())
        return;
    CRegistryKey key;
    key.SetRootKey(HKEY_CURRENT_USER);
    key.SetStoring(storing);
    if (!key.OpenKey(defaultsKey.Get() + subKey, storing, KEY_ALL_ACCESS))
        return;
    if (storing)
        key.BeginWrites();
    body(key);
    if (storing)
        key.CommitWrites();
}
