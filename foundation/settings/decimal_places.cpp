/*
 * Holds a decimal count for each quantity and formats numbers with it. Codes start at 1 and the
 * arrays at 0; FindQuantity converts between them for the counts. The row order of kQuantities
 * therefore fixes the default and the registry name of each code together. Saving and loading
 * share Exchange, which differs only by its direction flag.
 */
#include "foundation/settings/decimal_places.h"

#include <algorithm>

#include "foundation/registry/registry_key.h"
#include "foundation/text/number_format.h"

namespace {

struct QuantityRow {
    const char* name;
    int defaultDecimals;
};

// In code order 1 to 10.
constexpr QuantityRow kQuantities[kQuantityCount] = {
    {"Coordinates", 3}, {"SafetyFactor", 3}, {"Weight", 3}, {"Area", 2},    {"Length", 2},
    {"Force", 2},       {"Angle", 2},        {"Orientation", 0}, {"Scaling", 4}, {"Volume", 3},
};

bool IsQuantity(int code)
{
    return code >= 1 && code <= kQuantityCount;
}

} // namespace

// Shared by all objects and built on first use, so it is ready even for a call made during static
// initialisation.
CDefaultsKey& CDecimalPlaces::DefaultsKey()
{
    static CDefaultsKey key;
    return key;
}

void CDecimalPlaces::SetDefaults()
{
    for (std::size_t i = 0; i < m_decimals.size(); ++i)
        m_decimals[i] = kQuantities[i].defaultDecimals;
}

int CDecimalPlaces::FindQuantity(int code)
{
    // Code 5 gives 4, while 0 or 11 gives 0, so the result is a valid index into m_decimals
    // whatever the code.
    return IsQuantity(code) ? code - 1 : 0;
}

std::string CDecimalPlaces::GetQuantityName(int code)
{
    return IsQuantity(code) ? kQuantities[code - 1].name : "";
}

std::string CDecimalPlaces::GetFormat(int code) const
{
    return MakeFixedFormat(GetDecimals(code));
}

std::string CDecimalPlaces::FormatValue(int code, double value) const
{
    // The sign is handled on the finished text, because -0.001 becomes a zero only once it is cut
    // to two decimals.
    return WithoutNegativeZero(FormatNumber(GetDecimals(code), value));
}

std::string CDecimalPlaces::FormatLabelledValue(int code, const std::string& label, double value,
                                                const char* unit) const
{
    return FormatLabelledNumber(GetDecimals(code), value, label, unit);
}

std::string CDecimalPlaces::FormatCoordPair(double x, double y, const std::string& prefix,
                                            const std::string& separator, const std::string& suffix) const
{
    return prefix + FormatValue(kQuantityCoordinates, x) + separator + FormatValue(kQuantityCoordinates, y) + suffix;
}

void CDecimalPlaces::Exchange(bool storing)
{
    ExchangeSettings(DefaultsKey(), "\\DecimalPlaces", storing, [this](CRegistryKey& key) {
        for (int code = 1; code <= kQuantityCount; ++code) {
            // The reference makes the exchange and the clamp below act on the stored count itself.
            int& decimals = GetDecimalsRef(code);
            key.ExchangeInt(GetQuantityName(code), decimals);
            decimals = std::clamp(decimals, -1, kMaxDecimals);
        }
    });
}
