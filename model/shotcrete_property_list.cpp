/*
 * Resets and resizes the list, passing each new entry its position so that its name matches its
 * place.
 */
#include "model/shotcrete_property_list.h"

#include <algorithm>

CShotcretePropertyList::CShotcretePropertyList()
{
    SetDefaults(2);
}

void CShotcretePropertyList::SetDefaults(int unitSystem)
{
    m_properties.clear();
    m_properties.emplace_back(0, unitSystem);
}

void CShotcretePropertyList::SetSize(int count, int unitSystem)
{
    // A negative count acts as zero and empties the list.
    const int newSize = std::max(count, 0);
    if (newSize < GetSize()) {
        m_properties.resize(static_cast<size_t>(newSize));
        return;
    }
    // Going from 2 to 4 entries adds indices 2 and 3, named "Shotcrete Property 3" and "Shotcrete
    // Property 4".
    for (int index = GetSize(); index < newSize; ++index)
        m_properties.emplace_back(index, unitSystem);
}

