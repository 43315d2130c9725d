#pragma once

#include "foundation/geometry/point2d.h"
#include "foundation/options/option_provider.h"
#include "model/opengl_display_options.h"
#include "platform/colour_ref.h"
#include "platform/pixel_geometry.h"
#include "platform/recording_surface.h"
#include "render3d/gl_project.h"
#include "view3d/camera3d.h"
#include "view3d/overlay_texts.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

class CTeskraDoc;
class CViewServices;
class CViewTransform;

// What a drawing pass needs to know of the device it draws on.
struct CPaneDevice {
    int pixels_per_inch_x = 96;
    int pixels_per_inch_y = 96;
    bool printing = false;
    // The colour an empty pane shows on screen.
    COLORREF button_face = 0xF0F0F0;
    // 1.0 on screen; a printed page scales its texts instead of centring them.
    double print_scale = 1.0;
    // The pane is the active one of its layout.
    bool active = false;
};

// A line drawn on a printed page over the pane's picture instead of in it,
// so that it keeps its strokes whole at any scale: a polyline in the
// picture's pixels (y down) and its colour.
struct CPrintStroke {
    std::vector<CPoint2D> points;
    COLORREF colour = 0;
};

// One 3D pane's drawing, apart from its window: the pane's place and
// projection, its camera, the drawing pass over the document's scene with
// the texts, the orientation triad and the north arrow, all through the
// current 3D backend. The pane's widget owns one and hands it the client
// area and the device; a recording backend lets tests watch a whole pass.
class CWedgeViewRenderer {
public:
    CWedgeViewRenderer();
    ~CWedgeViewRenderer();

    // -- The pane
    // Codes 101-104 set the projection with the row and column; another code
    // leaves them.
    void SetupPane(int row, int column, int projection, int wedge, bool end_wedges, int view_kind);
    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }
    int GetViewKind() const { return m_view_kind; }
    COverlayPane GetOverlayPane() const;
    CCamera3D& GetCamera() { return m_camera; }
    const CCamera3D& GetCamera() const { return m_camera; }

    // -- The document and the view, once known: the overlay viewport is made
    // for the view with the document's units, decimals and display options,
    // and the camera starts from the pane's default zoom and angles.
    void Attach(CTeskraDoc* document, CViewServices* view, const std::string& title);
    // (20, 20, 0), or (-90, 0, 0) for a steep tunnel, or the preferred
    // angles of the pane's own wedge.
    std::array<double, 3> GetDefaultViewAngles() const;
    CTeskraDoc* GetDocument() const { return m_document; }
    CViewTransform* GetOverlayTransform() const { return m_overlay.get(); }
    // The display lists of the 3D font; 0 until the widget made them.
    void SetTextLists(int base) { m_text_lists = base; }
    int GetTextLists() const { return m_text_lists; }

    // -- Lighting: the pane's lighting options, which its passes use once
    // they are switched on (the Lighting Options roll-up switches them on as
    // it applies them); until then the head light alone, as always.
    COpenGLDisplayOptions& GetLighting() { return m_lighting; }
    const COpenGLDisplayOptions& GetLighting() const { return m_lighting; }
    void SetLightingEnabled(bool enabled) { m_lighting_enabled = enabled; }
    bool IsLightingEnabled() const { return m_lighting_enabled; }

    // -- Passes
    void RenderScene(const CPixelRect& client, bool with_text, const CPaneDevice& device);
    // Sets the state and the matrices of the camera for the client area;
    // whether the matrices were set (not without an opening section). A pass
    // clears the output first; picking must not.
    bool SetupCamera(const CPixelRect& client, bool clear = true);
    // The eight-pane layout's pane whose wedge did not form.
    bool IsPaneEmpty() const;
    // The matrices of the last pass, for turning mouse positions into points.
    const CGLMatrixSnapshot& GetPassSnapshot() const { return m_pass_snapshot; }
    // What a pass for print left to the page: the triad's axes and the north
    // arrow (on screen they are drawn in the picture).
    const std::vector<CPrintStroke>& GetPrintStrokes() const { return m_print_strokes; }
    CGLMatrixSnapshot& GetDragSnapshot() { return m_drag_snapshot; }

    // -- Parts of the pass (overlay_drawing.cpp, triad_and_north_arrow.cpp)
    void DrawOverlays(const CPixelRect& client, COLORREF background, bool active);
    bool DrawLegendList(const CPixelRect& client);
    void DrawSwatch(const CPixelRect& client, int y, std::span<const COLORREF> colours, std::vector<float>& pixels);
    bool DrawStressRangeLines(const CPixelRect& client);
    void DrawAxesTriad(const CPixelRect& client, const CPaneDevice& device);
    void DrawNorthArrow(const CPixelRect& client, const CPaneDevice& device);

private:
    void InitGLState(bool clear);
    void SetModelView();
    void SetLights();
    void DrawScene();
    void DrawTriadAxes(const CPixelRect& client, const CPaneDevice& device);
    // The polyline in the colour: in the picture on screen, kept for the
    // page when printing.
    void DrawStroke(const std::vector<CPoint3D>& points, COLORREF colour, const CPixelRect& client,
                    const CPaneDevice& device);
    void DrawTriadAxisLabel(const std::string& label, const CPoint3D& point, double print_scale);
    // The text at a window position of the client area, as a raster position.
    void DrawWindowText(const CPixelRect& client, int x, int y, const std::string& text);
    int LineHeight() const;
    double SpinOf() const;

    CTeskraDoc* m_document = nullptr;
    std::unique_ptr<CViewTransform> m_overlay;
    COptionProviderTable m_providers{};
    // The 3D entities draw through the backend; the drawing database still
    // asks for a surface, which carries the device's resolution.
    std::unique_ptr<CRecordingSurface> m_surface;
    CCamera3D m_camera;
    CCamera3D::CBox m_box;
    int m_row = 0;
    int m_column = 0;
    int m_wedge = -1;
    bool m_end_wedges = false;
    int m_view_kind = 118;
    int m_text_lists = 0;
    CGLMatrixSnapshot m_pass_snapshot;
    std::vector<CPrintStroke> m_print_strokes;
    CGLMatrixSnapshot m_drag_snapshot;
    COpenGLDisplayOptions m_lighting;
    bool m_lighting_enabled = false;
};
