/*
 * Checks how the results of a study over tunnel trend and plunge are stored, searched, formatted
 * and offered for selection. A COptimizationDataSet holds one quantity's grid of values, with
 * DBL_MAX standing for an undefined cell, and COptimizationData keeps several such sets by
 * quantity code along with a current set. The plain tests build their own objects. The StudyData
 * tests start from a sized grid filled with the standard sets, write cells by code, then read back
 * values, extremes or orientations. Writing a cell also moves the current set, so tests that
 * depend on the selection choose it after their writes.
 */
#include <cfloat>
#include <climits>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "document/optimization_data.h"
#include "document/quantity_combo_box.h"
#include "document/study_quantities.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"

namespace {

// Has an empty unit and a two-decimal format. The grid tests use it because they look only at
// cells, not at texts.
COptimizationDataSet FactorOfSafetySet()
{
    return COptimizationDataSet(8204, "", "%.2f", "fos", "Min. Factor of Safety", "Minimum Factor of Safety", false);
}

TEST(OptimizationDataSet, CellsStartUndefinedAndTheAxisValueIsACellOfItsOwn)
{
    COptimizationDataSet set = FactorOfSafetySet();
    // Valid cells are i = 0..2 and j = 0..1, so (2, 1) is the last cell, while (1, 2) and (3, 0)
    // each lie one step outside.
    set.SetGridSize(3, 2);
    EXPECT_EQ(set.GetValue(2, 1), DBL_MAX);
    set.SetValue(2, 1, 1.25);
    set.SetValue(COptimizationDataSet::kTunnelAxisCell, COptimizationDataSet::kTunnelAxisCell, 0.75);
    EXPECT_EQ(set.GetValue(2, 1), 1.25);
    EXPECT_EQ(set.GetValue(1, 2), DBL_MAX);  // would alias (2, 0) in a flat grid without the check
    EXPECT_EQ(set.GetValue(COptimizationDataSet::kTunnelAxisCell, COptimizationDataSet::kTunnelAxisCell), 0.75);
    // Outside the grid: nothing read, nothing written.
    set.SetValue(3, 0, 9.0);
    set.SetValue(-1, 0, 9.0);
    EXPECT_EQ(set.GetValue(3, 0), DBL_MAX);
    // Setting the size again clears the grid even when the dimensions stay the same: the 1.25
    // written to (2, 1) is gone afterwards.
    set.SetGridSize(3, 2);
    EXPECT_EQ(set.GetValue(2, 1), DBL_MAX);
}

// The grid's extremes: ties go to the smaller trend index, then the smaller
// plunge index; the value at the axis and undefined cells take no part.
TEST(OptimizationDataSet, ExtremesSkipUndefinedCellsAndTheAxisValueAndKeepTheFirstTie)
{
    COptimizationDataSet set = FactorOfSafetySet();
    set.SetGridSize(3, 3);
    int minI = 0;
    int minJ = 0;
    int maxI = 0;
    int maxJ = 0;
    // With no defined cell the indices come back as INT_MAX. The zeros they start with would
    // otherwise look like a valid cell (0, 0), so callers must test for INT_MAX before indexing.
    set.GetMinMaxCells(minI, minJ, maxI, maxJ);
    EXPECT_EQ(minI, INT_MAX);
    EXPECT_EQ(maxJ, INT_MAX);
    double low = 0.0;
    double high = 0.0;
    // An empty grid gives an inverted range, low = DBL_MAX above high = -DBL_MAX, which a caller
    // can tell from a real one.
    set.GetMinMax(low, high);
    EXPECT_EQ(low, DBL_MAX);
    EXPECT_EQ(high, -DBL_MAX);

    // The tied minimum is written to (2, 0) first and to (1, 2) second, so the expected answer (1,
    // 2) can come only from index order, not from the order of writing. For the maximum, (0, 1)
    // wins over (2, 2) in the same way.
    set.SetValue(2, 0, 0.9);
    set.SetValue(1, 2, 0.9);
    set.SetValue(0, 1, 3.5);
    set.SetValue(2, 2, 3.5);
    // 0.1 is below every cell of the grid, so it would become the minimum if the axis value were
    // counted.
    set.SetValue(COptimizationDataSet::kTunnelAxisCell, COptimizationDataSet::kTunnelAxisCell, 0.1);
    set.GetMinMax(low, high);
    EXPECT_EQ(low, 0.9);
    EXPECT_EQ(high, 3.5);
    set.GetMinMaxCells(minI, minJ, maxI, maxJ);
    EXPECT_EQ(minI, 1);
    EXPECT_EQ(minJ, 2);
    EXPECT_EQ(maxI, 0);
    EXPECT_EQ(maxJ, 1);
}

TEST(OptimizationDataSet, ValueTexts)
{
    COptimizationDataSet set = COptimizationDataSet(8202, "m3", "%.3f", "wv", "Max. Wedge Volume",
                                                    "Maximum Wedge Volume", false);
    CDecimalPlaces decimals;
    // One decimal for orientations turns 30 into "30.0". The calls below that pass a null pointer
    // print the angles as 30.25 and 12.5 instead. The value follows the set's own "%.3f" in either
    // case.
    decimals.GetDecimalsRef(kQuantityOrientation) = 1;
    EXPECT_EQ(set.FormatValueText(&decimals, 30.0, 5.0, 12.3456),
              "Trend:  30.0\xC2\xB0  Plunge:  5.0\xC2\xB0\nMax. Wedge Volume:  12.346 m3");
    // An angle of DBL_MAX drops its part of the first line, whereas a value of DBL_MAX keeps its
    // line and its unit and reads "Undefined".
    EXPECT_EQ(set.FormatValueText(nullptr, 30.25, DBL_MAX, DBL_MAX),
              "Trend:  30.25\xC2\xB0\nMax. Wedge Volume:  Undefined m3");
    // Zero is a defined value and is printed as a number; only DBL_MAX reads as undefined.
    EXPECT_EQ(set.FormatValueText(nullptr, DBL_MAX, 12.5, 0.0), "Plunge:  12.5\xC2\xB0\nMax. Wedge Volume:  0.000 m3");
}

TEST(StudyQuantities, NamesCarryTheDesignFactorAndTheGroupPrefixes)
{
    CDecimalPlaces decimals;
    // Three decimals for the safety factor make the design factor 1.5 appear as "1.500" inside the
    // names below.
    decimals.GetDecimalsRef(kQuantitySafetyFactor) = 3;
    const std::vector<SStudyQuantity> group = MakeStudyQuantities(1.5, decimals, CUnitSystem(kUnitsMetricMPa), 6504);
    std::vector<int> codes;
    for (const SStudyQuantity& q : group)
        codes.push_back(q.code);
    // The order is part of the contract, and it does not follow the codes: 8204 comes after 8215,
    // and 8216 is last. The positions used below rely on it, such as 10 for 8215 and 12 for 8202.
    EXPECT_EQ(codes, (std::vector<int>{8200, 8201, 8206, 8207, 8208, 8209, 8210, 8211, 8212, 8213, 8215, 8204, 8202,
                                       8203, 8217, 8216}));
    EXPECT_EQ(group[10].shortName, "Num. < FS=1.500");
    EXPECT_EQ(group[10].description, "Number of wedges less than design factor of safety = 1.500");
    EXPECT_EQ(group[11].shortName, "Min. Factor of Safety");
    EXPECT_EQ(group[12].description, "Maximum Wedge Volume");
    EXPECT_EQ(group[12].unit, "m3");
    EXPECT_EQ(group[13].unit, "MN");
    EXPECT_EQ(group[15].shortName, "Pressure for FS=1.500");
    EXPECT_EQ(group[15].unit, "MPa");
    EXPECT_EQ(group[2].format, "%.1f");
    EXPECT_TRUE(group[0].axisSet);
    EXPECT_FALSE(group[2].axisSet);

    // With 3 in place of 6504 as the last argument, the names lose their "Min." and "Max."
    // prefixes. The order of the list stays the same, so the same positions can be compared.
    const std::vector<SStudyQuantity> single = MakeStudyQuantities(1.5, decimals, CUnitSystem(kUnitsImperialKsf), 3);
    EXPECT_EQ(single[11].shortName, "Factor of Safety");
    EXPECT_EQ(single[12].shortName, "Wedge Volume");
    EXPECT_EQ(single[15].unit, "ksf");
}

// A combo box that keeps what it was told.
class CRecordingCombo : public IQuantityComboBox
{
public:
    void ResetContent() override
    {
        texts.clear();
        codes.clear();
        selection = -1;
    }
    void AddItem(const std::string& text, int code) override
    {
        texts.push_back(text);
        codes.push_back(code);
    }
    void SetCurrentSelection(int index) override { selection = index; }
    void Enable(bool on) override { enabled = on; }

    std::vector<std::string> texts;
    std::vector<int> codes;
    // Starts at -2, a value ResetContent never leaves, so a combo that was never reset differs
    // from one that was reset and has no selection (-1).
    int selection = -2;
    bool enabled = false;
};

// A fixed current axis. Its plunge of 12.5 falls between whole degrees, so a result that carries
// it must have come from here and not from a grid cell.
struct SAxis : IStudyAxisSource
{
    double GetTunnelTrend() const override { return 120.0; }
    double GetTunnelPlunge() const override { return 12.5; }
};

// A study over trend 0-360 in 37 samples (10 degree steps) and plunge 0-90 in
// 10 samples (10 degree steps), with the standard sets.
class StudyData : public testing::Test
{
protected:
    // The settings and the grid size come before the sets, because an object that has been given
    // neither refuses to add one.
    void SetUp() override
    {
        data.SetSettings(COptimizationSettings());
        data.SetGridSize(37, 10);
        AddStudyDataSets(data, MakeStudyQuantities(1.5, CDecimalPlaces(), CUnitSystem(kUnitsMetricMPa), 6504));
    }

    // Declared before data, which is built with its address: members are constructed in this order
    // and destroyed in reverse, so the axis outlives its user.
    SAxis axis;
    COptimizationData data{&axis};
};

TEST_F(StudyData, SetsAreFoundByCodeAndSettingAValueSelectsItsSet)
{
    EXPECT_EQ(data.GetDataSetCount(), 16);
    EXPECT_EQ(data.FindDataSet(8216), 15);
    EXPECT_EQ(data.FindDataSet(8205), -1);
    EXPECT_EQ(data.GetCurrentIndex(), -1);
    // With no current set, reading a cell gives DBL_MAX rather than failing.
    EXPECT_EQ(data.GetValue(0, 0), DBL_MAX);
    // The write names its set by code, and that set becomes current: 8202 sits at index 12, and
    // the GetValue call without a code then reads from it.
    data.SetValue(4, 2, 8202, 17.5);
    EXPECT_EQ(data.GetCurrentIndex(), 12);
    EXPECT_EQ(data.GetValue(4, 2), 17.5);
    EXPECT_EQ(data.GetCurrentShortName(), "Max. Wedge Volume");

    COptimizationData empty;
    EXPECT_FALSE(empty.AddDataSet(8204, "", "%g", "fos", "FS", "FS", false));
    EXPECT_EQ(empty.GetDataSetCount(), 0);
}

TEST_F(StudyData, ShownSetsAreCountedAndAnExclusiveShowClearsTheOthers)
{
    data.SetShown(8204, true, false);
    data.SetShown(8202, true, false);
    EXPECT_EQ(data.CountShown(), 2);
    // The last argument makes the choice exclusive: the two sets shown before are switched off, so
    // the count falls from 2 to 1.
    data.SetShown(8216, true, true);
    EXPECT_EQ(data.CountShown(), 1);
    EXPECT_TRUE(data.GetDataSet(data.FindDataSet(8216))->IsShown());
}

TEST_F(StudyData, TheQuantityComboListsEverySetButTheAxes)
{
    CRecordingCombo combo;
    data.FillQuantityCombo(combo, true, 8202);
    ASSERT_EQ(combo.codes.size(), 15u);  // 14 sets + constant size
    // The two axis sets, 8200 and 8201, are left out, so the first entry is 8206 and positions in
    // the combo differ from set indices.
    EXPECT_EQ(combo.codes.front(), 8206);
    EXPECT_EQ(combo.texts.back(), "Constant Size (no scaling)");
    EXPECT_EQ(combo.codes.back(), kQuantityCodeConstantSize);
    EXPECT_EQ(combo.codes[static_cast<std::size_t>(combo.selection)], 8202);
    EXPECT_TRUE(combo.enabled);

    COptimizationData empty;
    // The same combo is filled again, so the entries of the first call must be removed. Asking for
    // 8202 selects nothing when there are no sets.
    empty.FillQuantityCombo(combo, false, 8202);
    EXPECT_TRUE(combo.codes.empty());
    EXPECT_FALSE(combo.enabled);
    EXPECT_EQ(combo.selection, -1);
}

// Equation sets follow the standard sets; each cell holds the equation's
// value or stays undefined when it cannot be evaluated. Evaluating reads the
// sets without moving the view's current set.
TEST_F(StudyData, EquationsAreEvaluatedCellByCellOverTheStandardSets)
{
    CNameValueList equations;
    equations.Add({"Density", "ww/wv"});
    // An incomplete formula still gets its set and its code, which keeps codes in step with the
    // list: the first equation is 8218, the second 8219. Only its cells stay undefined.
    equations.Add({"Broken", "fos+"});
    data.AddEquationSets(equations);
    ASSERT_EQ(data.FindDataSet(8218), 16);
    ASSERT_EQ(data.FindDataSet(8219), 17);
    EXPECT_EQ(data.GetDataSet(16)->GetName(true), "Density");

    std::vector<std::string> names;
    std::vector<std::string> descriptions;
    std::vector<int> codes;
    data.GetQuantityList(names, descriptions, codes);
    EXPECT_EQ(codes.size(), 16u);  // the equations are no variables

    data.SetValue(3, 4, 8202, 10.0);
    data.SetValue(3, 4, 8203, 26.5);
    // Selected after the writes, since each SetValue moves the current set. The last check can
    // then show that evaluating left the selection alone.
    data.SelectQuantity(8204);
    data.EvaluateEquations(3, 4);
    // ww / wv = 26.5 / 10 = 2.65 (a rock of unit weight 2.65).
    EXPECT_DOUBLE_EQ(data.GetDataSet(16)->GetValue(3, 4), 2.65);
    EXPECT_EQ(data.GetDataSet(17)->GetValue(3, 4), DBL_MAX);
    EXPECT_EQ(data.GetCurrentIndex(), data.FindDataSet(8204));
}

// An equation that divides by zero gives no number: the cell is undefined,
// reads "Undefined" and takes no part in the set's range, which the cells
// that have a value still give.
TEST_F(StudyData, AnEquationWithoutAFiniteResultLeavesItsCellUndefined)
{
    CNameValueList equations;
    equations.Add({"Ratio", "ww/(wv-10)"});
    data.AddEquationSets(equations);
    const struct {
        const char* name;
        double volume, weight;
        double value;  // DBL_MAX: undefined
    } cases[] = {{"positive over zero (inf)", 10.0, 26.5, DBL_MAX},
                 {"negative over zero (-inf)", 10.0, -1.0, DBL_MAX},
                 {"zero over zero (NaN)", 10.0, 0.0, DBL_MAX},
                 {"a value: 26.5 / (12 - 10)", 12.0, 26.5, 13.25},
                 {"a value: 3 / (8 - 10)", 8.0, 3.0, -1.5}};
    COptimizationDataSet& ratio = *data.GetDataSet(data.FindDataSet(8218));
    // Each case has a trend index of its own, so all five results remain in the grid for the range
    // check that follows.
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(cases[k].name);
        data.SetValue(k, 0, 8202, cases[k].volume);
        data.SetValue(k, 0, 8203, cases[k].weight);
        data.EvaluateEquations(k, 0);
        EXPECT_EQ(ratio.GetValue(k, 0), cases[k].value);
    }
    EXPECT_NE(ratio.FormatValueText(nullptr, 0.0, 0.0, ratio.GetValue(0, 0)).find("Ratio:  Undefined"),
              std::string::npos);
    double low = 0.0;
    double high = 0.0;
    // Only 13.25 and -1.5 are defined. An infinity stored in one of the other cells would have
    // become an end of this range.
    ratio.GetMinMax(low, high);
    EXPECT_EQ(low, -1.5);
    EXPECT_EQ(high, 13.25);
    EXPECT_TRUE(ratio.HasDefinedValue());
    ratio.SetGridSize(37, 10);
    EXPECT_FALSE(ratio.HasDefinedValue());
}

// Cell (i, j) of the default grid is the axis trend 10 i, plunge 10 j.
TEST_F(StudyData, TheExtremeCellGivesTheAxisToTurnTo)
{
    EXPECT_FALSE(data.FindMinimumOrientation().has_value());  // no current set
    data.SelectQuantity(8204);
    EXPECT_FALSE(data.FindMinimumOrientation().has_value());  // nothing defined
    // The cell (4, 2) stands for trend 40 and plunge 20, and (30, 9) for trend 300 and plunge 90.
    // The value 1.9 lies between the other two and must win neither search.
    data.SetValue(4, 2, 8204, 0.7);
    data.SetValue(30, 9, 8204, 4.2);
    data.SetValue(5, 5, 8204, 1.9);
    const std::optional<STrendPlunge> low = data.FindMinimumOrientation();
    ASSERT_TRUE(low.has_value());
    EXPECT_EQ(low->trend, 40.0);
    EXPECT_EQ(low->plunge, 20.0);
    const std::optional<STrendPlunge> high = data.FindMaximumOrientation();
    ASSERT_TRUE(high.has_value());
    EXPECT_EQ(high->trend, 300.0);
    EXPECT_EQ(high->plunge, 90.0);
}

// A study of the trend alone keeps the current plunge: 361 samples over
// 0-360 step one degree, so cell 45 is trend 45.
TEST(OptimizationData, ASingleAxisStudyKeepsTheOtherAngleOfTheCurrentAxis)
{
    SAxis axis;
    COptimizationData data(&axis);
    COptimizationSettings settings;
    settings.SetRangeType(kRangeOfTrend);
    data.SetSettings(settings);
    // The counts are read from the settings after the range type is set, so the grid matches a
    // study of the trend alone.
    data.SetGridSize(settings.GetTrendCount(), settings.GetPlungeCount());
    ASSERT_TRUE(data.AddDataSet(8204, "", "%.2f", "fos", "FS", "FS", false));
    data.SetValue(45, 0, 8204, 0.5);
    data.SetValue(200, 0, 8204, 0.8);
    const std::optional<STrendPlunge> low = data.FindMinimumOrientation();
    ASSERT_TRUE(low.has_value());
    EXPECT_EQ(low->trend, 45.0);
    // The plunge comes from the axis source, not from the cell's index j = 0.
    EXPECT_EQ(low->plunge, 12.5);

    COptimizationData withoutAxis;
    EXPECT_EQ(withoutAxis.GetCurrentAxis().trend, DBL_MAX);
}

// The views know the results they were built from by serial, not by
// address: results made where freed ones lay (as the allocator gives freed
// memory again) still read as new.
TEST(OptimizationData, ResultsInTheMemoryOfFreedOnesHaveANewSerial)
{
    // Raw storage with the class's size and alignment lets two objects be built one after the
    // other at the same address. Placement new allocates nothing, so each needs an explicit
    // destructor call and must not be deleted.
    alignas(COptimizationData) unsigned char memory[sizeof(COptimizationData)];
    auto* first = new (memory) COptimizationData();
    // Copied while the object is alive, because it may not be read after its destructor has run.
    const unsigned long long first_serial = first->GetSerial();
    first->~COptimizationData();
    auto* second = new (memory) COptimizationData();
    // Confirms the premise of the test: the addresses are equal, so only the serial can tell the
    // two objects apart.
    EXPECT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    EXPECT_NE(second->GetSerial(), first_serial);
    const COptimizationData third;
    EXPECT_NE(third.GetSerial(), second->GetSerial());
    EXPECT_NE(third.GetSerial(), first_serial);
    second->~COptimizationData();
}

TEST(OptimizationData, QuantityViewClasses)
{
    // The codes sit on both sides of each change of class: 8204 and 8205, 8215 and 8216, 8217 and
    // 8218.
    const struct
    {
        int code;
        int viewClass;
    } cases[] = {{8200, 7001}, {8204, 7001}, {8205, 7000}, {8206, 7000}, {8215, 7000},
                 {8216, 7001}, {8217, 7001}, {8218, 7002}, {8219, 7002}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(GetQuantityViewClass(row.code), row.viewClass);
    }
}

}  // namespace
