/*
 * Checks how the orientation scan's settings turn a range and a sample count into axes, which
 * wedge slots a selection covers, and how both travel as text. The first tests work on plain
 * objects in memory. The fixture tests send settings through registry defaults held in a memory
 * store, so the defaults key and the store scope must be in place before anything is saved or
 * loaded. Out-of-limit counts and unknown texts leave usable settings behind.
 */
#include <gtest/gtest.h>

#include "document/combination_settings.h"
#include "document/optimization_settings.h"
#include "document/quantity_names.h"
#include "document/wedge_selection.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"

namespace {

TEST(OptimizationSettings, DefaultGridIncludesBothEndsOfEachRange)
{
    // Both ends are samples, so n samples make n - 1 steps: 37 trends over 0 to 360 give 360 / 36
    // = 10 degrees, and index 36 lands on 360 exactly.
    const COptimizationSettings settings;
    ASSERT_EQ(settings.GetTrendCount(), 37);
    ASSERT_EQ(settings.GetPlungeCount(), 10);
    EXPECT_EQ(settings.GetTrendAt(0), 0.0);
    EXPECT_EQ(settings.GetTrendAt(1), 10.0);
    EXPECT_EQ(settings.GetTrendAt(36), 360.0);
    EXPECT_EQ(settings.GetPlungeAt(9), 90.0);
    EXPECT_EQ(settings.GetNumTrendOnly(), 361);
    EXPECT_EQ(settings.GetNumPlungeOnly(), 91);
    EXPECT_EQ(settings.GetWedgeSelection(), kWedgeSelectionPerimeter);
}

TEST(OptimizationSettings, CountsOutsideTheDialogsLimitsAreIgnored)
{
    COptimizationSettings settings;
    // A refused count returns false and keeps the previous value. Two is the smallest accepted,
    // since the step divides by count - 1: index 1 of 2 is then the range's end, 360.
    EXPECT_FALSE(settings.SetNumTrend(1));
    EXPECT_EQ(settings.GetNumTrend(), 37);
    EXPECT_TRUE(settings.SetNumTrend(2));
    EXPECT_EQ(settings.GetTrendAt(1), 360.0);
    EXPECT_FALSE(settings.SetNumPlunge(COptimizationSettings::kMaxGridSamples + 1));
    // The single-axis limit is inclusive.
    EXPECT_TRUE(settings.SetNumPlungeOnly(COptimizationSettings::kMaxSingleAxisSamples));
    EXPECT_FALSE(settings.SetNumTrendOnly(-5));
}

TEST(OptimizationSettings, WedgeSelectionAndRange)
{
    COptimizationSettings settings;
    // The below-design choice has a code of its own but is refused here, because a scan selects by
    // slot.
    EXPECT_FALSE(settings.SetWedgeSelection(kWedgeSelectionBelowDesign));
    EXPECT_TRUE(settings.SetWedgeSelection(9));
    EXPECT_TRUE(settings.IsSlotSelected(9));
    EXPECT_FALSE(settings.IsSlotSelected(8));
    settings.SetWedgeSelection(kWedgeSelectionEnds);
    EXPECT_TRUE(settings.IsSlotSelected(8));
    settings.SetWedgeSelection(kWedgeSelectionPerimeter);
    EXPECT_FALSE(settings.IsSlotSelected(8));
    EXPECT_TRUE(settings.IsAxisInRange(360.0, 90.0));
    EXPECT_FALSE(settings.IsAxisInRange(361.0, 0.0));
    // With a trend-only range the axis check no longer applies the limits, so 500 passes. The
    // plunge count drops to 1 and the trend count comes from the separate single-axis setting, 361
    // rather than 37.
    settings.SetRangeType(kRangeOfTrend);
    EXPECT_TRUE(settings.IsAxisInRange(500.0, -90.0));
    EXPECT_EQ(settings.GetPlungeCount(), 1);
    EXPECT_EQ(settings.GetTrendCount(), 361);
}

TEST(OrientationTexts, ParseAndNameCodes)
{
    EXPECT_EQ(ParseWedgeSelection("Wedge 9"), 9);
    // Slots end at 9, so "Wedge 10" falls back to the perimeter like any unmatched text.
    EXPECT_EQ(ParseWedgeSelection("Wedge 10"), kWedgeSelectionPerimeter);
    EXPECT_EQ(ParseWedgeSelection("all wedges"), kWedgeSelectionPerimeter);
    EXPECT_EQ(ParseWedgeSelection("FOS < Design"), kWedgeSelectionBelowDesign);
    EXPECT_EQ(GetWedgeSelectionText(3), "Wedge 3");
    EXPECT_EQ(ParseRangeType("Range of Plunge", false), kRangeOfPlunge);
    // The flag chooses which wording is matched: "Plunge" is known only when it is true, and
    // otherwise falls back to the two-axis range.
    EXPECT_EQ(ParseRangeType("Plunge", false), kRangeOfTrendAndPlunge);
    EXPECT_EQ(ParseRangeType("Plunge", true), kRangeOfPlunge);
    EXPECT_EQ(GetRangeTypeText(13, false), "");
    EXPECT_EQ(ParseQuantityName("Support Pressure", false), kQuantityCodeSupportPressure);
    EXPECT_EQ(ParseQuantityName("Required Support Pressure", true), kQuantityCodeSupportPressure);
    // An unmatched quantity name gives the below-design count, not an error.
    EXPECT_EQ(ParseQuantityName("wedge volume", false), kQuantityCodeBelowDesignCount);
    EXPECT_EQ(GetQuantityName(8215, true), "Num. wedges < design FOS");
    EXPECT_EQ(GetQuantityName(8200, false), "");

    const CCombinationSettings combination;
    EXPECT_EQ(combination.GetWedgeSelection(), kWedgeSelectionPerimeter);
    EXPECT_EQ(combination.GetQuantityOne(), kQuantityCodeSupportPressure);
    EXPECT_EQ(combination.GetQuantityTwo(), kQuantityCodeWedgeVolume);
}

class OptimizationDefaults : public testing::Test
{
protected:
    static constexpr const char* kDefaultsKey = "Software\\Stravik\\Teskra 3.0\\Defaults";
    // The key is static, shared by all settings objects, so it is set before each test.
    void SetUp() override { COptimizationSettings::SetDefaultsKey(kDefaultsKey); }

    // Declared before the scope, which holds its address: members are destroyed in reverse order,
    // so the scope ends while the store still exists.
    teskra::platform::MemoryRegistryStore store;
    CRegistryStoreScope scope{&store};
};

TEST_F(OptimizationDefaults, SavedDefaultsLoadBack)
{
    COptimizationSettings saved;
    saved.SetTrendMin(-30);
    saved.SetTrendMax(120);
    saved.SetNumPlunge(4);
    saved.SetRangeType(kRangeOfTrend);
    saved.SetWedgeSelection(5);
    saved.SaveDefaults();

    COptimizationSettings loaded;
    loaded.LoadDefaults();
    EXPECT_TRUE(loaded.IsEqual(saved));

    // Reading the raw values pins the stored wording, which a save and load that were wrong in the
    // same way would not reveal.
    CRegistryKey key;
    ASSERT_TRUE(key.OpenKey(std::string(kDefaultsKey) + "\\OptimizationSettings", false));
    EXPECT_EQ(key.ReadString("RangeType", ""), "Range of Trend");
    EXPECT_EQ(key.ReadString("WedgeSelection", ""), "Wedge 5");
}

TEST_F(OptimizationDefaults, HandEditedCountsAndTextsDoNotReachTheSettings)
{
    CRegistryKey key;
    ASSERT_TRUE(key.OpenKey(std::string(kDefaultsKey) + "\\OptimizationSettings", true));
    // One count lies above the limit and the other below it, so each is dropped and the default 37
    // and 10 stay.
    key.WriteInt("m_num_trend", 1000000000);
    key.WriteInt("m_num_plunge", 0);
    key.WriteString("WedgeSelection", "User Defined");
    key.WriteString("RangeType", "");

    COptimizationSettings loaded;
    loaded.LoadDefaults();
    EXPECT_TRUE(loaded.IsEqual(COptimizationSettings()));
}

}  // namespace
