/*
 * Maps quantity codes to display names and back through one fixed table, so both directions agree
 * as long as the same form is used. Both functions scan from the top and stop at the first match.
 */
#include "document/quantity_names.h"

#include <array>

namespace {

struct SQuantityName {
    int code;
    const char* short_name;
    const char* long_name;
};

// In the order the parser tries them.
constexpr std::array<SQuantityName, 6> kQuantityNames{{
    {kQuantityCodeBelowDesignCount, "Num. wedges < design FOS", "Number of wedges less than design FOS"},
    {kQuantityCodeFactorOfSafety, "Factor of Safety", "Factor of Safety"},
    {kQuantityCodeWedgeVolume, "Wedge Volume", "Wedge Volume"},
    {kQuantityCodeWedgeWeight, "Wedge Weight", "Wedge Weight"},
    {kQuantityCodeExcavationArea, "Excavation Area", "Excavation Area"},
    {kQuantityCodeSupportPressure, "Required Support Pressure", "Support Pressure"},
}};

}  // namespace

// Text has to be parsed in the form it was written in: 8216 gives "Required Support Pressure" in
// the short form, which matches no long name and would come back as 8215.
std::string GetQuantityName(int code, bool shortForm)
{
    for (const SQuantityName& entry : kQuantityNames) {
        if (entry.code == code)
            return shortForm ? entry.short_name : entry.long_name;
    }
    return {};
}

int ParseQuantityName(const std::string& text, bool shortForm)
{
    for (const SQuantityName& entry : kQuantityNames) {
        if (text == (shortForm ? entry.short_name : entry.long_name))
            return entry.code;
    }
    return kQuantityCodeBelowDesignCount;
}
