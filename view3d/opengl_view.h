#pragma once

#include "drawing/view_services.h"
#include "render3d/gl_project.h"
#include "view3d/gl_render_backend.h"
#include "view3d/wedge_view_renderer.h"
#include "widgets/gl_text_lists.h"
#include "widgets/master_view.h"

#include <QOpenGLWidget>

#include <memory>
#include <optional>

class CEntity;
class COpenGLSplitterWndBase;
class CPick3D;
class IMainFrame;

// Command ids of the zoom commands every pane answers.
inline constexpr int kCommandZoomExtents = 44046;
inline constexpr int kCommandZoomIn = 44047;
inline constexpr int kCommandZoomOut = 44048;

// One pane of a 3D layout: an OpenGL window over the document's wedge scene.
// The pane owns its context and its drawing pass (CWedgeViewRenderer), and serves its overlay viewport as the view the
// drawing code asks for its size, cursor and document.
class COpenGLView : public QOpenGLWidget, public CMasterView {
public:
    COpenGLView(CTeskraDoc& document, IMainFrame* main_frame, QWidget* parent);
    ~COpenGLView() override;

    // Where the pane sits, what it projects and which wedge it shows; codes
    // other than 101-104 keep the projection, row and column.
    void SetupPane(int row, int column, int projection, int wedge, bool end_wedges, int view_kind);
    void SetParentSplitter(COpenGLSplitterWndBase* splitter) { m_splitter = splitter; }
    COpenGLSplitterWndBase* GetParentSplitter() const { return m_splitter; }
    CWedgeViewRenderer& GetRenderer() { return m_renderer; }
    const CWedgeViewRenderer& GetRenderer() const { return m_renderer; }
    CViewServices& GetViewServices();
    // The client area in device pixels.
    CPixelRect GetDeviceClientRect() const;

    // -- CMasterView
    QWidget* GetWidget() override { return this; }
    // The first time: the overlay viewport, a first computation when the
    // document has no scene yet, "MaximizePerspective", the pane's fractions,
    // default zoom and angles.
    bool ApplyInitialTitle() override;
    void OnUpdate(CMasterView* sender, const CEntity* hint) override;
    void ZoomExtents() override { ZoomExtents(false); }
    bool OnCommand(int id) override;
    bool OnUpdateCommand(CCmdUi& ui) override;

    // -- Zoom; with the flag or with Shift held every pane of the layout follows.
    void ZoomExtents(bool broadcast);
    void ZoomIn(bool broadcast);
    void ZoomOut(bool broadcast);
    void BroadcastToPanes(int command, bool flag);

    // -- Picking
    // The line of sight through a point of the pane (logical pixels), in
    // the frame the scene is shown in; none without a camera.
    std::optional<CPickRay> GetPickRay(const QPoint& point);
    // What lies under the point: every entity of the document is asked;
    // the record names the nearest hit.
    CPick3D Pick(const QPoint& point);

    // -- Drawing
    // The drawing pass into the pane's framebuffer, now: what a paint does
    // before Qt shows it; for exports and for timing the panes' drawing.
    void RenderScene();

protected:
    void paintGL() override;
    void focusInEvent(QFocusEvent* event) override;

private:
    class CServices;

    CPaneDevice ScreenDevice() const;
    // The pass with the pane's context current.
    void RenderCurrent();
    // The display lists of the document's 3D font, made once in the pane's
    // context.
    void MakeTextLists();
    // The pick ray with the context current and the backend in place.
    std::optional<CPickRay> RayAt(const QPoint& point);

    CWedgeViewRenderer m_renderer;
    CGLRenderBackend m_backend;
    CGLTextLists m_text_lists;
    std::unique_ptr<CServices> m_services;
    COpenGLSplitterWndBase* m_splitter = nullptr;
};
