#include "view3d/opengl_view.h"

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "drawing/pick3d.h"
#include "drawing/view_transform.h"
#include "foundation/registry/app_registry_key.h"
#include "foundation/registry/registry_key.h"
#include "platform/key_state.h"
#include "view3d/opengl_splitter.h"
#include "widgets/cmd_ui.h"
#include "widgets/font_dialog.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPalette>

namespace {

const char* const kPreferencesKey = "\\Preferences";
const char* const kMaximizePerspective = "MaximizePerspective";
constexpr int kShowPerspectiveAlone = 104;

// Re-entered by the panes a broadcast reaches, which must not pass it on.
bool g_broadcasting = false;

bool MaximizePerspectivePreferred()
{
    CRegistryKey key;
    if (!key.OpenKey(GetAppRegistryKey() + kPreferencesKey, false))
        return false;
    return key.ReadBool(kMaximizePerspective, 0) != 0;
}

COLORREF ColourWordOf(const QColor& colour)
{
    return MakeColour(static_cast<unsigned>(colour.red()), static_cast<unsigned>(colour.green()),
                      static_cast<unsigned>(colour.blue()));
}

Qt::CursorShape CursorShapeOf(int cursor_id)
{
    switch (cursor_id) {
    case kCursorSizeNwse: return Qt::SizeFDiagCursor;
    case kCursorSizeNesw: return Qt::SizeBDiagCursor;
    case kCursorSizeAll: return Qt::SizeAllCursor;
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
        if (m_captured)
            m_view.releaseMouse();
        m_captured = false;
    }
    bool HasCapture() const override { return m_captured; }
    void Invalidate(bool) override { m_view.update(); }
    void InvalidateRect(const CPixelRect&, bool) override { m_view.update(); }
    void RequestHover() override {}
    void SetCursorShape(int cursor_id) override { m_view.setCursor(CursorShapeOf(cursor_id)); }
    int GetViewKind() const override { return m_view.CMasterView::GetViewKind(); }
    std::int32_t GetStableViewId() const override { return m_id; }
    CDocumentLink* GetDocument() const override { return m_view.CMasterView::GetDocument(); }
    int GetScreenPixelsPerInch() const override { return m_view.logicalDpiX(); }

private:
    static std::int32_t NextId()
    {
        static std::int32_t next = 0x3D000000;
        return ++next;
    }

    COpenGLView& m_view;
    bool m_captured = false;
    std::int32_t m_id = NextId();
};

COpenGLView::COpenGLView(CTeskraDoc& document, IMainFrame* main_frame, QWidget* parent)
    : QOpenGLWidget(parent), m_services(std::make_unique<CServices>(*this))
{
    SetViewKind(kViewMultiPerspective);
    Bind(&document, main_frame);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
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
    if (context() == nullptr || !m_text_lists.IsValid())
        return;
    makeCurrent();
    m_text_lists.Release();
    doneCurrent();
}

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

void COpenGLView::SetupPane(int row, int column, int projection, int wedge, bool end_wedges, int view_kind)
{
    m_renderer.SetupPane(row, column, projection, wedge, end_wedges, view_kind);
    SetViewKind(view_kind);
}

CPixelRect COpenGLView::GetDeviceClientRect() const
{
    const qreal ratio = devicePixelRatioF();
    return {0, 0, static_cast<int>(width() * ratio), static_cast<int>(height() * ratio)};
}

bool COpenGLView::ApplyInitialTitle()
{
    if (!CMasterView::ApplyInitialTitle())
        return false;
    CTeskraDoc* document = CMasterView::GetDocument();
    if (document->GetWedges() == nullptr)
        document->Compute();
    if (CMasterView::GetViewKind() == kView3DWedges && m_splitter != nullptr && MaximizePerspectivePreferred())
        m_splitter->ShowPane(kShowPerspectiveAlone);
    if (m_splitter != nullptr)
        m_splitter->ApplyFractions(-1, -1, true);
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
    device.active = m_splitter != nullptr && m_splitter->GetActivePane() == this;
    return device;
}

void COpenGLView::paintGL()
{
    RenderCurrent();
}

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
    const bool collecting = wedges != nullptr && wedges->GetCollectLabels();
    if (wedges != nullptr)
        wedges->SetCollectLabels(false);
    {
        const CRenderBackendScope scope(m_backend);
        m_renderer.RenderScene(GetDeviceClientRect(), true, ScreenDevice());
    }
    if (wedges != nullptr)
        wedges->SetCollectLabels(collecting);
}

void COpenGLView::focusInEvent(QFocusEvent* event)
{
    if (m_splitter != nullptr && m_splitter->GetActivePane() != this) {
        m_splitter->SetActivePane(this);
        m_splitter->UpdatePanes();
    }
    QOpenGLWidget::focusInEvent(event);
}

bool COpenGLView::OnCommand(int id)
{
    switch (id) {
    case kCommandZoomExtents: ZoomExtents(false); return true;
    case kCommandZoomIn: ZoomIn(false); return true;
    case kCommandZoomOut: ZoomOut(false); return true;
    default: return false;
    }
}

bool COpenGLView::OnUpdateCommand(CCmdUi& ui)
{
    if (ui.GetId() < kCommandZoomExtents || ui.GetId() > kCommandZoomOut)
        return false;
    ui.Enable(true);
    return true;
}

void COpenGLView::BroadcastToPanes(int command, bool flag)
{
    if (g_broadcasting)
        return;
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
    std::optional<CPickRay> ray;
    {
        const CRenderBackendScope scope(m_backend);
        ray = RayAt(point);
    }
    doneCurrent();
    return ray;
}

CPick3D COpenGLView::Pick(const QPoint& point)
{
    CPick3D pick(CPoint3D(), CPoint3D(), m_services.get(), 0, 0);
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
            std::optional<CWedgePaneScope> pane;
            if (wedges != nullptr)
                pane.emplace(*wedges, m_renderer.GetOverlayPane().wedge, m_renderer.GetOverlayPane().end_wedges,
                             m_renderer.GetViewKind());
            document->GetDatabase().ClearPick(nullptr);
            document->GetDatabase().Pick3D(pick);
        }
    }
    doneCurrent();
    return pick;
}

