#pragma once

#include "drawing/view_services.h"
#include "render3d/gl_project.h"
#include "view3d/framebuffer_hand_over.h"
#include "view3d/gl_render_backend.h"
#include "view3d/pane_interaction.h"
#include "view3d/wedge_view_renderer.h"
#include "widgets/gl_text_lists.h"
#include "widgets/held_mouse_buttons.h"
#include "widgets/master_view.h"

#include <QOpenGLWidget>
#include <QTimer>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class CEntity;
class CEnt_Wedges;
class CViewPrintItem;
class QPainter;
struct CPanePrintGeometry;
class COpenGLSplitterWndBase;
class CPick3D;
class CAppRegistry;
class IMainFrame;

// Command ids of the zoom commands every pane answers.
inline constexpr int kCommandZoomExtents = 44046;
inline constexpr int kCommandZoomIn = 44047;
inline constexpr int kCommandZoomOut = 44048;
inline constexpr int kCommandPan = 44076;
inline constexpr int kCommandResetRotation = 44127;
inline constexpr int kCommandResetWedgeMovement = 44174;
inline constexpr int kCommandExportImage = 44061;
inline constexpr int kCommandCopy = 57634;
inline constexpr int kCommandExportDxf3D = 44242;

// One pane of a 3D layout: an OpenGL window over the document's wedge scene.
// The pane owns its context and its drawing pass (CWedgeViewRenderer), and serves its overlay viewport as the view the
// drawing code asks for its size, cursor and document.
class COpenGLView : public QOpenGLWidget, public CMasterView, private CPaneInteraction::IWindow {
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
    bool DispatchMouseAction(CMouseAction& action) override;
    void CancelCommand() override;
    // A held button is released where the pane last saw the cursor, as its
    // own release would be: a dragged wedge stays where it was pulled, a
    // line end where it was put, the rotation or pan stops.
    void EndMouseWork() override;

    // -- Mouse, wheel and the reset-rotation animation
    CPaneInteraction& GetInteraction() { return m_interaction; }
    // The text the tooltip shows at a point (logical pixels); empty: none.
    std::string GetToolTipText(const QPoint& point);

    // -- Export and clipboard (pane_export.cpp)
    // "Export Image...": the pane's finished frame as a JPEG or bitmap file.
    void OnExportImage();
    // "Copy": the picture Copy puts on the clipboard, and the command.
    QImage GrabCopyImage();
    void OnEditCopy();
    // "Export 3D DXF...": the pane's wedge scene into a DXF file the user
    // names (proposed: the model's name with ".dxf").
    void OnExportDxf3D();

    // -- Context menu
    void SetMenus(const CAppRegistry* registry) { m_registry = registry; }
    // The popup a right click at the point (logical pixels) opens, by the
    // document's mode or what lies there; the pick stays set for the
    // commands of the menu until ClearContextPick.
    std::string ChooseContextPopup(const QPoint& point);
    void ClearContextPick();
    // The popup at the point, run; the chosen command goes to the main frame.
    void ShowContextMenu(const QPoint& point);
    // The point of the last right click while its menu is open.
    const QPoint& GetContextPoint() const { return m_context_point; }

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
    CPick3D Pick(const QPoint& point, int pick_mode = 0, int data_tip_mode = 0);

    // -- Drawing
    // The drawing pass into the pane's framebuffer, now: what a paint does
    // before Qt shows it; for exports and for timing the panes' drawing.
    void RenderScene();

    // -- Printing (pane_printing.cpp)
    // The splitter's printable part (null without a splitter): every pane.
    CPrintItem* GetPrintItem() override;
    // This pane's own part, which the splitter's hands its cell.
    CPrintItem* GetPanePrintItem();
    // The pane rendered off screen at its aspect, letterboxed into `target`
    // on the background colour, with its texts and wedge numbers over it.
    void PrintToRect(QPainter& painter, const CPixelRect& target);
    // The printed image's size over the off-screen picture's while a pane
    // renders for print; 1.0 at all other times.
    double GetPrintScale() const { return m_print_scale; }

protected:
    void paintGL() override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    class CServices;

    CPaneDevice ScreenDevice() const;
    // The off-screen picture of a print, with the scene's labels collected;
    // null when the graphics memory could not hold it.
    QImage RenderPrintPicture(const CPanePrintGeometry& geometry);
    // The depth buffer of the print picture being rendered.
    static std::vector<float> ReadPictureDepths(const CPanePrintGeometry& geometry);
    // Of the numbers the picture's pass collected, those a wedge hides on
    // the screen are left off the page: `depths` is the picture's depth
    // buffer as the screen tests its numbers against it.
    void KeepLabelsTheScreenShows(CEnt_Wedges& wedges, const CPanePrintGeometry& geometry,
                                  std::span<const float> depths);
    // The pass with the pane's context current.
    void RenderCurrent();
    // The display lists of the document's 3D font, made once in the pane's
    // context.
    void MakeTextLists();
    // The pick ray with the context current and the backend in place.
    std::optional<CPickRay> RayAt(const QPoint& point);
    // A record of a mouse event, its point in device pixels; a button whose
    // work has ended counts as up.
    void Dispatch(int code, const QMouseEvent& event);
    void ResetWedgeMovement();
    void OnResetRotation();
    void OnPan();
    bool HandleViewKey(int key);
    // A spot bolt under the right click is selected for the time of its menu.
    void SelectPickedSpotBolt(CTeskraDoc& document);
    // A double click fills the splitter with the pane, or gives a pane that
    // fills it back its share.
    void MaximiseOrRestorePane();
    // The band of the segment picking over the finished frame.
    void PaintRubberBand();

    // -- The modes, the lock and the commands on the picked wedge or bolt
    // (opengl_view_modes.cpp)
    bool OnModeCommand(int id);
    bool OnUpdateModeCommand(CCmdUi& ui);
    bool OnUpdatePickedItemCommand(CCmdUi& ui);
    // Whether the main window would run a command now.
    bool IsRoutedCommandEnabled(int id) const;
    // The item's text as the command table names it.
    void SetRegisteredText(CCmdUi& ui) const;

    // -- CPaneInteraction::IWindow
    void WithPickContext(const std::function<void()>& work) override;
    void RunRotationTimer(bool run) override;
    void RouteCommand(int id) override;
    bool IsAnimationRollupShown() const override;

    CWedgeViewRenderer m_renderer;
    CGLRenderBackend m_backend;
    CGLTextLists m_text_lists;
    std::unique_ptr<CServices> m_services;
    COpenGLSplitterWndBase* m_splitter = nullptr;
    CPaneInteraction m_interaction;
    QTimer m_rotation_timer;
    CFramebufferHandOver m_hand_over{*this};
    const CAppRegistry* m_registry = nullptr;
    QPoint m_context_point{INT_MAX, INT_MAX};
    CHeldMouseButtons m_held;
    // Where the last mouse event was, in device pixels.
    QPoint m_last_mouse_point;
    // The spot bolt a right click selected for the time of its menu.
    bool m_context_spot_bolt = false;
    double m_print_scale = 1.0;
    std::unique_ptr<CViewPrintItem> m_print_item;
};
