/*
 * Runs one 3D pane: Qt's events become mouse actions for m_interaction or commands for OnCommand,
 * which change the camera or the document, and a repaint then draws the result through m_renderer
 * into m_backend. ApplyInitialTitle attaches the renderer to the document, and many handlers do
 * nothing until IsReady() holds. Work that needs OpenGL outside paintGL has to make the context
 * current, open a CRenderBackendScope, and release both in reverse order. Event positions arrive
 * in widget pixels and are scaled to device pixels before the drawing code sees them. The document
 * and its wedges are shared with the other panes, so picks and flags set there are cleared or put
 * back after use.
 */
#include "view3d/opengl_view.h"

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "engine/bolts/bolt_model.h"
#include "model/spot_bolts_entity.h"
#include "drawing/pick3d.h"
#include "drawing/view_transform.h"
#include "foundation/registry/app_registry_key.h"
#include "foundation/registry/registry_key.h"
#include "platform/key_state.h"
#include "view3d/axis_key_hold.h"
#include "view3d/opengl_splitter.h"
#include "view3d/pane_commands.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/font_dialog.h"
#include "widgets/input_events.h"
#include "widgets/main_frame_interface.h"
#include "widgets/mouse_action.h"
#include "widgets/print_command_ids.h"
#include "widgets/print_services.h"
#include "widgets/view_activation.h"
#include "widgets/view_print_commands.h"
#include "widgets/view_print_item.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QToolTip>
#include <QWheelEvent>

#include <utility>

namespace {

using teskra::platform::Key;

constexpr int kPickModeWedges = 110;
constexpr int kPickModeMenu = 111;
const char* const kPreferencesKey = "\\Preferences";
const char* const kMaximizePerspective = "MaximizePerspective";
constexpr int kShowPerspectiveAlone = 104;

// Re-entered by the panes a broadcast reaches, which must not pass it on.
bool g_broadcasting = false;

std::optional<Key> AxisKeyOf(int qt_key)
{
    switch (qt_key) {
    case Qt::Key_X: return Key::X;
    case Qt::Key_Y: return Key::Y;
    case Qt::Key_Z: return Key::Z;
    default: return std::nullopt;
    }
}

// Every pane of every window, parked ones aside, draws again.
void RedrawAllPanes()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* pane = dynamic_cast<COpenGLView*>(widget); pane != nullptr && pane->isVisible())
            pane->update();
}

bool MaximizePerspectivePreferred()
{
    CRegistryKey key;
    // A key that cannot be opened counts as the preference being off.
    if (!key.OpenKey(GetAppRegistryKey() + kPreferencesKey, false))
        return false;
    return key.ReadBool(kMaximizePerspective, 0) != 0;
}

COLORREF ColourWordOf(const QColor& colour)
{
    return MakeColour(static_cast<unsigned>(colour.red()), static_cast<unsigned>(colour.green()),
                      static_cast<unsigned>(colour.blue()));
}

// The rotate cursor: a ring with an arrow head; the pan cursor: a cross of
// four arrow heads. Drawn once, 32 x 32 with the hot spot in the middle.
QCursor DrawnCursor(bool rotate)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The white pass is 4 wide and the black one over it 2, which leaves a white edge of 1 on
    // either side, so the cursor shows on dark and light scenes alike.
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 4.0}, std::pair{QColor(Qt::black), 2.0}}) {
        painter.setPen(QPen(colour, width));
        if (rotate) {
            // Qt counts arc angles in sixteenths of a degree: the ring starts at 30 degrees and
            // runs through 300, leaving a gap of 60 with the arrow head near its start.
            painter.drawArc(QRectF(6, 6, 20, 20), 30 * 16, 300 * 16);
            painter.drawPolyline(QPolygonF({QPointF(21, 4), QPointF(25, 9), QPointF(19, 11)}));
        } else {
            painter.drawLine(16, 3, 16, 29);
            painter.drawLine(3, 16, 29, 16);
            painter.drawPolyline(QPolygonF({QPointF(12, 7), QPointF(16, 3), QPointF(20, 7)}));
            painter.drawPolyline(QPolygonF({QPointF(12, 25), QPointF(16, 29), QPointF(20, 25)}));
            painter.drawPolyline(QPolygonF({QPointF(7, 12), QPointF(3, 16), QPointF(7, 20)}));
            painter.drawPolyline(QPolygonF({QPointF(25, 12), QPointF(29, 16), QPointF(25, 20)}));
        }
    }
    return QCursor(pixmap, 16, 16);
}

QCursor CursorOf(int cursor_id)
{
    switch (cursor_id) {
    case kCursorSizeNwse: return Qt::SizeFDiagCursor;
    case kCursorSizeNesw: return Qt::SizeBDiagCursor;
    case kCursorSizeAll: return Qt::SizeAllCursor;
    case kCursorSizeNs: return Qt::SizeVerCursor;
    case kCursorRotate3D: {
        // Built on first use and not at program start, because a QPixmap needs the application
        // object to exist; all panes then share the one cursor.
        static const QCursor rotate = DrawnCursor(true);
        return rotate;
    }
    case kCursorPan3D: {
        static const QCursor pan = DrawnCursor(false);
        return pan;
    }
    default: return Qt::ArrowCursor;
    }
}

}  // namespace

// The pane as the drawing code's view: its client area in device pixels,
// mouse capture, repaints, cursor, kind and document.
class COpenGLView::CServices : public CViewServices {
public:
    explicit CServices(COpenGLView& view) : m_view(view) {}

    CPixelRect GetClientRect() const override { return m_view.GetDeviceClientRect(); }
    void SetCapture() override
    {
        m_view.grabMouse();
        m_captured = true;
    }
    void ReleaseCapture() override
    {
        // Gives back only a mouse grab taken through SetCapture, so a second release does nothing.
        if (m_captured)
            m_view.releaseMouse();
        m_captured = false;
    }
    bool HasCapture() const override { return m_captured; }
    void Invalidate(bool) override { m_view.update(); }
    // The rectangle is ignored, as the pane is drawn as a whole each time.
    void InvalidateRect(const CPixelRect&, bool) override { m_view.update(); }
    void RequestHover() override {}
    void SetCursorShape(int cursor_id) override { m_view.setCursor(CursorOf(cursor_id)); }
    int GetViewKind() const override { return m_view.CMasterView::GetViewKind(); }
    std::int32_t GetStableViewId() const override { return m_id; }
    CDocumentLink* GetDocument() const override { return m_view.CMasterView::GetDocument(); }
    int GetScreenPixelsPerInch() const override { return m_view.logicalDpiX(); }

private:
    static std::int32_t NextId()
    {
        // The counter is raised before it is returned, so the first pane gets 0x3D000001 and later
        // panes get higher numbers.
        static std::int32_t next = 0x3D000000;
        return ++next;
    }

    COpenGLView& m_view;
    bool m_captured = false;
    std::int32_t m_id = NextId();
};

// m_interaction is given m_renderer and *m_services, so both members have to be declared before it
// in the class; members are built in the order of declaration, not of this list.
COpenGLView::COpenGLView(CTeskraDoc& document, IMainFrame* main_frame, QWidget* parent)
    : QOpenGLWidget(parent), m_services(std::make_unique<CServices>(*this)),
      m_interaction(m_renderer, *m_services, *this)
{
    m_rotation_timer.setInterval(1);
    connect(&m_rotation_timer, &QTimer::timeout, this, [this] { m_interaction.StepRotationAnimation(); });
    SetViewKind(kViewMultiPerspective);
    Bind(&document, main_frame);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports moves only while a button is down, and mouseMoveEvent needs
    // them at rest for the hover cursor and the status coordinates.
    setMouseTracking(true);
    // The backend measures and draws text through these two calls. The base number is dropped in
    // the second, because m_text_lists holds its own. Both capture this, which is sound as the
    // backend is a member of the pane.
    m_backend.SetTextFunctions(
        [this](const std::string& text) {
            const QSize extent = m_text_lists.Extent(text);
            return CTextExtent{extent.width(), extent.height()};
        },
        [this](int, const std::string& text) { m_text_lists.Call(text); });
}

// The font's lists belong to the pane's context, which goes with the widget.
COpenGLView::~COpenGLView()
{
    // A pane going with the focus takes no focus-out of its own.
    if (hasFocus() && AxisKeyHold().ReleaseAll())
        RedrawAllPanes();
    // With no context or no lists there is nothing to free. Otherwise the context is made current
    // first, because OpenGL deletes lists in whichever context is current.
    if (context() == nullptr || !m_text_lists.IsValid())
        return;
    makeCurrent();
    m_text_lists.Release();
    doneCurrent();
}

// Needs the current context, so RenderCurrent calls it before drawing and the constructor does
// not. Once the lists are valid, later calls return at once.
void COpenGLView::MakeTextLists()
{
    if (m_text_lists.IsValid())
        return;
    CLogFont face;
    int point_size = 10;
    CMasterView::GetDocument()->GetDisplayOptions().GetOpenGLFont(face, point_size);
    if (m_text_lists.Create(ToQFont(face, point_size)))
        m_renderer.SetTextLists(static_cast<int>(m_text_lists.GetBase()));
}

CViewServices& COpenGLView::GetViewServices()
{
    return *m_services;
}

// The kind is kept by the renderer and by the view base, and the two must agree: Pick reads the
// renderer's, while the menus and the initial title step read the base's.
void COpenGLView::SetupPane(int row, int column, int projection, int wedge, bool end_wedges, int view_kind)
{
    m_renderer.SetupPane(row, column, projection, wedge, end_wedges, view_kind);
    SetViewKind(view_kind);
}

CPixelRect COpenGLView::GetDeviceClientRect() const
{
    const qreal ratio = devicePixelRatioF();
    // The fraction is cut off: at a ratio of 1.5 a pane 401 wide gives 601 device pixels.
    return {0, 0, static_cast<int>(width() * ratio), static_cast<int>(height() * ratio)};
}

bool COpenGLView::ApplyInitialTitle()
{
    if (!CMasterView::ApplyInitialTitle())
        return false;
    CTeskraDoc* document = CMasterView::GetDocument();
    // Computed only when the document has no wedges yet, so panes opened later on the same
    // document use the result that is there.
    if (document->GetWedges() == nullptr)
        document->Compute();
    // Comes before ApplyFractions, which lays the panes out from whatever shares are stored by
    // then.
    if (CMasterView::GetViewKind() == kView3DWedges && m_splitter != nullptr && MaximizePerspectivePreferred())
        m_splitter->ShowPane(kShowPerspectiveAlone);
    if (m_splitter != nullptr)
        m_splitter->ApplyFractions(-1, -1, true);
    // Last, when the wedges have been asked for and the panes have their sizes. Pick and
    // GetPickRay return without a result while the renderer has no document.
    m_renderer.Attach(document, m_services.get(), GetTitle());
    return true;
}

void COpenGLView::OnUpdate(CMasterView*, const CEntity*)
{
    update();
}

CPaneDevice COpenGLView::ScreenDevice() const
{
    CPaneDevice device;
    const qreal ratio = devicePixelRatioF();
    device.pixels_per_inch_x = static_cast<int>(logicalDpiX() * ratio);
    device.pixels_per_inch_y = static_cast<int>(logicalDpiY() * ratio);
    device.button_face = ColourWordOf(palette().color(QPalette::Button));
    // A pane outside a splitter is never marked active.
    device.active = m_splitter != nullptr && m_splitter->GetActivePane() == this;
    return device;
}

// Qt has made the context current before this call. The band comes second so that it lies over the
// scene, and because QPainter leaves OpenGL's state changed for whatever is drawn after it.
void COpenGLView::paintGL()
{
    RenderCurrent();
    PaintRubberBand();
}

void COpenGLView::PaintRubberBand()
{
    const std::optional<CPixelRect> band = m_interaction.GetRubberBand();
    if (!band)
        return;
    const qreal ratio = devicePixelRatioF();
    // The band is kept in device pixels and QPainter works in widget pixels, so it is divided by
    // the ratio: at a ratio of 2, a left edge of 100 is painted at 50.
    const QRectF rectangle(band->left / ratio, band->top / ratio, (band->right - band->left) / ratio,
                           (band->bottom - band->top) / ratio);
    // Black dashes on white show on any background.
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1.0));
    painter.drawRect(rectangle);
    painter.setPen(QPen(Qt::black, 1.0, Qt::DashLine));
    painter.drawRect(rectangle);
}

// Draws outside paintGL, where the context has to be made current by hand; the rubber band is left
// out.
void COpenGLView::RenderScene()
{
    if (context() == nullptr)
        return;
    makeCurrent();
    RenderCurrent();
    doneCurrent();
}

void COpenGLView::RenderCurrent()
{
    if (!IsReady() || m_renderer.GetOverlayTransform() == nullptr)
        return;
    MakeTextLists();
    CEnt_Wedges* wedges = CMasterView::GetDocument()->GetWedges();
    // The wedges belong to the document and not to this pane, so their collecting flag is
    // remembered, turned off for this draw and put back as it was.
    const bool collecting = wedges != nullptr && wedges->GetCollectLabels();
    if (wedges != nullptr)
        wedges->SetCollectLabels(false);
    {
        // The scope has to last for the whole draw, since it is what hands m_backend to the
        // drawing code; the inner braces end it right afterwards.
        const CRenderBackendScope scope(m_backend);
        m_renderer.RenderScene(GetDeviceClientRect(), true, ScreenDevice());
    }
    if (wedges != nullptr)
        wedges->SetCollectLabels(collecting);
}

void COpenGLView::focusInEvent(QFocusEvent* event)
{
    // Not every focus change counts: FocusActivatesView judges the reason. All panes repaint when
    // the active one changes, because each asks the splitter in ScreenDevice whether it is the
    // active pane.
    if (m_splitter != nullptr && m_splitter->GetActivePane() != this && FocusActivatesView(event->reason())) {
        m_splitter->SetActivePane(this);
        m_splitter->UpdatePanes();
    }
    QOpenGLWidget::focusInEvent(event);
    // The open roll-ups follow the view in front.
    if (IMainFrame* frame = GetMainFrame(); frame != nullptr && IsReady())
        frame->UpdateModelessDialogs(*CMasterView::GetDocument());
}

// Returns whether the command was taken. The zooms pass false here, so they reach the other panes
// only while Shift is down. Ids not listed are offered to the pane's mode commands first and to
// the document's commands second.
bool COpenGLView::OnCommand(int id)
{
    switch (id) {
    case kCommandZoomExtents: ZoomExtents(false); return true;
    case kCommandZoomIn: ZoomIn(false); return true;
    case kCommandZoomOut: ZoomOut(false); return true;
    case kCommandResetRotation: OnResetRotation(); return true;
    case kCommandResetWedgeMovement: ResetWedgeMovement(); return true;
    case kCommandPan: OnPan(); return true;
    case kCommandExportImage: OnExportImage(); return true;
    case kCommandCopy: OnEditCopy(); return true;
    case kCommandExportDxf3D: OnExportDxf3D(); return true;
    case kIdFilePrint: PrintView(*this, true); return true;
    case kIdFilePrintDirect: PrintView(*this, false); return true;
    case kIdFilePrintPreview: PreviewView(*this); return true;
    default: return IsReady() && (OnModeCommand(id) || RunPaneDocumentCommand(*CMasterView::GetDocument(), id));
    }
}

bool COpenGLView::OnUpdateCommand(CCmdUi& ui)
{
    switch (ui.GetId()) {
    case kCommandZoomExtents:
    case kCommandZoomIn:
    case kCommandZoomOut:
    case kCommandExportImage:
    case kCommandCopy:
    case kCommandResetWedgeMovement: ui.Enable(true); return true;
    case kCommandResetRotation:
        // The same condition that OnResetRotation tests for its own pane, so the two have to be
        // changed together.
        ui.Enable(m_renderer.GetCamera().IsPerspective() && !m_renderer.IsPaneEmpty());
        return true;
    case kCommandExportDxf3D: ui.Enable(IsReady() && CMasterView::GetDocument()->GetWedges() != nullptr); return true;
    case kIdFilePrint:
    case kIdFilePrintDirect:
    case kIdFilePrintPreview: ui.Enable(IsReady() && GetPrintServices() != nullptr && GetPrintItem() != nullptr); return true;
    case kCommandPan:
        ui.Enable(true);
        ui.SetCheck(IsReady() && CMasterView::GetDocument()->GetEditMode() == kMode3DPan);
        return true;
    default:
        return IsReady() && (OnUpdateModeCommand(ui) || UpdatePaneDocumentCommand(*CMasterView::GetDocument(), ui));
    }
}

// True means that the action was handed over, not that the current mode did something with it.
bool COpenGLView::DispatchMouseAction(CMouseAction& action)
{
    if (!IsReady())
        return false;
    m_interaction.DispatchMouseByMode(action);
    return true;
}

void COpenGLView::CancelCommand()
{
    CMouseAction action(this, kInputCancel);
    DispatchMouseAction(action);
    QToolTip::hideText();
}

void COpenGLView::ResetWedgeMovement()
{
    CTeskraDoc* document = CMasterView::GetDocument();
    if (document == nullptr || document->GetWedges() == nullptr)
        return;
    // The movement is document state, so all of its views and the open dialogs are refreshed, not
    // just this pane.
    document->GetWedges()->SetWedgeMovement(0.0, kSelectAllWedges);
    document->RedrawOpenGLViews();
    document->UpdateAllViewsAndSideBar();
    if (IMainFrame* frame = GetMainFrame())
        frame->UpdateModelessDialogs(*document);
}

// The broadcast comes before this pane's own test, so with Shift down the command given in a pane
// without perspective still reaches a perspective pane beside it.
void COpenGLView::OnResetRotation()
{
    BroadcastToPanes(kCommandResetRotation, false);
    if (m_renderer.GetCamera().IsPerspective() && !m_renderer.IsPaneEmpty())
        m_interaction.ResetRotation(true);
}

// Works as a switch: a second call while panning brings the saved mode back. That test stands
// before the one for an empty pane, so panning can be left from an empty pane but not started
// there.
void COpenGLView::OnPan()
{
    CTeskraDoc* document = CMasterView::GetDocument();
    if (document == nullptr)
        return;
    if (document->GetEditMode() == kMode3DPan) {
        document->RestoreEditMode();
        return;
    }
    if (m_renderer.IsPaneEmpty())
        return;
    // Saved before the mode changes; the other way round, pan itself would be the mode to return
    // to.
    document->SaveEditMode();
    document->SetEditMode(kMode3DPan);
    document->SetEditStep(0);
    document->UpdatePrompt();
}

// Runs the work with the context current and the backend in place. Without a context the work is
// not run at all, so a caller must set its results beforehand.
void COpenGLView::WithPickContext(const std::function<void()>& work)
{
    if (context() == nullptr)
        return;
    makeCurrent();
    {
        const CRenderBackendScope scope(m_backend);
        work();
    }
    doneCurrent();
}

bool COpenGLView::IsAnimationRollupShown() const
{
    const IMainFrame* frame = GetMainFrame();
    return frame != nullptr && frame->IsAnimationRollupShown();
}

void COpenGLView::RunRotationTimer(bool run)
{
    if (run)
        m_rotation_timer.start();
    else
        m_rotation_timer.stop();
}

void COpenGLView::Dispatch(int code, const QMouseEvent& event)
{
    const qreal ratio = devicePixelRatioF();
    const QPoint point = event.position().toPoint();
    // The point is rounded to whole widget pixels and then scaled, as in mouseMoveEvent and RayAt,
    // so they agree on a position: at a ratio of 1.5, 10.4 becomes 10 and then 15. It is kept
    // because EndMouseWork has no event to take a position from.
    m_last_mouse_point = QPoint(static_cast<int>(point.x() * ratio), static_cast<int>(point.y() * ratio));
    CMouseAction action(this, code, MouseKeyFlags(m_held.Dragging(event.buttons()), event.modifiers()),
                        m_last_mouse_point.x(), m_last_mouse_point.y());
    DispatchMouseAction(action);
}

void COpenGLView::EndMouseWork()
{
    // Comes before the tests, so the held buttons are ended even when the pane is not ready and no
    // action is sent.
    const Qt::MouseButtons live = m_held.EndAll();
    if (live == Qt::NoButton || !IsReady())
        return;
    // A press that opens a dialog ends within its own handling; only the
    // mouse is given back.
    if (m_held.IsHandling()) {
        m_services->ReleaseCapture();
        return;
    }
    // Left and middle are the buttons with an up action; the right one opens the menu on its
    // press. The actions made here carry no key flags and use the last known mouse position.
    const std::pair<Qt::MouseButton, int> releases[] = {{Qt::LeftButton, kInputLeftUp},
                                                        {Qt::MiddleButton, kInputMiddleUp}};
    for (const auto& [button, code] : releases) {
        if (!(live & button))
            continue;
        CMouseAction action(this, code, 0, m_last_mouse_point.x(), m_last_mouse_point.y());
        DispatchMouseAction(action);
    }
}

void COpenGLView::mousePressEvent(QMouseEvent* event)
{
    if (!IsReady())
        return;
    // Marks the event as being handled until this function returns, which EndMouseWork checks if
    // it is called from inside, for example while a dialog opened by the press is up.
    const CHeldMouseButtons::CHandling handling(m_held);
    m_held.Press(event->button());
    if (event->button() == Qt::LeftButton) {
        Dispatch(kInputLeftDown, *event);
        CMasterView::GetDocument()->RedrawOpenGLViews();
    } else if (event->button() == Qt::MiddleButton) {
        Dispatch(kInputMiddleDown, *event);
    } else if (event->button() == Qt::RightButton) {
        ShowContextMenu(event->position().toPoint());
    }
}

// Names the popup for a right click. Pick, measure, pan and spot bolt modes decide it alone;
// otherwise the entity under the point does. In that case the document keeps a pick and perhaps a
// selected spot bolt, which the caller has to undo with ClearContextPick once the menu has closed.
std::string COpenGLView::ChooseContextPopup(const QPoint& point)
{
    CTeskraDoc* document = CMasterView::GetDocument();
    switch (document->GetEditMode()) {
    case kMode3DPickSegments: return "PickSegments";
    case kMode3DMeasure: return "Measure";
    case kMode3DPan:
    case kMode3DMoveSpotBolts: return "OpenGLPan";
    default: break;
    }
    std::string name;
    const CEnt_Wedges* wedges = document->GetWedges();
    if (wedges != nullptr && wedges->GetLastWedgeIndex() >= 0) {
        const CPick3D pick = Pick(point, kPickModeMenu, document->GetDatabase().GetDataTipMode());
        if (CEntity* hit = pick.GetHitEntity()) {
            hit->GetPickName(name);
            document->GetDatabase().ClearPick(hit);
        }
        SelectPickedSpotBolt(*document);
        const int kind = CMasterView::GetViewKind();
        // Only these two kinds swap the name; in other layouts a hit wedge keeps the popup
        // "Wedge".
        if (name == "Wedge" && (kind == kViewMultiPerspective || kind == kViewEndWedges))
            name = "MultiWedge";
    }
    // Reached with an empty name when there are no wedges, nothing was hit, or the hit entity gave
    // no name.
    return name.empty() ? "Default" : name;
}

// The caller has checked that the wedges exist. An index of -1 means that the picked bolt is no
// spot bolt. The flag records that the menu made this selection, so that ClearContextPick knows to
// take it back.
void COpenGLView::SelectPickedSpotBolt(CTeskraDoc& document)
{
    const CBoltModel* bolt = document.GetWedges()->GetPickedBolt();
    if (bolt == nullptr || bolt->GetSpotBoltIndex() == -1 || document.GetSpotBolts() == nullptr)
        return;
    document.GetSpotBolts()->SelectOnly(bolt->GetSpotBoltIndex());
    m_context_spot_bolt = true;
}

void COpenGLView::ClearContextPick()
{
    CTeskraDoc* document = CMasterView::GetDocument();
    // The flag is reset even if the spot bolts have gone meanwhile, so a later menu cannot drop a
    // selection it did not make.
    if (std::exchange(m_context_spot_bolt, false) && document->GetSpotBolts() != nullptr)
        document->GetSpotBolts()->DeselectAll();
    if (document->GetWedges() != nullptr)
        document->GetWedges()->ClearPick();
    document->GetDatabase().ClearPick(nullptr);
}

void COpenGLView::ShowContextMenu(const QPoint& point)
{
    if (!IsReady() || m_registry == nullptr || m_renderer.IsPaneEmpty())
        return;
    setFocus(Qt::MouseFocusReason);
    if (IMainFrame* frame = GetMainFrame())
        frame->OnViewActivated(this, true);
    const std::string name = ChooseContextPopup(point);
    const std::string popup = PanePopup(name);
    if (m_registry->Menus().Has(popup)) {
        QMenu menu(this);
        // Named after its popup, so the menu on screen says which it is.
        menu.setObjectName(QString::fromStdString(name));
        m_registry->Menus().Fill(popup, menu, m_registry->Commands());
        // Painted at once and not queued, so the pane is up to date before the menu opens over it.
        repaint();
        // Set only while the menu is open, for the commands chosen from it; INT_MAX in both
        // coordinates stands for no point.
        m_context_point = point;
        // A chosen item runs through its action, which the command table
        // routes as a menu item would.
        menu.exec(mapToGlobal(point));
        m_context_point = QPoint(INT_MAX, INT_MAX);
    }
    // exec returns only after the menu has closed, so the pick lasts through it and is cleared
    // here, also when there was no popup to show.
    ClearContextPick();
    // A right click that picked nothing drops the segment selection too. In segment picking mode
    // the name is "PickSegments", so the selection stays.
    if (name == "Default" && CMasterView::GetDocument()->GetWedges() != nullptr) {
        CMasterView::GetDocument()->GetWedges()->SelectAllSegments(false);
        CMasterView::GetDocument()->RedrawOpenGLViews();
    }
    update();
}

void COpenGLView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!IsReady())
        return;
    const CHeldMouseButtons::CHandling handling(m_held);
    // A release that m_held does not accept sends no action.
    if (!m_held.Release(event->button()))
        return;
    if (event->button() == Qt::LeftButton)
        Dispatch(kInputLeftUp, *event);
    else if (event->button() == Qt::MiddleButton)
        Dispatch(kInputMiddleUp, *event);
}

void COpenGLView::mouseMoveEvent(QMouseEvent* event)
{
    if (!IsReady())
        return;
    const CHeldMouseButtons::CHandling handling(m_held);
    Dispatch(kInputMouseMove, *event);
    const qreal ratio = devicePixelRatioF();
    const QPoint point = event->position().toPoint();
    // Scaled once for both uses below: the hover cursor and the model coordinates in the status
    // bar.
    const CPixelPoint device{static_cast<int>(point.x() * ratio), static_cast<int>(point.y() * ratio)};
    // At rest the cursor tells what a press there would grab.
    if (event->buttons() == Qt::NoButton && !m_services->HasCapture())
        m_services->SetCursorShape(m_interaction.GetHoverCursor(device));
    if (IMainFrame* frame = GetMainFrame())
        frame->SetStatusCoordinates(m_renderer.GetCamera().GetProjectionCode(),
                                    m_interaction.MouseToModelPlane(device));
}

// Qt sends the second press of a double click here and not to mousePressEvent. Other buttons go to
// the base class, whose default passes them on to mousePressEvent, so a quick second right click
// opens the menu again.
void COpenGLView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const CHeldMouseButtons::CHandling handling(m_held);
    if (IsReady() && event->button() == Qt::MiddleButton) {
        ResetWedgeMovement();
        return;
    }
    if (IsReady() && event->button() == Qt::LeftButton) {
        MaximiseOrRestorePane();
        return;
    }
    QOpenGLWidget::mouseDoubleClickEvent(event);
}

void COpenGLView::MaximiseOrRestorePane()
{
    if (m_splitter == nullptr)
        return;
    // Stored first, so that the test below judges the sizes on screen and not older shares.
    m_splitter->StoreFractions();
    const int row = m_renderer.GetRow(), column = m_renderer.GetColumn();
    constexpr double kFills = 0.95;
    // Both shares must exceed 0.95: a column at 0.97 with a row at 0.96 goes back to the default
    // shares, while 0.97 with 0.5 maximises the pane. An empty pane can be restored but not
    // maximised.
    if (m_splitter->GetColumnFraction(column) > kFills && m_splitter->GetRowFraction(row) > kFills) {
        m_splitter->SetDefaultFractions();
    } else {
        if (m_renderer.IsPaneEmpty())
            return;
        m_splitter->MaximisePane(row, column);
    }
    m_splitter->ApplyFractions(-1, -1, true);
    m_context_point = QPoint(INT_MAX, INT_MAX);
}

void COpenGLView::wheelEvent(QWheelEvent* event)
{
    if (IsReady())
        m_interaction.AddWheelDelta(MouseKeyFlags(event->buttons(), event->modifiers()), event->angleDelta().y());
    // Accepted even when the pane is not ready, so the wheel is not passed on to the parent
    // widget.
    event->accept();
}

// The page keys zoom all panes of the layout; the other zoom keys pass false and do so only with
// Shift down.
bool COpenGLView::HandleViewKey(int key)
{
    switch (key) {
    case Qt::Key_PageUp: ZoomOut(true); return true;
    case Qt::Key_PageDown: ZoomIn(true); return true;
    case Qt::Key_Plus: ZoomIn(false); return true;
    case Qt::Key_Minus: ZoomOut(false); return true;
    case Qt::Key_R: ZoomExtents(false); return true;
    case Qt::Key_T: ResetWedgeMovement(); return true;
    default: return false;
    }
}

// X, Y and Z show the rotation-axis indicator of the perspective pane while
// they are held in it; a held key repeating changes nothing. The indicator is
// drawn by every pane that draws meanwhile, so the end of a hold draws them
// all again.
void COpenGLView::keyPressEvent(QKeyEvent* event)
{
    if (!IsReady()) {
        QOpenGLWidget::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    // Shift is allowed here, because BroadcastToPanes uses it to reach the other panes.
    const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    const bool keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
    // Plus and minus zoom from the keypad only; those of the main keyboard go to the base class.
    if ((key == Qt::Key_Plus || key == Qt::Key_Minus) && !keypad) {
        QOpenGLWidget::keyPressEvent(event);
        return;
    }
    if (plain && HandleViewKey(key))
        return;
    const std::optional<Key> axis = AxisKeyOf(key);
    if (axis && !event->isAutoRepeat() && m_renderer.GetCamera().IsPerspective() &&
        CMasterView::GetDocument()->GetEditMode() == kMode3DRotate) {
        AxisKeyHold().Press(*axis);
        update();
        return;
    }
    QOpenGLWidget::keyPressEvent(event);
}

void COpenGLView::keyReleaseEvent(QKeyEvent* event)
{
    const std::optional<Key> axis = AxisKeyOf(event->key());
    // Neither the pane nor the edit mode is tested, as the mode may have changed while the key was
    // down and the hold must still end. Releases made by key repeat are skipped, or the indicator
    // would flicker.
    if (axis && !event->isAutoRepeat() && AxisKeyHold().Release(*axis)) {
        RedrawAllPanes();
        return;
    }
    QOpenGLWidget::keyReleaseEvent(event);
}

// The release of a held key would go elsewhere now, or be lost.
void COpenGLView::focusOutEvent(QFocusEvent* event)
{
    if (AxisKeyHold().ReleaseAll())
        RedrawAllPanes();
    QOpenGLWidget::focusOutEvent(event);
}

// An empty result means that no tip is shown. The pick is made only if the document has wedges and
// the pane is not empty.
std::string COpenGLView::GetToolTipText(const QPoint& point)
{
    CTeskraDoc* document = CMasterView::GetDocument();
    if (!IsReady() || document->GetDatabase().GetDataTipMode() == kDataTipNone)
        return {};
    if (m_renderer.IsPaneEmpty())
        return "No Wedge Formed";
    const CEnt_Wedges* wedges = document->GetWedges();
    if (wedges == nullptr || wedges->GetLastWedgeIndex() < 0)
        return {};
    CPick3D pick = Pick(point, kPickModeWedges, document->GetDatabase().GetDataTipMode());
    std::string text;
    if (const CEntity* hit = pick.GetHitEntity())
        hit->GetPickStatusText(pick, text);
    // Asking for a tip must leave no pick behind. The text is read from the hit entity before
    // this.
    document->GetDatabase().ClearPick(nullptr);
    return text;
}

bool COpenGLView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QOpenGLWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    // No pick is made while a button, Shift or Ctrl is down, so a tip does not disturb a drag.
    const bool idle = QGuiApplication::mouseButtons() == Qt::NoButton &&
                      (QGuiApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) == 0;
    const std::string text = idle ? GetToolTipText(help->pos()) : std::string();
    if (text.empty()) {
        QToolTip::hideText();
        // An ignored tip event is offered to the parent widget next.
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), QString::fromStdString(text), this);
    }
    return true;
}

void COpenGLView::BroadcastToPanes(int command, bool flag)
{
    if (g_broadcasting)
        return;
    // A pane reached below runs the same command and comes back here with Shift perhaps still
    // down. Without this flag the panes would go on calling each other.
    g_broadcasting = true;
    if ((flag || teskra::platform::IsKeyDown(teskra::platform::Key::Shift)) && m_splitter != nullptr)
        for (CMasterView* pane : m_splitter->GetPanes())
            if (pane != this)
                pane->OnCommand(command);
    g_broadcasting = false;
}

void COpenGLView::ZoomExtents(bool broadcast)
{
    BroadcastToPanes(kCommandZoomExtents, broadcast);
    m_renderer.GetCamera().ZoomExtents();
    update();
}

void COpenGLView::ZoomIn(bool broadcast)
{
    BroadcastToPanes(kCommandZoomIn, broadcast);
    m_renderer.GetCamera().ZoomIn();
    update();
}

void COpenGLView::ZoomOut(bool broadcast)
{
    BroadcastToPanes(kCommandZoomOut, broadcast);
    m_renderer.GetCamera().ZoomOut();
    update();
}

// Both callers have made the context current and opened a backend scope, which setting up the
// camera needs. The camera is set up first, because the ray depends on the view it leaves in
// place. No value is returned if that fails.
std::optional<CPickRay> COpenGLView::RayAt(const QPoint& point)
{
    const CPixelRect client = GetDeviceClientRect();
    if (!m_renderer.SetupCamera(client, false))
        return std::nullopt;
    const qreal ratio = devicePixelRatioF();
    return GLGetPickRay({static_cast<int>(point.x() * ratio), static_cast<int>(point.y() * ratio)}, client);
}

std::optional<CPickRay> COpenGLView::GetPickRay(const QPoint& point)
{
    if (m_renderer.GetDocument() == nullptr || context() == nullptr)
        return std::nullopt;
    makeCurrent();
    // Declared outside the braces, so the ray outlives the backend scope and the context is
    // released before it is returned.
    std::optional<CPickRay> ray;
    {
        const CRenderBackendScope scope(m_backend);
        ray = RayAt(point);
    }
    doneCurrent();
    return ray;
}

// Without a document, context or ray, the pick comes back with its default points and no search is
// made, so callers have to check GetHitEntity before using the result.
CPick3D COpenGLView::Pick(const QPoint& point, int pick_mode, int data_tip_mode)
{
    CPick3D pick(CPoint3D(), CPoint3D(), m_services.get(), pick_mode, data_tip_mode);
    CTeskraDoc* document = m_renderer.GetDocument();
    if (document == nullptr || context() == nullptr)
        return pick;
    makeCurrent();
    {
        const CRenderBackendScope scope(m_backend);
        if (const std::optional<CPickRay> ray = RayAt(point)) {
            pick.near_point = ray->near_point;
            pick.far_point = ray->far_point;
            CEnt_Wedges* wedges = document->GetWedges();
            // Filled only when there are wedges. It gives the shared wedges this pane's wedge
            // number, end wedge flag and view kind, and as a local of this block it lasts through
            // Pick3D.
            std::optional<CWedgePaneScope> pane;
            if (wedges != nullptr)
                pane.emplace(*wedges, m_renderer.GetOverlayPane().wedge, m_renderer.GetOverlayPane().end_wedges,
                             m_renderer.GetViewKind());
            // The previous pick goes before the new search. What Pick3D finds is not cleared here;
            // GetToolTipText and ClearContextPick do that when they are finished with it.
            document->GetDatabase().ClearPick(nullptr);
            document->GetDatabase().Pick3D(pick);
        }
    }
    doneCurrent();
    return pick;
}

