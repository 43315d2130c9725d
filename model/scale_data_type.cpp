/*
 * Converts scale data type codes to names and back through one array, so both directions agree.
 */
#include "model/scale_data_type.h"

#include <array>

namespace {

// The order must follow the enum, since a code is looked up at code - 1: code 7 reads entry 6,
// "Wedge Volume".
const std::array<const char*, kLastScaleDataType> kNames = {
    "Joint One Trace Length", "Joint Two Trace Length", "Joint Three Trace Length",
    "Joint One Persistence",  "Joint Two Persistence",  "Joint Three Persistence",
    "Wedge Volume",           "Wedge Weight",           "Face Area",
    "Apex Height",            "Out Of Plane Length",
};

} // namespace

std::string GetScaleDataTypeName(int code)
{
    if (code < kFirstScaleDataType || code > kLastScaleDataType)
        return {};
    return kNames[code - kFirstScaleDataType];
}

int ParseScaleDataType(const std::string& text)
{
    for (int code = kFirstScaleDataType; code <= kLastScaleDataType; ++code) {
        if (text == kNames[code - kFirstScaleDataType])
            return code;
    }
    return -1;
}
