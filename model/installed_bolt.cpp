/*
 * Keeps a group's collar and tip arrays equally long, and stores groups by index, filling any gap
 * with default records whose indexes are -1.
 */
#include "model/installed_bolt.h"

#include <cstddef>

void CInstalledBolt::SetBoltCount(int count)
{
    const std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
    m_collar_points.resize(size);
    m_tip_points.resize(size);
}

void SetAtGrow(CInstalledBoltArray& array, int index, const CInstalledBolt& record)
{
    if (index < 0)
        return;
    if (static_cast<std::size_t>(index) >= array.size())
        array.resize(static_cast<std::size_t>(index) + 1);
    array[static_cast<std::size_t>(index)] = record;
}
