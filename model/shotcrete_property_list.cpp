#include "model/shotcrete_property_list.h"

#include <algorithm>

#include "model/checked_index.h"

CShotcretePropertyList::CShotcretePropertyList()
{
    SetDefaults(2);
}

void CShotcretePropertyList::SetDefaults(int unitSystem)
{
    m_properties.clear();
    m_properties.emplace_back(0, unitSystem);
}

void CShotcretePropertyList::SetUnitDefaults(int unitSystem)
{
    for (CShotcreteProperty& property : m_properties)
        property.SetUnitDefaults(unitSystem);
}

void CShotcretePropertyList::SetSize(int count)
{
    const int newSize = std::max(count, 0);
    if (newSize < GetSize()) {
        m_properties.resize(static_cast<size_t>(newSize));
        return;
    }
    for (int index = GetSize(); index < newSize; ++index)
        m_properties.emplace_back(index, 2);
}

void CShotcretePropertyList::RemoveAt(int index)
{
    if (ElementAt(m_properties, index))
        m_properties.erase(m_properties.begin() + index);
}

const CShotcreteProperty* CShotcretePropertyList::GetProperty(int index) const
{
    return ElementAt(m_properties, index);
}

CShotcreteProperty* CShotcretePropertyList::GetProperty(int index)
{
    return ElementAt(m_properties, index);
}

bool CShotcretePropertyList::IsEqual(const CShotcretePropertyList& other) const
{
    return std::equal(m_properties.begin(), m_properties.end(), other.m_properties.begin(),
                      other.m_properties.end(),
                      [](const CShotcreteProperty& a, const CShotcreteProperty& b) { return a.IsEqual(b); });
}
