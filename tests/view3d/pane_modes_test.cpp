#include "document/scene/measure_line_entity.h"
#include "engine/bolts/bolt_model.h"
#include "foundation/geometry/vector_ops.h"
#include "foundation/settings/field_stress_names.h"
#include "model/opening_section_entity.h"
#include "model/spot_bolts_entity.h"
#include "tests/view3d/pane_fixture.h"

#include <algorithm>

namespace {

constexpr const char* kMovePointsPrompt = "Move the points around by dragging with the mouse";

// The measuring, visibility-limits and bolt-moving modes and the segment
// picking, driven by records as the pane's window sends them, with no GL.
class PaneModesTest : public PaneInteractionTest {
protected:
    CPoint3D RoofApex() const { return HighestCorner(*document->GetWedges()->GetWedge(kRoofWedge)); }

    void Press(const CPixelPoint& at) const { Send(kInputLeftDown, MK_LBUTTON, at.x, at.y); }
    void MoveTo(const CPixelPoint& at) const { Send(kInputMouseMove, MK_LBUTTON, at.x, at.y); }
    void Release(const CPixelPoint& at) const { Send(kInputLeftUp, 0, at.x, at.y); }

    // Distance in pixels between where a model point lands and a pixel.
    double PixelsFrom(const CPoint3D& point, const CPixelPoint& pixel)
    {
        EXPECT_TRUE(renderer.SetupCamera(client, false));
        const std::optional<CPoint3D> p = GLProjectToView(point, client);
        return p ? std::hypot(p->x - pixel.x, p->y - pixel.y) : DBL_MAX;
    }

    CEnt_MeasureLine& MeasureLine() const { return *document->GetMeasureLine(); }
};

// Entering "Length & Angles" shows the measuring line from the section's
// first vertex to the one halfway round (last index / 2), on the near end,
// with markers 0.04 of the larger of the scene box's x and y extents;
// the mode's prompt is shown. A line that has both ends keeps them, and
// choosing the mode in force only ends the command.
TEST_F(PaneModesTest, EnteringTheMeasureModePlacesTheLineOnTheSection)
{
    CPaneInteraction& pane = Perspective();
    pane.EnterLineMode(kMode3DMeasure);

    const COpeningSectionEntity& section = *document->GetOpeningSection();
    ASSERT_EQ(section.GetVertexCount(), 4) << "the square example";
    const CPoint2D first = section.GetVertexPoint(0);
    const CPoint2D middle = section.GetVertexPoint(1);  // last index 3 / 2
    EXPECT_TRUE(MeasureLine().IsVisible());
    EXPECT_EQ(MeasureLine().GetStart(), CPoint3D(first.x, first.y, 0.0));
    EXPECT_EQ(MeasureLine().GetEnd(), CPoint3D(middle.x, middle.y, 0.0));
    const CSceneBox& box = document->GetWedges()->GetSceneBox(1);
    const double extent = std::max(box.maximum.x - box.minimum.x, box.maximum.y - box.minimum.y);
    EXPECT_NEAR(MeasureLine().GetMarkerSize(), 0.04 * extent, 1e-12 * extent);
    EXPECT_EQ(document->GetEditMode(), kMode3DMeasure);
    EXPECT_EQ(document->GetEditStep(), 0);
    EXPECT_EQ(host.prompt, kMovePointsPrompt);
    EXPECT_EQ(host.ended_commands, 1);

    const CPoint3D moved(1.0, 2.0, 3.0);
    MeasureLine().SetEnd(moved, "wedge vertex");
    pane.EnterLineMode(kMode3DMeasure);
    EXPECT_EQ(host.ended_commands, 2);
    document->SetEditMode(kMode3DRotate);
    pane.EnterLineMode(kMode3DMeasure);
    EXPECT_EQ(MeasureLine().GetEnd(), moved) << "a placed line stays where it was";
    EXPECT_EQ(MeasureLine().GetEndLabel(), "wedge vertex");
}

// A press within 6 pixels of an end grabs it (34 start, 35 end); anywhere
// else the view turns as in the rotate mode and nothing is grabbed.
TEST_F(PaneModesTest, APressNearAnEndGrabsIt)
{
    CPaneInteraction& pane = Perspective();
    pane.EnterLineMode(kMode3DMeasure);
    const CPoint3D first = MeasureLine().GetStart(), second = MeasureLine().GetEnd();
    const CPixelPoint start = ProjectInPane(first);
    const CPixelPoint end = ProjectInPane(second);
    ASSERT_GT(std::hypot(start.x - end.x, start.y - end.y), 20.0);
    struct Case {
        const char* what;
        CPixelPoint at;
        int step;
    };
    const Case cases[] = {
        {"on the start", start, 34},
        {"5 px right of the start", {start.x + 5, start.y}, 34},
        {"on the end", end, 35},
        {"5 px below the end", {end.x, end.y + 5}, 35},
        {"8 px beside the end", {end.x + 8, end.y}, 0},
        {"the corner of the pane", {3, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pane.HitTestLineEnds(c.at, &MeasureLine()), c.step);
        const std::array<double, 3> angles = Angles();
        Press(c.at);
        EXPECT_EQ(document->GetEditStep(), c.step);
        EXPECT_EQ(view.Cursor(), c.step != 0 ? kCursorSizeAll : kCursorRotate3D);
        EXPECT_TRUE(view.HasCapture());
        MoveTo({c.at.x + 30, c.at.y});
        if (c.step == 0) {
            EXPECT_NEAR(Angles()[1] - angles[1], 10.0, 1e-12) << "a miss turns the view";
        }
        Release({c.at.x + 30, c.at.y});
        EXPECT_EQ(document->GetEditStep(), 0);
        EXPECT_FALSE(view.HasCapture());
        MeasureLine().SetStart(first, "");
        MeasureLine().SetEnd(second, "");
        renderer.GetCamera().SetViewAngles(angles);
    }
}

// In the perspective pane an end dragged onto a vertex takes the vertex and
// its name; away from every vertex it lies on the line of sight under the
// cursor, unnamed.
TEST_F(PaneModesTest, PerspectiveDragSnapsToTheVertexUnderTheCursor)
{
    CPaneInteraction& pane = Perspective();
    pane.EnterLineMode(kMode3DMeasure);
    const CPoint3D apex = RoofApex();
    const CPixelPoint end = ProjectInPane(MeasureLine().GetEnd());
    const CPixelPoint on_apex = ProjectInPane(apex);
    Press(end);
    ASSERT_EQ(document->GetEditStep(), 35);

    MoveTo(on_apex);
    EXPECT_EQ(MeasureLine().GetEnd(), apex);
    EXPECT_EQ(MeasureLine().GetEndLabel(), "wedge vertex");

    const CPixelPoint free{40, 360};
    MoveTo(free);
    EXPECT_NE(MeasureLine().GetEnd(), apex);
    EXPECT_EQ(MeasureLine().GetEndLabel(), "");
    EXPECT_LT(PixelsFrom(MeasureLine().GetEnd(), free), 1.0) << "on the line of sight under the cursor";
    Release(free);
    EXPECT_EQ(document->GetEditStep(), 0);
    EXPECT_EQ(view.Cursor(), kCursorArrow);
    EXPECT_FALSE(view.HasCapture());
    EXPECT_EQ(Angles(), renderer.GetDefaultViewAngles()) << "an end drag does not turn the view";
}

// In an orthographic pane the end keeps its depth along the pane's viewing
// direction (the front pane: z); the vertex's name goes with it only when
// the vertex lies at that depth. The visibility limits also stay on z = 0,
// and in the top pane keep their y.
TEST_F(PaneModesTest, OrthographicDragKeepsTheEndsDepth)
{
    const CPoint3D apex = RoofApex();
    ASSERT_EQ(apex.z, 0.0) << "the apex lies on the near end's plane";
    struct Case {
        const char* what;
        std::size_t pane;
        int mode;
        double depth;
        CPoint3D expected;
        const char* label;
    };
    const Case cases[] = {
        {"the end at the apex's depth", 0, kMode3DMeasure, 0.0, apex, "wedge vertex"},
        {"the end 1.5 m deeper", 0, kMode3DMeasure, 1.5, {apex.x, apex.y, 1.5}, ""},
        {"visibility limits 1.5 m deeper: back on z = 0", 0, kMode3DVisibilityLimits, 1.5, apex, "wedge vertex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pane(kViewFrontPerspective, c.pane);
        ASSERT_EQ(renderer.GetCamera().GetProjectionCode(), kProjectionFront);
        CPaneInteraction& pane = *interaction;
        document->SetEditMode(kMode3DRotate);
        pane.EnterLineMode(c.mode);
        CEnt_MeasureLine& line = *pane.GetModeLine();
        const CPoint3D end = line.GetEnd();
        line.SetEnd(CPoint3D(end.x, end.y, c.depth), "");
        Press(ProjectInPane(line.GetEnd()));
        ASSERT_EQ(document->GetEditStep(), 35);
        MoveTo(ProjectInPane(apex));
        EXPECT_EQ(line.GetEnd(), c.expected);
        EXPECT_EQ(line.GetEndLabel(), c.label);
        Release(ProjectInPane(apex));
    }

    // The top pane of "4 Views" looks along y.
    Pane(kView3DWedges, 0);
    ASSERT_EQ(renderer.GetCamera().GetProjectionCode(), kProjectionTop);
    const CPoint3D current(1.0, 2.0, 3.0);
    EXPECT_EQ(interaction->ConstrainToViewPlane(current, apex), CPoint3D(apex.x, 2.0, 0.0)) << "limits: z = 0";
    document->SetEditMode(kMode3DMeasure);
    EXPECT_EQ(interaction->ConstrainToViewPlane(current, apex), CPoint3D(apex.x, 2.0, apex.z));
}

// The cursor at rest tells what a press would do: drag a wedge (not while
// stress contours are read as data tips), grab a line end, pan.
TEST_F(PaneModesTest, HoverCursorByMode)
{
    CPaneInteraction& pane = Perspective();
    const CPixelPoint on_wedge = ProjectInPane(WedgeCentre(kRoofWedge));
    const CPixelPoint corner{3, 3};
    EXPECT_EQ(pane.GetHoverCursor(on_wedge), kCursorSizeNs);
    EXPECT_EQ(pane.GetHoverCursor(corner), kCursorArrow);

    CFieldStressSettings& stress = document->GetContent().field_stress;
    stress.SetStressType(1);
    stress.SetContourDataType(kContourDataNone + 1);
    document->GetDatabase().SetDataTipMode(118);
    EXPECT_EQ(pane.GetHoverCursor(on_wedge), kCursorArrow) << "data tips of stress contours";
    stress.SetContourDataType(kContourDataNone);
    EXPECT_EQ(pane.GetHoverCursor(on_wedge), kCursorSizeNs) << "no contours";

    pane.EnterLineMode(kMode3DMeasure);
    const CPixelPoint end = ProjectInPane(MeasureLine().GetEnd());
    EXPECT_EQ(pane.GetHoverCursor(end), kCursorSizeAll);
    EXPECT_EQ(pane.GetHoverCursor(corner), kCursorArrow);
    document->SetEditStep(35);
    EXPECT_EQ(pane.GetHoverCursor(corner), kCursorSizeAll) << "while an end is dragged";
    document->SetEditMode(kMode3DPan);
    EXPECT_EQ(pane.GetHoverCursor(corner), kCursorPan3D);
    document->SetEditMode(kMode3DPickSegments);
    EXPECT_EQ(pane.GetHoverCursor(on_wedge), kCursorArrow);
}

// Picking segments: a band over the whole pane selects every shown segment
// it holds, a click selects nothing, Done opens the Segment Properties
// dialog and ends the picking, Done with "*" selects all first.
TEST_F(PaneModesTest, PickSegmentsByBandThenDone)
{
    CPaneInteraction& pane = Perspective();
    pane.EnterPickSegments();
    EXPECT_EQ(document->GetEditMode(), kMode3DPickSegments);
    EXPECT_EQ(document->GetEditStep(), 5);
    EXPECT_EQ(host.prompt, "Select segments to modify [enter=done, *=all, esc=cancel] :");
    CEnt_Wedges& wedges = *document->GetWedges();

    Press({400, 200});
    Release({405, 204});
    EXPECT_FALSE(wedges.HasSelectedSegments()) << "a click";
    EXPECT_FALSE(pane.GetRubberBand().has_value());

    Press({1, 1});
    MoveTo({200, 100});
    MoveTo({400, 200});
    ASSERT_TRUE(pane.GetRubberBand().has_value());
    EXPECT_EQ(*pane.GetRubberBand(), (CPixelRect{1, 1, 400, 200}));
    MoveTo({798, 398});
    Release({798, 398});
    EXPECT_FALSE(pane.GetRubberBand().has_value());
    EXPECT_TRUE(wedges.HasSelectedSegments());
    EXPECT_EQ(Angles(), renderer.GetDefaultViewAngles()) << "the band does not turn the view";

    Send(kInputDone, 0, INT_MAX, INT_MAX);
    EXPECT_EQ(window.routed, std::vector<int>{44088});
    EXPECT_EQ(document->GetEditMode(), kMode3DRotate);

    wedges.SelectAllSegments(false);
    pane.EnterPickSegments();
    Send(kInputDoneAll, 0, INT_MAX, INT_MAX);
    bool several = false;
    wedges.GetSelectedSegmentValue(several);
    EXPECT_TRUE(several);
    EXPECT_EQ(window.routed, (std::vector<int>{44088, 44088}));
    EXPECT_EQ(document->GetEditMode(), kMode3DRotate);
}

// Moving a spot bolt of the square example: its tip dragged onto the roof
// wedge's apex takes the apex; its collar slides on the roof under the
// cursor; each release recomputes and is an undo step of its own, so a mode
// ended by another command's step leaves no move to that step; Done then
// records nothing more.
class PaneSpotBoltTest : public PaneModesTest {
protected:
    void SetUp() override
    {
        PaneModesTest::SetUp();
        // The roof of the square section and a bolt 3 m up from its middle.
        const CSpotBolt spot = SpotBoltUpFromTheRoof(*document);
        roof_y = spot.GetExcavationPoint().y;
        document->GetSpotBolts()->SetSpotBolts({spot});
        // A step of its own, so undo afterwards comes back to the bolt as placed.
        document->RecordUndoableAction("Add spot bolt");
        document->SetModifiedFlag(false);
        // The bolt as it crosses the roof wedge comes first, then the
        // installed bolt.
        ASSERT_EQ(document->GetWedges()->GetBoltCount(), 2);
        ASSERT_EQ(document->GetWedges()->GetBolt(0)->GetSpotBoltIndex(), 0);
        ASSERT_EQ(document->GetWedges()->GetBolt(0)->GetWedgeIndex(), kRoofWedge);
    }

    const CSpotBolt& Spot() const { return *document->GetSpotBolts()->GetSpotBolt(0); }
    void BoltEnds(CPoint3D& collar, CPoint3D& toe) const
    {
        document->GetWedges()->GetBolt(0)->GetEndPoints(collar, toe);
        collar = document->GetWedges()->GetFrame().MapPoint(collar);
        toe = document->GetWedges()->GetFrame().MapPoint(toe);
    }

    double roof_y = 0.0;
};

TEST_F(PaneSpotBoltTest, TipSnapsAndCollarSlidesOnTheOpening)
{
    CPaneInteraction& pane = Perspective();
    const CSpotBolt original = Spot();
    EXPECT_FALSE(document->IsModified());
    pane.EnterMoveSpotBolts();
    ASSERT_EQ(document->GetEditMode(), kMode3DMoveSpotBolts);
    CPoint3D collar, toe;
    BoltEnds(collar, toe);
    EXPECT_EQ(pane.GetHoverCursor(ProjectInPane(toe)), kCursorSizeAll);
    EXPECT_EQ(document->GetWedges()->GetMovingSpotBoltLine(), nullptr) << "hovering grabs nothing";

    const CPoint3D apex = RoofApex();
    Press(ProjectInPane(toe));
    ASSERT_EQ(document->GetEditStep(), 35);
    MoveTo(ProjectInPane(apex));
    const std::size_t steps = document->GetUndoManager().GetActionList(true).size();
    Release(ProjectInPane(apex));
    EXPECT_EQ(document->GetUndoManager().GetActionList(true).size(), steps + 1);
    EXPECT_EQ(document->GetUndoManager().GetActionName(true), "Move Spot Bolt");
    EXPECT_EQ(document->GetEditMode(), kMode3DMoveSpotBolts) << "the mode goes on";
    EXPECT_EQ(document->GetEditStep(), 0);
    EXPECT_FALSE(view.HasCapture());
    for (double d : {Spot().GetRockPoint().x - apex.x, Spot().GetRockPoint().y - apex.y,
                     Spot().GetRockPoint().z - apex.z})
        EXPECT_NEAR(d, 0.0, 1e-9);
    BoltEnds(collar, toe);
    EXPECT_NEAR(Distance3D(toe, apex), 0.0, 1e-9) << "recomputed at the release";
    EXPECT_TRUE(document->IsModified()) << "a moved bolt is a change to save even before Done";

    // A point of the roof a little way along the tunnel from the collar.
    const CPoint3D target(collar.x + 0.5, roof_y, collar.z + 1.0);
    const CPixelPoint cursor = ProjectInPane(target);
    Press(ProjectInPane(collar));
    ASSERT_EQ(document->GetEditStep(), 34);
    MoveTo(cursor);
    const CPoint3D moved = Spot().GetExcavationPoint();
    EXPECT_NEAR(moved.y, roof_y, 1e-9) << "on the roof";
    EXPECT_LT(PixelsFrom(moved, cursor), 1.0) << "under the cursor";
    Release(cursor);
    EXPECT_EQ(document->GetUndoManager().GetActionList(true).size(), steps + 2);
    const CSpotBolt both_moved = Spot();

    Send(kInputDone, 0, INT_MAX, INT_MAX);
    EXPECT_EQ(document->GetUndoManager().GetActionList(true).size(), steps + 2) << "Done adds no step";
    EXPECT_EQ(document->GetEditMode(), kMode3DRotate);
    EXPECT_EQ(Spot().GetExcavationPoint(), both_moved.GetExcavationPoint());

    document->OnEditUndo();
    ASSERT_EQ(document->GetSpotBolts()->GetLastIndex(), 0);
    EXPECT_EQ(Spot().GetExcavationPoint(), original.GetExcavationPoint()) << "the collar's move undone";
    for (double d : {Spot().GetRockPoint().x - apex.x, Spot().GetRockPoint().y - apex.y,
                     Spot().GetRockPoint().z - apex.z})
        EXPECT_NEAR(d, 0.0, 1e-9) << "the tip's move kept";
    document->OnEditUndo();
    EXPECT_EQ(Spot().GetRockPoint(), original.GetRockPoint());
    EXPECT_EQ(Spot().GetExcavationPoint(), original.GetExcavationPoint());
}

// "Show Joint Colours": the switch turns on (and wire frames off, which
// would hide the joint faces) and off again; while it is on each joint face
// of the roof wedge is drawn unlit in the colour of its joint (blue, red,
// purple by default: COLORREF 0xFF0000, 0x0000FF, 0x800080, read as
// 0x00BBGGRR), while it is off in the wedge's own colour.
TEST_F(PaneModesTest, ColourByJointsDrawsEachJointFaceInItsJointsColour)
{
    CDisplayOptions& options = document->GetDisplayOptions();
    options.m_wireframe_wedges = 1;
    document->OnColourByJoints();
    EXPECT_EQ(options.GetColourByJoint(), 1);
    EXPECT_EQ(options.m_wireframe_wedges, 0);

    const auto rgb = [](COLORREF c) {
        return std::array<double, 3>{(c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0};
    };
    const std::array<std::array<double, 3>, 3> joint_colours = {rgb(0xFF0000), rgb(0x0000FF), rgb(0x800080)};
    const auto drawn_colours = [&](bool lit_material) {
        Perspective();
        renderer.SetTextLists(1000);
        backend.ClearRecords();
        CPaneDevice device;
        renderer.RenderScene(client, true, device);
        // Each joint face of the roof wedge: the colour of the triangle with
        // its corners, and the face's joint.
        std::vector<std::pair<int, std::array<double, 3>>> found;
        for (const CWedgeFace& face : document->GetWedges()->GetWedge(kRoofWedge)->GetFaces(0)) {
            if (!face.IsJointFace())
                continue;
            for (const auto& p : backend.Primitives()) {
                if (p.vertices.size() != 3 || p.vertices[0].point != face.GetPoints()[0] ||
                    p.vertices[1].point != face.GetPoints()[1] || p.vertices[2].point != face.GetPoints()[2])
                    continue;
                const CRgba& c = lit_material ? p.front_material : p.colour;
                EXPECT_EQ(p.lighting, lit_material);
                found.push_back({face.GetOwnerCode(), {c.r, c.g, c.b}});
            }
        }
        return found;
    };
    const std::vector<std::pair<int, std::array<double, 3>>> on = drawn_colours(false);
    ASSERT_GE(on.size(), 3u) << "every joint bounds the wedge";
    for (const auto& [joint, colour] : on) {
        ASSERT_GE(joint, 0);
        ASSERT_LT(joint, 3);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(colour[k], joint_colours[static_cast<std::size_t>(joint)][k], 1e-9) << joint;
    }

    document->OnColourByJoints();
    EXPECT_EQ(options.GetColourByJoint(), 0);
    const std::array<double, 3> wedge = rgb(options.GetWedgeColour(kRoofWedge));
    const std::vector<std::pair<int, std::array<double, 3>>> off = drawn_colours(true);
    ASSERT_EQ(off.size(), on.size());
    for (const auto& [joint, colour] : off)
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(colour[k], wedge[k], 1e-9) << joint;
}

}  // namespace
