#include <cfloat>

#include <gtest/gtest.h>

#include "document/combination_settings.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"
#include "platform/recording_clipboard.h"

namespace {

CWedgeSummary Wedge(double volume, double pressure, double area, double factorOfSafety, int failureMode)
{
    CWedgeSummary wedge;
    wedge.formed = true;
    wedge.volume = volume;
    wedge.weight = 2.6 * volume;
    wedge.support_pressure = pressure;
    wedge.excavation_face_area = area;
    wedge.factor_of_safety = factorOfSafety;
    wedge.failure_mode = failureMode;
    return wedge;
}

// One combination whose wedges make every summary rule show. Design factor
// of safety 1.5; weights are 2.6 x the volume.
//   slot 0: volume 2,   pressure 0.01,  area 3,   FS 0.8, falling
//   slot 1: volume 6,   pressure 0.005, area 4.5, FS 1.2, sliding
//   slot 3: volume 6,   pressure 0.02,  area 1,   FS 2.5, sliding (ties slot 1's volume)
//   slot 5: did not form (its values must never count)
//   slot 8: volume 9,   pressure 0,     area 6,   stable (its FS field 0.3 means nothing)
//   slot 9: volume 0.5, pressure 0.001, area 0.7, FS 1.4, sliding
CCombinationResult MixedCombination()
{
    CCombinationResult record;
    record.design_factor_of_safety = 1.5;
    record.wedges[0] = Wedge(2.0, 0.01, 3.0, 0.8, 2);
    record.wedges[1] = Wedge(6.0, 0.005, 4.5, 1.2, 3);
    record.wedges[3] = Wedge(6.0, 0.02, 1.0, 2.5, 4);
    record.wedges[5] = Wedge(100.0, 9.0, 50.0, 0.01, 2);
    record.wedges[5].formed = false;
    record.wedges[8] = Wedge(9.0, 0.0, 6.0, 0.3, kFailureModeStable);
    record.wedges[9] = Wedge(0.5, 0.001, 0.7, 1.4, 5);
    return record;
}

struct SSummaryCase
{
    const char* name;
    int first;
    int second;
    int selection;
    double value1;
    double value2;
};

// Each expected value is read off the table above.
TEST(CombinationResults, SummaryValuesFollowTheSelectionAndTheFirstQuantitysWedge)
{
    const SSummaryCase cases[] = {
        // Largest pressure of slots 0-7 is slot 3's 0.02; value 2 is slot 3's
        // FS 2.5, not the combination's smallest 0.8.
        {"pressure, then FS of that wedge", 8216, 8204, 6504, 0.02, 2.5},
        // Below 1.5 among slots 0-7: slot 0 (0.8) and slot 1 (1.2) = 2; value 2
        // is the selection's own largest volume, 6.
        {"count, then largest volume", 8215, 8202, 6504, 2.0, 6.0},
        // Slots 1 and 3 share the largest volume 6: the lower slot 1 gives FS 1.2.
        {"volume tie goes to the lower slot", 8202, 8204, 6504, 6.0, 1.2},
        // End wedges only: slot 8 stable (FLT_MAX), slot 9 FS 1.4 -> volume 0.5.
        {"end wedges only", 8204, 8202, 6505, 1.4, 0.5},
        // Slot 8 alone is stable; as a stable wedge it is not below the design FS.
        {"a single stable wedge", 8204, 8215, 8, kStableFactorOfSafety, 0.0},
        // Heaviest of all slots: slot 8, 2.6 x 9 = 23.4; its area 6.
        {"weight, then area", 8203, 8217, 6500, 2.6 * 9.0, 6.0},
        // Slot 5 did not form.
        {"a slot that did not form", 8202, 8204, 5, DBL_MAX, DBL_MAX},
        // Below 1.5 among all: slots 0, 1 and 9 (1.4) = 3; largest pressure 0.02.
        {"count over all wedges", 8215, 8216, 6500, 3.0, 0.02},
        {"an unknown first quantity", 9999, 8202, 6500, DBL_MAX, 9.0},
    };
    for (const SSummaryCase& row : cases) {
        SCOPED_TRACE(row.name);
        CCombinationResult record = MixedCombination();
        CCombinationResults::ComputeSummary(record, row.first, row.second, row.selection);
        EXPECT_EQ(record.value_1, row.value1);
        EXPECT_EQ(record.value_2, row.value2);
    }
}

TEST(CombinationResults, TheSettingsSummariseEveryRecordWithTheirCodes)
{
    CCombinationSettings settings;
    settings.GetResults() = {MixedCombination(), CCombinationResult{}};
    settings.SetQuantityOne(8204);
    settings.SetQuantityTwo(8203);
    settings.SetWedgeSelection(6500);
    settings.ComputeSummaries();
    // Smallest FS of all formed slots: slot 0's 0.8; its weight 2.6 x 2.
    EXPECT_EQ(settings.GetResults()[0].value_1, 0.8);
    EXPECT_EQ(settings.GetResults()[0].value_2, 2.6 * 2.0);
    EXPECT_EQ(settings.GetResults()[1].value_1, DBL_MAX);
    EXPECT_TRUE(settings.IncludesSlot(9));
    settings.SetWedgeSelection(6504);
    EXPECT_FALSE(settings.IncludesSlot(8));
}

CCombinationResult Summary(int index, double value1, double value2)
{
    CCombinationResult record;
    record.combination_index = index;
    record.value_1 = value1;
    record.value_2 = value2;
    return record;
}

// Factors of safety smallest first, ties by the second value largest first:
// finite values, then "stable", then combinations with no wedge, those with
// a second value before those without.
TEST(CombinationResults, SortingPutsStableAfterFiniteAndNoWedgesLast)
{
    CCombinationResults results;
    results.GetResults() = {Summary(0, DBL_MAX, DBL_MAX), Summary(1, 1.2, 3.0),   Summary(2, kStableFactorOfSafety, 4.0),
                            Summary(3, DBL_MAX, 5.0),     Summary(4, 0.8, 1.0),   Summary(5, 1.2, 10.0)};
    results.SetSortFlags(true, false);
    results.Sort();
    std::vector<int> order;
    for (const CCombinationResult& record : results.GetResults())
        order.push_back(record.combination_index);
    EXPECT_EQ(order, (std::vector<int>{4, 5, 1, 2, 3, 0}));

    results.SetSortFlags(false, true);
    results.Sort();
    order.clear();
    for (const CCombinationResult& record : results.GetResults())
        order.push_back(record.combination_index);
    // Largest first, and "stable" (FLT_MAX) is the largest value.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 5, 4, 3, 0}));
}

TEST(CombinationResults, SortsBeforeIsAStrictOrder)
{
    const CCombinationResult none = Summary(0, DBL_MAX, DBL_MAX);
    const CCombinationResult secondOnly = Summary(1, DBL_MAX, 2.0);
    const CCombinationResult value = Summary(2, 1.0, 2.0);
    for (const CCombinationResult* record : {&none, &secondOnly, &value})
        EXPECT_FALSE(record->SortsBefore(*record));
    EXPECT_TRUE(value.SortsBefore(none));
    EXPECT_FALSE(none.SortsBefore(value));
    EXPECT_TRUE(secondOnly.SortsBefore(none));
    EXPECT_FALSE(none.SortsBefore(secondOnly));
}

CDecimalPlaces TestDecimals()
{
    CDecimalPlaces decimals;
    decimals.GetDecimalsRef(kQuantityVolume) = 3;
    decimals.GetDecimalsRef(kQuantityWeight) = 1;
    decimals.GetDecimalsRef(kQuantitySafetyFactor) = 2;
    decimals.GetDecimalsRef(kQuantityArea) = 1;
    decimals.GetDecimalsRef(kQuantityForce) = 4;
    return decimals;
}

struct SValueTextCase
{
    int units;
    int quantity;
    double value;
    const char* text;
};

TEST(CombinationResults, ValueTextsCarryTheQuantitysDecimalsAndUnit)
{
    const SValueTextCase cases[] = {
        {kUnitsMetricMPa, 8202, 12.34567, "12.346m3"},
        {kUnitsMetricMPa, 8203, 32.1, "32.1MN"},
        {kUnitsMetricMPa, 8204, 1.234, "1.23"},
        {kUnitsMetricMPa, 8215, 3.0, "3"},
        {kUnitsMetricMPa, 8216, 0.02, "0.0200MPa"},
        {kUnitsMetricTonnes, 8216, 2.5, "2.5000tonnes/m2"},
        {kUnitsImperialKsf, 8217, 4.26, "4.3ft2"},
        {kUnitsMetricMPa, 8204, kStableFactorOfSafety, "stable"},
        {kUnitsMetricMPa, 8202, DBL_MAX, "no wedges formed"},
        {kUnitsMetricMPa, 8205, 1.0, ""},
    };
    const CDecimalPlaces decimals = TestDecimals();
    for (const SValueTextCase& row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FormatCombinationValue(decimals, CUnitSystem(row.units), row.quantity, row.value), row.text);
    }
}

// The list as a spreadsheet takes it: every value in one column and its
// unit in the next, blanks replaced, rows numbered from 1, joints from 1.
TEST(CombinationResults, CopyListGivesTabSeparatedColumnsWithTheHeader)
{
    CCombinationSettings settings;  // quantities 8216 and 8202
    CCombinationResult first = Summary(0, 0.015, 7.5);
    first.joint_a = 0;
    first.joint_b = 1;
    first.joint_c = 3;
    CCombinationResult second = Summary(1, DBL_MAX, DBL_MAX);
    second.joint_a = 1;
    second.joint_b = 2;
    second.joint_c = 3;
    settings.GetResults() = {first, second};

    CUnitSystem units(kUnitsMetricMPa);
    CRecordingClipboard clipboard;
    ASSERT_TRUE(settings.CopyListToClipboard(TestDecimals(), units, clipboard));
    ASSERT_TRUE(clipboard.Text().has_value());
    EXPECT_EQ(clipboard.TextFormat(), "");
    EXPECT_EQ(*clipboard.Text(),
              "Combination\tJoint_A\tJoint_B\tJoint_C\tRequired_Support_Pressure\tUnits\tWedge_Volume\tUnits"
              "\r\n1\t1\t2\t4\t0.0150\tMPa\t7.500\tm3"
              "\r\n2\t2\t3\t4\tno_wedges_formed\t\tno_wedges_formed\t");
    // The caller's unit labels are left undecorated.
    EXPECT_EQ(units.GetVolumeLabel(), "m3");

    clipboard.SetRefuse(true);
    EXPECT_FALSE(settings.CopyListToClipboard(TestDecimals(), units, clipboard));
}

}  // namespace
