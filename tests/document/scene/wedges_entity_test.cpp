#include "scene_fixture.h"

#include "drawing/testing/fake_view_services.h"
#include "drawing/view_transform.h"
#include "foundation/registry/app_registry_key.h"
#include "foundation/registry/registry_key.h"
#include "foundation/report/report.h"

#include <cmath>

namespace {

const int kRoof = 7;   // the slots the square tunnel's roof and floor wedges
const int kFloor = 0;  // take, checked by SquareTunnelFormsRoofAndFloor

using SceneBasics = SceneTest;

// The 10 x 10 square under joints dipping 60 towards 000, 120 and 240 forms a
// regular triangular pyramid in the roof and one in the floor (see the engine
// tests): apex 5 above the roof, centroid a quarter of that above it, on the
// vertical through the section centre. Seen from the centre the roof wedge
// lies at 90 degrees ("Roof", view tilted +30 about the first axis) and the
// floor wedge at -90 ("Floor", -30).
TEST_F(SceneBasics, SquareTunnelFormsRoofAndFloor)
{
    CEnt_Wedges scene(&host);
    EXPECT_EQ(-1, scene.GetLastWedgeIndex());
    EXPECT_EQ("4  ", scene.GetWedgeListLabel(3));
    RebuildSquareTunnel(scene);
    ASSERT_EQ(9, scene.GetLastWedgeIndex());
    ASSERT_EQ((std::vector<int>{kFloor, kRoof}), FormedSlots(scene));

    EXPECT_EQ("Roof", scene.GetWedge(kRoof)->GetLocationName());
    EXPECT_EQ("Floor", scene.GetWedge(kFloor)->GetLocationName());
    EXPECT_EQ("8  Roof", scene.GetWedgeListLabel(kRoof));
    EXPECT_EQ("2  not formed", scene.GetWedgeListLabel(1));
    EXPECT_EQ("Roof wedge [8]", scene.GetWedgeNameLabel(kRoof));
    EXPECT_EQ("", scene.GetWedgeNameLabel(1));
    EXPECT_NEAR(30.0, scene.GetWedgeViewAngles(kRoof)[0], 1e-9);
    EXPECT_NEAR(0.0, scene.GetWedgeViewAngles(kRoof)[1], 1e-9);
    EXPECT_NEAR(-30.0, scene.GetWedgeViewAngles(kFloor)[0], 1e-9);
    EXPECT_EQ(0.0, scene.GetWedgeViewAngles(12)[0]);

    // The section centre is the middle of the square.
    EXPECT_NEAR(0.0, scene.GetSectionCentre().x, 1e-12);
    EXPECT_NEAR(0.0, scene.GetSectionCentre().y, 1e-12);
    // The opening alone spans the square: 10 wide.
    EXPECT_NEAR(10.0, scene.GetSceneSize(0), 1e-9);
    // With the wedges the scene reaches from the floor apex (y = -10) to the
    // roof apex (y = 10).
    EXPECT_NEAR(20.0, scene.GetSceneSize(1), 1e-9);
    EXPECT_NEAR(0.8, scene.GetMarkerSize(1), 1e-9);
}

// The pyramid of the roof: equilateral base of side 10, apex 5 above its
// centre. Circumradius R = 10 / sqrt 3, edge from apex to corner
// s^2 = R^2 + 5^2 = 175 / 3. Two corners 10 apart: cos = (2 s^2 - 100) / (2 s^2)
// = 1 / 7, 81.787 degrees between every pair.
// The line from the apex through the centroid meets the roof in the middle of
// the base: x = 0, y = 5.
TEST_F(SceneBasics, RoofWedgeApexAngleAndArrowAnchorMatchThePyramid)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    const CWedgeDisplay& roof = *scene.GetWedge(kRoof);
    EXPECT_NEAR(std::acos(1.0 / 7.0) * 57.29577951308232, roof.GetApexAngle(), 1e-6);
    const CPoint3D anchor = roof.GetArrowAnchor();
    ASSERT_FALSE(anchor.IsUnset());
    EXPECT_NEAR(0.0, anchor.x, 1e-9);
    EXPECT_NEAR(5.0, anchor.y, 1e-9);
    // Its vertices are the three corners of the base in both frames.
    EXPECT_EQ(roof.GetVertices(0).size(), roof.GetVertices(1).size());
    EXPECT_GE(roof.GetVertices(0).size(), 3u);
}

// The scene draws in two passes: the 3D scene at 7100, the support
// designers' traces at 7325.
TEST_F(SceneBasics, EntityCodesAndDrawPasses)
{
    CEnt_Wedges scene(&host);
    EXPECT_EQ(7440, scene.GetTypeId());
    EXPECT_EQ(2, scene.GetDrawLevelCount());
    EXPECT_EQ(7100, scene.GetDrawLevel(0));
    EXPECT_EQ(7325, scene.GetDrawLevel(1));
    EXPECT_EQ(kSelectPerimeterWedges, scene.GetWedgeSelection());
    EXPECT_EQ(0, scene.GetCoordinateSystem());
    scene.SetCoordinateSystem(1);
    EXPECT_EQ(1, scene.GetFrame().global);
}

TEST_F(SceneBasics, RebuildWithoutEngineLeavesTheSceneEmpty)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    scene.Rebuild(nullptr);
    EXPECT_EQ(-1, scene.GetLastWedgeIndex());
    EXPECT_EQ(nullptr, scene.GetTunnel());
    EXPECT_EQ(nullptr, scene.GetWedge(0));
    EXPECT_TRUE(scene.GetSectionCentre().IsUnset());
}

TEST_F(SceneBasics, SegmentShotcreteIsKeptOnlyWhenItFitsTheSection)
{
    CEnt_Wedges scene(&host);
    host.segment_layers = {{0}, {}, {1, 0}, {}};
    RebuildSquareTunnel(scene);
    EXPECT_EQ(host.segment_layers, scene.GetSegmentShotcrete());
    scene.Rebuild(nullptr);
    EXPECT_TRUE(scene.GetSegmentShotcrete().empty());
    host.segment_layers = {{0}, {}};
    RebuildSquareTunnel(scene);
    EXPECT_TRUE(scene.GetSegmentShotcrete().empty());
}

// -- Selection and visibility

using SceneSelection = SceneTest;

struct SelectionRow {
    int code;
    std::set<int> visible;
};

// The roof wedge falls (factor 0), the floor wedge is unconditionally stable
// (factor unset): a design factor of 1.5 shows only the roof under 6502.
TEST_F(SceneSelection, EachCodeShowsExactlyTheWedgesItNames)
{
    host.project.SetDesignFactorOfSafety(1.5);
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    const SelectionRow rows[] = {
        {kSelectAllWedges, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {kSelectBelowDesignFactor, {kRoof}},
        {kSelectNoWedges, {}},
        {kSelectPerimeterWedges, {0, 1, 2, 3, 4, 5, 6, 7}},
        {kSelectEndWedges, {8, 9}},
        {3, {3}},
        {kFloor, {kFloor}},
        {9, {9}},
    };
    for (const SelectionRow& row : rows) {
        SCOPED_TRACE(row.code);
        scene.SetWedgeSelection(row.code);
        EXPECT_EQ(row.visible, VisibleSlots(scene));
    }
}

// A wedge whose factor equals the design factor is not below it.
TEST_F(SceneSelection, DesignFactorSelectionHidesAWedgeAtTheDesignValue)
{
    host.project.SetDesignFactorOfSafety(0.0);
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    scene.SetWedgeSelection(kSelectBelowDesignFactor);
    EXPECT_TRUE(VisibleSlots(scene).empty());
}

TEST_F(SceneSelection, UserDefinedShowsTheCustomFlagsOnSelectionAndAfterEveryRebuild)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    CInfoFilterList list;
    scene.GetCustomVisibilityList(list);
    ASSERT_EQ(10, list.GetSize());
    EXPECT_EQ(" 8  Roof", list[kRoof].caption);
    for (int i = 0; i < list.GetSize(); ++i)
        list[i].shown = i == kRoof || i == 8;
    scene.SetCustomVisibility(list);

    scene.SetWedgeSelection(kSelectUserDefined);
    EXPECT_EQ((std::set<int>{kRoof, 8}), VisibleSlots(scene));
    RebuildSquareTunnel(scene);
    EXPECT_EQ((std::set<int>{kRoof, 8}), VisibleSlots(scene));
    EXPECT_EQ(kSelectUserDefined, scene.GetWedgeSelection());
}

TEST_F(SceneSelection, CustomVisibilityRoundTripsThroughTheRegistry)
{
    {
        CEnt_Wedges first(&host);
        CInfoFilterList list;
        first.GetCustomVisibilityList(list);
        for (int i = 0; i < list.GetSize(); ++i)
            list[i].shown = i % 3 == 0;
        first.SetCustomVisibility(list);
    }
    CEnt_Wedges second(&host);
    for (int i = 0; i < CEnt_Wedges::kSlotCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(i % 3 == 0, second.GetCustomVisible(i));
    }
    // Stored as one 4-byte value per wedge under the key of that spelling.
    CRegistryKey key;
    ASSERT_TRUE(key.OpenKey(GetAppRegistryKey() + "\\CustomWedgeVisiblity", false));
    EXPECT_EQ(1, key.ReadInt("Wedge 1", -1));
    EXPECT_EQ(0, key.ReadInt("Wedge 2", -1));
    EXPECT_EQ(1, key.ReadInt("Wedge 10", -1));
}

TEST_F(SceneSelection, CustomListOfNineItemsChangesNothing)
{
    CEnt_Wedges scene(&host);
    CInfoFilterList list;
    for (int i = 0; i < 9; ++i)
        list.Add(CInfoFilterItem("x", 0, false, false));
    scene.SetCustomVisibility(list);
    EXPECT_TRUE(scene.GetCustomVisible(0));
    CRegistryKey key;
    EXPECT_FALSE(key.KeyExists(GetAppRegistryKey() + "\\CustomWedgeVisiblity"));
}

TEST_F(SceneSelection, CyclingWalksTheFormedSlotsAndReturnsToAll)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    scene.SetWedgeSelection(kSelectAllWedges);
    scene.CycleShownWedge();
    EXPECT_EQ(kFloor, scene.GetWedgeSelection());
    scene.CycleShownWedge();
    EXPECT_EQ(kRoof, scene.GetWedgeSelection());
    scene.CycleShownWedge();
    EXPECT_EQ(kSelectAllWedges, scene.GetWedgeSelection());
    scene.SetWedgeSelection(9);
    scene.CycleShownWedge();
    EXPECT_EQ(kSelectAllWedges, scene.GetWedgeSelection());
}

TEST_F(SceneSelection, SingleShownWedgeAndFormedWedgeSearch)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    int slot = -1;
    scene.SetWedgeSelection(kSelectAllWedges);
    EXPECT_EQ(nullptr, scene.GetSingleShownWedge(slot));
    scene.SetWedgeSelection(kFloor);
    EXPECT_EQ(scene.GetWedge(kFloor), scene.GetSingleShownWedge(slot));
    EXPECT_EQ(kFloor, slot);
    EXPECT_EQ(kFloor, scene.FindFormedWedge(0, false));
    EXPECT_EQ(kRoof, scene.FindFormedWedge(1, false));
    EXPECT_EQ(-1, scene.FindFormedWedge(2, false));
    EXPECT_EQ(-1, scene.FindFormedWedge(0, true));
}

TEST_F(SceneSelection, PaneScopeShowsOnlyItsWedgeAndRestoresTheView)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    scene.SetWedgeSelection(kSelectAllWedges);
    {
        CWedgePaneScope pane(scene, 1, false, kView3DWedges);
        EXPECT_TRUE(pane.IsPaneWedgeFormed());
        EXPECT_EQ(std::set<int>{kRoof}, VisibleSlots(scene));
        EXPECT_EQ(kView3DWedges, scene.GetViewKind());
    }
    EXPECT_EQ(10u, VisibleSlots(scene).size());
    EXPECT_EQ(110, scene.GetViewKind());
    CWedgePaneScope ends(scene, 0, true, kViewEndWedges);
    EXPECT_FALSE(ends.IsPaneWedgeFormed());
    EXPECT_TRUE(VisibleSlots(scene).empty());
}

// -- Movement

using SceneMovement = SceneTest;

TEST_F(SceneMovement, SettingAllReportsAChangeOfAnyOneDistance)
{
    CEnt_Wedges scene(&host);
    EXPECT_FALSE(scene.SetWedgeMovement(0.0, kSelectAllWedges));
    EXPECT_TRUE(scene.SetWedgeMovement(2.0, 3));
    EXPECT_TRUE(scene.SetWedgeMovement(0.0, kSelectAllWedges));
    EXPECT_FALSE(scene.SetWedgeMovement(4.0, 10));
    EXPECT_EQ(0.0, scene.GetWedgeMovement(3));
    EXPECT_EQ(0.0, scene.GetWedgeMovement(10));
}

// The opening is 10 across: the swing reaches 0.35 x 10 = 3.5 outwards and
// 0.7 x 10 = 7 inwards. Steps of 2 from 0 with both: 0 -> -2 (the swing starts
// backwards) -> -4 -> -6 -> -7 (bounce) -> -5 ... -> 3 -> 3.5 (bounce) -> 1.5.
TEST_F(SceneMovement, AnimationSwingsBetweenItsBounds)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    const double expected[] = {-2, -4, -6, -7, -5, -3, -1, 1, 3, 3.5, 1.5};
    for (double distance : expected) {
        scene.AnimateMovement(2.0, true, true);
        EXPECT_NEAR(distance, scene.GetWedgeMovement(kSelectAllWedges), 1e-12);
        EXPECT_NEAR(distance, scene.GetWedgeMovement(kFloor), 1e-12);
    }
    // Outward only: a step larger than the span bounces at every tick.
    CEnt_Wedges out(&host);
    RebuildSquareTunnel(out);
    const double outward[] = {0.0, 3.5, 0.0, 3.5};
    for (double distance : outward) {
        out.AnimateMovement(10.0, true, false);
        EXPECT_NEAR(distance, out.GetWedgeMovement(kSelectAllWedges), 1e-12);
    }
    out.AnimateMovement(1.0, false, false);
    EXPECT_NEAR(3.5, out.GetWedgeMovement(kSelectAllWedges), 1e-12);
}

}  // namespace

namespace {

using SceneLinks = SceneTest;

// The trace point of a perimeter wedge is its apex in the section: the roof
// pyramid's apex stands at (0, 10), the floor's at (0, -10).
TEST_F(SceneLinks, PerimeterDesignerExtentsTakeTheVisibleWedgesApexes)
{
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene);
    scene.SetWedgeSelection(kSelectAllWedges);
    CFakeViewServices designer(CPixelRect{0, 0, 200, 100}, 116);
    CViewTransform viewport;
    viewport.SetViewSource(&designer, nullptr, nullptr, nullptr, "", 116);
    CExtentsCollector collector(&viewport);
    EXPECT_TRUE(scene.AddToExtents(collector));
    EXPECT_NEAR(-10.0, collector.min_y, 1e-9);
    EXPECT_NEAR(10.0, collector.max_y, 1e-9);
    EXPECT_NEAR(0.0, collector.min_x, 1e-9);

    scene.SetWedgeSelection(7);
    CExtentsCollector roof_only(&viewport);
    scene.AddToExtents(roof_only);
    EXPECT_NEAR(10.0, roof_only.min_y, 1e-9);

    CFakeViewServices section(CPixelRect{0, 0, 200, 100}, 115);
    CViewTransform other;
    other.SetViewSource(&section, nullptr, nullptr, nullptr, "", 115);
    CExtentsCollector untouched(&other);
    EXPECT_FALSE(scene.AddToExtents(untouched));
    EXPECT_EQ(DBL_MAX, untouched.min_x);
}

// The scale-wedge report names the wedges through the scene.
TEST_F(SceneLinks, WedgeNamesForTheScaleWedgeReport)
{
    CEnt_Wedges scene(&host);
    const IWedgeNameSource& names = scene;
    EXPECT_EQ("", names.GetWedgeName(7));
    RebuildSquareTunnel(scene);
    EXPECT_EQ("Roof wedge [8]", names.GetWedgeName(7));
    EXPECT_EQ("", names.GetWedgeName(3));
    EXPECT_EQ("", names.GetWedgeName(10));
}

}  // namespace

namespace {

using SteepScene = SceneTest;

// A tunnel plunging 75 degrees or more is named by the compass: the scene
// hands the engine's steepness and trend to every wedge it builds.
TEST_F(SteepScene, SteepTunnelNamesItsWedgesByTheCompass)
{
    const std::set<std::string> compass = {"North",      "North East", "East",  "South East",
                                           "South",      "South West", "West",  "North West"};
    host.project.SetPlunge(80.0);
    SquareTunnel steep;
    steep.plunge = 80.0;
    steep.trend = 30.0;
    CEnt_Wedges scene(&host);
    RebuildSquareTunnel(scene, steep);
    const std::vector<int> formed = FormedSlots(scene);
    ASSERT_FALSE(formed.empty());
    for (int slot : formed) {
        SCOPED_TRACE(slot);
        const CWedgeDisplay& wedge = *scene.GetWedge(slot);
        if (wedge.IsEndWedge()) {
            EXPECT_EQ(slot == 8 ? "Roof" : "Floor", wedge.GetLocationName());
            continue;
        }
        EXPECT_EQ(1u, compass.count(wedge.GetLocationName())) << wedge.GetLocationName();
        // The view looks down the axis of a steep tunnel.
        EXPECT_EQ(-90.0, wedge.GetViewAngles()[0]);
    }
}

}  // namespace
