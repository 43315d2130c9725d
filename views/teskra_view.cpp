// The section view's window: painting through a raster surface, the mouse,
// wheel, cursor, hover, tooltip and context menu, and the window services
// the drawing code asks of it.

#include "views/teskra_view.h"

#include <atomic>

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>
#include <QWheelEvent>

#include "dialogs/section_editor_dialogs.h"
#include "document/teskra_doc.h"
#include "drawing/vtr_database.h"
#include "foundation/registry/app_registry_key.h"
#include "platform_qt/qt_raster_surface.h"
#include "views/teskra_view_input.h"
#include "widgets/main_frame_interface.h"
#include "widgets/menu_table.h"
#include "widgets/view_kind_registry.h"
#include "widgets/view_print_item.h"

namespace {

// The pause of the cursor after which a hover is reported.
constexpr int kHoverMilliseconds = 400;

// Hands out 1, 2, 3 and so on, returning the value before the increase. The counter is atomic, so
// two threads cannot get the same number, and it is shared by all views of the program.
std::int32_t NextStableViewId()
{
    static std::atomic<std::int32_t> next{1};
    return next++;
}

// The databases paint through off-screen buffers of the Qt raster surface.
CQtRasterSurfaceFactory& SurfaceFactory()
{
    // A single factory serves every database. Being static, it keeps its address until the program
    // ends, which the buffers need because they are given a pointer to it.
    static CQtRasterSurfaceFactory factory;
    return factory;
}

// Bit 0 stands for the left button, the bit that a drag tests with `key_flags & 1`; other buttons
// add nothing. Qt leaves the released button out of a release event's buttons, so a left release
// passes 0.
int KeyFlags(Qt::MouseButtons buttons) { return (buttons & Qt::LeftButton) ? 1 : 0; }

// A 21-pixel square outline with a dot at its centre, the hot spot.
QCursor PickBoxCursor()
{
    // With a one-pixel pen, drawRect(5, 5, 20, 20) covers pixels 5 to 25, which makes the 21 and
    // puts the centre at 15. A new pixmap's content is undefined, so it is filled first.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(5, 5, 20, 20);
    painter.drawPoint(15, 15);
    painter.drawPoint(16, 15);
    painter.drawPoint(15, 16);
    painter.drawPoint(16, 16);
    return QCursor(pixmap, 15, 15);
}

// A magnifier with a plus and a minus sign.
QCursor ZoomCursor()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawEllipse(4, 4, 14, 14);
    painter.drawLine(16, 16, 26, 26);
    painter.drawLine(8, 11, 14, 11);
    painter.drawLine(11, 8, 11, 14);
    painter.drawLine(20, 6, 26, 6);
    // The hot spot is the middle of the lens, where the plus sign crosses, not the corner of the
    // pixmap.
    return QCursor(pixmap, 11, 11);
}

// Translates the drawing code's cursor ids to Qt's shapes. An unknown id gives the arrow, while
// kCursorNone hides the cursor.
QCursor CursorOf(int id)
{
    switch (id) {
    case kCursorNone:
        return Qt::BlankCursor;
    case kCursorCrosshair:
        return Qt::CrossCursor;
    case kCursorPan:
        return Qt::OpenHandCursor;
    case kCursorZoom:
        return ZoomCursor();
    case kCursorPickBox:
        return PickBoxCursor();
    case kCursorSizeAll:
        return Qt::SizeAllCursor;
    case kCursorSizeNwse:
        return Qt::SizeFDiagCursor;
    case kCursorSizeNesw:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

}  // namespace

CTeskraView::CTeskraView(const CViewContext& context, const CMenuTable& menus, const CCommandTable& commands,
                         int view_kind, const InputFactory& make_input)
    : QWidget(context.parent), m_menus(menus), m_commands_table(commands), m_stable_id(NextStableViewId())
{
    // The kind is set and the document bound before the input object is made, since that object
    // receives this view and may ask it for both.
    SetViewKind(view_kind);
    Bind(&context.document, context.main_frame);
    // A derived view can bring its own input object through `make_input`; an empty function gives
    // the plain section input.
    m_input = make_input ? make_input(context.document, context.main_frame, *this)
                         : std::make_unique<CTeskraViewInput>(context.document, context.main_frame, *this);
    // The buffer belongs to the document's database, not to this view, so a factory already set
    // there is left in place.
    CMemoryBuffer* buffer = context.document.GetDatabase().GetBuffer();
    if (buffer->GetFactory() == nullptr)
        buffer->SetFactory(&SurfaceFactory());
    // Without tracking, Qt reports moves only while a button is down, and hovering, tooltips and
    // previews would stand still.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Promises Qt that every paint covers the whole widget, so Qt does not erase it first.
    // DrawInto must therefore fill the surface even when there is nothing to draw.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_hover_timer.setSingleShot(true);
    m_hover_timer.setInterval(kHoverMilliseconds);
    // The position is read when the timer fires, so the hover is reported where the cursor is
    // then, not where it was when the hover was requested.
    QObject::connect(&m_hover_timer, &QTimer::timeout, this, [this] {
        const CPixelPoint cursor = m_input->GetCursorPosition();
        m_input->OnHover(cursor.x, cursor.y);
    });
    // Running the menu is a replaceable function, so a menu can be answered without appearing on
    // screen. It returns the chosen action, or null if the menu was dismissed.
    m_menu_runner = [](QMenu& menu, const QPoint& global) { return menu.exec(global); };
    m_input->SetCoordinateTable(
        [this](const std::vector<CPoint2D>& points) { return RunEnterCoordinates(points, this); });
    BindCommands();
}

CTeskraView::~CTeskraView() = default;

// -- CMasterView

bool CTeskraView::OnInputEvent(int code, int key_flags, int x, int y)
{
    // Any event can change the mode or step, so the cursor shape is brought up to date after each
    // one.
    const bool used = m_input->OnInputEvent(code, key_flags, x, y);
    ApplyModeCursor();
    return used;
}

void CTeskraView::EndMouseWork()
{
    // EndAll returns the buttons whose press was still at work; with none there is no drag to end.
    const Qt::MouseButtons live = m_held.EndAll();
    if (live == Qt::NoButton)
        return;
    // A press that opens a dialog ends within its own handling; only the
    // mouse is given back.
    if (m_held.IsHandling()) {
        ReleaseCapture();
        return;
    }
    // Outside a handler the drag is ended as a real release would end it, with an up event at the
    // last known cursor position and no button flag.
    const CPixelPoint at = m_input->GetCursorPosition();
    if (live & Qt::LeftButton)
        OnInputEvent(kInputLeftUp, 0, at.x, at.y);
    if (live & Qt::MiddleButton) {
        m_input->OnMiddleButtonUp(at.x, at.y);
        ApplyModeCursor();
    }
    update();
}

void CTeskraView::CancelCommand()
{
    m_input->CancelCommand();
    QToolTip::hideText();
    update();
}

bool CTeskraView::ApplyInitialTitle()
{
    // The base class goes first because the viewport is attached under the title it has set.
    if (!CMasterView::ApplyInitialTitle())
        return false;
    m_input->GetViewport().ReadLabelStyle(GetAppRegistryKey() + "\\Coordinates");
    m_input->AttachViewport(GetTitle(), GetViewKind());
    return true;
}

void CTeskraView::OnUpdate(CMasterView* /*sender*/, const CEntity* /*hint*/)
{
    ApplyModeCursor();
    update();
}

void CTeskraView::ZoomExtents()
{
    // A viewport that is not ready has no usable scale to zoom from, so the request is dropped.
    if (m_input->GetViewport().IsReady())
        m_input->ZoomExtents(true);
}

bool CTeskraView::OnCommand(int id) { return m_commands.OnCommand(id); }

bool CTeskraView::OnUpdateCommand(CCmdUi& ui) { return m_commands.OnUpdateCommand(ui); }

// -- Painting

CQtRasterSurface& CTeskraView::ScreenSurface()
{
    const QSize size = this->size();
    // The surface is kept from one paint to the next and replaced only when the widget's size has
    // changed.
    if (!m_surface || m_surface->Image().size() != size) {
        m_surface = std::make_unique<CQtRasterSurface>(size.width(), size.height(), GetScreenPixelsPerInch());
        m_surface->SetScreen(true);
        // The input object holds a plain pointer to the surface, so it must be told of every
        // replacement or it would draw into a destroyed one.
        m_input->SetBandSurface(m_surface.get());
    }
    return *m_surface;
}

void CTeskraView::DrawInto(CQtRasterSurface& surface)
{
    CViewTransform& viewport = m_input->GetViewport();
    // White stands in until both the document and the viewport are ready; the surface would
    // otherwise be painted with whatever it held.
    if (!IsReady() || !viewport.IsReady()) {
        surface.FillSolidRect(surface.GetClipBox(), 0xFFFFFF);
        return;
    }
    m_input->PrepareDraw();
    m_input->DrawDatabase(surface);
}

void CTeskraView::paintEvent(QPaintEvent* /*event*/)
{
    CQtRasterSurface& surface = ScreenSurface();
    DrawInto(surface);
    QPainter painter(this);
    painter.drawImage(0, 0, surface.Image());
    // The rubber band is painted over the finished image and not into the surface, so the next
    // paint leaves no trace of it.
    if (m_input->GetViewport().IsRubberBanding() && surface.DragFrame()) {
        const CPixelRect& frame = *surface.DragFrame();
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // Qt's outline with a one-pixel pen is one pixel wider and higher than its rectangle. A
        // frame at 10 with width 100 is passed as 99 and so covers pixels 10 to 109.
        painter.drawRect(frame.left, frame.top, frame.Width() - 1, frame.Height() - 1);
    }
}

QImage CTeskraView::RenderImage()
{
    // Draws into a canvas of its own, leaving the screen's surface alone and the rubber band out.
    // The size is at least 1 by 1, because an empty widget would give no valid image.
    CQtRasterSurface canvas(std::max(1, width()), std::max(1, height()), GetScreenPixelsPerInch());
    DrawInto(canvas);
    return canvas.Image();
}

void CTeskraView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CViewTransform& viewport = m_input->GetViewport();
    // Before the viewport is ready there is no centre to keep. The screen surface needs nothing
    // here, as the next paint replaces it.
    if (viewport.IsReady())
        viewport.ResizeKeepCentre(width(), height());
}

// -- Mouse

void CTeskraView::mousePressEvent(QMouseEvent* event)
{
    // The guard marks the handler as running until it returns. EndMouseWork can thereby tell a
    // press that is still being handled, for instance one with a dialog open, from a drag.
    const CHeldMouseButtons::CHandling handling(m_held);
    // Recorded before the event is passed on, since handling it may call EndMouseWork, which has
    // to find this press.
    m_held.Press(event->button());
    const QPoint at = event->position().toPoint();
    m_input->SetCursorPosition({at.x(), at.y()});
    switch (event->button()) {
    case Qt::LeftButton:
        OnInputEvent(kInputLeftDown, KeyFlags(event->buttons()), at.x(), at.y());
        break;
    case Qt::RightButton:
        OnInputEvent(kInputRightDown, KeyFlags(event->buttons()), at.x(), at.y());
        break;
    case Qt::MiddleButton:
        // The middle button bypasses OnInputEvent, so the cursor is updated here.
        m_input->OnMiddleButtonDown(at.x(), at.y());
        ApplyModeCursor();
        break;
    default:
        QWidget::mousePressEvent(event);
        return;
    }
    update();
}

void CTeskraView::mouseReleaseEvent(QMouseEvent* event)
{
    const CHeldMouseButtons::CHandling handling(m_held);
    // A release whose press is no longer held, as after EndMouseWork, is dropped; otherwise the
    // same drag would be ended twice.
    if (!m_held.Release(event->button()))
        return;
    const QPoint at = event->position().toPoint();
    switch (event->button()) {
    case Qt::LeftButton:
        OnInputEvent(kInputLeftUp, KeyFlags(event->buttons()), at.x(), at.y());
        break;
    case Qt::RightButton:
        OnInputEvent(kInputRightUp, KeyFlags(event->buttons()), at.x(), at.y());
        break;
    case Qt::MiddleButton:
        m_input->OnMiddleButtonUp(at.x(), at.y());
        ApplyModeCursor();
        break;
    default:
        QWidget::mouseReleaseEvent(event);
        return;
    }
    update();
}

void CTeskraView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const CHeldMouseButtons::CHandling handling(m_held);
    const QPoint at = event->position().toPoint();
    // A double click the input does not use goes to QWidget, whose default calls mousePressEvent.
    // The second of two quick clicks thus still counts as a press.
    if (event->button() != Qt::LeftButton ||
        !OnInputEvent(kInputLeftDoubleClick, KeyFlags(event->buttons()), at.x(), at.y()))
        QWidget::mouseDoubleClickEvent(event);
}

void CTeskraView::mouseMoveEvent(QMouseEvent* event)
{
    const CHeldMouseButtons::CHandling handling(m_held);
    const QPoint at = event->position().toPoint();
    // The buttons pass through m_held, so that one whose press has been ended does not go on
    // dragging while it is physically down.
    m_input->OnMouseMove(KeyFlags(m_held.Dragging(event->buttons())), at.x(), at.y());
    ApplyModeCursor();
    // The band is drawn in paintEvent, so each move has to ask for a repaint to make it follow the
    // cursor.
    if (m_input->GetViewport().IsRubberBanding())
        update();
    UpdateTooltip(at);
}

void CTeskraView::wheelEvent(QWheelEvent* event)
{
    const QPoint at = event->position().toPoint();
    m_input->OnMouseWheel(event->angleDelta().y(), at.x(), at.y());
    // Accepting keeps Qt from offering the same wheel turn to the parent widget, which might
    // scroll as well.
    event->accept();
}

void CTeskraView::UpdateTooltip(const QPoint& local)
{
    // With tracking on, moves also arrive while another window is active, and a tooltip should not
    // pop up over that one.
    if (!isActiveWindow()) {
        QToolTip::hideText();
        return;
    }
    const std::string text = m_input->GetTooltipText(local.x(), local.y());
    if (text.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(mapToGlobal(local), QString::fromStdString(text), this);
}

void CTeskraView::ApplyModeCursor()
{
    const int id = m_input->GetModeCursor(true);
    SetCursorShape(id);
}

// -- Context menu

void CTeskraView::contextMenuEvent(QContextMenuEvent* event) { ShowContextMenu(event->globalPos()); }

void CTeskraView::ShowContextMenu(const QPoint& global)
{
    if (IMainFrame* frame = GetMainFrame())
        frame->OnViewActivated(this, true);
    bool selection_menu = false;
    // The mode chooses the popup and also sets `selection_menu`, which is handed back if the menu
    // is dismissed. An empty or unregistered name means no menu for this mode.
    const std::string name = m_input->GetModeMenuName(selection_menu);
    const std::string popup = std::string(kMenuResource) + "/" + name;
    if (name.empty() || !m_menus.Has(popup))
        return;
    QMenu menu(this);
    m_menus.Fill(popup, menu, m_commands_table);
    ApplyModeCursor();
    // A chosen item runs through its action, which the command table
    // routes as a menu item would.
    if (m_menu_runner(menu, global) == nullptr)
        m_input->OnContextMenuDismissed(selection_menu);
    update();
}

void CTeskraView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (IsReady() && isVisible() && GetMainFrame() != nullptr)
        GetMainFrame()->UpdateModelessDialogs(*CMasterView::GetDocument());
}

// -- CViewServices

CPixelRect CTeskraView::GetClientRect() const { return {0, 0, width(), height()}; }

void CTeskraView::SetCapture() { grabMouse(); }

void CTeskraView::ReleaseCapture()
{
    // The mouse may have been grabbed by another widget meanwhile; only this view's own grab is
    // released.
    if (HasCapture())
        releaseMouse();
}

bool CTeskraView::HasCapture() const { return QWidget::mouseGrabber() == this; }

void CTeskraView::Invalidate(bool /*erase*/) { update(); }

void CTeskraView::InvalidateRect(const CPixelRect& rect, bool /*erase*/)
{
    update(QRect(rect.left, rect.top, rect.Width(), rect.Height()));
}

// Starting a running timer begins its interval anew, so repeated requests put the hover off until
// 400 milliseconds after the last one.
void CTeskraView::RequestHover() { m_hover_timer.start(); }

void CTeskraView::SetCursorShape(int cursor_id)
{
    // ApplyModeCursor runs on every mouse move, so an unchanged id returns here before a cursor is
    // built.
    if (cursor_id == m_cursor_id)
        return;
    m_cursor_id = cursor_id;
    setCursor(CursorOf(cursor_id));
}

CDocumentLink* CTeskraView::GetDocument() const { return CMasterView::GetDocument(); }

int CTeskraView::GetScreenPixelsPerInch() const { return logicalDpiY(); }
