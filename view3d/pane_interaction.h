#pragma once

#include "foundation/geometry/point2d.h"
#include "platform/pixel_geometry.h"
#include "view3d/rotation_animation.h"

#include <climits>
#include <functional>
#include <optional>

class CEnt_MeasureLine;
class CMouseAction;
class CTeskraDoc;
class CViewServices;
class CWedgeViewRenderer;

// The 3D view's interaction modes (the document's edit mode).
inline constexpr int kMode3DRotate = 0;
inline constexpr int kMode3DPickSegments = 30;
inline constexpr int kMode3DMeasure = 31;
inline constexpr int kMode3DPan = 32;
inline constexpr int kMode3DVisibilityLimits = 33;
inline constexpr int kMode3DMoveSpotBolts = 34;

// The 3D view's own cursors: turning the perspective pane and panning.
inline constexpr int kCursorRotate3D = 16364;
inline constexpr int kCursorPan3D = 16267;

// What one pane does with the mouse, the wheel and the reset-rotation
// animation, apart from its window: the records of a pane (points in device
// pixels of its client area) become camera changes and wedge movements. The
// pane's widget turns Qt's events into records; a test drives the same calls
// with a recording backend and a fake view.
class CPaneInteraction {
public:
    // What the interaction needs of the pane's window.
    class IWindow {
    public:
        virtual ~IWindow() = default;
        // Runs the work with the pane's context current and its backend in
        // place, as every pick needs.
        virtual void WithPickContext(const std::function<void()>& work) = 0;
        // Starts (true) or stops the reset-rotation timer.
        virtual void RunRotationTimer(bool run) = 0;
        // Runs a command as its menu item would: the commands of the
        // dialogs a mode ends in.
        virtual void RouteCommand(int id) = 0;
        // The Animation roll-up shows and drives the rotation itself.
        virtual bool IsAnimationRollupShown() const { return false; }
    };

    CPaneInteraction(CWedgeViewRenderer& renderer, CViewServices& view, IWindow& window);

    // -- Records by the document's edit mode
    void DispatchMouseByMode(const CMouseAction& action);
    void OnMouseRotate(const CMouseAction& action);
    void OnMousePan(const CMouseAction& action);

    // -- Wedges under the mouse
    // The slot under the point, 6500 when every wedge moves together, -1.
    int PickWedgeAt(const CPixelPoint& point);
    // Moves the slot (or all wedges) from the start movement by the drag's
    // length along the wedge's direction of movement, negative against it.
    void DragWedge(const CPixelPoint& start, double start_movement, const CPixelPoint& current, int slot,
                   bool all_wedges);

    // -- Wheel: deltas in eighths of a degree, a notch each 120; small
    // deltas of a touchpad add up to whole notches.
    void AddWheelDelta(int key_flags, int delta);
    void OnMouseWheel(int key_flags, int notches);

    // -- Status coordinates: the model-plane point of an orthographic pane
    // under the point; unset (DBL_MAX) in the perspective pane.
    CPoint2D MouseToModelPlane(const CPixelPoint& point);

    // -- Reset rotation
    // The pane's default angles, or the single shown wedge's preferred
    // angles, approached in 22 steps; unforced only with auto-rotate on.
    void ResetRotation(bool forced);
    void StepRotationAnimation();
    void StopRotationAnimation() { m_animation.Stop(); }
    const CRotationAnimation& GetRotationAnimation() const { return m_animation; }

    int GetGrabbedWedge() const { return m_grabbed_wedge; }

    // -- Entering the modes (pane_modes.cpp). Each first ends the command
    // under way; choosing the mode in force only ends it.
    // The measuring (31) or the visibility-limits (33) line, shown, its ends
    // on the section's first and middle vertices when it has none yet.
    void EnterLineMode(int mode);
    void EnterMoveSpotBolts();
    void EnterPickSegments();
    // The line a line mode drags: the measuring line, the visibility-limits
    // line; null in other modes.
    CEnt_MeasureLine* GetModeLine() const;

    // -- Dragging the ends of a line (pane_line_drag.cpp)
    void OnMouseDragLine(const CMouseAction& action, CEnt_MeasureLine& line);
    // 34 when the line's start, 35 when its end lies within 6 pixels of the
    // line of sight through the point, else 0. Without a line a spot bolt's
    // collar (34) or tip (35) answers; with `grab` that bolt becomes the
    // moving bolt.
    int HitTestLineEnds(const CPixelPoint& point, const CEnt_MeasureLine* line, bool grab = true);
    // An orthographic pane keeps the current end's depth along its viewing
    // direction; the visibility limits stay on the plane z = 0.
    CPoint3D ConstrainToViewPlane(const CPoint3D& current, const CPoint3D& point) const;
    void OnMouseMoveSpotBolts(const CMouseAction& action);
    // The cursor over the pane at rest at the point: a wedge that can be
    // dragged, a line end that can be grabbed, the pan hand.
    int GetHoverCursor(const CPixelPoint& point);

    // -- Picking segments (pane_segment_pick.cpp)
    void OnMousePickSegments(const CMouseAction& action);
    // Selects the opening-surface faces inside the window rectangle of the
    // two corners.
    void SelectSegmentsInRect(const CPixelPoint& first, const CPixelPoint& second);
    // "Select All": every segment, then the Segment Properties dialog.
    void SelectAllSegments();
    // The band being dragged, for the pane to draw; none outside a drag.
    std::optional<CPixelRect> GetRubberBand() const;

private:
    CTeskraDoc* Document() const;
    bool IsPerspective() const;
    void RedrawAll();
    // Runs the work with the pane's camera set and the scene scoped to the
    // pane's wedge; false when it could not.
    bool WithPaneScene(const std::function<void(const CPixelRect& client)>& work);
    // The end a drag at the point puts there, snapped to the nearest vertex
    // where one lies under the cursor; none when no vertex is near.
    std::optional<std::pair<CPoint3D, std::string>> SnapLineEnd(const CPixelPoint& point, const CPoint3D& current);
    int RotateCursor(const CPixelPoint& point);

    CWedgeViewRenderer& m_renderer;
    CViewServices& m_view;
    IWindow& m_window;
    CRotationAnimation m_animation;
    CPixelPoint m_last{INT_MAX, INT_MAX};
    int m_grabbed_wedge = -1;
    double m_grab_movement = 0.0;
    CPixelPoint m_left_pan_start{INT_MAX, INT_MAX};
    CPixelPoint m_middle_pan_start{INT_MAX, INT_MAX};
    int m_wheel_rest = 0;
};
