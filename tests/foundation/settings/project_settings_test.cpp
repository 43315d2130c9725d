/*
 * Checks the project settings: defaults, unit system changes, comparison, the two report sections
 * they write and the few values they persist. Unit systems are reached in three ways, by code, by
 * file keyword and by registry name, and each way treats unknown input by its own rule. A change
 * of system replaces the unit weights only when the caller asks for it, and a load does not ask.
 * The registry tests use the in-memory store of SettingsRegistryTest.
 */
#include <gtest/gtest.h>

#include "foundation/report/report.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/settings/project_settings.h"
#include "settings_registry_fixture.h"

namespace {

TEST(ProjectSettings, ConstructionGivesTheDefaults)
{
    const CProjectSettings settings;
    EXPECT_EQ(settings.GetTitle(), "Stability Analysis of Wedges for Underground Excavations");
    EXPECT_EQ(settings.GetUnitSystem().GetType(), 1);
    EXPECT_TRUE(settings.GetComputeEndWedges());
    EXPECT_EQ(settings.GetRockUnitWeight(), 2.7);
    EXPECT_EQ(settings.GetWaterUnitWeight(), 0.981);
    EXPECT_EQ(settings.GetTunnelLength(), 10.0);
    EXPECT_EQ(settings.GetDesignFactorOfSafety(), 1.5);
    EXPECT_EQ(settings.GetPlunge(), 0.0);
    EXPECT_EQ(settings.GetTrend(), 0.0);
}

TEST(ProjectSettings, UnitSystemChangesResetUnitWeightsOnlyWhenAsked)
{
    // Unit weights of water: 9.81 kN/m3 = 0.981 t/m3 = 0.00981 MN/m3;
    // 62.4 lb/ft3 = 0.0312 short tons/ft3 = 0.0624 kips/ft3 (the table keeps 0.0623).
    const struct {
        int type;
        double rock;
        double water;
    } rows[] = {{2, 0.0265, 0.00981}, {3, 0.0843, 0.0312}, {4, 0.168, 0.0623}, {1, 2.7, 0.981}};
    CProjectSettings settings;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        settings.SetUnitSystem(row.type, true);
        EXPECT_EQ(settings.GetRockUnitWeight(), row.rock);
        EXPECT_EQ(settings.GetWaterUnitWeight(), row.water);
    }

    // A user's own weight must survive selecting the system that is already active, even with the
    // reset flag set, and also a real change with the flag off.
    settings.SetRockUnitWeight(2.6);
    settings.SetUnitSystem(1, true);
    EXPECT_EQ(settings.GetRockUnitWeight(), 2.6) << "no change of system, no reset";
    settings.SetUnitSystem(3, false);
    EXPECT_EQ(settings.GetRockUnitWeight(), 2.6);
    EXPECT_EQ(settings.GetUnitSystem().GetType(), 3);

    // Codes outside 1 to 4 are dropped entirely: neither the system nor the weights move.
    for (int bad : {0, 5, -1}) {
        settings.SetUnitSystem(bad, true);
        EXPECT_EQ(settings.GetUnitSystem().GetType(), 3) << bad;
        EXPECT_EQ(settings.GetRockUnitWeight(), 2.6);
    }
}

TEST(ProjectSettings, UnitSystemKeywords)
{
    // Keywords match in any letter case, and the short forms "metric" and "imperial" mean systems
    // 1 and 3. Unknown or empty text gives system 2, which is not the constructor's default of 1.
    const struct {
        const char* keyword;
        int type;
    } rows[] = {{"metric_tonnes", 1}, {"METRIC_MPA", 2}, {"Imperial_Tons", 3}, {"imperial_ksf", 4},
                {"Metric", 1},        {"IMPERIAL", 3},   {"si", 2},            {"", 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.keyword);
        CProjectSettings settings;
        // Starts from system 4 so that the 2 expected for unknown keywords has to be set by the
        // call and cannot be left over.
        settings.SetUnitSystem(4, false);
        settings.SetUnitSystemFromKey(row.keyword, false);
        EXPECT_EQ(settings.GetUnitSystem().GetType(), row.type);
    }
    CProjectSettings settings;
    // Codes start at 1 and the array at 0, hence type - 1.
    const char* written[] = {"metric_tonnes", "metric_mpa", "imperial_tons", "imperial_ksf"};
    for (int type = 1; type <= 4; ++type) {
        settings.SetUnitSystem(type, false);
        EXPECT_EQ(settings.GetUnitSystemKey(), written[type - 1]);
    }
    // SetType on the unit system itself skips the range check of SetUnitSystem, so code 9 gets in.
    // The key written for it is "metric", which reads back as system 1.
    settings.GetUnitSystem().SetType(9);
    EXPECT_EQ(settings.GetUnitSystemKey(), "metric");
}

TEST(ProjectSettings, SteepTunnelsAndEquality)
{
    CProjectSettings settings;
    // The limit is on the size of the plunge whatever its sign, and 70 itself counts as steep.
    for (double plunge : {70.0, -70.0, 90.0}) {
        settings.SetPlunge(plunge);
        EXPECT_TRUE(settings.IsSteepTunnel()) << plunge;
    }
    settings.SetPlunge(69.999);
    EXPECT_FALSE(settings.IsSteepTunnel());

    CProjectSettings other = settings;
    EXPECT_TRUE(settings.IsEqual(other));
    other.SetTitle("stability analysis of wedges for underground excavations");
    EXPECT_FALSE(settings.IsEqual(other)) << "titles compare case-sensitively";
    // Each case starts from a fresh copy, so only the one field changed next can make the objects
    // differ. Lengths compare with no tolerance.
    other = settings;
    other.SetTunnelLength(10.000000001);
    EXPECT_FALSE(settings.IsEqual(other));
    other = settings;
    other.GetUnitSystem().SetLabelPrefix(" ");
    EXPECT_TRUE(settings.IsEqual(other)) << "unit systems compare by their code only";
}

TEST(ProjectSettings, ReportShowsUnitWeightsWithUnitsAndDecimals)
{
    CProjectSettings settings;
    // Angles print without decimals, so 45.4 becomes 45 and 10.6 becomes 11, which shows rounding
    // and not truncation.
    settings.SetTrend(45.4);
    settings.SetPlunge(10.6);
    CUnitSystem units(1);
    CDecimalPlaces decimals;
    // The report receives pointers, so the units and decimals are declared before it and outlive
    // it.
    CReport report(&units, &decimals);
    settings.AddToInfoReport(report);

    // This is the index of the last section and not a count: 1 means that two sections were added.
    ASSERT_EQ(report.GetLastSectionIndex(), 1);
    EXPECT_EQ(report.GetSection(0)->FormatAsText(),
              // The blank line adds its indent but no break of its own.
              "Project Settings  \n"
              "  Project Title: Stability Analysis of Wedges for Underground Excavations\n"
              "  Wedges Computed: Perimeter and End Wedges\n"
              "  Units: Metric, stress as tonnes/m2");
    // The bytes C2 B0 are the degree sign in UTF-8. The space before t/m3 comes from a label
    // prefix that is set only while the report is being written.
    EXPECT_EQ(report.GetSection(1)->FormatAsText(),
              "General Input Data  \n"
              "  Tunnel Axis Orientation:\n"
              "    Trend: 45\xC2\xB0\n"
              "    Plunge: 11\xC2\xB0\n"
              "  Design Factor of Safety: 1.500\n"
              "  Unit Weight of Rock: 2.700 t/m3\n"
              "  Unit Weight of Water: 0.981 t/m3");
    EXPECT_EQ(units.GetLabelPrefix(), "") << "the report's label scope has ended";
}

TEST(ProjectSettings, ReportFollowsTheReportsUnitsAndDecimals)
{
    CProjectSettings settings;
    settings.SetUnitSystem(4, true);
    settings.SetComputeEndWedges(false);
    CUnitSystem units(4);
    CDecimalPlaces decimals;
    // One more decimal than the default shows that the report's own table is used: the rock weight
    // prints as 0.1680 here and as 0.168 below.
    decimals.GetDecimalsRef(kQuantityWeight) = 4;
    CReport report(&units, &decimals);
    settings.AddToInfoReport(report);
    const std::string project = report.FindSection(kReportSectionProjectSettings)->FormatAsText();
    const std::string input = report.FindSection(kReportSectionGeneralInput)->FormatAsText();
    EXPECT_NE(project.find("Wedges Computed: Perimeter Wedges"), std::string::npos);
    EXPECT_NE(project.find("Units: Imperial, stress as ksf"), std::string::npos);
    EXPECT_NE(input.find("Unit Weight of Rock: 0.1680 kips/ft3"), std::string::npos);
    EXPECT_NE(input.find("Unit Weight of Water: 0.0623 kips/ft3"), std::string::npos);

    // Without units or decimals the report must still work: the weight keeps its kips/ft3 label
    // and prints with three decimals.
    CReport bare(nullptr, nullptr);
    settings.AddToInfoReport(bare);
    EXPECT_NE(bare.GetSection(1)->FormatAsText().find("Unit Weight of Rock: 0.168 kips/ft3"), std::string::npos);
}

using ProjectSettingsRegistryTest = SettingsRegistryTest;

TEST_F(ProjectSettingsRegistryTest, OnlyTheDefaultsAreStored)
{
    CProjectSettings saved;
    saved.SetTitle("Tunnel 7");
    saved.SetComputeEndWedges(false);
    // The reset gives this object system 3's rock weight of 0.0843, which is not stored; the new
    // object below therefore keeps 2.7 although its system becomes 3.
    saved.SetUnitSystem(3, true);
    saved.SetTunnelLength(25.0);
    saved.SaveToRegistry();
    // The registry holds "Imperial tons", a different spelling from the file keyword
    // imperial_tons, so the two lookups are not interchangeable.
    EXPECT_EQ(Stored("\\ProjectSettings", "UnitSystem")->Text(), "Imperial tons");
    EXPECT_EQ(Stored("\\ProjectSettings", "m_compute_end_wedges")->data.size(), 4u);
    // Title, end wedges and unit system are the only values written. A new persisted setting has
    // to raise this count.
    EXPECT_EQ(store.ListValues(teskra::platform::Hive::CurrentUser, KeyOf("\\ProjectSettings"))->size(), 3u);

    CProjectSettings loaded;
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded.GetTitle(), "Tunnel 7");
    EXPECT_FALSE(loaded.GetComputeEndWedges());
    EXPECT_EQ(loaded.GetUnitSystem().GetType(), 3);
    EXPECT_EQ(loaded.GetRockUnitWeight(), 2.7) << "loading does not reset the unit weights";
    EXPECT_EQ(loaded.GetTunnelLength(), 10.0) << "model data is not a registry default";
}

TEST_F(ProjectSettingsRegistryTest, EmptyRegistryAndUnknownUnitNames)
{
    CProjectSettings loaded;
    loaded.LoadFromRegistry();
    EXPECT_TRUE(loaded.IsEqual(CProjectSettings()));
    EXPECT_FALSE(store.KeyExists(teskra::platform::Hive::CurrentUser, KeyOf("\\ProjectSettings")));

    for (const char* name : {"metric mpa", "IMPERIAL KSF", "Tonnes"}) {
        Put("\\ProjectSettings", "UnitSystem", teskra::platform::RegistryValue::String(name));
        CProjectSettings settings;
        // System 2 differs from the constructor's 1, so a name that is not recognised is seen to
        // leave the current system alone and not to restore the default.
        settings.SetUnitSystem(2, false);
        settings.LoadFromRegistry();
        EXPECT_EQ(settings.GetUnitSystem().GetType(), 2) << name;
    }
}

} // namespace
