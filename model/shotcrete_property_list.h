#pragma once

#include <vector>

#include "model/property_index_table.h"
#include "model/shotcrete_property.h"

class CReport;

// The document's shotcrete properties. Shotcrete layers on the perimeter and
// on the ends hold plain indices into it.
class CShotcretePropertyList
{
public:
    // One default property of unit system 2.
    CShotcretePropertyList();

    // Leaves one property, "Shotcrete Property 1", of the unit system.
    void SetDefaults(int unitSystem);
    // Resets every property's values; names and colours stay.
    void SetUnitDefaults(int unitSystem);

    int GetSize() const { return static_cast<int>(m_properties.size()); }
    // Grows with default properties named after their position, or drops the
    // surplus.
    void SetSize(int count);
    void Add(const CShotcreteProperty& property) { m_properties.push_back(property); }
    void RemoveAt(int index);
    // The property at the index, null for -1 ("none") or out of range.
    const CShotcreteProperty* GetProperty(int index) const;
    CShotcreteProperty* GetProperty(int index);

    bool IsEqual(const CShotcretePropertyList& other) const;

    // -- Keeping layers' property indices valid (see property_index_table.h)
    PropertyUsedFlags MakeUsedFlags() const { return MakePropertyUsedFlags(GetSize()); }
    static PropertyIndexTable BuildIndexTable(const PropertyUsedFlags& flags)
    {
        return BuildPropertyIndexTable(flags);
    }

private:
    std::vector<CShotcreteProperty> m_properties;
};
