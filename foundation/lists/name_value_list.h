#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A named text, such as a user-defined equation: its name and its expression.
struct CNameValuePair {
    CNameValuePair() = default;
    CNameValuePair(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

    std::string name;
    std::string value;

    friend bool operator==(const CNameValuePair&, const CNameValuePair&) = default;
};

// Named texts kept as a whole registry key: one string value per pair, the
// name as the value name, in list order. The user-defined equations live in
// one under the application key's "\UserDataEquations".
class CNameValueList {
public:
    int GetSize() const { return static_cast<int>(m_pairs.size()); }
    // No range check, as for any array of the program.
    CNameValuePair& operator[](int index) { return m_pairs[static_cast<std::size_t>(index)]; }
    const CNameValuePair& operator[](int index) const { return m_pairs[static_cast<std::size_t>(index)]; }
    void Add(CNameValuePair pair) { m_pairs.push_back(std::move(pair)); }
    void RemoveAt(int index) { m_pairs.erase(m_pairs.begin() + index); }
    void RemoveAll() { m_pairs.clear(); }

    // keyPath is under HKEY_CURRENT_USER. Storing replaces every string value
    // of the key by the list as one change, or changes nothing and gives false
    // when a pair cannot be written back (a name repeated without regard to
    // case, a text over 254 bytes); values of other types stay. Loading from a
    // missing or unreadable key gives false and leaves the list alone.
    bool Exchange(const std::string& keyPath, bool storing);

private:
    std::vector<CNameValuePair> m_pairs;
};
