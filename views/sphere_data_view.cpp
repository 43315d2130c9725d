// The orientation contour view's window: painting, the mouse on the plot
// (double click, dragging the marker's lines, data tips, the cursor), the
// context menu, and the window services the drawing code asks of it.

#include "views/sphere_data_view.h"

#include <atomic>
#include <cmath>

#include <QContextMenuEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "document/teskra_doc.h"
#include "drawing/vtr_database.h"
#include "platform_qt/qt_raster_surface.h"
#include "views/sphere_data_command_ids.h"
#include "widgets/cmd_ui.h"
#include "widgets/main_frame_interface.h"
#include "widgets/menu_table.h"
#include "widgets/view_kind_registry.h"
#include "widgets/view_print_item.h"

namespace {

// Counts up from 1000000 for the life of the process: the first view gets 1000000, the next
// 1000001. The atomic increment keeps two callers from getting the same id.
std::int32_t NextStableViewId()
{
    static std::atomic<std::int32_t> next{1000000};
    return next++;
}

// Each angle follows its own range, so the two can differ in precision: with a trend range of 360
// and a plunge range of 10, (123.46, 7.26) becomes (123, 7.3).
STrendPlunge RoundOrientation(const STrendPlunge& orientation, const COptimizationSettings& settings)
{
    return {RoundOrientationAngle(orientation.trend, settings.GetTrendRange()),
            RoundOrientationAngle(orientation.plunge, settings.GetPlungeRange())};
}

}  // namespace

double RoundOrientationAngle(double angle, double range)
{
    // A range of exactly 10 still takes the tenths branch. Adding 0.5 before the floor sends
    // halves upward, for negative angles too: -2.5 gives -2.
    if (range > 10.0)
        return std::floor(angle + 0.5);
    return std::floor(10.0 * angle + 0.5) * 0.1;
}

// Both tables are kept by reference and must outlive the view. Bind has to come before
// BindCommands, which fetches the document and captures it in its handlers. The viewport stays
// null until ApplyInitialTitle, hence the null checks in the handlers.
CSphereDataView::CSphereDataView(const CViewContext& context, const CMenuTable& menus, const CCommandTable& commands)
    : QWidget(context.parent), m_menus(menus), m_commands_table(commands), m_stable_id(NextStableViewId())
{
    SetViewKind(kViewOptimizationContours);
    Bind(&context.document, context.main_frame);
    // Without tracking, Qt sends moves only while a button is down, and the status bar, cursor and
    // data tip would not follow a hovering mouse.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent must cover the whole client area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_menu_runner = [](QMenu& menu, const QPoint& global) { return menu.exec(global); };
    BindCommands();
}

// Defined here because the header only forward-declares types held by unique_ptr, and their
// deletion needs the complete types.
CSphereDataView::~CSphereDataView() = default;

void CSphereDataView::SetDataToPlot(int code)
{
    // The code is stored as given; PlottedCode turns it into a quantity the results can plot at
    // each drawing pass.
    m_data_to_plot = code;
    update();
}

void CSphereDataView::SetBubbleSize(int code)
{
    m_bubble_size = code;
    update();
}

// -- CMasterView

bool CSphereDataView::ApplyInitialTitle()
{
    if (!CMasterView::ApplyInitialTitle())
        return false;
    CTeskraDoc& document = *CMasterView::GetDocument();
    // Replaces the member's initial quantity with the document's default.
    m_data_to_plot = document.GetSupportDefaults().side_bar_axis_quantity;
    m_viewport = std::make_unique<CViewTransform>();
    m_viewport->SetViewSource(this, &document.GetProjectSettings().GetUnitSystem(),
                              &document.GetDisplayOptions().m_decimal_places, &document.GetOptionProviders(),
                              GetTitle(), kViewOptimizationContours);
    if (m_viewport->GetOptionProvider(0) == nullptr)
        m_viewport->RegisterOptionProvider(&document.GetDisplayOptions(), 0);
    m_viewport->SetDataTipsEnabled(true);
    // Trend and plunge scale independently, so the plot can fill its rectangle whatever the
    // window's shape.
    m_viewport->SetKeepAspect(false);
    m_viewport->SetScreenFromView(this);
    // Only a starting extent: once there are results, MapViewportToPlot replaces it whenever the
    // plot rectangle is not empty.
    m_viewport->SetWorldRect(0, 0, 360, 270);
    if (!HasResults()) {
        // Set before the request, so EnsureScan does not queue another one if this scan leaves no
        // results.
        m_scan_attempted = true;
        document.RunOrientationScan();
    }
    return true;
}

void CSphereDataView::OnUpdate(CMasterView* /*sender*/, const CEntity* /*hint*/)
{
    EnsureScan();
    update();
}

// -- Painting

CQtRasterSurface& CSphereDataView::ScreenSurface()
{
    const QSize size = this->size();
    // The surface is kept between paints and rebuilt only when the client size changes.
    if (!m_surface || m_surface->Image().size() != size) {
        m_surface = std::make_unique<CQtRasterSurface>(size.width(), size.height(), GetScreenPixelsPerInch());
        m_surface->SetScreen(true);
    }
    return *m_surface;
}

void CSphereDataView::paintEvent(QPaintEvent* /*event*/)
{
    CQtRasterSurface& surface = ScreenSurface();
    DrawInto(surface);
    QPainter painter(this);
    painter.drawImage(0, 0, surface.Image());
}

QImage CSphereDataView::RenderImage()
{
    // Uses a canvas of its own, leaving the screen surface untouched; the minimum of 1 by 1 keeps
    // a view with no size from asking for an empty image.
    CQtRasterSurface canvas(std::max(1, width()), std::max(1, height()), GetScreenPixelsPerInch());
    DrawInto(canvas);
    return canvas.Image();
}

void CSphereDataView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize can arrive before ApplyInitialTitle has made the viewport.
    if (m_viewport)
        m_viewport->SetScreenFromView(this);
}

// -- Mouse

std::optional<STrendPlunge> CSphereDataView::GetOrientationAt(CPixelPoint point)
{
    COptimizationData* results = Results();
    if (results == nullptr || !m_viewport)
        return std::nullopt;
    // The conversion needs the viewport mapped to the plot, which PrepareDraw does. It also
    // changes the legend, ruler and colours shared with other views, so EndDraw must follow before
    // any return, even for a point off the plot.
    PrepareDraw();
    const std::optional<STrendPlunge> at = results->GetOrientationAtScreenPoint(*m_viewport, point);
    EndDraw();
    if (!at)
        return std::nullopt;
    return RoundOrientation(*at, results->GetSettings());
}

void CSphereDataView::ShowStatus(const STrendPlunge& orientation)
{
    if (IMainFrame* frame = GetMainFrame())
        frame->SetStatusCoordinates(kViewOptimizationContours, CPoint2D(orientation.trend, orientation.plunge));
}

// Without cross-hairs the marker is only its diamond: it is grabbed at its
// centre, and only while it is drawn (the orientation text on).
bool CSphereDataView::HitTestMarker(CPixelPoint point)
{
    // The answer is left in these two members as well as returned; clearing them first means an
    // early return leaves nothing grabbed.
    m_grabbed_trend_line = false;
    m_grabbed_plunge_line = false;
    COptimizationData* results = Results();
    if (results == nullptr || !m_viewport)
        return false;
    PrepareDraw();
    const std::optional<STrendPlunge> at = results->GetOrientationAtScreenPoint(*m_viewport, point);
    if (at)
        results->HitTestAxisLines(*m_viewport, {at->trend, at->plunge}, m_grabbed_plunge_line, m_grabbed_trend_line);
    EndDraw();
    const CDisplayOptions& options = CMasterView::GetDocument()->GetDisplayOptions();
    if (!options.m_optimization_cross_hairs) {
        // Both lines must be hit at once, which happens only near their crossing. A hit on the
        // trend line alone gives false here and clears both flags, so no drag starts.
        const bool centre = options.m_optimization_contours_text && m_grabbed_trend_line && m_grabbed_plunge_line;
        m_grabbed_trend_line = centre;
        m_grabbed_plunge_line = centre;
    }
    return m_grabbed_trend_line || m_grabbed_plunge_line;
}

void CSphereDataView::mousePressEvent(QMouseEvent* event)
{
    // Marks a mouse handler as running until the scope ends, which EndMouseWork checks if it is
    // called from inside one.
    const CHeldMouseButtons::CHandling handling(m_held);
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    // The flags HitTestMarker has just set stay in force for the whole drag and tell DragMarkerTo
    // which angles may change.
    if (HitTestMarker({at.x(), at.y()}))
        SetCapture();
}

void CSphereDataView::mouseReleaseEvent(QMouseEvent* event)
{
    const CHeldMouseButtons::CHandling handling(m_held);
    if (event->button() == Qt::LeftButton && HasCapture())
        EndMarkerDrag();
    QWidget::mouseReleaseEvent(event);
}

void CSphereDataView::EndMouseWork()
{
    if (!HasCapture())
        return;
    // Within the view's own mouse handling (a move whose axis change brings
    // up a message) only the mouse is given back; the axis settles as a
    // step with the next command.
    if (m_held.IsHandling()) {
        // EndMarkerDrag is avoided here because its SettleDirectChange could run while a
        // SetTunnelAxis call from DragMarkerTo is still on the stack.
        ReleaseCapture();
        m_grabbed_trend_line = false;
        m_grabbed_plunge_line = false;
        return;
    }
    EndMarkerDrag();
}

void CSphereDataView::EndMarkerDrag()
{
    // The mouse is given back before the change settles, so a call to EndMouseWork during settling
    // finds no capture and returns at once.
    ReleaseCapture();
    m_grabbed_trend_line = false;
    m_grabbed_plunge_line = false;
    // The axis the marker was dropped on is one undo step, not one per move.
    CMasterView::GetDocument()->SettleDirectChange();
}

void CSphereDataView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const CHeldMouseButtons::CHandling handling(m_held);
    // Qt delivers the second press of a pair as this event instead of a plain press, so it never
    // reaches HitTestMarker and starts no drag.
    if (event->button() != Qt::LeftButton || HasCapture())
        return;
    const QPoint at = event->position().toPoint();
    const std::optional<STrendPlunge> orientation = GetOrientationAt({at.x(), at.y()});
    if (!orientation)
        return;
    ShowStatus(*orientation);
    CMasterView::GetDocument()->SetTunnelAxis(orientation->trend, orientation->plunge);
    update();
}

void CSphereDataView::mouseMoveEvent(QMouseEvent* event)
{
    const CHeldMouseButtons::CHandling handling(m_held);
    const QPoint local = event->position().toPoint();
    const CPixelPoint point{local.x(), local.y()};
    // Returning here keeps UpdateCursor and UpdateTip out of a drag, so the sizing cursor stays as
    // it was.
    if (HasCapture()) {
        DragMarkerTo(point);
        return;
    }
    if (GetMainFrame() != nullptr && m_viewport && m_viewport->IsReady()) {
        if (const std::optional<STrendPlunge> orientation = GetOrientationAt(point))
            ShowStatus(*orientation);
    }
    UpdateCursor(point);
    UpdateTip(point, event->buttons());
}

// A grabbed line moves the axis along itself only: the plunge line keeps
// the trend, the trend line the plunge.
void CSphereDataView::DragMarkerTo(CPixelPoint point)
{
    // Off the plot the axis stays at the last orientation reached, and the drag goes on.
    std::optional<STrendPlunge> orientation = GetOrientationAt(point);
    if (!orientation)
        return;
    // Shows the pointer's orientation, before the held angle is put back. With the axis at (120,
    // 10) and the plunge line dragged to (135, 14), the status reads (135, 14) while the axis
    // becomes (120, 14).
    ShowStatus(*orientation);
    CTeskraDoc& document = *CMasterView::GetDocument();
    if (m_grabbed_plunge_line && !m_grabbed_trend_line)
        orientation->trend = document.GetTunnelTrend();
    if (m_grabbed_trend_line && !m_grabbed_plunge_line)
        orientation->plunge = document.GetTunnelPlunge();
    document.SetTunnelAxis(orientation->trend, orientation->plunge, false);
    update();
}

void CSphereDataView::UpdateCursor(CPixelPoint point)
{
    // HitTestMarker overwrites the grab flags, so they are saved here and restored below; hovering
    // must not look like a grab.
    const bool grabbed_trend = m_grabbed_trend_line;
    const bool grabbed_plunge = m_grabbed_plunge_line;
    HitTestMarker(point);
    int cursor = kCursorArrow;
    // The crossing is tested first, since either single-line test would also match it.
    if (m_grabbed_plunge_line && m_grabbed_trend_line)
        cursor = kCursorSizeAll;
    else if (m_grabbed_plunge_line)
        cursor = kCursorSizeNs;
    else if (m_grabbed_trend_line)
        cursor = kCursorSizeWe;
    m_grabbed_trend_line = grabbed_trend;
    m_grabbed_plunge_line = grabbed_plunge;
    SetCursorShape(cursor);
}

void CSphereDataView::UpdateTip(CPixelPoint point, Qt::MouseButtons buttons)
{
    m_tip_text.clear();
    CTeskraDoc& document = *CMasterView::GetDocument();
    CVTRDatabase& database = document.GetDatabase();
    // With the orientation text on, a pressed button suppresses the tip.
    const bool held = buttons != Qt::NoButton && document.GetDisplayOptions().m_optimization_contours_text;
    if (m_viewport && database.GetDataTipMode() != kDataTipNone && !held && HasResults()) {
        PrepareDraw();
        CEntity* picked = nullptr;
        database.PickDataTip(point.x, point.y, *m_viewport, m_tip_text, &picked, this, kAnyGroup);
        EndDraw();
    }
    // The text stays in m_tip_text even when an inactive window hides the tip, so GetTipText still
    // returns it.
    if (m_tip_text.empty() || !isActiveWindow())
        QToolTip::hideText();
    else
        QToolTip::showText(mapToGlobal(QPoint(point.x, point.y)), QString::fromStdString(m_tip_text), this);
}

// -- Context menu

void CSphereDataView::contextMenuEvent(QContextMenuEvent* event) { ShowContextMenu(event->pos()); }

void CSphereDataView::ShowContextMenu(const QPoint& local)
{
    if (IMainFrame* frame = GetMainFrame())
        frame->OnViewActivated(this, true);
    m_right_click_point = {local.x(), local.y()};
    // Cleared first, so a click off the plot cannot offer the orientation of an earlier click.
    m_right_click_orientation.reset();
    COptimizationData* results = Results();
    if (results != nullptr && m_viewport) {
        PrepareDraw();
        const std::optional<STrendPlunge> at = results->GetOrientationAtScreenPoint(*m_viewport, m_right_click_point);
        EndDraw();
        // Rounds to whole degrees whatever the range, matching the menu text: a plunge of 7.26 is
        // offered as 7, though a double click may set 7.3.
        if (at)
            m_right_click_orientation = STrendPlunge{std::floor(at->trend + 0.5), std::floor(at->plunge + 0.5)};
    }
    QMenu menu(this);
    m_menus.Fill(kSphereDataMenu, menu, m_commands_table);
    // Needs the actions that Fill has just added.
    ApplyMenuState(menu);
    m_menu_runner(menu, mapToGlobal(local));
    update();
}

// The items show this view's state at once, whatever the idle pass did last.
void CSphereDataView::ApplyMenuState(QMenu& menu)
{
    for (QAction* action : menu.actions()) {
        bool has_id = false;
        const int id = action->data().toInt(&has_id);
        // Separators and items without a numeric id have no command to ask about.
        if (action->isSeparator() || !has_id)
            continue;
        CCmdUi ui(id, action);
        m_commands.OnUpdateCommand(ui);
    }
}

// -- CViewServices

void CSphereDataView::ReleaseCapture()
{
    // Leaves the mouse alone when this view does not hold it.
    if (HasCapture())
        releaseMouse();
}

void CSphereDataView::InvalidateRect(const CPixelRect& rect, bool)
{
    update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

void CSphereDataView::SetCursorShape(int cursor_id)
{
    // Runs on every hovering move, so an unchanged shape is skipped.
    if (cursor_id == m_cursor_id)
        return;
    m_cursor_id = cursor_id;
    switch (cursor_id) {
    case kCursorSizeAll:
        setCursor(Qt::SizeAllCursor);
        break;
    case kCursorSizeNs:
        setCursor(Qt::SizeVerCursor);
        break;
    case kCursorSizeWe:
        setCursor(Qt::SizeHorCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

// Both base classes declare GetDocument; without the qualifier this would call itself.
CDocumentLink* CSphereDataView::GetDocument() const { return CMasterView::GetDocument(); }
