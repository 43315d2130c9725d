/*
 * Checks what a wedge display derives from one hand-made analysis result: its apex angle, the
 * offset that moves it out of its place, and the texts of labels and report. A helper builds the
 * formed result, a test overwrites the few fields it needs, and a second helper wraps the result
 * in a display whose answers are compared with figures worked by hand. The text tests share a
 * joint list whose order differs from the analysis order, so a position in one cannot pass for a
 * number in the other. Faces must be added to a display before its fallback direction is computed.
 */
#include "scene_fixture.h"

#include "document/scene/wedge_display.h"
#include "foundation/report/report_section.h"
#include "foundation/units/unit_system.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Degrees in one radian, for turning the arc cosines of the expected values into the unit of
// GetApexAngle.
constexpr double kDegrees = 57.29577951308232;

// A formed wedge with the apex at the origin and the given base points, its
// centroid above the section centre.
CWedgeResult ResultWithBase(std::initializer_list<CPoint3D> base)
{
    CWedgeResult result;
    result.formed = true;
    CWedgePointSet& set = result.local_points;
    // With the apex at the origin, each base point is also the edge vector from the apex, so the
    // expected angles follow directly from dot products of the points.
    set.points[CWedgePointSet::kApex] = CPoint3D();
    set.points[CWedgePointSet::kCentroid] = CPoint3D(0.0, 5.0, 0.0);
    // The points fill consecutive slots in the order given, and that order decides which ones are
    // neighbours. The tests pass at most four; an empty list leaves the vertices at their
    // defaults, which is enough for the text tests.
    int k = CWedgePointSet::kFirstReferenceVertex;
    for (const CPoint3D& p : base)
        set.points[k++] = p;
    return result;
}

// The number is the one printed in brackets in the wedge's name. It stays below 9 in all tests
// here, so the third argument is false throughout.
CWedgeDisplay Display(const CWedgeResult& result, int number = 1)
{
    return CWedgeDisplay(number, result, number > 8, false, CPoint3D(), 0.0);
}

// A triangular base used to lose the pair of its last and first points, which
// here holds the widest angle: a = (-10, 0, -1), c = (10, 0, -1) from the apex
// at the origin give cos = (-100 + 1) / 101, 168.58 degrees, while a and
// b = (0, 0.5, -1) give only cos = 1 / sqrt(101 * 1.25), 84.9 degrees.
TEST(WedgeDisplayApexAngle, TriangularBaseComparesItsLastPointWithItsFirst)
{
    // The pair b, c mirrors a, b and also gives 84.9 degrees, so only the closing pair c, a can
    // produce the expected angle.
    const CWedgeDisplay wedge = Display(ResultWithBase({{-10, 0, -1}, {0, 0.5, -1}, {10, 0, -1}}));
    EXPECT_NEAR(std::acos(-99.0 / 101.0) * kDegrees, wedge.GetApexAngle(), 1e-9);
    // Repeats the angle as a plain number, so that an error in the formula above would show; the
    // tolerance matches its two decimals.
    EXPECT_NEAR(168.58, wedge.GetApexAngle(), 0.01);
}

// A square base 2 x 2 one unit below the apex: neighbouring corners
// (1, 1, -1) and (-1, 1, -1) make cos = (-1 + 1 + 1) / 3, 70.53 degrees; the
// diagonal pairs are not neighbours and do not count.
TEST(WedgeDisplayApexAngle, QuadrilateralBaseTakesTheWidestNeighbouringPair)
{
    // The corners go round the square in order. A diagonal pair such as (1, 1, -1) and (-1, -1,
    // -1) has cos = (-1 - 1 + 1) / 3, or 109.47 degrees, and would win if every pair were
    // compared.
    const CWedgeDisplay wedge = Display(ResultWithBase({{1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}}));
    EXPECT_NEAR(std::acos(1.0 / 3.0) * kDegrees, wedge.GetApexAngle(), 1e-9);
}

TEST(WedgeDisplayApexAngle, UnformedWedgeDerivesNothing)
{
    CWedgeResult result = ResultWithBase({{1, 1, -1}, {-1, 1, -1}});
    // The base points stay in place and would give an angle of 70.53 degrees, so it is the flag
    // alone that suppresses the derived values.
    result.formed = false;
    const CWedgeDisplay wedge = Display(result, 4);
    EXPECT_EQ("not formed", wedge.GetLocationName());
    // DBL_MAX marks an angle that was not derived, whereas the view angles and the offset fall
    // back to zero. Callers have to test for it before using the angle.
    EXPECT_EQ(DBL_MAX, wedge.GetApexAngle());
    EXPECT_EQ(0.0, wedge.GetViewAngles()[0]);
    EXPECT_TRUE(wedge.GetArrowAnchor().IsUnset());
    const CPoint3D offset = wedge.GetMovementOffset(5.0, 0);
    EXPECT_EQ(CPoint3D(), offset);
}

// Sliding direction (0, 3, 4) has length 5: moved by 10 the wedge goes (0, 6, 8).
TEST(WedgeDisplayMovement, MovesAlongTheSlidingDirectionScaledToTheAmount)
{
    CWedgeResult result = ResultWithBase({{1, 1, -1}});
    result.local_points.points[CWedgePointSet::kSlidingDirection] = CPoint3D(0.0, 3.0, 4.0);
    const CWedgeDisplay wedge = Display(result);
    // The second argument selects the frame: 0 takes the section's own axes, 1 the global ones.
    // The stored direction need not have unit length; here it is scaled by 10 / 5 = 2.
    const CPoint3D offset = wedge.GetMovementOffset(10.0, 0);
    EXPECT_NEAR(0.0, offset.x, 1e-12);
    EXPECT_NEAR(6.0, offset.y, 1e-12);
    EXPECT_NEAR(8.0, offset.z, 1e-12);
}

// Without a sliding direction the wedge moves from its vertex nearest to the
// section centre towards the centre: nearest vertex (3, 4) seen from (0, 0)
// gives (-3, -4) / 5. The global frame turns that by the frame's axes: with
// x' = north and y' = -east, (-0.6, -0.8, 0) is 0.8 east and 0.6 south.
TEST(WedgeDisplayMovement, FallbackDirectionPointsToTheMiddleOfTheOpening)
{
    CWedgeDisplay wedge = Display(ResultWithBase({{1, 1, -1}}));
    // In the section the vertices lie 5, 10 and 12.7 from the centre, so the first is the nearest.
    // Its z = 1 must not count: a direction taken in space would give x = -3 / sqrt(26) = -0.588
    // and a z that is not zero.
    wedge.Faces(0).emplace_back(CPoint3DArray{{3, 4, 1}, {6, 8, 2}, {9, 9, 0}});
    const CFrame3D axes({0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    wedge.ComputeFallbackDirection(CPoint3D(), axes);
    // An amount of 1 returns the unit direction itself.
    const CPoint3D local = wedge.GetMovementOffset(1.0, 0);
    EXPECT_NEAR(-0.6, local.x, 1e-12);
    EXPECT_NEAR(-0.8, local.y, 1e-12);
    EXPECT_NEAR(0.0, local.z, 1e-12);
    // The local components weight the frame's axes: -0.6 * (0, 1, 0) - 0.8 * (-1, 0, 0) = (0.8,
    // -0.6, 0).
    const CPoint3D global = wedge.GetMovementOffset(1.0, 1);
    EXPECT_NEAR(0.8, global.x, 1e-12);
    EXPECT_NEAR(-0.6, global.y, 1e-12);
}

TEST(WedgeDisplayMovement, WithoutAnyVertexTheFallbackIsTheFixedDirection)
{
    // The base point in the result is no vertex for this purpose; only points of faces count, and
    // this wedge has none. Otherwise the direction would point from (1, 1) to the centre, with
    // both components negative.
    CWedgeDisplay wedge = Display(ResultWithBase({{1, 1, -1}}));
    wedge.ComputeFallbackDirection(CPoint3D(), CFrame3D({1, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    // Length of the fixed direction (0.1, 1, 0.1), about 1.00995, which makes the unit components
    // 0.0990 and 0.9901.
    const double n = std::sqrt(0.01 + 1.0 + 0.01);
    EXPECT_NEAR(0.1 / n, wedge.GetFallbackDirection().x, 1e-12);
    EXPECT_NEAR(1.0 / n, wedge.GetFallbackDirection().y, 1e-12);
}

// -- Texts

class WedgeDisplayText : public testing::Test {
protected:
    WedgeDisplayText()
    {
        // Joint B of the analysis is the fourth joint of the list.
        CJointSet fourth(3);
        // Unlike the joints dipping 60 that the expected texts quote, so a text that took the
        // wrong joint would show 45/270.
        fourth.SetDip(45.0);
        fourth.SetDipDirection(270.0);
        host.joints.Add(fourth);
        // The index counts from 0 while the texts count from 1, hence "joint 4". Joints A, B and C
        // of the analysis thus print as 1, 4 and 3, and joint 2 of the list takes no part.
        host.joints.SetJointB(3);
        // Orientations print without decimals, so a plunge of 53.13 reads "53"; the other
        // quantities keep three.
        host.options.m_decimal_places.GetDecimalsRef(kQuantityOrientation) = 0;
    }

    std::string Label(const CWedgeResult& result, int bits, int number = 3) const
    {
        return Display(result, number).GetLabel(bits, units, host.joints, " | ", host.options);
    }

    FakeSceneHost host;
    CUnitSystem units{kUnitsMetricTonnes};
};

struct ModeRow {
    int mode;
    const char* long_form;
    const char* short_form;
};

TEST_F(WedgeDisplayText, ModeTextsNameTheJointsByTheirNumberInTheList)
{
    // Modes 3 to 5 slide on joint A, B or C, and 6 to 8 on the pairs AB, AC and BC. Pairs keep the
    // analysis order, so mode 8 reads "4 and 3". Codes 0 and 10 lie just outside the valid range.
    const ModeRow rows[] = {
        {1, "unconditionally stable wedge", "unconditionally stable"},
        {2, "falling wedge", "falling wedge"},
        {3, "wedge sliding on joint 1", "sliding on joint 1"},
        {4, "wedge sliding on joint 4", "sliding on joint 4"},
        {5, "wedge sliding on joint 3", "sliding on joint 3"},
        {6, "wedge sliding along line of intersection of joints 1 and 4", "sliding on joints 1 and 4"},
        {7, "wedge sliding along line of intersection of joints 1 and 3", "sliding on joints 1 and 3"},
        {8, "wedge sliding along line of intersection of joints 4 and 3", "sliding on joints 4 and 3"},
        {9, "lifting wedge", "lifting wedge"},
        {0, "internal error", "internal error"},
        {10, "internal error", "internal error"},
    };
    for (const ModeRow& row : rows) {
        SCOPED_TRACE(row.mode);
        CWedgeResult result = ResultWithBase({});
        result.failure_mode = row.mode;
        const CWedgeDisplay wedge = Display(result);
        EXPECT_EQ(row.long_form, wedge.GetSlidingModeText(host.joints, false));
        EXPECT_EQ(row.short_form, wedge.GetSlidingModeText(host.joints, true));
    }
}

TEST_F(WedgeDisplayText, UnformedWedgeGivesOnlyItsName)
{
    CWedgeResult result;
    // A volume is present on purpose: it must stay out of the label because the wedge is not
    // formed, not because the value is missing.
    result.volume = 3.0;
    // All bits are set, yet the name is the only item left; without the name bit the label is
    // empty.
    EXPECT_EQ("not formed wedge [7]", Label(result, ~0, 7));
    EXPECT_EQ("", Label(result, kWedgeInfoVolume, 7));
}

struct LabelRow {
    const char* what;
    int mode;
    double fs;
    int bits;
    const char* text;
};

// Decimals 3 (orientation 0), metric tonnes: volume unit "m3", weight
// "tonnes", force "t", area "m2".
TEST_F(WedgeDisplayText, ItemsFollowTheirBitsAndCaptions)
{
    // This bit only changes the captions of the other items and adds no text of its own.
    const int long_captions = kWedgeInfoLongCaptions;
    // Expected texts match to the character, including the two spaces between joints and the space
    // that ends each joint orientation. A factor of DBL_MAX means none was computed, and the
    // failure mode then decides between "stable" and "very high".
    const LabelRow rows[] = {
        {"stable without factor", 1, DBL_MAX, kWedgeInfoSafetyFactor, "FS: stable"},
        {"very high without factor", 3, DBL_MAX, kWedgeInfoSafetyFactor, "FS: very high"},
        {"long factor", 3, 1.23456, kWedgeInfoSafetyFactor | long_captions, "Factor of Safety: 1.235"},
        {"name then factor", 3, 2.0, kWedgeInfoName | kWedgeInfoSafetyFactor, "Upper Right wedge [3] | FS: 2.000"},
        {"volume and weight", 3, 2.0, kWedgeInfoVolume | kWedgeInfoWeight,
         "Volume: 72.169 m3 | Weight: 187.639 tonnes"},
        {"long volume", 3, 2.0, kWedgeInfoVolume | long_captions, "Wedge Volume: 72.169 m3"},
        {"not scaled", 3, 2.0, kWedgeInfoScaledBy, "Scaled by: NOT scaled"},
        {"joint codes short", 3, 2.0, kWedgeInfoJointCodes, "Joint Codes: 101"},
        {"joint codes long", 3, 2.0, kWedgeInfoJointCodes | long_captions,
         "Joint Codes (lower half-space = 1): 101"},
        {"mode short", 7, 2.0, kWedgeInfoSlidingMode, "Mode: sliding on joints 1 and 3"},
        {"sliding joints", 7, 2.0, kWedgeInfoSlidingJoints, "Joint 1: 60/000  | Joint 3: 60/240 "},
        {"direction of a stable wedge", 1, DBL_MAX, kWedgeInfoDirectionENU | kWedgeInfoTrendPlunge, ""},
        {"direction short", 4, 2.0, kWedgeInfoDirectionENU, "Sliding Direction (E,N,U): 0.600, 0.000, -0.800"},
        {"trend and plunge", 4, 2.0, kWedgeInfoTrendPlunge, "Sliding Direction (trend, plunge): 90, 53"},
        {"normal forces skip the unset joint", 4, 2.0, kWedgeInfoNormalForces,
         "Joint Normal Forces: 1) 10.000 t,  3) 30.000 t"},
        {"normal forces of a stable wedge", 1, 2.0, kWedgeInfoNormalForces, ""},
        {"areas of a stable wedge", 1, 2.0, kWedgeInfoJointAreas, "Joint Areas: 1) 1.000 m2,  4) 2.000 m2,  3) 3.000 m2"},
        {"no shear strengths at all", 4, 2.0, kWedgeInfoShearStrengths, ""},
        {"scaling", 3, 2.0, kWedgeInfoScaling, "Scaling Parameter: 1.000"},
    };
    for (const LabelRow& row : rows) {
        SCOPED_TRACE(row.what);
        CWedgeResult result = ResultWithBase({});
        // Replaces the centroid straight above the centre with one above and to the right of it,
        // which the name row reads as "Upper Right".
        result.local_points.points[CWedgePointSet::kCentroid] = CPoint3D(1.0, 1.0, 0.0);
        result.failure_mode = row.mode;
        result.factor_of_safety = row.fs;
        result.volume = 72.16878;
        result.weight = 187.6388;
        result.joint_codes = "101";
        result.global_points.points[CWedgePointSet::kSlidingDirection] = CPoint3D(0.6, 0.0, -0.8);
        // Trend and plunge are stored separately from the vector, so they are set to agree with
        // it: due east is 90 and asin(0.8) is 53.13 degrees.
        result.sliding_trend = 90.0;
        result.sliding_plunge = 53.13;
        // DBL_MAX marks the force on joint B as unset, so its entry is left out while joint C
        // keeps its number 3.
        result.joint_normal_forces = {10.0, DBL_MAX, 30.0};
        // With every value unset the caption disappears as well, leaving an empty text.
        result.joint_shear_strengths = {DBL_MAX, DBL_MAX, DBL_MAX};
        result.joint_areas = {1.0, 2.0, 3.0};
        EXPECT_EQ(row.text, Label(result, row.bits));
    }
}

// A component that is zero but for rounding in the analysis (a sliding
// direction along an axis comes out as -1e-17) prints as 0, not as "-0.000":
// the report and the side bar would otherwise show a sign that means nothing.
TEST_F(WedgeDisplayText, NumbersZeroButForRoundingShowNoSign)
{
    const struct {
        const char* what;
        int bits;
        const char* text;
    } rows[] = {
        {"direction", kWedgeInfoDirectionENU, "Sliding Direction (E,N,U): 0.000, 0.600, -0.800"},
        {"normal forces", kWedgeInfoNormalForces, "Joint Normal Forces: 1) 0.000 t,  4) 12.500 t,  3) 0.000 t"},
        {"trend and plunge", kWedgeInfoTrendPlunge, "Sliding Direction (trend, plunge): 0, 53"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CWedgeResult result = ResultWithBase({});
        // A sliding mode is needed here, since a stable wedge gives no text for direction or
        // normal forces.
        result.failure_mode = 4;
        result.factor_of_safety = 2.0;
        result.global_points.points[CWedgePointSet::kSlidingDirection] = CPoint3D(-1e-17, 0.6, -0.8);
        result.sliding_trend = -1e-12;
        result.sliding_plunge = 53.13;
        // Covers both ways to a stray sign: a small negative that rounds to zero, and a negative
        // zero, which equals 0 but would still print with its sign. The 12.5 shows that ordinary
        // values are unaffected.
        result.joint_normal_forces = {-4e-10, 12.5, -0.0};
        EXPECT_EQ(row.text, Label(result, row.bits));
    }
}

TEST_F(WedgeDisplayText, ReportItemsComeInReportOrderWithLongCaptions)
{
    CWedgeResult result = ResultWithBase({});
    result.failure_mode = 2;
    result.factor_of_safety = 0.0;
    result.volume = 1.5;
    result.weight = 3.9;
    CReportSection section(kReportSectionWedgeInformation);
    // The bits are named out of order and without the one for long captions, since the report
    // fixes both the order and the captions itself.
    Display(result).WriteReportItems(section, kWedgeInfoWeight | kWedgeInfoSlidingMode | kWedgeInfoSafetyFactor |
                                                  kWedgeInfoVolume | kWedgeInfoShearStrengths,
                                     units, host.joints, host.options);
    // Zero is a real value, unlike DBL_MAX: the factor of 0 and the shear strengths left at their
    // defaults are printed. No line break follows the last item.
    EXPECT_EQ("Factor of Safety: 0.000\n"
              "Wedge Volume: 1.500 m3\n"
              "Wedge Weight: 3.900 tonnes\n"
              "Sliding Mode: falling wedge\n"
              "Joint Shear Strengths: 1) 0.000 t,  4) 0.000 t,  3) 0.000 t",
              section.FormatAsText());
}

}  // namespace
