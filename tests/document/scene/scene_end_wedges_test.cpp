#include "scene_fixture.h"

#include "foundation/geometry/vector_ops.h"
#include "foundation/report/report.h"
#include "foundation/units/unit_system.h"
#include "model/view_kinds.h"

#include <cmath>
#include <cstdio>

// The square tunnel with its end wedges formed. Hand geometry (see the
// engine's end-wedge tests): each end face carries an isosceles footprint
// with a horizontal side of 10 (the width) and a height of 7.5, area 37.5;
// the apex stands h = 5 / sqrt 3 = 2.886751 beyond the end, 5 above the
// horizontal side and 2.5 below the opposite corner; V = 37.5 h / 3 =
// 36.08439 m3, W = 2.6 V = 93.81942 tonnes. Slot 8 (number 9, "Near End")
// slides on joint 1, slot 9 (number 10, "Far End") along the line of joints
// 2 and 3. The height at which the fit puts a footprint is free by up to 2.5
// (7.5 of the 10 available); the tests read it from the engine where it
// matters.
namespace {

constexpr int kRoof = 7;
constexpr int kFloor = 0;
constexpr int kNearEnd = 8;
constexpr int kFarEnd = 9;
constexpr double kDegree = 57.29577951308232;

const double kApexHeight = 5.0 / std::sqrt(3.0);
const double kVolume = 37.5 * kApexHeight / 3.0;
const double kWeight = 2.6 * kVolume;
const double kTan35 = std::tan(35.0 / kDegree);

std::string Fixed3(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

class EndWedgeScene : public SceneTest {
protected:
    // Cohesionless joints of friction 35 degrees, end wedges on.
    void Rebuild(CEnt_Wedges& scene)
    {
        SquareTunnel model;
        for (CJointProperty& p : model.properties) {
            p.SetCohesion(0.0);
            p.SetFrictionAngle(35.0);
        }
        engine = model.Compute();
        scene.Rebuild(engine.get());
    }

    std::unique_ptr<CWedgeAnalysis> engine;
};

TEST_F(EndWedgeScene, EndSlotsCarryTheirNamesAndLabels)
{
    CEnt_Wedges scene(&host);
    Rebuild(scene);
    ASSERT_EQ((std::vector<int>{kFloor, kRoof, kNearEnd, kFarEnd}), FormedSlots(scene));
    const IWedgeNameSource& names = scene;
    struct Row {
        int slot;
        const char* location;
        const char* list_label;
        const char* name_label;
    };
    const Row rows[] = {
        {kNearEnd, "Near End", "9  Near End", "Near End wedge [9]"},
        {kFarEnd, "Far End", "10  Far End", "Far End wedge [10]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.slot);
        const CWedgeDisplay& wedge = *scene.GetWedge(row.slot);
        EXPECT_TRUE(wedge.IsEndWedge());
        EXPECT_EQ(row.location, wedge.GetLocationName());
        EXPECT_EQ(row.list_label, scene.GetWedgeListLabel(row.slot));
        EXPECT_EQ(row.name_label, scene.GetWedgeNameLabel(row.slot));
        EXPECT_EQ(row.name_label, names.GetWedgeName(row.slot));
    }
    EXPECT_FALSE(scene.GetWedge(kRoof)->IsEndWedge());
}

// The view turns towards the side of the section centre on which the wedge's
// centroid lies: by symmetry about x = 0 the centroid has x = 0, so the tilt
// is +-30 about the first axis by the sign of its height, nothing about the
// second - plus a half turn that faces the far end.
TEST_F(EndWedgeScene, ViewAnglesFaceEachEndAndTiltTowardsTheWedge)
{
    CEnt_Wedges scene(&host);
    Rebuild(scene);
    ASSERT_NEAR(0.0, scene.GetSectionCentre().y, 1e-12);
    for (int slot : {kNearEnd, kFarEnd}) {
        SCOPED_TRACE(slot);
        const CPoint3D centroid = engine->GetSlot(slot)->centroid;
        EXPECT_NEAR(0.0, centroid.x, 1e-9);
        ASSERT_GT(std::fabs(centroid.y), 1e-3);
        const std::array<double, 3> angles = scene.GetWedgeViewAngles(slot);
        EXPECT_NEAR(centroid.y > 0.0 ? 30.0 : -30.0, angles[0], 1e-6);
        EXPECT_NEAR(slot == kFarEnd ? 180.0 : 0.0, angles[1], 1e-6);
        EXPECT_EQ(0.0, angles[2]);
    }
}

// Apex angle: relative to the apex the footprint corners lie at
// (-5, -5, -h), (5, -5, -h) and (0, 2.5, -h) (slot 9 is the point image, with
// the same angles), h^2 = 25 / 3. The two lower corners: dot 25 / 3, lengths^2
// 175 / 3: cos = 1 / 7. A lower corner and the top: dot -12.5 + 25 / 3 =
// -25 / 6, lengths^2 175 / 3 and 175 / 12: cos = -1 / 7. The widest is
// acos(-1 / 7) = 98.213 degrees.
// Arrow anchor: the line from the apex through the centroid (a quarter of
// the way from the footprint's centroid to the apex) meets the footprint at
// its centroid, on the end face.
TEST_F(EndWedgeScene, ApexAngleAndArrowAnchorMatchTheTetrahedron)
{
    CEnt_Wedges scene(&host);
    Rebuild(scene);
    for (int slot : {kNearEnd, kFarEnd}) {
        SCOPED_TRACE(slot);
        const CWedgeDisplay& wedge = *scene.GetWedge(slot);
        EXPECT_NEAR(std::acos(-1.0 / 7.0) * kDegree, wedge.GetApexAngle(), 1e-6);
        const CPoint3DArray& outline = engine->GetSlot(slot)->excavation_face.outline;
        ASSERT_GE(outline.size(), 3u);
        const CPoint3D footprint_centre = (outline[0] + outline[1] + outline[2]) * (1.0 / 3.0);
        const CPoint3D anchor = wedge.GetArrowAnchor();
        ASSERT_FALSE(anchor.IsUnset());
        EXPECT_NEAR(0.0, Distance3D(footprint_centre, anchor), 1e-6);
    }
    // The scene's box reaches the apexes beyond both ends.
    double minimum = 0.0, maximum = 0.0;
    engine->GetAxialExtent(minimum, maximum);
    EXPECT_NEAR(maximum + kApexHeight, scene.GetSceneBox(1).maximum.z, 1e-6);
    EXPECT_NEAR(minimum - kApexHeight, scene.GetSceneBox(1).minimum.z, 1e-6);
}

// The end wedges move out along their sliding direction: slot 8 down the dip
// of joint 1 (60 towards north): (east, north, up) = (0, cos 60, -sin 60).
TEST_F(EndWedgeScene, NearEndWedgeMovesDownTheDipOfJointOne)
{
    CEnt_Wedges scene(&host);
    Rebuild(scene);
    const CPoint3D offset = scene.GetWedge(kNearEnd)->GetMovementOffset(2.0, kGlobalFrame);
    EXPECT_NEAR(0.0, offset.x, 1e-9);
    EXPECT_NEAR(1.0, offset.y, 1e-9);
    EXPECT_NEAR(-std::sqrt(3.0), offset.z, 1e-9);
}

// -- Selection

struct EndSelectionRow {
    int code;
    double design_factor;
    std::set<int> visible;
};

// Factors: roof 0, near end tan 35 / tan 60 = 0.404, far end
// 4 tan 35 / sqrt 5.25 = 1.222, floor stable (unset).
TEST_F(EndWedgeScene, SelectionCodesIncludeOrExcludeTheEndWedges)
{
    CEnt_Wedges scene(&host);
    Rebuild(scene);
    const EndSelectionRow rows[] = {
        {kSelectEndWedges, 1.5, {kNearEnd, kFarEnd}},
        {kSelectPerimeterWedges, 1.5, {0, 1, 2, 3, 4, 5, 6, kRoof}},
        {kSelectBelowDesignFactor, 1.5, {kRoof, kNearEnd, kFarEnd}},
        {kSelectBelowDesignFactor, 1.2, {kRoof, kNearEnd}},
        {kSelectBelowDesignFactor, 0.4, {kRoof}},
        {kNearEnd, 1.5, {kNearEnd}},
        {kFarEnd, 1.5, {kFarEnd}},
    };
    for (const EndSelectionRow& row : rows) {
        SCOPED_TRACE(row.code);
        SCOPED_TRACE(row.design_factor);
        host.project.SetDesignFactorOfSafety(row.design_factor);
        scene.SetWedgeSelection(row.code);
        EXPECT_EQ(row.visible, VisibleSlots(scene));
    }
}

TEST_F(EndWedgeScene, SingleEndSlotsAreFoundShownAndCycledThrough)
{
    CEnt_Wedges scene(&host);
    Rebuild(scene);
    int slot = -1;
    scene.SetWedgeSelection(kSelectEndWedges);
    EXPECT_EQ(nullptr, scene.GetSingleShownWedge(slot));
    scene.SetWedgeSelection(kFarEnd);
    EXPECT_EQ(scene.GetWedge(kFarEnd), scene.GetSingleShownWedge(slot));
    EXPECT_EQ(kFarEnd, slot);

    EXPECT_EQ(kNearEnd, scene.FindFormedWedge(0, true));
    EXPECT_EQ(kFarEnd, scene.FindFormedWedge(1, true));
    EXPECT_EQ(-1, scene.FindFormedWedge(2, true));
    EXPECT_EQ(kNearEnd, scene.FindFormedWedge(2, false));

    scene.SetWedgeSelection(kSelectAllWedges);
    for (int expected : {kFloor, kRoof, kNearEnd, kFarEnd, kSelectAllWedges}) {
        scene.CycleShownWedge();
        EXPECT_EQ(expected, scene.GetWedgeSelection());
    }

    // The second pane of the end-wedge view shows the far end alone.
    CWedgePaneScope pane(scene, 1, true, kViewEndWedges);
    EXPECT_TRUE(pane.IsPaneWedgeFormed());
    EXPECT_EQ(std::set<int>{kFarEnd}, VisibleSlots(scene));
}

struct ShowsEndsRow {
    int view_kind;
    int selection;
    bool ends_formed;
    bool shows;
};

TEST_F(EndWedgeScene, OpeningEndsOpenOnlyWhereEndWedgesAreShown)
{
    CEnt_Wedges with_ends(&host);
    Rebuild(with_ends);
    CEnt_Wedges without_ends(&host);
    RebuildSquareTunnel(without_ends);
    const ShowsEndsRow rows[] = {
        {kViewMultiPerspective, kSelectPerimeterWedges, true, false},
        {kViewMultiPerspective, kFarEnd, true, true},
        {kViewEndWedges, kSelectPerimeterWedges, true, true},
        {kView3DWedges, kSelectPerimeterWedges, true, false},
        {kView3DWedges, kSelectEndWedges, true, true},
        {kView3DWedges, kSelectEndWedges, false, true},
        {kView3DWedges, kSelectAllWedges, true, true},
        {kView3DWedges, kSelectAllWedges, false, false},
        {kViewFrontPerspective, kRoof, true, false},
        {kViewFrontPerspective, kNearEnd, true, true},
        {kViewFrontPerspective, kSelectNoWedges, true, false},
        {110, kSelectEndWedges, true, false},
    };
    for (const ShowsEndsRow& row : rows) {
        SCOPED_TRACE(row.view_kind);
        SCOPED_TRACE(row.selection);
        CEnt_Wedges& scene = row.ends_formed ? with_ends : without_ends;
        scene.SetWedgeSelection(row.selection);
        CWedgePaneScope pane(scene, -1, false, row.view_kind);
        EXPECT_EQ(row.shows, scene.ShowsEndWedges());
    }
}

// -- Texts

class EndWedgeTexts : public EndWedgeScene {
protected:
    EndWedgeTexts() : report(&units, &decimals) {}

    CUnitSystem units{kUnitsMetricTonnes};
    CDecimalPlaces decimals;
    CReport report;
};

// Slot 8 rests on joint 1 (dip 60): N = W cos 60, driving W sin 60, FS =
// tan 35 / tan 60, sliding trend 0 (the dip direction), plunge 60.
// Slot 9 slides along the line of joints 2 and 3, plunge psi with
// tan psi = sqrt 3 / 2 (cos psi = 1 / sqrt 1.75); both joints carry
// N = W cos psi / sqrt 1.75 = W / 1.75; driving W sin psi; FS =
// 4 tan 35 / sqrt 5.25; it slides towards the tunnel, trend 180.
// An end wedge's footprint has no length along the axis: no z-length line.
TEST_F(EndWedgeTexts, ReportListsTheEndWedgesWithHandCheckedValues)
{
    CEnt_Wedges scene(&host);
    ShowOnly(kWedgeInfoName | kWedgeInfoSafetyFactor | kWedgeInfoVolume | kWedgeInfoWeight | kWedgeInfoZLength |
             kWedgeInfoFaceArea | kWedgeInfoDrivingForce | kWedgeInfoApexHeight | kWedgeInfoSlidingMode |
             kWedgeInfoTrendPlunge | kWedgeInfoNormalForces);
    Rebuild(scene);
    scene.WriteWedgeReport(report, true, true, -1);

    const double psi = std::atan(std::sqrt(3.0) / 2.0);
    const std::string common = "1|2|Wedge Volume: " + Fixed3(kVolume) + " m3";
    const std::vector<std::string> expected = {
        "0|4|Wedge Information",
        "0|2|",
        "0|5|Near End wedge [9]",
        "1|2|Factor of Safety: " + Fixed3(kTan35 / std::tan(60.0 / kDegree)),
        common,
        "1|2|Wedge Weight: " + Fixed3(kWeight) + " tonnes",
        "1|2|Excavation Face Area: 37.500 m2",
        "1|2|Driving Force: " + Fixed3(kWeight * std::sin(60.0 / kDegree)) + " t",
        "1|2|Apex Height: " + Fixed3(kApexHeight) + " m",
        "1|2|Sliding Mode: wedge sliding on joint 1",
        "1|2|Sliding Direction (trend, plunge): 0.000, 60.000",
        "1|2|Joint Normal Forces: 1) " + Fixed3(kWeight * 0.5) + " t,  2) 0.000 t,  3) 0.000 t",
        "0|2|",
        "0|5|Far End wedge [10]",
        "1|2|Factor of Safety: " + Fixed3(4.0 * kTan35 / std::sqrt(5.25)),
        common,
        "1|2|Wedge Weight: " + Fixed3(kWeight) + " tonnes",
        "1|2|Excavation Face Area: 37.500 m2",
        "1|2|Driving Force: " + Fixed3(kWeight * std::sin(psi)) + " t",
        "1|2|Apex Height: " + Fixed3(kApexHeight) + " m",
        "1|2|Sliding Mode: wedge sliding along line of intersection of joints 2 and 3",
        "1|2|Sliding Direction (trend, plunge): 180.000, " + Fixed3(psi * kDegree),
        "1|2|Joint Normal Forces: 1) 0.000 t,  2) " + Fixed3(kWeight / 1.75) + " t,  3) " + Fixed3(kWeight / 1.75) +
            " t",
    };
    EXPECT_EQ(expected, Lines(report));
    // The hand values themselves, so that a slip in the formulas above shows.
    EXPECT_EQ("0.404", Fixed3(kTan35 / std::tan(60.0 / kDegree)));
    EXPECT_EQ("1.222", Fixed3(4.0 * kTan35 / std::sqrt(5.25)));
    EXPECT_EQ("36.084", Fixed3(kVolume));
}

TEST_F(EndWedgeTexts, RestrictedReportListsTheGivenEndOrThePerimeter)
{
    CEnt_Wedges scene(&host);
    ShowOnly(kWedgeInfoName);
    Rebuild(scene);
    scene.WriteWedgeReport(report, true, true, kFarEnd);
    EXPECT_EQ((std::vector<std::string>{"0|4|Wedge Information", "0|2|", "0|5|Far End wedge [10]"}), Lines(report));

    // The perimeter report leaves the end wedges out even when they are shown.
    CReport perimeter(&units, &decimals);
    scene.SetWedgeSelection(kSelectAllWedges);
    scene.WriteWedgeReport(perimeter, true, false, -1);
    EXPECT_EQ((std::vector<std::string>{"0|4|Wedge Information", "0|2|", "0|5|Floor wedge [1]", "0|2|",
                                        "0|5|Roof wedge [8]"}),
              Lines(perimeter));
}

// The side bar of the end-wedge view lists both ends whatever the selection;
// the end support designer lists its own end and greys the other.
TEST_F(EndWedgeTexts, SideBarOfTheEndViewsListsTheEndWedges)
{
    CEnt_Wedges scene(&host);
    Rebuild(scene);
    scene.SetWedgeSelection(kRoof);
    const std::string weight = "\n\\par Weight: " + Fixed3(kWeight) + " tonnes";
    const std::string near_end = "Near End wedge [9]\n\\par FS: 0.404" + weight;
    const std::string far_end = "Far End wedge [10]\n\\par FS: 1.222" + weight;
    const std::string gap = "\n\\par \n\\par ";
    EXPECT_EQ("\\cf8\\f0\\fs20 " + near_end + "\\cf9\\f0\\fs20 " + gap + far_end,
              scene.GetSideBarSummary(10, kViewEndWedges, -1));
    EXPECT_EQ("\\cf10\\f0\\fs20 " + near_end + "\\cf9\\f0\\fs20 " + gap + far_end,
              scene.GetSideBarSummary(10, kViewEndSupportDesigner, kFarEnd));
    scene.SetWedgeSelection(kSelectEndWedges);
    EXPECT_EQ("Near End wedge [9],  FS: 0.404", scene.GetWedgeLabelText(kWedgeInfoName | kWedgeInfoSafetyFactor));
}

}  // namespace
