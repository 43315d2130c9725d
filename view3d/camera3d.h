#pragma once

#include "foundation/geometry/point3d.h"
#include "render3d/gl_matrix.h"
#include "render3d/render_backend.h"

#include <array>

// The camera of one 3D pane, apart from any window: the projection code,
// zoom, view angles and pan, and the matrices they give for a client area
// and a scene box. The OpenGL backend loads the matrices; picking and the
// overlays project with the same ones.
class CCamera3D {
public:
    static constexpr double kZoomStep = 0.1;
    // The perspective pane's field of view is 25 degrees times the zoom; it
    // must stay below 180 degrees.
    static constexpr double kMaxPerspectiveZoom = 6.8;

    // A box by its two corners; unset while any coordinate is DBL_MAX.
    struct CBox {
        CPoint3D minimum = CPoint3D::Unset();
        CPoint3D maximum = CPoint3D::Unset();

        bool IsSet() const;
        CPoint3D Centre() const { return (minimum + maximum) * 0.5; }
        // The largest of the three extents.
        double Size() const;
    };

    explicit CCamera3D(int projection = 104);

    // -- Projection code: 101 top, 102 front, 103 side, 104 perspective
    int GetProjectionCode() const { return m_projection; }
    void SetProjectionCode(int code) { m_projection = code; }
    bool IsPerspective() const { return m_projection == 104; }

    // -- Zoom
    double GetDefaultZoom() const;
    double GetZoom() const { return m_zoom; }
    void SetZoom(double zoom) { m_zoom = zoom; }
    // Back to the default zoom, every pan cleared.
    void ZoomExtents();
    // The zoom, unless it would not stay above half a step or, in the
    // perspective pane, would pass the widest field of view; whether it was
    // taken.
    bool TrySetZoom(double zoom);
    // A step in, unless the zoom would not stay above half a step.
    void ZoomIn();
    // A step out; the perspective pane stops short of a straight angle.
    void ZoomOut();

    // -- Angles (degrees about x, y and z, used by the perspective) and pan
    const std::array<double, 3>& GetViewAngles() const { return m_view_angles; }
    void SetViewAngles(const std::array<double, 3>& angles) { m_view_angles = angles; }
    const CPoint3D& GetPan() const { return m_pan; }
    void SetPan(const CPoint3D& pan) { m_pan = pan; }
    // The pan when a left-button or middle-button pan drag began.
    CPoint3D& LeftPanStart() { return m_left_pan_start; }
    CPoint3D& MiddlePanStart() { return m_middle_pan_start; }

    // -- Scene box
    // While the view is locked and a box was kept, that box; otherwise the
    // document's box, which is kept for a later lock.
    CBox ChooseSceneBox(const CBox& document_box, bool locked);
    const CBox& GetLockedExtents() const { return m_locked_extents; }

    // -- Transforms
    // The projection for a client area: orthographic panes fit the box's
    // visible extents, the perspective pane sees 25 degrees times the zoom.
    // Keeps the model rectangle an orthographic projection shows.
    CGLMatrix SetProjection(int width, int height, const CBox& box);
    // The model-view matrix of a projection code and angles; `spin` is the
    // scene's animation rotation added about y (10 degrees a unit).
    CGLMatrix SetModelView(int code, const std::array<double, 3>& angles, double spin, const CBox& box) const;
    // The head light's position (x, y, z, w) in model coordinates.
    static CRgba HeadLightPosition(const CBox& box);
    // Left, top, right and bottom of the model rectangle last shown
    // orthographically.
    const std::array<double, 4>& GetOrthoWindow() const { return m_ortho_window; }

private:
    int m_projection;
    double m_zoom;
    std::array<double, 3> m_view_angles{20.0, 20.0, 0.0};
    CPoint3D m_pan;
    CPoint3D m_left_pan_start;
    CPoint3D m_middle_pan_start;
    std::array<double, 4> m_ortho_window{0.0, 0.0, 0.0, 0.0};
    CBox m_locked_extents;
};
