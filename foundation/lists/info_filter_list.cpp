/*
 * Moves the shown flags of a filter's items between memory and a registry key. Exchange passes the
 * list's own path to ExchangeKey, which opens the key and then either has Store write the flags or
 * enumerates the values for Load. Loading only updates items already in the list, so the items
 * have to be added first.
 */
#include "foundation/lists/info_filter_list.h"

#include <algorithm>

#include "foundation/registry/registry_key.h"
#include "platform/registry_names.h"

namespace {

constexpr const char* kShownText = "1";
constexpr const char* kHiddenText = "0";

}  // namespace

bool CInfoFilterList::IsShown(int itemId) const
{
    for (const CInfoFilterItem& item : m_items)
        if (item.itemId == itemId)
            return item.shown;
    return true;
}

bool CInfoFilterList::Exchange(bool storing)
{
    return !m_keyPath.empty() && ExchangeKey(m_keyPath, storing);
}

bool CInfoFilterList::ExchangeKey(const std::string& keyPath, bool storing)
{
    CRegistryKey key;
    key.SetStoring(storing);
    // Passing storing as the create flag means that only a store makes the key; a load from a
    // missing key ends here with every flag untouched.
    if (!key.OpenKey(keyPath, storing, KEY_ALL_ACCESS))
        return false;
    if (storing)
        return Store(key);
    std::vector<std::string> names;
    std::vector<std::string> texts;
    if (!key.EnumStringValues(names, texts))
        return false;
    Load(names, texts);
    return true;
}

bool CInfoFilterList::Store(CRegistryKey& key) const
{
    // The registry keeps one value per name, so a repeated caption takes the
    // place of its first item and the flag of its last.
    std::vector<std::string> names;
    std::vector<std::string> texts;
    for (const CInfoFilterItem& item : m_items) {
        const std::string text = item.shown ? kShownText : kHiddenText;
        // Repeats must be merged here because ReplaceStringValues refuses a list holding the same
        // name twice. Two items with one caption, the first shown and the second hidden, leave a
        // single value "0".
        const auto same = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
            return teskra::platform::SameRegistryName(name, item.caption);
        });
        if (same == names.end()) {
            names.push_back(item.caption);
            texts.push_back(text);
        } else {
            texts[static_cast<std::size_t>(same - names.begin())] = text;
        }
    }
    return key.ReplaceStringValues(names, texts);
}

void CInfoFilterList::Load(const std::vector<std::string>& names, const std::vector<std::string>& texts)
{
    for (CInfoFilterItem& item : m_items) {
        const auto value = std::find(names.begin(), names.end(), item.caption);
        if (value == names.end())
            continue;
        // The two arrays run in parallel, so the position of the name is also that of its text. A
        // text other than the two known ones leaves the flag alone.
        const std::string& text = texts[static_cast<std::size_t>(value - names.begin())];
        if (text == kShownText)
            item.shown = true;
        else if (text == kHiddenText)
            item.shown = false;
    }
}
