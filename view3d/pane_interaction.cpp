/*
 * Turns one pane's mouse records and wheel deltas into camera changes and wedge movements.
 * DispatchMouseByMode picks a handler by the document's edit mode. The handlers keep a drag in
 * members: the press stores its start, and the moves and the release work from that. Work that
 * needs the pane's matrices runs inside WithPickContext and starts with SetupCamera; WithPaneScene
 * also limits the scene to the pane's wedges. Wedge movements belong to the document and redraw
 * all its 3D views, while camera drags invalidate this pane alone.
 */
#include "view3d/pane_interaction.h"

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "drawing/pick3d.h"
#include "drawing/view_services.h"
#include "foundation/geometry/vector_ops.h"
#include "platform/key_state.h"
#include "render3d/gl_project.h"
#include "view3d/wedge_view_renderer.h"
#include "widgets/input_events.h"
#include "widgets/mouse_action.h"

#include <cmath>
#include <optional>

namespace {

using teskra::platform::IsKeyDown;
using teskra::platform::Key;

constexpr int kPickModeWedges = 110;
// A drag of 90 pixels turns the view by 30 degrees.
constexpr double kDegreesPerPixel = 1.0 / 3.0;
constexpr int kWheelNotch = 120;
constexpr double kWheelZoomStep = 0.02;
constexpr double kWheelMoveControl = 0.025;
constexpr double kWheelMoveShift = 0.25;
// A wedge is dragged on the plane this deep in the view volume.
constexpr double kDragDepth = 0.95;
constexpr double kPanDepth = 0.5;
constexpr double kPanSpeed = 5.0;
constexpr double kPixelCentre = 0.5;

// INT_MAX in either coordinate means that no press has stored a point yet. The move handlers ask
// this before they subtract, since a difference taken from the marker would be meaningless or
// overflow.
bool IsPointSet(const CPixelPoint& p)
{
    return p.x != INT_MAX && p.y != INT_MAX;
}

CPixelPoint PointOf(const CMouseAction& action)
{
    return {action.GetPoint().x(), action.GetPoint().y()};
}

// The one axis key held alone, as an angle index; -1 for none or several.
int SingleAxisKey()
{
    // The flags add up as integers: X and Z together give 2, so the result is -1 and the drag
    // turns the view as if no key were held.
    const bool x = IsKeyDown(Key::X), y = IsKeyDown(Key::Y), z = IsKeyDown(Key::Z);
    if (x + y + z != 1)
        return -1;
    return x ? 0 : (y ? 1 : 2);
}

}  // namespace

// The renderer, the view and the window are held by reference, the window also by the animation's
// callback, so all three must outlive this object.
CPaneInteraction::CPaneInteraction(CWedgeViewRenderer& renderer, CViewServices& view, IWindow& window)
    : m_renderer(renderer), m_view(view), m_window(window),
      m_animation([&window](bool run) { window.RunRotationTimer(run); })
{
}

CTeskraDoc* CPaneInteraction::Document() const
{
    return m_renderer.GetDocument();
}

bool CPaneInteraction::IsPerspective() const
{
    return m_renderer.GetCamera().IsPerspective();
}

// A wedge movement shows in other panes and views too, so invalidating this pane would not be
// enough.
void CPaneInteraction::RedrawAll()
{
    if (CTeskraDoc* document = Document())
        document->RedrawOpenGLViews();
}

// Returns true once the work has been run, whatever the work found, so callers take their result
// from a variable they capture. The work is skipped when there is no wedges entity, and lambdas
// passed here may therefore use the document and its wedges unchecked.
bool CPaneInteraction::WithPaneScene(const std::function<void(const CPixelRect& client)>& work)
{
    CTeskraDoc* document = Document();
    CEnt_Wedges* wedges = document != nullptr ? document->GetWedges() : nullptr;
    if (wedges == nullptr)
        return false;
    bool done = false;
    m_window.WithPickContext([&] {
        const CPixelRect client = m_view.GetClientRect();
        if (!m_renderer.SetupCamera(client, false))
            return;
        const COverlayPane pane = m_renderer.GetOverlayPane();
        // The scope lasts until the lambda returns and so covers the whole of the work.
        const CWedgePaneScope scope(*wedges, pane.wedge, pane.end_wedges, m_renderer.GetViewKind());
        work(client);
        done = true;
    });
    return done;
}

void CPaneInteraction::DispatchMouseByMode(const CMouseAction& action)
{
    const CTeskraDoc* document = Document();
    if (document == nullptr)
        return;
    switch (document->GetEditMode()) {
    case kMode3DRotate: OnMouseRotate(action); return;
    case kMode3DPickSegments: OnMousePickSegments(action); return;
    case kMode3DMeasure:
    case kMode3DVisibilityLimits:
        // Without a line the record is dropped; it does not fall back to turning the view.
        if (CEnt_MeasureLine* line = GetModeLine())
            OnMouseDragLine(action, *line);
        return;
    case kMode3DPan: OnMousePan(action); return;
    case kMode3DMoveSpotBolts: OnMouseMoveSpotBolts(action); return;
    default: return;
    }
}

// Besides its own mode this serves the line and spot bolt modes for records that are no part of
// their drags. A press tries for a wedge first; only a perspective pane turns when none is hit.
void CPaneInteraction::OnMouseRotate(const CMouseAction& action)
{
    CTeskraDoc* document = Document();
    if (document == nullptr || m_renderer.IsPaneEmpty())
        return;
    const CPixelPoint point = PointOf(action);
    switch (action.GetCode()) {
    case kInputLeftDown: {
        m_last = point;
        const int mode = document->GetEditMode();
        // While measuring or moving bolts a press never takes a wedge, so it can only turn the
        // view. The visibility-limits mode still lets wedges be dragged.
        m_grabbed_wedge = mode == kMode3DMeasure || mode == kMode3DMoveSpotBolts ? -1 : PickWedgeAt(point);
        if (m_grabbed_wedge != -1) {
            m_grab_movement = document->GetWedges()->GetWedgeMovement(m_grabbed_wedge);
            m_animation.Stop();
            m_view.SetCapture();
            m_view.SetCursorShape(kCursorSizeNs);
        } else if (IsPerspective()) {
            m_animation.Stop();
            m_view.SetCapture();
            m_view.SetCursorShape(kCursorRotate3D);
        }
        return;
    }
    case kInputMouseMove: {
        if (!action.HasKeyFlags(MK_LBUTTON) || !IsPointSet(m_last))
            return;
        // For a wedge, m_last stays at the press point and m_grab_movement at the movement of that
        // moment. Each move applies the whole drag anew, so no rounding error builds up and going
        // back to the start restores the wedge.
        if (m_grabbed_wedge != -1) {
            const bool all = (action.GetKeyFlags() & (MK_SHIFT | MK_CONTROL)) != 0;
            DragWedge(m_last, m_grab_movement, point, m_grabbed_wedge, all);
            return;
        }
        if (!IsPerspective())
            return;
        // The differences run from the new point to the old one, so a drag to the right raises the
        // angle: from x = 100 to x = 130, dx is -30 and the angle grows by 10 degrees.
        const double dx = m_last.x - point.x;
        const double dy = m_last.y - point.y;
        CCamera3D& camera = m_renderer.GetCamera();
        std::array<double, 3> angles = camera.GetViewAngles();
        // With one axis key held, only that angle changes and vertical motion is ignored.
        if (const int axis = SingleAxisKey(); axis != -1) {
            angles[static_cast<std::size_t>(axis)] -= dx * kDegreesPerPixel;
        } else {
            const bool steep = document->GetProjectSettings().IsSteepTunnel();
            angles[steep ? 2 : 1] -= dx * kDegreesPerPixel;
            angles[0] -= dy * kDegreesPerPixel;
        }
        camera.SetViewAngles(angles);
        // Turning adds up step by step, unlike a wedge drag, so the point moves on with each
        // record.
        m_last = point;
        m_view.Invalidate(false);
        return;
    }
    case kInputLeftUp:
        // The same condition under which the press took the capture; it reads m_grabbed_wedge,
        // which must therefore be reset only afterwards.
        if (IsPerspective() || m_grabbed_wedge != -1) {
            m_view.SetCursorShape(kCursorArrow);
            m_view.ReleaseCapture();
            RedrawAll();
        }
        m_grabbed_wedge = -1;
        return;
    case kInputMiddleDown:
        // A middle-button drag pans from the rotate mode; its release ends it.
        document->SetEditMode(kMode3DPan);
        // This same press must store the pan's start. The moves and the release that follow reach
        // OnMousePan through the dispatch, as the mode has changed.
        OnMousePan(action);
        return;
    case kInputMiddleUp:
        m_view.SetCursorShape(kCursorArrow);
        m_view.ReleaseCapture();
        return;
    default: return;
    }
}

int CPaneInteraction::PickWedgeAt(const CPixelPoint& point)
{
    CTeskraDoc* document = Document();
    CEnt_Wedges* wedges = document != nullptr ? document->GetWedges() : nullptr;
    if (wedges == nullptr || wedges->GetLastWedgeIndex() < 0)
        return -1;
    int slot = -1;
    WithPaneScene([&](const CPixelRect& client) {
        const std::optional<CPickRay> ray = GLGetPickRay(point, client);
        if (!ray)
            return;
        CPick3D pick(ray->near_point, ray->far_point, &m_view, kPickModeWedges,
                     document->GetDatabase().GetDataTipMode());
        wedges->Pick3D(pick);
        if (pick.GetHitEntity() != nullptr && wedges->GetPickedWedge() != -1)
            slot = document->GetDisplayOptions().m_translate_all_wedges != 0 ? kSelectAllWedges
                                                                              : wedges->GetPickedWedge();
        // The picked wedge is read before the pick is cleared. Hovering comes through here too, so
        // no pick may stay behind in the shared entity.
        wedges->ClearPick();
    });
    return slot;
}

// Both pixels are unprojected at the same depth, and the vector between them is projected on the
// wedge's direction. With a vector of (0, 3, 4), a direction of (0, 0, 1) and a start movement of
// 1, the wedge moves to 5.
void CPaneInteraction::DragWedge(const CPixelPoint& start, double start_movement, const CPixelPoint& current, int slot,
                                 bool all_wedges)
{
    CTeskraDoc* document = Document();
    CEnt_Wedges* wedges = document != nullptr ? document->GetWedges() : nullptr;
    if (wedges == nullptr || slot < 0 || slot >= CEnt_Wedges::kSlotCount)
        return;
    const std::optional<CPoint3D> direction = wedges->GetMovementDirection(slot);
    if (!direction)
        return;
    std::optional<double> along;
    m_window.WithPickContext([&] {
        const CPixelRect client = m_view.GetClientRect();
        if (!m_renderer.SetupCamera(client, false))
            return;
        const std::optional<CPoint3D> p0 = GLUnProjectInView(start, client, kDragDepth, kPixelCentre);
        const std::optional<CPoint3D> p1 = GLUnProjectInView(current, client, kDragDepth, kPixelCentre);
        if (p0 && p1)
            along = DotProduct3DVec(*p1 - *p0, *direction);
    });
    // Nothing is set when the camera or an unprojection failed, or when the length is not a finite
    // number; the wedge then keeps its last movement.
    if (!along || !std::isfinite(*along))
        return;
    wedges->SetWedgeMovement(start_movement + *along, all_wedges ? kSelectAllWedges : slot);
    RedrawAll();
}

// The left and the middle button each have their own start point and start pan. A move sets the
// pan to the start pan plus the whole drag, so skipped records cause no drift.
void CPaneInteraction::OnMousePan(const CMouseAction& action)
{
    CTeskraDoc* document = Document();
    if (document == nullptr || m_renderer.IsPaneEmpty())
        return;
    CCamera3D& camera = m_renderer.GetCamera();
    const CPixelPoint point = PointOf(action);
    const int code = action.GetCode();
    if (code == kInputLeftDown || code == kInputMiddleDown) {
        // The matrices of the press are kept for the whole drag. Taking them anew at each move
        // would measure with a camera that the pan itself has already shifted.
        if (IsPerspective())
            m_window.WithPickContext([&] {
                if (m_renderer.SetupCamera(m_view.GetClientRect(), false))
                    m_renderer.GetDragSnapshot().Capture();
            });
        const bool left = code == kInputLeftDown;
        (left ? m_left_pan_start : m_middle_pan_start) = point;
        (left ? camera.LeftPanStart() : camera.MiddlePanStart()) = camera.GetPan();
        m_animation.Stop();
        m_view.SetCapture();
        m_view.SetCursorShape(kCursorPan3D);
        return;
    }
    if (code == kInputMouseMove) {
        // With both buttons held the left one's drag counts.
        const bool left = action.HasKeyFlags(MK_LBUTTON) && IsPointSet(m_left_pan_start);
        const bool middle = !left && action.HasKeyFlags(MK_MBUTTON) && IsPointSet(m_middle_pan_start);
        if (!left && !middle)
            return;
        const CPixelRect client = m_view.GetClientRect();
        // Outside the pane the pan stays as it was until the cursor comes back.
        if (point.x < client.left || point.x >= client.right || point.y < client.top || point.y >= client.bottom)
            return;
        const CPixelPoint start = left ? m_left_pan_start : m_middle_pan_start;
        const CPoint3D start_pan = left ? camera.LeftPanStart() : camera.MiddlePanStart();
        const int width = client.right - client.left, height = client.bottom - client.top;
        CPoint3D delta;
        if (IsPerspective()) {
            const CGLMatrixSnapshot& snapshot = m_renderer.GetDragSnapshot();
            const std::optional<CPoint3D> q0 = snapshot.UnProjectInView({1, 1}, client, kPanDepth);
            const std::optional<CPoint3D> q1 = snapshot.UnProjectInView({width - 1, height - 1}, client, kPanDepth);
            if (!q0 || !q1)
                return;
            // Dividing the distance between two opposite corners by the pixel diagonal gives model
            // units per pixel. With a distance of 2 over 500 pixels k is 0.004, and 10 pixels to
            // the right pan by 10 * 0.004 * 5 = 0.2. The lower bound of 1 keeps the divisor from
            // vanishing in a tiny pane.
            const double diagonal = std::max(1.0, std::hypot(width - 0.5, height - 0.5));
            const double k = Length3D(*q1 - *q0) / diagonal;
            delta = CPoint3D((point.x - start.x) * k * kPanSpeed, (start.y - point.y) * k * kPanSpeed, 0.0);
        } else {
            const std::array<double, 4>& window = camera.GetOrthoWindow();
            // An orthographic pane follows the cursor by its window's scale: 40 pixels in a pane
            // 400 wide whose window spans 20 units give u = 2.
            const double u = (window[2] - window[0]) * (point.x - start.x) / std::max(1, width);
            const double v = (window[1] - window[3]) * (point.y - start.y) / std::max(1, height);
            // The pan has no part along the viewing direction: y for the top pane, z for the
            // front, x for the side.
            switch (camera.GetProjectionCode()) {
            case 101: delta = CPoint3D(u, 0.0, v); break;
            case 102: delta = CPoint3D(u, -v, 0.0); break;
            default: delta = CPoint3D(0.0, -v, -u); break;
            }
        }
        camera.SetPan(start_pan + delta);
        m_view.Invalidate(false);
        return;
    }
    if ((code == kInputLeftUp || code == kInputMiddleUp) && m_view.HasCapture()) {
        (code == kInputLeftUp ? m_left_pan_start : m_middle_pan_start) = {INT_MAX, INT_MAX};
        // A middle-button pan goes back to rotating, whereas a left-button pan leaves the pan mode
        // on for the next drag.
        if (code == kInputMiddleUp)
            document->SetEditMode(kMode3DRotate);
        m_view.SetCursorShape(kCursorArrow);
        m_view.ReleaseCapture();
    }
}

void CPaneInteraction::AddWheelDelta(int key_flags, int delta)
{
    m_wheel_rest += delta;
    // The division truncates towards zero, so the rest keeps its sign. Three deltas of 50 make
    // 150: one notch, with 30 left over. Three of -50 give -1 and leave -30.
    const int notches = m_wheel_rest / kWheelNotch;
    if (notches == 0)
        return;
    m_wheel_rest -= notches * kWheelNotch;
    OnMouseWheel(key_flags, notches);
}

void CPaneInteraction::OnMouseWheel(int key_flags, int notches)
{
    CTeskraDoc* document = Document();
    if (document == nullptr)
        return;
    CEnt_Wedges* wedges = document->GetWedges();
    const bool control = (key_flags & MK_CONTROL) != 0;
    const bool shift = (key_flags & MK_SHIFT) != 0;
    // Outside the rotate mode the keys are ignored and the wheel zooms.
    if ((control || shift) && document->GetEditMode() == kMode3DRotate) {
        if (wedges == nullptr)
            return;
        // Control wins when both keys are held. Two notches move all wedges by 0.05 with Control
        // and by 0.5 with Shift.
        const double step = control ? kWheelMoveControl : kWheelMoveShift;
        wedges->SetWedgeMovement(wedges->GetWedgeMovement(kSelectAllWedges) + notches * step, kSelectAllWedges);
        RedrawAll();
        return;
    }
    // The same bounds as the zoom commands.
    CCamera3D& camera = m_renderer.GetCamera();
    // Positive notches lower the zoom value: three take 1.0 to 0.94. A refused value leaves the
    // pane undrawn.
    if (camera.TrySetZoom(camera.GetZoom() - notches * kWheelZoomStep))
        m_view.Invalidate(true);
}

CPoint2D CPaneInteraction::MouseToModelPlane(const CPixelPoint& point)
{
    CPoint2D result(DBL_MAX, DBL_MAX);
    if (IsPerspective() || Document() == nullptr)
        return result;
    m_window.WithPickContext([&] {
        const CPixelRect client = m_view.GetClientRect();
        if (!m_renderer.SetupCamera(client, false))
            return;
        CGLMatrixSnapshot snapshot;
        snapshot.Capture();
        // Any depth would do here, since in an orthographic pane it alters only the coordinate
        // dropped below.
        const std::optional<CPoint3D> p = snapshot.UnProjectInView(point, client, kPanDepth);
        if (!p)
            return;
        switch (m_renderer.GetCamera().GetProjectionCode()) {
        case 101: result = CPoint2D(p->x, p->z); break;
        case 102: result = CPoint2D(p->x, p->y); break;
        default: result = CPoint2D(p->z, p->y); break;
        }
    });
    return result;
}

void CPaneInteraction::ResetRotation(bool forced)
{
    // This holds even for a forced reset, as the roll-up drives the rotation itself.
    if (m_window.IsAnimationRollupShown())
        return;
    CTeskraDoc* document = Document();
    CEnt_Wedges* wedges = document != nullptr ? document->GetWedges() : nullptr;
    if (wedges == nullptr || (!forced && document->GetDisplayOptions().m_auto_rotate == 0))
        return;
    const int selection = wedges->GetWedgeSelection();
    std::array<double, 3> target{};
    // A selection of several wedges has no preferred angles of its own, so the pane's defaults
    // serve. Any other selection needs exactly one shown wedge, or the camera is left alone.
    if (selection == kSelectAllWedges || selection == kSelectPerimeterWedges || selection == kSelectEndWedges) {
        target = m_renderer.GetDefaultViewAngles();
    } else {
        int slot = -1;
        if (wedges->GetSingleShownWedge(slot) == nullptr)
            return;
        target = wedges->GetWedgeViewAngles(slot);
    }
    m_animation.Begin(m_renderer.GetCamera(), target);
}

void CPaneInteraction::StepRotationAnimation()
{
    m_animation.Step(m_renderer.GetCamera());
    m_view.Invalidate(true);
}
