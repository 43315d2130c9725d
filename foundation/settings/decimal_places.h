#pragma once

#include <array>
#include <string>

#include "foundation/settings/settings_persistence.h"

// Quantity codes of the decimal places.
inline constexpr int kQuantityCoordinates = 1;
inline constexpr int kQuantitySafetyFactor = 2;
inline constexpr int kQuantityWeight = 3;
inline constexpr int kQuantityArea = 4;
inline constexpr int kQuantityLength = 5;
inline constexpr int kQuantityForce = 6;
inline constexpr int kQuantityAngle = 7;
inline constexpr int kQuantityOrientation = 8;
inline constexpr int kQuantityScaling = 9;
inline constexpr int kQuantityVolume = 10;
inline constexpr int kQuantityCount = 10;

// How many decimals every printed quantity gets. A code outside 1-10 is
// taken as the coordinates everywhere, the reference for editing included.
class CDecimalPlaces {
public:
    CDecimalPlaces() { SetDefaults(); }
    CDecimalPlaces(const CDecimalPlaces&) = default;
    CDecimalPlaces& operator=(const CDecimalPlaces&) = default;
    virtual ~CDecimalPlaces() = default;

    void SetDefaults();

    // Position 0-9 of the code, 0 for an unknown code.
    static int FindQuantity(int code);
    // The registry value name of the quantity, empty for an unknown code.
    static std::string GetQuantityName(int code);

    int GetDecimals(int code) const { return m_decimals[Slot(code)]; }
    int& GetDecimalsRef(int code) { return m_decimals[Slot(code)]; }

    std::string GetFormat(int code) const;
    std::string FormatValue(int code, double value) const;
    // label + value + unit (unit may be null).
    std::string FormatLabelledValue(int code, const std::string& label, double value, const char* unit) const;
    // prefix + x + separator + y + suffix, with the decimals of the coordinates.
    std::string FormatCoordPair(double x, double y, const std::string& prefix, const std::string& separator,
                                const std::string& suffix) const;

    // -- Registry defaults, under the defaults key's "\DecimalPlaces"
    static void SetDefaultsKey(const std::string& key) { DefaultsKey().Set(key); }
    void SaveToRegistry() { Exchange(true); }
    void LoadFromRegistry() { Exchange(false); }
    // Loaded decimals are clamped to -1..15.
    void Exchange(bool storing);

    friend bool operator==(const CDecimalPlaces&, const CDecimalPlaces&) = default;

private:
    static std::size_t Slot(int code) { return static_cast<std::size_t>(FindQuantity(code)); }
    static CDefaultsKey& DefaultsKey();

    std::array<int, kQuantityCount> m_decimals{};
};
