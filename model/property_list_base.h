#pragma once

#include <algorithm>
#include <vector>

#include "model/checked_index.h"
#include "model/property_index_table.h"

// What the joint, bolt and shotcrete property lists share: properties held
// by value in the order shown to the user, checked access by index, and the
// reset of unit-dependent values when the document's unit system changes.
template <class Property>
class CPropertyListBase
{
public:
    int GetSize() const { return static_cast<int>(m_properties.size()); }
    void Add(const Property& property) { m_properties.push_back(property); }
    // Ignores an index out of range.
    void RemoveAt(int index)
    {
        if (ElementAt(m_properties, index))
            m_properties.erase(m_properties.begin() + index);
    }
    // The property at the index, null for -1 ("none") or out of range.
    const Property* GetProperty(int index) const { return ElementAt(m_properties, index); }
    Property* GetProperty(int index) { return ElementAt(m_properties, index); }

    void SetUnitDefaults(int unitSystem)
    {
        for (Property& property : m_properties)
            property.SetUnitDefaults(unitSystem);
    }

    // Same count and every property equal in order.
    bool IsEqual(const CPropertyListBase& other) const
    {
        return std::equal(m_properties.begin(), m_properties.end(), other.m_properties.begin(),
                          other.m_properties.end(),
                          [](const Property& a, const Property& b) { return a.IsEqual(b); });
    }

    // -- Keeping the property indices of support items valid while a dialog
    // edits the list (see property_index_table.h)
    PropertyUsedFlags MakeUsedFlags() const { return MakePropertyUsedFlags(GetSize()); }
    static PropertyIndexTable BuildIndexTable(const PropertyUsedFlags& flags)
    {
        return BuildPropertyIndexTable(flags);
    }

protected:
    std::vector<Property> m_properties;
};
