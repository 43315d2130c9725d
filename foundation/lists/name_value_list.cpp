/*
 * Copies a list of named texts to or from one registry key, by way of parallel arrays of names and
 * texts.
 */
#include "foundation/lists/name_value_list.h"

#include "foundation/registry/registry_key.h"

bool CNameValueList::Exchange(const std::string& keyPath, bool storing)
{
    CRegistryKey key;
    key.SetStoring(storing);
    if (!key.OpenKey(keyPath, storing, KEY_ALL_ACCESS))
        return false;

    std::vector<std::string> names;
    std::vector<std::string> texts;
    if (storing) {
        for (const CNameValuePair& pair : m_pairs) {
            names.push_back(pair.name);
            texts.push_back(pair.value);
        }
        return key.ReplaceStringValues(names, texts);
    }
    if (!key.EnumStringValues(names, texts))
        return false;
    // Cleared only once the enumeration has succeeded; a key without string values therefore loads
    // as an empty list.
    m_pairs.clear();
    for (std::size_t k = 0; k < names.size(); ++k)
        m_pairs.emplace_back(names[k], texts[k]);
    return true;
}
