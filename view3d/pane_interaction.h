#pragma once

#include "foundation/geometry/point2d.h"
#include "platform/pixel_geometry.h"
#include "view3d/rotation_animation.h"

#include <climits>
#include <functional>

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

private:
    CTeskraDoc* Document() const;
    bool IsPerspective() const;
    void RedrawAll();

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
