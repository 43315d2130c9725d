#pragma once

#include <cstdint>

// A date and time as the registry keeps it: days since 30 December 1899 as a
// double, the fraction being the time of day, and a status (0 = valid).
struct COleDateTime {
    double date = 0.0;
    std::int32_t status = 0;

    friend bool operator==(const COleDateTime&, const COleDateTime&) = default;
};
