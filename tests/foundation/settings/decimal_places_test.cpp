/*
 * Checks the table that holds the number of decimals for each kind of quantity, and the texts
 * formatted with it. Quantities are addressed by codes starting at 1, and an unknown code falls
 * back to the coordinates. Values can be edited freely through GetDecimalsRef; limits apply later,
 * when a format is built or the table is loaded from the registry.
 */
#include <gtest/gtest.h>

#include "foundation/settings/decimal_places.h"
#include "settings_registry_fixture.h"

namespace {

TEST(DecimalPlaces, DefaultsAndNames)
{
    const CDecimalPlaces places;
    const struct {
        int code;
        const char* name;
        int decimals;
    } rows[] = {{1, "Coordinates", 3}, {2, "SafetyFactor", 3}, {3, "Weight", 3}, {4, "Area", 2},
                {5, "Length", 2},      {6, "Force", 2},        {7, "Angle", 2},  {8, "Orientation", 0},
                {9, "Scaling", 4},     {10, "Volume", 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(places.GetDecimals(row.code), row.decimals);
        EXPECT_EQ(CDecimalPlaces::GetQuantityName(row.code), row.name);
        EXPECT_EQ(CDecimalPlaces::FindQuantity(row.code), row.code - 1);
    }
    EXPECT_EQ(CDecimalPlaces::GetQuantityName(11), "");
    // Index 0 belongs to code 1, the coordinates, so it also stands for an unknown code.
    EXPECT_EQ(CDecimalPlaces::FindQuantity(0), 0);
}

TEST(DecimalPlaces, UnknownCodesUseTheCoordinates)
{
    CDecimalPlaces places;
    places.GetDecimalsRef(kQuantityCoordinates) = 5;
    EXPECT_EQ(places.GetDecimals(11), 5);
    EXPECT_EQ(places.GetDecimals(0), 5);
    // The fallback applies to writing too: changing an unknown code changes the coordinates.
    places.GetDecimalsRef(11) = 1;
    EXPECT_EQ(places.GetDecimals(kQuantityCoordinates), 1);
}

TEST(DecimalPlaces, Formatting)
{
    CDecimalPlaces places;
    EXPECT_EQ(places.GetFormat(kQuantityScaling), "%.4f");
    EXPECT_EQ(places.FormatValue(kQuantityOrientation, 45.6), "46");
    EXPECT_EQ(places.FormatLabelledValue(kQuantityForce, "Force: ", 12.345, " t"), "Force: 12.35 t");
    // A null unit is left out of the text.
    EXPECT_EQ(places.FormatLabelledValue(kQuantityForce, "Force: ", 12.0, nullptr), "Force: 12.00");
    EXPECT_EQ(places.FormatCoordPair(1.5, -2.25, "(", ", ", ")"), "(1.500, -2.250)");
    places.GetDecimalsRef(kQuantityLength) = 99;
    EXPECT_EQ(places.GetFormat(kQuantityLength), "%.15f") << "a format never grows past 15 decimals";
}

using DecimalPlacesRegistryTest = SettingsRegistryTest;

TEST_F(DecimalPlacesRegistryTest, RoundTripAndClampOnLoad)
{
    CDecimalPlaces saved;
    // The remainders run 1, 2, 3, 4, 5, 0 and then start again at 1, all inside the limits, so the
    // round trip must return them unchanged.
    for (int code = 1; code <= kQuantityCount; ++code)
        saved.GetDecimalsRef(code) = code % 6;
    saved.SaveToRegistry();
    ASSERT_TRUE(Stored("\\DecimalPlaces", "Volume"));

    CDecimalPlaces loaded;
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded, saved);

    CDecimalPlaces edited;
    // Both numbers lie outside the limits. The lower limit is -1, not 0, so -50 comes back as -1.
    edited.GetDecimalsRef(kQuantityArea) = 1000;
    edited.GetDecimalsRef(kQuantityForce) = -50;
    edited.SaveToRegistry();
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded.GetDecimals(kQuantityArea), 15);
    EXPECT_EQ(loaded.GetDecimals(kQuantityForce), -1);
}

} // namespace
