/*
 * Checks the seismic settings without a report: their defaults, the direction codes 9000 to 9003,
 * the display and file names of these codes, and comparison. Codes and names out of range are
 * handled differently by the setter, the name lookup and the parser.
 */
#include <gtest/gtest.h>

#include "model/seismic_settings.h"

namespace {

TEST(SeismicSettings, DefaultsAndDirectionSetter)
{
    CSeismicSettings settings;
    EXPECT_FALSE(settings.IsEnabled());
    EXPECT_EQ(9000, settings.GetDirectionType());
    EXPECT_EQ(0.0, settings.GetTrend());
    EXPECT_EQ(90.0, settings.GetPlunge());

    // A valid code other than the default goes first, so that the refused neighbours 8999 and 9004
    // can be seen to leave it in place.
    settings.SetDirectionType(9003);
    settings.SetDirectionType(8999);
    settings.SetDirectionType(9004);
    EXPECT_EQ(9003, settings.GetDirectionType());
}

TEST(SeismicSettings, DirectionNamesInBothForms)
{
    struct Row
    {
        int code;
        const char* display;
        const char* file;
    };
    // An unknown code has an empty display name, but its file name falls back to that of 9000.
    const Row rows[] = {
        {9000, "Sliding", "sliding"},
        {9001, "Local  X / Y / Z", "local xyz"},
        {9002, "North / East / Down", "north east down"},
        {9003, "Trend / Plunge", "trend plunge"},
        {8999, "", "sliding"},
        {9004, "", "sliding"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(row.display, CSeismicSettings::GetDirectionTypeName(row.code, false));
        EXPECT_EQ(row.file, CSeismicSettings::GetDirectionTypeName(row.code, true));
    }
    // Parsing ignores case but knows the file names alone: the display name of 9003 is not
    // recognised and falls back to 9000.
    EXPECT_EQ(9002, CSeismicSettings::ParseDirectionType("NORTH EAST DOWN"));
    EXPECT_EQ(9001, CSeismicSettings::ParseDirectionType("local xyz"));
    EXPECT_EQ(9000, CSeismicSettings::ParseDirectionType(""));
    EXPECT_EQ(9000, CSeismicSettings::ParseDirectionType("Trend / Plunge"));
}

TEST(SeismicSettings, EqualityIsExact)
{
    CSeismicSettings a;
    CSeismicSettings b;
    EXPECT_TRUE(a.IsEqual(b));
    // No tolerance is applied: 89.999 against the default 90 already counts as different.
    b.SetPlunge(89.999);
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.SetCoefficientDownZ(0.1);
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.SetEnabled(true);
    EXPECT_FALSE(a.IsEqual(b));
}

} // namespace
