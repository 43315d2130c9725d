#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CRegistryKey;

// One check-box item of an information filter: what it filters and whether
// its data is shown.
struct CInfoFilterItem {
    CInfoFilterItem() = default;
    CInfoFilterItem(std::string caption, int itemId, bool shown, bool defaultShown)
        : caption(std::move(caption)), itemId(itemId), shown(shown), defaultShown(defaultShown)
    {
    }

    std::string caption;  // shown in the filter dialog; also the registry value name
    int itemId = 0;       // for the information viewer: the report section id
    bool shown = false;
    bool defaultShown = false;  // what the filter dialog's Defaults button restores
};

// The items of an information filter, each flag kept as the string "1" or
// "0" under the item's caption in a registry key of the list's own.
class CInfoFilterList {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    CInfoFilterItem& operator[](int index) { return m_items[static_cast<std::size_t>(index)]; }
    const CInfoFilterItem& operator[](int index) const { return m_items[static_cast<std::size_t>(index)]; }
    void Add(const CInfoFilterItem& item) { m_items.push_back(item); }
    // The shown flag of the first item with the id; an id the list does not
    // hold is shown.
    bool IsShown(int itemId) const;

    void SetRegistryKey(const std::string& path) { m_keyPath = path; }
    // False at once when no key is set.
    bool Exchange(bool storing);
    // keyPath is under HKEY_CURRENT_USER. Storing replaces the key's string
    // values by one per caption, as one change; items sharing a caption share
    // one value, the later item's flag. Loading sets each item whose caption
    // has a value "1" or "0" (case-sensitive match); other items keep their
    // flags. A missing or unreadable key gives false and changes nothing.
    bool ExchangeKey(const std::string& keyPath, bool storing);

private:
    bool Store(CRegistryKey& key) const;
    void Load(const std::vector<std::string>& names, const std::vector<std::string>& texts);

    std::vector<CInfoFilterItem> m_items;
    std::string m_keyPath;
};
