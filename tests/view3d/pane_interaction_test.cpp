#include "document/scene/wedges_entity.h"
#include "drawing/testing/fake_view_services.h"
#include "foundation/geometry/vector_ops.h"
#include "model/view_kinds.h"
#include "platform/key_state.h"
#include "render3d/gl_project.h"
#include "render3d/recording_backend.h"
#include "tests/document/document_fixture.h"
#include "tests/view3d/pane_fixture.h"
#include "tests/view3d/wedge_points.h"
#include "view3d/pane_interaction.h"
#include "view3d/pane_layouts.h"
#include "view3d/wedge_view_renderer.h"
#include "widgets/input_events.h"
#include "widgets/mouse_action.h"

#include <cmath>
#include <memory>

namespace {

using teskra::platform::Key;

// A drag turns the perspective pane a third of a degree a pixel: sideways
// about y (about z for a steep tunnel, whose axis is nearly vertical), up and
// down about x; one axis key held alone turns about that axis only. The
// drag starts off the wedges (top left corner) so nothing is grabbed.
TEST_F(PaneInteractionTest, DragInThePerspectivePaneTurnsByAThirdOfADegreeAPixel)
{
    struct Case {
        const char* what;
        double plunge;
        std::optional<Key> key;
        CPixelPoint to;
        std::array<double, 3> change;
    };
    const Case cases[] = {
        {"30 px right", 0.0, std::nullopt, {35, 5}, {0.0, 10.0, 0.0}},
        {"30 px down", 0.0, std::nullopt, {5, 35}, {10.0, 0.0, 0.0}},
        {"30 px right, steep", 80.0, std::nullopt, {35, 5}, {0.0, 0.0, 10.0}},
        {"30 px right, X held", 0.0, Key::X, {35, 5}, {10.0, 0.0, 0.0}},
        {"30 px right, Z held", 0.0, Key::Z, {35, 5}, {0.0, 0.0, 10.0}},
        {"30 px down, Y held", 0.0, Key::Y, {5, 35}, {0.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        document->GetContent().project_settings.SetPlunge(c.plunge);
        Perspective();
        keys.ReleaseAll();
        if (c.key)
            keys.Press(*c.key);
        const std::array<double, 3> before = Angles();
        Drag({5, 5}, c.to);
        EXPECT_EQ(interaction->GetGrabbedWedge(), -1);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(Angles()[k] - before[k], c.change[k], 1e-12) << "angle " << k;
    }
    EXPECT_EQ(view.CaptureCount(), view.ReleaseCount());
}

// An orthographic pane does not turn.
TEST_F(PaneInteractionTest, OrthographicPaneDoesNotTurn)
{
    Pane(kView3DWedges, 0);
    const std::array<double, 3> before = Angles();
    Drag({5, 5}, {65, 45});
    EXPECT_EQ(Angles(), before);
}

// A press on a wedge grabs it; dragging it moves it along its direction of
// movement by the projection of the drag (unprojected at depth 0.95) on that
// direction: towards the screen image of the direction a positive amount,
// against it a negative one of the same size.
TEST_F(PaneInteractionTest, DraggingAWedgeMovesItAlongItsDirectionWithTheSign)
{
    CPaneInteraction& pane = Perspective();
    const int slot = kRoofWedge;
    const CPoint3D centre = WedgeCentre(slot);
    const CPixelPoint at = ProjectInPane(centre);
    ASSERT_EQ(pane.PickWedgeAt(at), slot) << "the wedge's centre lies on the wedge";

    const CPoint3D u = *document->GetWedges()->GetMovementDirection(slot);
    const CPixelPoint ahead = ProjectInPane(centre + u * (0.2 * document->GetWedges()->GetSceneSize(0)));
    const CPixelPoint behind{2 * at.x - ahead.x, 2 * at.y - ahead.y};
    ASSERT_GT(std::abs(ahead.x - at.x) + std::abs(ahead.y - at.y), 10) << "the direction shows on screen";

    Send(kInputLeftDown, MK_LBUTTON, at.x, at.y);
    EXPECT_EQ(pane.GetGrabbedWedge(), slot);
    EXPECT_EQ(view.Cursor(), kCursorSizeNs);
    const std::array<double, 3> angles = Angles();
    Send(kInputMouseMove, MK_LBUTTON, ahead.x, ahead.y);
    const double forward = document->GetWedges()->GetWedgeMovement(slot);
    Send(kInputMouseMove, MK_LBUTTON, behind.x, behind.y);
    const double backward = document->GetWedges()->GetWedgeMovement(slot);
    Send(kInputLeftUp, 0, behind.x, behind.y);

    EXPECT_GT(forward, 0.0);
    EXPECT_LT(backward, 0.0);
    // The two drags are mirror images about the press point and the
    // unprojection at one depth is nearly linear over a few pixels.
    EXPECT_NEAR(backward, -forward, 0.05 * forward);
    EXPECT_EQ(Angles(), angles) << "a wedge drag does not turn the view";
    EXPECT_EQ(pane.GetGrabbedWedge(), -1);
    EXPECT_FALSE(view.HasCapture());
    for (int other = 0; other < CEnt_Wedges::kSlotCount; ++other) {
        if (other != slot) {
            EXPECT_EQ(document->GetWedges()->GetWedgeMovement(other), 0.0) << other;
        }
    }
}

// In the front pane (orthographic) a drag of n pixels is a model vector of n
// times the pane's model width a pixel, in the view plane. Dragging by the
// screen image s of one unit of movement moves the wedge by |u_p|^2, u_p the
// direction's part in the view plane, whose length on screen is |s| pixels;
// so the expected movement is (|s| * width per pixel)^2, taken from the
// projection forward and the ortho window, not from the unprojection.
TEST_F(PaneInteractionTest, FrontPaneDragMovesByTheDirectionsPartInTheViewPlane)
{
    CPaneInteraction& pane = Pane(kViewFrontPerspective, 0);
    const int slot = kRoofWedge;
    const CPoint3D centre = WedgeCentre(slot);
    const CPoint3D u = *document->GetWedges()->GetMovementDirection(slot);
    const CPixelPoint at = ProjectInPane(centre);
    const double unit = 0.3 * document->GetWedges()->GetSceneSize(0);
    const CPixelPoint ahead = ProjectInPane(centre + u * unit);
    const double pixels = std::hypot(ahead.x - at.x, ahead.y - at.y);
    ASSERT_GT(pixels, 40.0);
    const std::array<double, 4>& ortho = renderer.GetCamera().GetOrthoWindow();
    const double per_pixel = (ortho[2] - ortho[0]) / client.right;
    EXPECT_NEAR((ortho[1] - ortho[3]) / client.bottom, per_pixel, 1e-9 * per_pixel) << "square pixels";

    pane.DragWedge(at, 0.0, ahead, slot, false);
    const double in_plane = pixels * per_pixel;
    // One pixel of rounding at each end of the drag.
    EXPECT_NEAR(document->GetWedges()->GetWedgeMovement(slot), in_plane * in_plane / unit, 2.0 * per_pixel);
}

// Shift or Control with a wedge drag moves every wedge together.
TEST_F(PaneInteractionTest, ShiftDragMovesAllWedges)
{
    Perspective();
    const int slot = kRoofWedge;
    const CPoint3D centre = WedgeCentre(slot);
    const CPixelPoint at = ProjectInPane(centre);
    const CPoint3D u = *document->GetWedges()->GetMovementDirection(slot);
    const CPixelPoint ahead = ProjectInPane(centre + u * (0.2 * document->GetWedges()->GetSceneSize(0)));
    Drag(at, ahead, MK_SHIFT);
    const double moved = document->GetWedges()->GetWedgeMovement(kSelectAllWedges);
    EXPECT_GT(moved, 0.0);
    for (int other = 0; other < CEnt_Wedges::kSlotCount; ++other)
        EXPECT_EQ(document->GetWedges()->GetWedgeMovement(other), moved) << other;
}

// A direction of movement is a finite unit vector for every formed wedge,
// also where the analysis left the sliding direction unset, and finite for
// every slot: a drag never moves by a DBL_MAX component.
TEST_F(PaneInteractionTest, EveryWedgeHasAFiniteDirection)
{
    const CEnt_Wedges& wedges = *document->GetWedges();
    int formed = 0;
    for (int slot = 0; slot <= wedges.GetLastWedgeIndex(); ++slot) {
        const std::optional<CPoint3D> u = wedges.GetMovementDirection(slot);
        ASSERT_TRUE(u.has_value()) << slot;
        EXPECT_TRUE(std::isfinite(u->x) && std::isfinite(u->y) && std::isfinite(u->z)) << slot;
        if (wedges.GetWedge(slot)->IsFormed()) {
            EXPECT_NEAR(Length3D(*u), 1.0, 1e-12) << slot;
            ++formed;
        }
    }
    EXPECT_EQ(formed, 4);
    EXPECT_FALSE(wedges.GetMovementDirection(CEnt_Wedges::kSlotCount).has_value());
}

// The wheel: a notch (120) forward zooms in by 0.02, refused when the zoom
// would not stay above 0.05 or, in the perspective pane, would pass 6.8;
// a touchpad's small deltas add up to notches. With Control or Shift in the
// rotate mode the wheel moves all wedges by 0.025 or 0.25 a notch.
TEST_F(PaneInteractionTest, WheelZoomsInNotchesWithinTheBounds)
{
    struct Case {
        const char* what;
        double zoom;
        std::vector<int> deltas;
        double expected;
    };
    const Case cases[] = {
        {"one notch in", 0.9, {120}, 0.88},
        {"one notch out", 0.9, {-120}, 0.92},
        {"three notches in one event", 0.9, {360}, 0.84},
        {"touchpad 40 + 40 + 40", 0.9, {40, 40, 40}, 0.88},
        {"touchpad 40 + 40 short of a notch", 0.9, {40, 40}, 0.9},
        {"refused at 0.05", 0.07, {120}, 0.07},
        {"just above the bound", 0.0701, {120}, 0.0501},
        {"refused past 6.8", 6.79, {-120}, 6.79},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPaneInteraction& pane = Perspective();
        renderer.GetCamera().SetZoom(c.zoom);
        for (int delta : c.deltas)
            pane.AddWheelDelta(0, delta);
        EXPECT_NEAR(renderer.GetCamera().GetZoom(), c.expected, 1e-12);
    }
}

TEST_F(PaneInteractionTest, WheelWithControlOrShiftMovesAllWedges)
{
    CPaneInteraction& pane = Perspective();
    CEnt_Wedges& wedges = *document->GetWedges();
    const double zoom = renderer.GetCamera().GetZoom();
    pane.AddWheelDelta(MK_CONTROL, 120);
    EXPECT_NEAR(wedges.GetWedgeMovement(kSelectAllWedges), 0.025, 1e-15);
    pane.AddWheelDelta(MK_SHIFT, 240);
    EXPECT_NEAR(wedges.GetWedgeMovement(kSelectAllWedges), 0.525, 1e-15);
    pane.AddWheelDelta(MK_SHIFT | MK_CONTROL, -120);
    EXPECT_NEAR(wedges.GetWedgeMovement(kSelectAllWedges), 0.5, 1e-15) << "Control wins";
    for (int slot = 0; slot < CEnt_Wedges::kSlotCount; ++slot)
        EXPECT_NEAR(wedges.GetWedgeMovement(slot), 0.5, 1e-15);
    EXPECT_EQ(renderer.GetCamera().GetZoom(), zoom);

    document->SetEditMode(kMode3DMeasure);
    pane.AddWheelDelta(MK_CONTROL, 120);
    EXPECT_NEAR(wedges.GetWedgeMovement(kSelectAllWedges), 0.5, 1e-15) << "other modes zoom";
    EXPECT_NEAR(renderer.GetCamera().GetZoom(), zoom - 0.02, 1e-12);
}

// A middle-button drag pans from the rotate mode and its release goes back
// to it; the pan follows the mouse only inside the client area. In the front
// pane a drag of the whole client width pans by the ortho window's width.
TEST_F(PaneInteractionTest, MiddleButtonPanReturnsToRotateMode)
{
    Pane(kViewFrontPerspective, 0);
    ASSERT_TRUE(renderer.SetupCamera(client, false));
    const std::array<double, 4> ortho = renderer.GetCamera().GetOrthoWindow();
    Send(kInputMiddleDown, MK_MBUTTON, 0, 100);
    EXPECT_EQ(document->GetEditMode(), kMode3DPan);
    EXPECT_EQ(view.Cursor(), kCursorPan3D);
    Send(kInputMouseMove, MK_MBUTTON, 400, 100);
    const CPoint3D half = renderer.GetCamera().GetPan();
    EXPECT_NEAR(half.x, (ortho[2] - ortho[0]) / 2.0, 1e-9);
    EXPECT_EQ(half.y, 0.0);
    Send(kInputMouseMove, MK_MBUTTON, 900, 100);
    EXPECT_EQ(renderer.GetCamera().GetPan(), half) << "outside the client area the pan waits";
    Send(kInputMiddleUp, 0, 900, 100);
    EXPECT_EQ(document->GetEditMode(), kMode3DRotate);
    EXPECT_FALSE(view.HasCapture());
    EXPECT_EQ(view.Cursor(), kCursorArrow);
}

// Reset Rotation: each angle is brought into [-360, 360), each difference to
// the target into (-180, 180], then 22 steps. From (-300, 0, 0) to the
// default (20, 20, 0): 320 wraps to -40, so it ends at (-340, 20, 0), the
// same orientation as (20, 20, 0). From (350, 20, 0): -330 wraps to +30 and
// it ends at 380 (= 20). From (400, 20, 0): the start is 40 and the
// difference -20. Differences of exactly -180 turn +180.
TEST_F(PaneInteractionTest, ResetRotationTurnsTheShortWayIn22Steps)
{
    struct Case {
        std::array<double, 3> from;
        std::array<double, 3> start;
        std::array<double, 3> delta;
    };
    const Case cases[] = {
        {{-300.0, 0.0, 0.0}, {-300.0, 0.0, 0.0}, {-40.0, 20.0, 0.0}},
        {{350.0, 20.0, 0.0}, {350.0, 20.0, 0.0}, {30.0, 0.0, 0.0}},
        {{400.0, 20.0, 0.0}, {40.0, 20.0, 0.0}, {-20.0, 0.0, 0.0}},
        {{200.0, -160.0, 740.0}, {200.0, -160.0, 20.0}, {180.0, 180.0, -20.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from[0]);
        CPaneInteraction& pane = Perspective();
        ASSERT_EQ(renderer.GetDefaultViewAngles(), (std::array<double, 3>{20.0, 20.0, 0.0}));
        renderer.GetCamera().SetViewAngles(c.from);
        window = {};
        pane.ResetRotation(true);
        EXPECT_EQ(window.starts, 1);
        EXPECT_EQ(pane.GetRotationAnimation().GetStart(), c.start);
        EXPECT_EQ(pane.GetRotationAnimation().GetDelta(), c.delta);
        EXPECT_EQ(Angles(), c.start) << "the first step only starts the timer";
        for (int step = 2; step <= CRotationAnimation::kSteps; ++step)
            pane.StepRotationAnimation();
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(Angles()[k], c.start[k] + c.delta[k]);
        EXPECT_TRUE(pane.GetRotationAnimation().IsRunning());
        pane.StepRotationAnimation();
        EXPECT_FALSE(pane.GetRotationAnimation().IsRunning());
        EXPECT_EQ(window.stops, 1);
    }
}

// A second Reset Rotation mid-way restarts from the angles reached, with the
// one timer still running; the step halfway is the start plus 11/22 of the
// difference.
TEST_F(PaneInteractionTest, SecondResetMidAnimationKeepsOneTimer)
{
    CPaneInteraction& pane = Perspective();
    renderer.GetCamera().SetViewAngles({-300.0, 0.0, 0.0});
    pane.ResetRotation(true);
    for (int step = 2; step <= 11; ++step)
        pane.StepRotationAnimation();
    EXPECT_DOUBLE_EQ(Angles()[0], -300.0 - 40.0 * 11.0 / 22.0);
    EXPECT_DOUBLE_EQ(Angles()[1], 20.0 * 11.0 / 22.0);
    pane.ResetRotation(true);
    EXPECT_EQ(window.starts, 1);
    EXPECT_EQ(window.stops, 0);
    EXPECT_DOUBLE_EQ(pane.GetRotationAnimation().GetDelta()[0], -20.0);
    EXPECT_DOUBLE_EQ(pane.GetRotationAnimation().GetDelta()[1], 10.0);
    for (int step = 2; step <= CRotationAnimation::kSteps + 1; ++step)
        pane.StepRotationAnimation();
    EXPECT_EQ(window.starts, 1);
    EXPECT_EQ(window.stops, 1);
    EXPECT_DOUBLE_EQ(Angles()[0], -340.0);
}

// Unforced (the side bar after a selection change) it follows the display
// option; a rotate drag stops a running animation.
TEST_F(PaneInteractionTest, UnforcedResetFollowsAutoRotateAndADragStopsIt)
{
    CPaneInteraction& pane = Perspective();
    renderer.GetCamera().SetViewAngles({100.0, 0.0, 0.0});
    document->GetDisplayOptions().m_auto_rotate = 0;
    pane.ResetRotation(false);
    EXPECT_FALSE(pane.GetRotationAnimation().IsRunning());
    document->GetDisplayOptions().m_auto_rotate = 1;
    pane.ResetRotation(false);
    EXPECT_TRUE(pane.GetRotationAnimation().IsRunning());
    Send(kInputLeftDown, MK_LBUTTON, 5, 5);
    EXPECT_FALSE(pane.GetRotationAnimation().IsRunning());
    EXPECT_EQ(window.stops, 1);
}

TEST(WrapAngleDifference, IntoMinus180To180)
{
    const std::pair<double, double> cases[] = {{0.0, 0.0},      {180.0, 180.0},  {-180.0, 180.0}, {181.0, -179.0},
                                               {-181.0, 179.0}, {-330.0, 30.0},  {330.0, -30.0},  {540.0, 180.0},
                                               {-200.0, 160.0}, {719.0, -1.0}};
    for (const auto& [in, out] : cases)
        EXPECT_DOUBLE_EQ(WrapAngleDifference(in), out) << in;
}

}  // namespace
