#include "scene_drawing_support.h"

#include "bolted_square_tunnel.h"
#include "drawing/pick3d.h"
#include "engine/bolts/bolt_model.h"
#include "engine/wedge_analysis.h"
#include "model/spot_bolts_entity.h"
#include "foundation/geometry/vector_ops.h"
#include "render3d/gl_project.h"

#include <cmath>

namespace {

// The roof wedge of the square tunnel is the tetrahedron between the three
// joint planes and the roof (y = 5). Rays run vertically through the middle
// of its footprint: from above they meet its joint faces first, from inside
// the opening the roof first.
class ScenePicking : public SceneDrawing {
protected:
    ScenePicking() { backend.SetViewport({0, 0, 200, 100}); }

    CPoint3D RoofCentroid() const
    {
        return scene.GetWedge(roof)->GetResultRef().local_points.points[CWedgePointSet::kCentroid];
    }
    CPick3D VerticalRay(double from_y, double to_y) const
    {
        const CPoint3D c = RoofCentroid();
        return CPick3D({c.x, from_y, c.z}, {c.x, to_y, c.z}, &view, 0, 0);
    }
};

TEST_F(ScenePicking, RayThroughAWedgeFacePicksTheWedge)
{
    CPick3D pick = VerticalRay(30, -30);
    scene.Pick3D(pick);
    EXPECT_EQ(pick.GetHitEntity(), &scene);
    EXPECT_EQ(scene.GetPickedWedge(), roof);
    EXPECT_FALSE(scene.IsOpeningFacePicked());
    std::string name = "View";
    scene.GetPickName(name);
    EXPECT_EQ(name, "Wedge");
    // The ray parameter of the hit lies above the roof: y = 30 - 60 t > 5.
    EXPECT_GT(30 - 60 * pick.nearest_distance, 5.0);
}

// From inside the opening the roof is nearer the eye than the wedge's joint
// faces: the opening face wins, the wedge is forgotten and the name stays.
// With the wedge's own face on the opening shown, that face lies exactly as
// near as the roof and, tested first, keeps the wedge.
TEST_F(ScenePicking, OpeningFaceNearerTheEyeWinsAndLeavesTheName)
{
    struct Row {
        const char* name;
        int excavation_face;
        bool wedge_picked;
    };
    const Row rows[] = {{"wedge's opening face hidden", 0, false}, {"wedge's opening face shown", 1, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.options.m_opengl_excavation_face = row.excavation_face;
        CPick3D pick = VerticalRay(0, 30);
        scene.Pick3D(pick);
        EXPECT_EQ(pick.GetHitEntity(), &scene);
        EXPECT_NEAR(pick.nearest_distance, 5.0 / 30.0, 1e-12) << "the roof";
        EXPECT_EQ(scene.GetPickedWedge() == roof, row.wedge_picked);
        EXPECT_EQ(scene.IsOpeningFacePicked(), !row.wedge_picked);
        std::string name = "View";
        scene.GetPickName(name);
        EXPECT_EQ(name, row.wedge_picked ? "Wedge" : "View");
    }
}

TEST_F(ScenePicking, HiddenWedgesCannotBePicked)
{
    host.options.m_show_wedges = 0;
    host.options.m_wireframe_wedges = 1;
    CPick3D pick = VerticalRay(30, -30);
    scene.Pick3D(pick);
    EXPECT_EQ(scene.GetPickedWedge(), -1);
    EXPECT_TRUE(scene.IsOpeningFacePicked()) << "the roof under the wedge";

    host.options.m_opengl_tunnel = 0;
    CPick3D nothing = VerticalRay(30, -30);
    scene.Pick3D(nothing);
    EXPECT_EQ(nothing.GetHitEntity(), nullptr);
    EXPECT_EQ(nothing.nearest_distance, DBL_MAX);
}

TEST_F(ScenePicking, OpeningPointUnderTheCursorLiesOnTheRoof)
{
    CPick3D pick = VerticalRay(0, 30);
    const std::optional<CPoint3D> point = scene.PickOpeningPoint(pick);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->y, 5.0, 1e-12);
    EXPECT_NEAR(point->x, RoofCentroid().x, 1e-12);

    CPick3D outside({0, 0, 1000}, {0, 0, 2000}, &view, 0, 0);
    EXPECT_FALSE(scene.PickOpeningPoint(outside));
}

// A ray straight down through the apex passes it at distance 0: the apex
// snaps as a wedge vertex; without wedge snapping the nearest corner of the
// opening is taken, and nothing without any snapping.
TEST_F(ScenePicking, SnapTakesTheNearestVertexOfTheSourcesSwitchedOn)
{
    const CPoint3D apex = scene.GetWedge(roof)->GetResultRef().local_points.points[CWedgePointSet::kApex];
    const CPick3D pick({apex.x, 30, apex.z}, {apex.x, -30, apex.z}, &view, 0, 0);
    std::optional<CVertexSnap> snap = scene.SnapToNearestVertex(pick);
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->kind, "wedge vertex");
    EXPECT_NEAR(Distance3D(snap->vertex, apex), 0.0, 1e-9);
    EXPECT_NEAR(Distance3D(snap->snapped, apex), 0.0, 1e-9);

    host.options.m_snap_wedge_corners = 0;
    snap = scene.SnapToNearestVertex(pick);
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->kind, "tunnel vertex");
    EXPECT_DOUBLE_EQ(std::fabs(snap->vertex.x), 5.0);
    EXPECT_NEAR(snap->snapped.x, apex.x, 1e-12) << "the foot lies on the ray";

    host.options.m_snap_tunnel_corners = 0;
    host.options.m_snap_bolt_vertices = 0;
    EXPECT_FALSE(scene.SnapToNearestVertex(pick));
}

// Shown in global coordinates, a pick ray comes in global axes, and so are
// the wedge corners it snaps to: a slanted ray through the roof wedge's
// global apex snaps to that apex.
TEST_F(ScenePicking, SnapCandidatesAreTakenInTheFrameOfTheRay)
{
    scene.SetCoordinateSystem(1);
    const CWedgeResult& result = scene.GetWedge(roof)->GetResultRef();
    const CPoint3D apex = result.global_points.points[CWedgePointSet::kApex];
    ASSERT_GT(Distance3D(apex, result.local_points.points[CWedgePointSet::kApex]), 1.0)
        << "the frames must differ for the test to tell them apart";
    const CPoint3D slant(3, 20, 7);
    const CPick3D pick(apex + slant, apex - slant, &view, 0, 0);
    const std::optional<CVertexSnap> snap = scene.SnapToNearestVertex(pick);
    ASSERT_TRUE(snap);
    EXPECT_EQ(snap->kind, "wedge vertex");
    EXPECT_NEAR(Distance3D(snap->vertex, apex), 0.0, 1e-9);
    EXPECT_NEAR(Distance3D(snap->snapped, apex), 0.0, 1e-9);
}

// Segments are the opening-surface faces of the wedges and of the opening.
TEST_F(ScenePicking, SegmentSelectionAndOpacity)
{
    bool several = false;
    EXPECT_FALSE(scene.HasSelectedSegments());
    EXPECT_EQ(scene.GetSelectedSegmentValue(several), 0);
    EXPECT_FALSE(several);

    scene.SelectAllSegments(true);
    EXPECT_TRUE(scene.HasSelectedSegments());
    EXPECT_EQ(scene.GetSelectedSegmentValue(several), 40);
    EXPECT_TRUE(several);
    scene.SetSelectedSegmentsOpacity(25);
    several = false;
    EXPECT_EQ(scene.GetSelectedSegmentValue(several), 25);
    scene.SelectAllSegments(false);
    EXPECT_FALSE(scene.HasSelectedSegments());

    // Front view, 5 pixels a unit: the roof (y = 5) lies on window row
    // 50 - 25 = 25 across x 75..125. A band over it takes the faces lying on
    // the roof, of the opening and of each shown wedge (whose surface list
    // covers the whole opening around its footprint), and no face reaching
    // down a wall.
    backend.LoadMatrix(EMatrixMode::Projection, CGLMatrix::Ortho(-20, 20, -10, 10, -100, 100));
    const auto on_roof = [](const CWedgeFaceList& faces) {
        int count = 0;
        for (const CWedgeFace& face : faces) {
            bool all = true;
            for (const CPoint3D& p : face.GetPoints())
                all = all && std::fabs(p.y - 5.0) < 1e-9;
            count += all ? 1 : 0;
        }
        return count;
    };
    const auto shown_on_roof = [&]() {
        int count = on_roof(scene.GetTunnel()->GetSurfaceFaces(0));
        for (int slot = 0; slot <= scene.GetLastWedgeIndex(); ++slot)
            if (scene.WedgeIsShown(slot))
                count += on_roof(scene.GetWedge(slot)->GetSurfaceFaces(0));
        return count;
    };
    const int all = shown_on_roof();
    EXPECT_EQ(scene.PickSegments({60, 20, 140, 30}, view.GetClientRect()), all);
    EXPECT_TRUE(scene.HasSelectedSegments());
    scene.SelectAllSegments(false);
    scene.SetVisible(roof, false);
    const int without_roof_wedge = shown_on_roof();
    EXPECT_LT(without_roof_wedge, all);
    EXPECT_EQ(scene.PickSegments({140, 30, 60, 20}, view.GetClientRect()), without_roof_wedge)
        << "hidden wedges are left alone";
    EXPECT_EQ(scene.PickSegments({60, 20, 100, 30}, view.GetClientRect()), 0) << "half the roof is not inside";
}

// Bolts picked within 6 pixels of the ray; of two on one ray the nearer one
// wins, whichever comes first in the scene's list.
class SceneBoltPicking : public ScenePicking {
protected:
    SceneBoltPicking()
    {
        source.support.bolt_properties.Add(SimpleForceProperty(40.0));
        source.support.perimeter_bolts.push_back(Record(0, {{{1, 5, 0}, {1, 12, 0}}, {{-1, 5, 0}, {-1, 12, 0}}}));
        auto engine = std::make_unique<CWedgeAnalysis>(&source);
        engine->LoadInputs(source);
        engine->Compute();
        scene.Rebuild(engine.get());
        host.options.SetBoltVisibility(kBoltVisibilityAll);
        host.options.m_show_wedges = 0;
        host.options.m_opengl_tunnel = 0;
        backend.LoadMatrix(EMatrixMode::Projection, CGLMatrix::Ortho(-20, 20, -10, 10, -100, 100));
    }

    // Looking along +x (degrees 90) or -x (-90) at the point (0, 8, 0).
    CPick3D RayAlongX(double degrees)
    {
        backend.LoadMatrix(EMatrixMode::ModelView, CGLMatrix::Rotation(degrees, {0, 1, 0}));
        const std::optional<CPoint3D> window = GLProjectToView({0, 8, 0}, view.GetClientRect());
        const std::optional<CPickRay> ray =
            GLGetPickRay({static_cast<int>(window->x), static_cast<int>(window->y)}, view.GetClientRect());
        return CPick3D(ray->near_point, ray->far_point, &view, 0, 0);
    }

    BoltedSquareTunnel source;
};

TEST_F(SceneBoltPicking, NearerOfTwoBoltsOnOneRayWins)
{
    struct Row {
        const char* name;
        double degrees;
        double nearer_x;
    };
    // Bolt x = +1 comes first in the list, x = -1 second.
    const Row rows[] = {{"looking along +x", 90, -1}, {"looking along -x", -90, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPick3D pick = RayAlongX(row.degrees);
        scene.Pick3D(pick);
        ASSERT_NE(scene.GetPickedBolt(), nullptr);
        CPoint3D collar, toe;
        scene.GetPickedBolt()->GetEndPoints(collar, toe);
        EXPECT_EQ(collar.x, row.nearer_x);
        std::string name = "View";
        scene.GetPickName(name);
        EXPECT_EQ(name, "BoltsResults");
        // The near plane lies 100 from the middle: x = -+100; the bolt at
        // x = -+1 is 99 of the 200 along the ray.
        EXPECT_NEAR(pick.nearest_distance, 0.495, 1e-9);
    }
}

TEST_F(SceneBoltPicking, PickedBoltsInstallationIsDrawnDashedRed)
{
    CPick3D pick = RayAlongX(90);
    scene.Pick3D(pick);
    ASSERT_NE(scene.GetPickedBolt(), nullptr);
    Draw();
    int dashed = 0;
    for (const Recorded& line : LinesOfColour(Rgba(0x0000FF)))
        if (line.stipple && line.stipple->pattern == 0x5555 && line.line_width == 3.0f)
            ++dashed;
    EXPECT_EQ(dashed, 2) << "both bolts of the picked pattern";
    scene.ClearPick();
    Draw();
    EXPECT_TRUE(LinesOfColour(Rgba(0x0000FF)).empty());
}

// Moving spot bolts: the collar and the tip are grabbed within 6 pixels;
// the moves change the document's spot bolt, only while one is grabbed.
TEST_F(SceneBoltPicking, SpotBoltEndsAreGrabbedAndMoved)
{
    CSpotBolt spot;
    spot.SetExcavationPoint(3, 5, 2, false);
    spot.SetRockPoint(3, 9, 2);
    CEnt_SpotBolts spot_bolts;
    spot_bolts.SetSpotBolts({spot});
    host.spot_bolts = &spot_bolts;
    CInstalledBolt record = Record(0, {{{3, 5, 2}, {3, 9, 2}}});
    record.m_spot_bolt_index = 0;
    source.support.perimeter_bolts = {record};
    auto engine = std::make_unique<CWedgeAnalysis>(&source);
    engine->LoadInputs(source);
    engine->Compute();
    scene.Rebuild(engine.get());

    scene.MoveSpotBoltTip({3, 20, 2});
    EXPECT_EQ(spot_bolts.GetSpotBolt(0)->GetRockPoint(), CPoint3D(3, 9, 2)) << "nothing grabbed yet";
    EXPECT_EQ(scene.GetMovingSpotBoltLine(), nullptr);

    // Front view: (3, 9) is window (100 + 15, 50 - 45) = (115, 5); (3, 5) is (115, 25).
    const CPixelRect client = view.GetClientRect();
    EXPECT_EQ(scene.GrabSpotBoltEnd(client, {115, 5}, false), 35);
    EXPECT_EQ(scene.GetMovingSpotBoltLine(), nullptr) << "a look without grabbing";
    EXPECT_EQ(scene.GrabSpotBoltEnd(client, {60, 60}, true), 0);
    EXPECT_EQ(scene.GrabSpotBoltEnd(client, {116, 24}, true), 34);
    ASSERT_NE(scene.GetMovingSpotBoltLine(), nullptr);
    EXPECT_EQ(scene.GetMovingSpotBoltLine()->GetStart(), CPoint3D(3, 5, 2));

    scene.MoveSpotBoltTip({3, 11, 2});
    EXPECT_EQ(spot_bolts.GetSpotBolt(0)->GetRockPoint(), CPoint3D(3, 11, 2));
    scene.MoveSpotBoltCollar({2, 5, 2});
    EXPECT_EQ(spot_bolts.GetSpotBolt(0)->GetExcavationPoint(), CPoint3D(2, 5, 2));
    EXPECT_EQ(spot_bolts.GetSpotBolt(0)->GetRockPoint(), CPoint3D(2, 11, 2)) << "the tip moves with the collar";
    scene.ClearMovingSpotBolt();
    scene.MoveSpotBoltCollar({0, 5, 0});
    EXPECT_EQ(spot_bolts.GetSpotBolt(0)->GetExcavationPoint(), CPoint3D(2, 5, 2));
}

}  // namespace

namespace {

// The tip of a picked wedge is its label (name first, then the filter's
// items); of an installed bolt its property's name.
TEST_F(SceneBoltPicking, StatusTextNamesThePickedWedgeOrBolt)
{
    host.bolts = source.support.bolt_properties;
    host.bolts.GetProperty(0)->SetName("Dowel 3 m");
    CPick3D bolt_pick = RayAlongX(90);
    scene.Pick3D(bolt_pick);
    std::string text = "Tip:";
    scene.GetPickStatusText(bolt_pick, text);
    EXPECT_EQ(text, "Tip:\nBolt Properties: Dowel 3 m");

    host.options.m_show_wedges = 1;
    host.options.SetBoltVisibility(kBoltVisibilityNone);
    ShowOnly(kWedgeInfoSafetyFactor);
    CPick3D wedge_pick = VerticalRay(30, -30);
    scene.Pick3D(wedge_pick);
    ASSERT_EQ(scene.GetPickedWedge(), roof);
    text.clear();
    scene.GetPickStatusText(wedge_pick, text);
    const std::string name = scene.GetWedgeNameLabel(roof);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(text.rfind(name, 0), 0u) << text;
    EXPECT_NE(text.find("\n"), std::string::npos) << "the factor of safety on its own line";
}

}  // namespace
