#pragma once

#include <vector>

// Element access for the model's lists, where an index of -1 or beyond the end
// means "none" (a support item whose property was deleted, say): null then.
template <class T>
const T* ElementAt(const std::vector<T>& items, int index)
{
    if (index < 0 || index >= static_cast<int>(items.size()))
        return nullptr;
    return &items[static_cast<size_t>(index)];
}

template <class T>
T* ElementAt(std::vector<T>& items, int index)
{
    if (index < 0 || index >= static_cast<int>(items.size()))
        return nullptr;
    return &items[static_cast<size_t>(index)];
}
