/*
 * Tracks where each used property ends up while a list is edited, by storing old indices at their
 * current positions.
 */
#include "model/property_index_table.h"

#include <algorithm>

PropertyUsedFlags MakePropertyUsedFlags(int propertyCount)
{
    // A negative count would become a huge size when converted, so it is raised to 0.
    return PropertyUsedFlags(static_cast<size_t>(std::max(propertyCount, 0)), 0);
}

void MarkPropertyUsed(PropertyUsedFlags& flags, int index)
{
    if (index >= 0 && index < static_cast<int>(flags.size()))
        flags[index] = 1;
}

PropertyIndexTable BuildPropertyIndexTable(const PropertyUsedFlags& flags)
{
    PropertyIndexTable table(flags.size(), -1);
    for (size_t i = 0; i < flags.size(); ++i) {
        if (flags[i])
            table[i] = static_cast<int>(i);
    }
    return table;
}

void RemovePropertyIndexEntry(PropertyIndexTable& table, int position)
{
    if (position >= 0 && position < static_cast<int>(table.size()))
        table.erase(table.begin() + position);
}

void AddPropertyIndexEntry(PropertyIndexTable& table)
{
    table.push_back(-1);
}

int RemapPropertyIndex(const PropertyIndexTable& table, int storedIndex)
{
    if (storedIndex < 0)
        return -1;
    // The position found is the new index: {0, -1, 2} without its first entry is {-1, 2}, so a
    // stored 2 becomes 1.
    const auto found = std::find(table.begin(), table.end(), storedIndex);
    return found == table.end() ? -1 : static_cast<int>(found - table.begin());
}
