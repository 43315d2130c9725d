#pragma once

#include <functional>
#include <string>

class CRegistryKey;

// The registry key under which a settings record class keeps its user
// defaults, shared by the whole class. The application sets it once at
// start-up; the first key given wins, so a later call cannot move it.
class CDefaultsKey {
public:
    void Set(const std::string& key);
    const std::string& Get() const { return m_key; }

private:
    std::string m_key;
};

// The one exchange every settings record makes: nothing at all while the
// defaults key is unset; otherwise the key defaults key + subKey is opened
// (created only when storing) and body lists the values in its fixed order.
// Loading from a key that does not exist leaves every field as it is. The
// values a record stores reach the registry together or not at all.
void ExchangeSettings(const CDefaultsKey& defaultsKey, const std::string& subKey, bool storing,
                      const std::function<void(CRegistryKey&)>& body);
