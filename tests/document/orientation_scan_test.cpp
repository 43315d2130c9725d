#include <array>
#include <cfloat>

#include <gtest/gtest.h>

#include "document/optimization_data.h"
#include "document/orientation_sample.h"
#include "document/orientation_scan.h"
#include "document/wedge_selection.h"

namespace {

CWedgeSummary Wedge(int mode, double fs, double volume, double weight, double area, double pressure)
{
    CWedgeSummary wedge;
    wedge.formed = true;
    wedge.failure_mode = mode;
    wedge.factor_of_safety = fs;
    wedge.volume = volume;
    wedge.weight = weight;
    wedge.excavation_face_area = area;
    wedge.support_pressure = pressure;
    return wedge;
}

// Ten hand-made wedges: slot 0 falls (FS 0), slot 1 slides on joint 1
// (FS 1.2), slot 2 slides on joints 1 and 2 above design (FS 2.5), slot 3 is
// stable, slot 4 did not form (its values must be ignored), slot 8 is an end
// wedge that lifts (FS 0.5), slot 9 an end wedge sliding on joint 3 (FS 1.4).
std::array<CWedgeSummary, 10> HandMadeWedges()
{
    std::array<CWedgeSummary, 10> wedges;
    wedges[0] = Wedge(2, 0.0, 3.0, 0.081, 2.0, 0.05);
    wedges[1] = Wedge(3, 1.2, 5.0, 0.135, 4.0, 0.02);
    wedges[2] = Wedge(6, 2.5, 1.0, 0.027, 6.0, 0.0);
    wedges[3] = Wedge(1, DBL_MAX, 0.5, 0.0135, 1.0, 0.0);
    wedges[4] = Wedge(2, 0.0, 99.0, 9.0, 99.0, 9.0);
    wedges[4].formed = false;
    wedges[8] = Wedge(9, 0.5, 10.0, 0.27, 7.0, 0.08);
    wedges[9] = Wedge(5, 1.4, 2.0, 0.054, 3.0, 0.01);
    return wedges;
}

struct ReductionCase {
    const char* name;
    int selection;
    SOrientationValues expected;
};

SOrientationValues Expected(double pressure, double volume, double weight, double area, double fs, int below,
                            std::array<int, 10> by_mode)
{
    SOrientationValues values;
    values.trend = 30.0;
    values.plunge = 10.0;
    values.support_pressure = pressure;
    values.volume = volume;
    values.weight = weight;
    values.face_area = area;
    values.factor_of_safety = fs;
    values.below_design = below;
    values.by_mode = by_mode;
    return values;
}

} // namespace

// Design factor 1.5. Expected values worked out by hand from the list above:
// - perimeter (slots 0-7, formed: 0, 1, 2, 3): largest pressure 0.05 (slot 0),
//   volume 5 and weight 0.135 (slot 1), face area 6 (slot 2); smallest FS 0
//   (slot 0); below design: slot 0 (0 < 1.5) and slot 1 (1.2 < 1.5), not
//   slot 2 (2.5) nor stable slot 3 -> 2; one each of modes 2, 3, 6.
// - ends (slots 8, 9): pressure 0.08, volume 10, weight 0.27, area 7 (slot
//   8); FS 0.5; both below design -> 2; one each of modes 5 and 9.
// - all: the extremes of both groups; below design 4.
// - slot 2 alone: its own values, above design -> 0 below, one mode 6.
// - slot 4 alone (not formed): nothing counts; FS stays "none" (DBL_MAX).
TEST(OrientationReduction, ExtremesAndCountsOverTheSelectedFormedWedges)
{
    const ReductionCase cases[] = {
        {"perimeter", kWedgeSelectionPerimeter,
         Expected(0.05, 5.0, 0.135, 6.0, 0.0, 2, {0, 0, 1, 1, 0, 0, 1, 0, 0, 0})},
        {"ends", kWedgeSelectionEnds, Expected(0.08, 10.0, 0.27, 7.0, 0.5, 2, {0, 0, 0, 0, 0, 1, 0, 0, 0, 1})},
        {"all", kWedgeSelectionAll, Expected(0.08, 10.0, 0.27, 7.0, 0.0, 4, {0, 0, 1, 1, 0, 1, 1, 0, 0, 1})},
        {"slot 2", 2, Expected(0.0, 1.0, 0.027, 6.0, 2.5, 0, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0})},
        {"slot 4 not formed", 4, Expected(0.0, 0.0, 0.0, 0.0, DBL_MAX, 0, {})},
    };
    for (const ReductionCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReduceOrientationSample(HandMadeWedges(), row.selection, 1.5, 30.0, 10.0), row.expected);
    }
}

TEST(OrientationReduction, WedgeFlagsAndEndWedgeSwitchFollowTheSelection)
{
    const CWedgeFlags perimeter = GetSelectedWedgeFlags(kWedgeSelectionPerimeter);
    const CWedgeFlags ends = GetSelectedWedgeFlags(kWedgeSelectionEnds);
    const CWedgeFlags one = GetSelectedWedgeFlags(9);
    for (int slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(perimeter.GetFlag(slot), slot < 8);
        EXPECT_EQ(ends.GetFlag(slot), slot >= 8);
        EXPECT_EQ(one.GetFlag(slot), slot == 9);
    }
    EXPECT_TRUE(IsEndWedgeSwitchOn(true, kWedgeSelectionAll));
    EXPECT_TRUE(IsEndWedgeSwitchOn(true, 8));
    EXPECT_FALSE(IsEndWedgeSwitchOn(true, kWedgeSelectionPerimeter));
    EXPECT_FALSE(IsEndWedgeSwitchOn(false, kWedgeSelectionEnds));
}

// Cell (i, j) of the sets holds the reduced values, counts as doubles.
TEST(OrientationReduction, StoresEveryStandardQuantityInItsCell)
{
    COptimizationData data;
    data.SetGridSize(2, 1);
    const char* none = "";
    for (int code : {8200, 8201, 8202, 8203, 8204, 8206, 8207, 8208, 8209, 8210, 8211, 8212, 8213, 8215, 8216, 8217})
        ASSERT_TRUE(data.AddDataSet(code, none, "%g", none, none, none, code <= 8201));
    const SOrientationValues values =
        ReduceOrientationSample(HandMadeWedges(), kWedgeSelectionAll, 1.5, 30.0, 10.0);
    StoreOrientationValues(data, 1, 0, values);
    const struct {
        int code;
        double value;
    } expected[] = {{8200, 30.0}, {8201, 10.0}, {8202, 10.0}, {8203, 0.27}, {8204, 0.0}, {8206, 1},
                    {8207, 1},    {8208, 0},    {8209, 1},    {8210, 1},    {8211, 0},   {8212, 0},
                    {8213, 1},    {8215, 4},    {8216, 0.08}, {8217, 7.0}};
    for (const auto& row : expected) {
        SCOPED_TRACE(row.code);
        EXPECT_EQ(data.GetDataSet(data.FindDataSet(row.code))->GetValue(1, 0), row.value);
    }
}

TEST(OrientationScanSamples, AxesFollowTheRangeTypeAndEndAtTheModelAxis)
{
    CAnalysisInput model;
    model.project.SetTrend(30.0);
    model.project.SetPlunge(10.0);
    COptimizationSettings settings;
    settings.SetRangeType(kRangeOfTrend);
    ASSERT_TRUE(settings.SetNumTrendOnly(5));
    const COrientationScan trends(model, settings);
    ASSERT_EQ(trends.GetSampleCount(), 5);
    // 0 + (360 - 0) * k / 4 = 90 k
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(trends.GetSampleAxis(k).trend, 90.0 * k);
        EXPECT_EQ(trends.GetSampleAxis(k).plunge, 10.0);
    }
    EXPECT_EQ(trends.GetSampleAxis(5).trend, 30.0);
    EXPECT_EQ(trends.GetSampleAxis(5).plunge, 10.0);

    settings.SetRangeType(kRangeOfPlunge);
    settings.SetPlungeMin(-30);
    settings.SetPlungeMax(60);
    ASSERT_TRUE(settings.SetNumPlungeOnly(4));
    const COrientationScan plunges(model, settings);
    ASSERT_EQ(plunges.GetSampleCount(), 4);
    // -30 + 90 k / 3 = -30, 0, 30, 60 at the model's trend
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(plunges.GetSampleAxis(k).trend, 30.0);
        EXPECT_EQ(plunges.GetSampleAxis(k).plunge, -30.0 + 30.0 * k);
    }

    settings.SetRangeType(kRangeOfTrendAndPlunge);
    ASSERT_TRUE(settings.SetNumTrend(3));
    ASSERT_TRUE(settings.SetNumPlunge(2));
    const COrientationScan grid(model, settings);
    ASSERT_EQ(grid.GetSampleCount(), 6);
    // Trend index major: k = 3 is trend index 1 (180), plunge index 1 (60).
    EXPECT_EQ(grid.GetSampleAxis(3).trend, 180.0);
    EXPECT_EQ(grid.GetSampleAxis(3).plunge, 60.0);
    EXPECT_EQ(grid.GetSampleAxis(4).trend, 360.0);
    EXPECT_EQ(grid.GetSampleAxis(4).plunge, -30.0);
}

// 1000 x 100 = 100000 samples is the largest scan; 1001 x 100 = 100100 is
// refused before anything runs.
TEST(OrientationScanSamples, GridsOfMoreThanAHundredThousandSamplesAreRefused)
{
    COptimizationSettings settings;
    ASSERT_TRUE(settings.SetNumTrend(1000));
    ASSERT_TRUE(settings.SetNumPlunge(100));
    EXPECT_FALSE(COrientationScan(CAnalysisInput(), settings).IsTooLarge());
    ASSERT_TRUE(settings.SetNumTrend(1001));
    COrientationScan scan(CAnalysisInput(), settings);
    EXPECT_TRUE(scan.IsTooLarge());
    bool called = false;
    EXPECT_FALSE(scan.Run(1, [&](int) { return called = true; }));
    EXPECT_FALSE(called);
}
