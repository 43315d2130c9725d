#pragma once

#include <cmath>

// A length or spacing beyond 100 km in a model file is a damaged value, not
// a tunnel: the reader replaces it rather than build geometry from it.
inline constexpr double kMaxModelLength = 1e5;

inline bool IsUsableModelLength(double length)
{
    return std::isfinite(length) && length > 0.0 && length <= kMaxModelLength;
}

// A stored property index is usable when it names a property of the list or
// is -1 ("none").
inline bool IsPropertyIndexOrNone(int index, int count)
{
    return index == -1 || (index >= 0 && index < count);
}
