/*
 * A single table ties each failure mode bit to its name and colour, and all three public functions
 * look it up through FindMode.
 */
#include "foundation/settings/bolt_failure_modes.h"

namespace {

struct FailureModeRow {
    int bit;
    const char* name;
    COLORREF colour;
};

constexpr FailureModeRow kModes[] = {
    {kBoltFailurePullout, "Pullout", 0x00FF00},       {kBoltFailureTensile, "Tensile", 0x0000FF},
    {kBoltFailureStripping, "Stripping", 0xFFFF00},   {kBoltFailureShear, "Shear", 0xFF00FF},
    {kBoltFailureCompression, "Compression", 0xFF0000}, {kBoltFailureUserDefined, "User Defined", 0x00FFFF},
};

// Compares the whole value instead of testing bits, so 0 or a combination such as 2 + 4 = 6
// matches no row and gets the fallback name and colour.
const FailureModeRow* FindMode(int modeBit)
{
    for (const FailureModeRow& row : kModes) {
        if (row.bit == modeBit)
            return &row;
    }
    return nullptr;
}

} // namespace

bool IsBoltFailureMode(int modeBit)
{
    return FindMode(modeBit) != nullptr;
}

std::string BoltFailureModeName(int modeBit)
{
    const FailureModeRow* row = FindMode(modeBit);
    return row ? row->name : "Internal Program Error - please contact technical support";
}

COLORREF BoltFailureModeColour(int modeBit)
{
    const FailureModeRow* row = FindMode(modeBit);
    return row ? row->colour : 0x000000;
}
