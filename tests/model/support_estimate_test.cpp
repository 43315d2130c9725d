#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "model/support_estimate.h"
#include "model/support_estimate_diameter.h"

namespace {

// One choice of support, built up from the defaults (every part disabled,
// first type and size, spacings 1, D = 1, MPa, metric).
struct CapacityCase {
    const char* name;
    std::function<void(CSupportEstimate&)> choose;
    double expected;
    double tolerance;
};

void EnableRockbolts(CSupportEstimate& e, int type, double spacing)
{
    e.GetRockbolts().SetEnabled(true);
    e.GetRockbolts().SetType(type);
    e.GetRockbolts().SetSpacing(spacing);
}

void EnableSteelSets(CSupportEstimate& e, int type, int size, double spacing)
{
    e.GetSteelSets().SetEnabled(true);
    e.GetSteelSets().SetType(type);
    e.GetSteelSets().SetSize(size);
    e.GetSteelSets().SetSpacing(spacing);
}

void EnableShotcrete(CSupportEstimate& e, int kind)
{
    e.GetShotcrete().SetEnabled(true);
    e.GetShotcrete().SetKind(kind);
}

// Each capacity worked by hand from the published constants (C, k) of its
// support type; the code only looks the constants up, so a wrong table row,
// formula, unit factor or length conversion shows here.
TEST(SupportEstimate, CapacitiesAgainstHandCalculations)
{
    const CapacityCase cases[] = {
        // 34 mm bolt, C = 0.354 MPa·m²: 0.354 / 1² = 0.354 MPa.
        {"bolt type 0 at 1 m", [](CSupportEstimate& e) { EnableRockbolts(e, 0, 1.0); }, 0.354, 1e-12},
        // 0.354 / 2² = 0.0885 MPa.
        {"bolt type 0 at 2 m", [](CSupportEstimate& e) { EnableRockbolts(e, 0, 2.0); }, 0.0885, 1e-12},
        // 0.0885 MPa x 100 (t/m² per MPa) = 8.85 t/m².
        {"bolt type 0 at 2 m in t/m2",
         [](CSupportEstimate& e) {
             EnableRockbolts(e, 0, 2.0);
             e.SetPressureUnit(kEstimateUnitTonnesPerSquareMetre);
         },
         8.85, 1e-12},
        // 1 ft = 0.3048 m (the single-precision 0.30479999): 0.354 / 0.3048² =
        // 0.354 / 0.09290304 = 3.81042 MPa, before any unit factor.
        {"bolt type 0 at 1 ft",
         [](CSupportEstimate& e) {
             EnableRockbolts(e, 0, 1.0);
             e.SetImperialUnits(true);
         },
         3.81042, 5e-6},
        // Birdcage cable, C = 0.3: 0.3 / 1.5² = 0.133333 MPa.
        {"bolt type 9 at 1.5 m", [](CSupportEstimate& e) { EnableRockbolts(e, 9, 1.5); }, 0.3 / 2.25, 1e-12},
        // Wide flange rib 305 mm, C = 19.9, k = 1.23: 10^-1.23 = 0.0588844,
        // x 19.9 / 1 = 1.17180 MPa.
        {"steel set (0, 0), D 10, s 1",
         [](CSupportEstimate& e) {
             EnableSteelSets(e, 0, 0, 1.0);
             e.SetDiameter(10.0);
         },
         1.17180, 5e-6},
        // I section rib 152 x 203, C = 11.1, k = 1.33: 5^-1.33 = e^(-1.33 x
        // 1.609438) = e^-2.140553 = 0.117590; x 11.1 / 2 = 0.652624 MPa.
        {"steel set (1, 1), D 5, s 2",
         [](CSupportEstimate& e) {
             EnableSteelSets(e, 1, 1, 2.0);
             e.SetDiameter(5.0);
         },
         0.652624, 5e-6},
        // 1000 mm concrete, C = 57.8, k = 0.92: 8^-0.92 = e^(-0.92 x 2.079442) =
        // e^-1.913086 = 0.147624; x 57.8 = 8.53267 MPa.
        {"shotcrete kind 0, D 8",
         [](CSupportEstimate& e) {
             EnableShotcrete(e, 0);
             e.SetDiameter(8.0);
         },
         8.53267, 5e-6},
        // Half-day-old 50 mm shotcrete, C = 0.6, k = 1: 0.6 / 10 = 0.06 MPa.
        {"shotcrete kind 6, D 10",
         [](CSupportEstimate& e) {
             EnableShotcrete(e, 6);
             e.SetDiameter(10.0);
         },
         0.06, 1e-12},
        // The square example (D = 6): bolts 0.354 + shotcrete 0.6 / 6 = 0.454 MPa.
        {"bolts and shotcrete, D 6",
         [](CSupportEstimate& e) {
             EnableRockbolts(e, 0, 1.0);
             EnableShotcrete(e, 6);
             e.SetDiameter(6.0);
         },
         0.454, 1e-12},
        // The same 0.454 MPa x 20.88543423315 = 9.48199 ksf ...
        {"bolts and shotcrete in ksf",
         [](CSupportEstimate& e) {
             EnableRockbolts(e, 0, 1.0);
             EnableShotcrete(e, 6);
             e.SetDiameter(6.0);
             e.SetPressureUnit(kEstimateUnitKsf);
         },
         9.481987, 5e-6},
        // ... and x 10.43913796 = 4.739369 t/ft².
        {"bolts and shotcrete in t/ft2",
         [](CSupportEstimate& e) {
             EnableRockbolts(e, 0, 1.0);
             EnableShotcrete(e, 6);
             e.SetDiameter(6.0);
             e.SetPressureUnit(kEstimateUnitTonsPerSquareFoot);
         },
         4.739369, 5e-6},
        // All three: 0.354 + 19.9 x 6^-1.23 (= e^(-1.23 x 1.791759) = 0.110376,
        // x 19.9 = 2.196479) + 0.1 = 2.650479 MPa.
        {"all three parts, D 6",
         [](CSupportEstimate& e) {
             EnableRockbolts(e, 0, 1.0);
             EnableSteelSets(e, 0, 0, 1.0);
             EnableShotcrete(e, 6);
             e.SetDiameter(6.0);
         },
         2.650479, 5e-6},
        // A disabled part counts nothing even with a valid type and spacing.
        {"disabled parts",
         [](CSupportEstimate& e) {
             e.GetRockbolts().SetType(0);
             e.SetDiameter(6.0);
         },
         0.0, 0.0},
        {"bolt without a type", [](CSupportEstimate& e) { EnableRockbolts(e, CRockboltEstimate::kNoType, 1.0); }, 0.0,
         0.0},
        {"bolt type past the table", [](CSupportEstimate& e) { EnableRockbolts(e, 10, 1.0); }, 0.0, 0.0},
        {"steel set size past its type", [](CSupportEstimate& e) { EnableSteelSets(e, 1, 2, 1.0); }, 0.0, 0.0},
        {"shotcrete kind past the table", [](CSupportEstimate& e) { EnableShotcrete(e, 7); }, 0.0, 0.0},
        // Zero or negative lengths would divide by zero or give a negative
        // capacity: the part gives none instead.
        {"bolt spacing 0", [](CSupportEstimate& e) { EnableRockbolts(e, 0, 0.0); }, 0.0, 0.0},
        {"steel spacing -1", [](CSupportEstimate& e) { EnableSteelSets(e, 0, 0, -1.0); }, 0.0, 0.0},
        {"shotcrete at D 0",
         [](CSupportEstimate& e) {
             EnableShotcrete(e, 0);
             e.SetDiameter(0.0);
         },
         0.0, 0.0},
    };
    for (const CapacityCase& row : cases) {
        SCOPED_TRACE(row.name);
        CSupportEstimate estimate;
        row.choose(estimate);
        const double total = estimate.GetMaxSupportPressure();
        EXPECT_TRUE(std::isfinite(total));
        EXPECT_NEAR(total, row.expected, row.tolerance);
    }
}

// The imperial steel-set diameter: D = 32.8084 ft is 10 m, so the wide
// flange rib gives the 1.17180 MPa of the metric case (the single-precision
// foot moves it by a few parts in 10^8).
TEST(SupportEstimate, ImperialLengthsAreConvertedBeforeTheFormula)
{
    CSupportEstimate estimate;
    estimate.SetImperialUnits(true);
    EnableSteelSets(estimate, 0, 0, 1.0 / 0.3048);
    estimate.SetDiameter(10.0 / 0.3048);
    EXPECT_NEAR(estimate.GetMaxSupportPressure(), 1.17180, 5e-6);
}

TEST(SupportEstimate, LatticeGirderSizesCarryAlike)
{
    for (int type : {3, 4}) {
        SCOPED_TRACE(type);
        CSteelSetEstimate sets;
        sets.SetType(type);
        sets.SetDiameter(7.0);
        sets.SetSize(0);
        const double first = sets.GetCapacity();
        sets.SetSize(1);
        EXPECT_GT(first, 0.0);
        EXPECT_DOUBLE_EQ(sets.GetCapacity(), first);
    }
}

// The sizes as the Part's imperial table prints them: widths and depths in
// inches cut (not rounded) to hundredths, weights cut to whole lb/ft.
// 203 mm / 25.4 = 7.9921 -> 7.99; 67 kg/m x 0.67056 = 44.93 -> 44;
// 254 mm / 25.4 = 10 exactly, which must not become 9.99.
TEST(SupportEstimate, SteelSetSizesInBothUnitSystems)
{
    struct Row {
        int type, size;
        double width_mm, depth_mm;
        int weight_kg;
        double width_in, depth_in;
        int weight_lb;
    };
    const Row rows[] = {
        {0, 0, 305, 305, 97, 12, 12, 65},          {0, 1, 203, 203, 67, 7.99, 7.99, 44},
        {0, 2, 150, 150, 32, 5.9, 5.9, 21},        {1, 0, 203, 254, 82, 7.99, 10, 54},
        {1, 1, 152, 203, 52, 5.98, 7.99, 34},      {2, 0, 171, 138, 38, 6.73, 5.43, 25},
        {2, 1, 124, 108, 21, 4.88, 4.25, 14},      {3, 0, 220, 190, 19, 8.66, 7.48, 12},
        {3, 1, 140, 130, 18, 5.51, 5.11, 12},      {4, 0, 220, 280, 29, 8.66, 11.02, 19},
        {4, 1, 140, 200, 26, 5.51, 7.87, 17},
    };
    CSteelSetEstimate metric;
    CSteelSetEstimate imperial;
    imperial.SetImperial(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.type << "," << row.size);
        const auto mm = metric.GetSizeProperties(row.type, row.size);
        const auto in = imperial.GetSizeProperties(row.type, row.size);
        ASSERT_TRUE(mm && in);
        EXPECT_EQ(mm->width, row.width_mm);
        EXPECT_EQ(mm->depth, row.depth_mm);
        EXPECT_EQ(mm->weight, row.weight_kg);
        EXPECT_DOUBLE_EQ(in->width, row.width_in);
        EXPECT_DOUBLE_EQ(in->depth, row.depth_in);
        EXPECT_EQ(in->weight, row.weight_lb);
    }
    EXPECT_FALSE(metric.GetSizeProperties(0, 3));
    EXPECT_FALSE(metric.GetSizeProperties(5, 0));
    EXPECT_FALSE(metric.GetSizeProperties(-1, 0));
}

TEST(SupportEstimate, TypeAndSizeCounts)
{
    EXPECT_EQ(CRockboltEstimate::GetTypeCount(), 10);
    EXPECT_EQ(CSteelSetEstimate::GetTypeCount(), 5);
    EXPECT_EQ(CShotcreteEstimate::GetKindCount(), 7);
    const int sizes[] = {-1, 3, 2, 2, 2, 2, -1};
    for (int type = -1; type <= 5; ++type)
        EXPECT_EQ(CSteelSetEstimate::GetSizeCount(type), sizes[type + 1]) << type;
    EXPECT_EQ(CSteelSetEstimate::GetTypeName(3), "3 bar lattice girder");
    EXPECT_EQ(CSteelSetEstimate::GetTypeName(5), "");
}

TEST(SupportEstimate, ShotcreteKindsInBothUnitSystems)
{
    CShotcreteEstimate shotcrete;
    const auto metric = shotcrete.GetKindProperties(5);
    ASSERT_TRUE(metric);
    EXPECT_EQ(metric->thickness, 50);
    EXPECT_EQ(metric->age, 3.0);
    EXPECT_EQ(metric->ucs, 11.0);
    shotcrete.SetImperial(true);
    // The imperial column is a table of its own: 150 mm and 100 mm both 6 in.
    EXPECT_EQ(shotcrete.GetKindProperties(2)->thickness, 6);
    EXPECT_EQ(shotcrete.GetKindProperties(3)->thickness, 6);
    const auto young = shotcrete.GetKindProperties(6);
    ASSERT_TRUE(young);
    EXPECT_EQ(young->thickness, 3);
    EXPECT_EQ(young->age, 0.5);
    EXPECT_EQ(young->ucs, 125.0);
    EXPECT_FALSE(shotcrete.GetKindProperties(7));
    EXPECT_FALSE(shotcrete.GetKindProperties(-1));
}

TEST(SupportEstimate, BoltNamesFollowTheUnitSystem)
{
    CSupportEstimate estimate;
    const CRockboltEstimate& bolts = estimate.GetRockbolts();
    EXPECT_EQ(bolts.GetTypeName(0), "34 mm Rockbolt");
    EXPECT_EQ(bolts.GetTypeName(7), "22 mm Fiberglass");
    EXPECT_EQ(bolts.GetTypeName(10), "");
    estimate.SetImperialUnits(true);
    EXPECT_EQ(bolts.GetTypeName(0), "1.33 in Rockbolt");
    EXPECT_EQ(bolts.GetTypeName(6), "0.79 in Rebar");
    EXPECT_EQ(bolts.GetTypeName(9), "Birdcage Cable");
    estimate.Reset();
    EXPECT_EQ(bolts.GetTypeName(0), "34 mm Rockbolt");
}

// The sheet copies the document's estimate in and its own back out: the
// choices and the diameter travel, the receiver's units stay.
TEST(SupportEstimate, CopyTakesChoicesAndDiameterButKeepsUnits)
{
    CSupportEstimate source;
    EnableRockbolts(source, 3, 1.5);
    EnableSteelSets(source, 2, 1, 0.75);
    EnableShotcrete(source, 4);
    source.SetDiameter(7.5);

    CSupportEstimate target;
    target.SetImperialUnits(true);
    target.SetPressureUnit(kEstimateUnitKsf);
    target.CopyFrom(source);

    EXPECT_EQ(target.GetDiameter(), 7.5);
    EXPECT_EQ(target.GetRockbolts().GetType(), 3);
    EXPECT_EQ(target.GetRockbolts().GetSpacing(), 1.5);
    EXPECT_EQ(target.GetSteelSets().GetType(), 2);
    EXPECT_EQ(target.GetSteelSets().GetSize(), 1);
    EXPECT_EQ(target.GetSteelSets().GetSpacing(), 0.75);
    EXPECT_EQ(target.GetShotcrete().GetKind(), 4);
    for (const CSupportEstimatePart* part :
         {static_cast<const CSupportEstimatePart*>(&target.GetRockbolts()),
          static_cast<const CSupportEstimatePart*>(&target.GetSteelSets()),
          static_cast<const CSupportEstimatePart*>(&target.GetShotcrete())}) {
        EXPECT_TRUE(part->IsEnabled());
        EXPECT_EQ(part->GetDiameter(), 7.5);
        EXPECT_TRUE(part->IsImperial());
    }
    EXPECT_TRUE(target.IsImperial());
    EXPECT_EQ(target.GetPressureUnit(), kEstimateUnitKsf);
    EXPECT_EQ(target.GetRockbolts().GetTypeName(0), "1.33 in Rockbolt");

    target.Reset();
    EXPECT_EQ(target, CSupportEstimate());
    EXPECT_FALSE(target.IsAnyPartEnabled());
    EXPECT_EQ(target.GetDiameter(), 1.0);
}

TEST(SupportEstimate, DiameterReachesEveryPart)
{
    CSupportEstimate estimate;
    estimate.SetDiameter(4.25);
    EXPECT_EQ(estimate.GetRockbolts().GetDiameter(), 4.25);
    EXPECT_EQ(estimate.GetSteelSets().GetDiameter(), 4.25);
    EXPECT_EQ(estimate.GetShotcrete().GetDiameter(), 4.25);
    EXPECT_FALSE(estimate.IsAnyPartEnabled());
    estimate.GetSteelSets().SetEnabled(true);
    EXPECT_TRUE(estimate.IsAnyPartEnabled());
}

CPoint2DArray RegularPolygon(int sides, double radius)
{
    CPoint2DArray points;
    for (int i = 0; i < sides; ++i) {
        const double angle = 2.0 * M_PI * i / sides;
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

// D = 4A/P, each worked by hand.
TEST(SupportEstimate, EquivalentDiameterOfSections)
{
    CPoint2DArray closed_polygon = RegularPolygon(360, 5.0);
    closed_polygon.push_back(closed_polygon.front());
    const struct {
        const char* name;
        CPoint2DArray points;
        double expected;
    } rows[] = {
        // 6 x 6 square: 4 x 36 / 24 = 6.
        {"square, clockwise", {{-3, 3}, {3, 3}, {3, -3}, {-3, -3}}, 6.0},
        // 10 x 6 rectangle: 4 x 60 / 32 = 7.5.
        {"rectangle, counter-clockwise", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, 7.5},
        // The same with its first point repeated at the end: the closing
        // vertex adds no zero-length side and no area.
        {"rectangle, closed", {{0, 0}, {10, 0}, {10, 6}, {0, 6}, {0, 0}}, 7.5},
        // n-gon of radius r: A = n r² sin(2π/n) / 2, P = 2 n r sin(π/n), so
        // D = 2 r cos(π/n) = 10 cos(0.5°) = 9.9996192.
        {"360-gon, closed", closed_polygon, 10.0 * std::cos(M_PI / 360.0)},
        // Right triangle 3-4-5: A = 6, P = 12, D = 2.
        {"triangle", {{0, 0}, {3, 0}, {0, 4}}, 2.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<double> diameter = EquivalentDiameter(row.points);
        ASSERT_TRUE(diameter);
        EXPECT_NEAR(*diameter, row.expected, 1e-9);
    }
}

TEST(SupportEstimate, NoDiameterWithoutThreeDistinctPointsOrArea)
{
    const struct {
        const char* name;
        CPoint2DArray points;
    } rows[] = {
        {"empty", {}},
        {"two points", {{0, 0}, {1, 0}}},
        {"two points closed", {{0, 0}, {1, 0}, {0, 0}}},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}},
        {"one point thrice", {{1, 1}, {1, 1}, {1, 1}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(EquivalentDiameter(row.points));
    }
}

}  // namespace
