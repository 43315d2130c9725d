#pragma once

#include <string>

class CUnitSystem;

// Replaces a unit system's label decoration for the life of the scope, so a
// report writer can put a blank (or an export a tab) before every unit label
// and leave the document's labels undecorated afterwards.
class CUnitLabelScope {
public:
    // A null unit system makes the scope do nothing.
    CUnitLabelScope(CUnitSystem* unitSystem, const std::string& prefix, const std::string& suffix);
    ~CUnitLabelScope();

    CUnitLabelScope(const CUnitLabelScope&) = delete;
    CUnitLabelScope& operator=(const CUnitLabelScope&) = delete;

private:
    CUnitSystem* m_unitSystem;
    std::string m_savedPrefix;
    std::string m_savedSuffix;
};
