/*
 * Shows the results of the orientation study as a chart and turns the tunnel to an axis picked
 * from it. The surface chart exists from construction; a second, single-axis chart takes its place
 * when m_chart_2d is set, and picking, copying, printing and the context menu all choose between
 * the two by that pointer. Giving the view its title starts a scan if the document has no results
 * and then builds the charts. Orientation commands write the axis to the document, and later
 * updates refresh the charts and lay them out again.
 */
#include "views/olectra_view.h"

#include <algorithm>
#include <cstdio>

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "document/optimization_data.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "platform_qt/qt_clipboard.h"
#include "platform_qt/qt_raster_surface.h"
#include "drawing/view_transform.h"
#include "views/olectra_chart_3d.h"
#include "views/olectra_view_commands.h"
#include "widgets/app_registry.h"
#include "widgets/chart_copy_format.h"
#include "widgets/cmd_ui.h"
#include "widgets/main_frame_interface.h"
#include "widgets/optimization_chart_2d.h"
#include "widgets/print_context.h"
#include "widgets/view_print_commands.h"
#include "widgets/view_print_item.h"
#include "widgets/view_frame_close.h"
#include "widgets/view_kind_registry.h"

COlectraView::COlectraView(const CViewContext& context, const CAppRegistry* registry)
    : QWidget(context.parent), m_registry(registry), m_chart_3d(new COptimizationChart3D(this)) {
  SetViewKind(kViewOptimizationChart);
  Bind(&context.document, context.main_frame);
  // A provisional size; LayOutCharts fits the chart to the view once the view has an area.
  m_chart_3d->setGeometry(0, 0, 100, 100);
  // Without tracking, Qt sends move events only while a button is down, and the status coordinates
  // would not be reset on a plain hover.
  setMouseTracking(true);
  BindCommands();
}

COlectraView::~COlectraView() = default;

void COlectraView::BindCommands() {
  // The command takes no position of its own: it reads the point contextMenuEvent stored, which is
  // valid only while the menu is open.
  m_commands.On(kIdOrientTunnelToPoint, [this] { OrientToPoint(m_context_point.x(), m_context_point.y()); })
      .OnUpdate(kIdOrientTunnelToPoint, [this](CCmdUi& ui) { UpdateOrientTunnelItem(ui); })
      .On(kIdOrientToMinimum, [this] { OrientToMinimum(); })
      .On(kIdOrientToMaximum, [this] { OrientToMaximum(); })
      .On(kIdShowTunnelOrientation,
          [this] { ToggleDisplaySwitch(GetDocument()->GetDisplayOptions().m_optimization_loc_chart); })
      .OnUpdate(kIdShowTunnelOrientation,
                [this](CCmdUi& ui) { ui.SetCheck(GetDocument()->GetDisplayOptions().m_optimization_loc_chart != 0); })
      .On(kIdVertexMarkers,
          [this] {
            CDisplayOptions& options = GetDocument()->GetDisplayOptions();
            options.SetVertexMarkers(options.GetVertexMarkers() == 0);
            Refresh();
          })
      .OnUpdate(kIdVertexMarkers,
                [this](CCmdUi& ui) { ui.SetCheck(GetDocument()->GetDisplayOptions().GetVertexMarkers() != 0); })
      .On(kIdVertexLines,
          [this] {
            CDisplayOptions& options = GetDocument()->GetDisplayOptions();
            options.SetVertexLines(options.GetVertexLines() == 0);
            Refresh();
          })
      .OnUpdate(kIdVertexLines,
                [this](CCmdUi& ui) { ui.SetCheck(GetDocument()->GetDisplayOptions().GetVertexLines() != 0); })
      .On(kIdOlectraCopy, [this] { CopyChart(); })
      .On(kIdOlectraZoomIn, [this] { m_chart_3d->ZoomIn(); })
      .On(kIdOlectraZoomOut, [this] { m_chart_3d->ZoomOut(); })
      .On(kIdOlectraZoomExtents, [this] { ZoomExtents(); })
      .On(kIdCloseOlectraView, [this] {
        // Any interactive command is ended before the close is posted, while this view still
        // exists.
        if (IMainFrame* frame = GetMainFrame()) frame->EndInteractiveCommand();
        PostCloseViewFrame(*this);
      });
  BindViewPrintCommands(m_commands, *this);
}

// -- The plotted quantities

void COlectraView::SetDataToPlot(int code) {
  // The code is stored even before the view is ready, but ApplyInitialTitle then overwrites it
  // with the side bar's quantity.
  m_data_to_plot = code;
  if (IsReady()) Rebuild();
}

void COlectraView::SetBubbleSize(int code) {
  m_bubble_size = code;
  if (IsReady()) Rebuild();
}

// -- Update and drawing

bool COlectraView::ApplyInitialTitle() {
  if (!CMasterView::ApplyInitialTitle()) return false;
  CTeskraDoc& document = *GetDocument();
  m_data_to_plot = document.GetSupportDefaults().side_bar_axis_quantity;
  // Results already in the document are reused. The scan has to come before Rebuild so that the
  // charts can be made from what it finds.
  if (document.GetOptimizationData() == nullptr) document.RunOrientationScan();
  Rebuild();
  return true;
}

void COlectraView::OnUpdate(CMasterView*, const CEntity*) {
  if (!IsReady()) return;
  Refresh();
  const int tip_mode = GetDocument()->GetDatabase().GetDataTipMode();
  m_chart_3d->SetTipMode(tip_mode);
  // The single-axis chart is optional, so it is tested here; the surface chart is always there.
  if (m_chart_2d) m_chart_2d->SetTipMode(tip_mode);
  LayOutCharts();
}

// With results the chart that fits the study fills the view; the other is
// hidden (the surface's window stays, as the view always holds it).
void COlectraView::LayOutCharts() {
  const bool has_data = GetDocument() != nullptr && GetDocument()->GetOptimizationData() != nullptr;
  if (m_chart_2d) m_chart_2d->Resize(width(), height());
  // The surface shows only with results and no single-axis chart. Its visibility also matters to
  // OrientToPoint, which does not pick from a hidden surface.
  m_chart_3d->setVisible(has_data && !m_chart_2d);
  if (width() > 0 && height() > 0) m_chart_3d->setGeometry(rect());
  m_chart_3d->update();
}

void COlectraView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOutCharts();
}

// The charts cover the view while there are results; without them (a
// scan under way or cancelled) the drawing database shows through a
// viewport of the view, where the contour-plot entity draws.
void COlectraView::paintEvent(QPaintEvent*) {
  if (IsReady()) Refresh();
  CTeskraDoc& document = *GetDocument();
  const CDisplayOptions& options = document.GetDisplayOptions();
  // An empty view still gets a surface of one pixel by one, so the drawing below never works on an
  // image without size.
  CQtRasterSurface surface(std::max(1, width()), std::max(1, height()));
  const COLORREF background = options.IsGrayscale() ? kChartWhite : options.m_colour_background_opening_section;
  surface.SelectPen({kPenNull, 1, background});
  surface.SelectBrush(CBrushDesc::Solid(background));
  // With a null pen, a GDI-style rectangle stops one pixel short on the right and at the bottom,
  // hence the added 1. For a 200 by 100 image, the corner (201, 101) covers columns 0 to 199 and
  // rows 0 to 99.
  surface.Rectangle({0, 0, surface.Image().width() + 1, surface.Image().height() + 1});
  if (IsReady() && document.GetOptimizationData() == nullptr) {
    CViewTransform viewport;
    viewport.SetViewSource(nullptr, &document.GetContent().project_settings.GetUnitSystem(),
                           &options.m_decimal_places, &document.GetOptionProviders(), GetTitle(),
                           kViewOptimizationChart);
    viewport.SetColorMode(options.IsGrayscale() ? kColourModeGrey : kColourModeColour);
    viewport.SetScreenOrigin(0, 0);
    viewport.SetScreenSize(surface.Image().width(), surface.Image().height());
    viewport.SetWorldRect(0, 0, 360, 270);
    document.GetDatabase().Draw(surface, viewport);
  }
  // The painter is opened only now, when the image is complete, so the widget receives background
  // and drawing in one step.
  QPainter painter(this);
  painter.drawImage(0, 0, surface.Image());
}

void COlectraView::mouseMoveEvent(QMouseEvent* event) {
  // A position over a chart is no point of the model, so the status bar gets an unset one instead
  // of keeping the last coordinates of another view.
  if (IMainFrame* frame = GetMainFrame()) frame->SetStatusCoordinates(kViewOptimizationChart, CPoint2D::Unset());
  QWidget::mouseMoveEvent(event);
}

void COlectraView::ZoomExtents() { m_chart_3d->ZoomExtents(); }

// -- Mouse

void COlectraView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && IsReady())
    OrientToPoint(static_cast<int>(event->position().x()), static_cast<int>(event->position().y()));
}

void COlectraView::contextMenuEvent(QContextMenuEvent* event) {
  if (m_registry == nullptr || !IsReady()) return;
  // The frame learns that this view is active before the menu is filled, so that the chosen
  // command finds its way here.
  if (IMainFrame* frame = GetMainFrame()) frame->OnViewActivated(this, true);
  QMenu menu(this);
  const char* popup = m_chart_2d ? kPopupSingleAxis : kPopupSurface;
  menu.setObjectName(QString::fromLatin1(popup));
  m_registry->Menus().Fill(popup, menu, m_registry->Commands());
  // Stored in view coordinates before the menu runs, because the Orient Tunnel command and its
  // update handler both pick at this point.
  m_context_point = event->pos();
  // A chosen item runs through its action, which the command table routes
  // as a menu item would.
  menu.exec(event->globalPos());
  // Reset once the menu has closed, so that a later command cannot pick at a stale point.
  m_context_point = QPoint(-1, -1);
}

// The item names the node under the stored point. Without results, with the single-axis chart, or
// when the pick misses, it falls back to a plain disabled text.
void COlectraView::UpdateOrientTunnelItem(CCmdUi& ui) {
  int i = -1, j = -1;
  const COptimizationData* data = GetDocument()->GetOptimizationData();
  if (data == nullptr || m_chart_2d || !m_chart_3d->Pick(m_context_point.x(), m_context_point.y(), i, j)) {
    ui.SetText("Orient Tunnel");
    ui.Enable(false);
    return;
  }
  char text[96];
  // Only the label is rounded: a node at (122.5999, 45.2) reads "(123°, 45°)", while OrientToPoint
  // sets the unrounded angles.
  std::snprintf(text, sizeof text, "Orient Tunnel to (%.0f\u00B0, %.0f\u00B0)", data->GetSettings().GetTrendAt(i),
                data->GetSettings().GetPlungeAt(j));
  ui.SetText(QString::fromUtf8(text));
  ui.Enable(true);
}

// -- Orientation

// Of the single-axis chart only the study's own points choose an axis: the
// red point of the present axis is where the tunnel points already.
bool COlectraView::OrientToPoint(int x, int y) {
  CTeskraDoc& document = *GetDocument();
  const COptimizationData* data = document.GetOptimizationData();
  if (data == nullptr) return false;
  const COptimizationSettings& settings = data->GetSettings();
  if (m_chart_2d) {
    int series = -1, point = -1;
    // Series 0 holds the study's own points, so its point number can serve as an index into the
    // settings' angles; a hit on another series changes nothing.
    if (!m_chart_2d->Pick(x, y, series, point) || series != 0) return false;
    // A single-axis study varies one angle, and the other is taken from the present tunnel. In a
    // trend study, a point at trend 30 with the tunnel at plunge 10 gives the axis (30, 10).
    if (settings.GetRangeType() == kRangeOfTrend)
      document.SetTunnelAxis(settings.GetTrendAt(point), document.GetTunnelPlunge());
    else
      document.SetTunnelAxis(document.GetTunnelTrend(), settings.GetPlungeAt(point));
    return true;
  }
  int i = -1, j = -1;
  if (!m_chart_3d->isVisible() || !m_chart_3d->Pick(x, y, i, j)) return false;
  document.SetTunnelAxis(settings.GetTrendAt(i), settings.GetPlungeAt(j));
  return true;
}

void COlectraView::OrientToExtreme(bool largest) {
  CTeskraDoc& document = *GetDocument();
  COptimizationData* data = document.GetOptimizationData();
  if (data == nullptr) return;
  // The selected quantity is state of the shared results, which the chart's tips also set, so it
  // is chosen again before each search.
  data->SelectQuantity(m_data_to_plot);
  const std::optional<STrendPlunge> axis = largest ? data->FindMaximumOrientation() : data->FindMinimumOrientation();
  // When the search finds no orientation, the tunnel stays as it is.
  if (axis) document.SetTunnelAxis(axis->trend, axis->plunge);
}

void COlectraView::ToggleDisplaySwitch(int& option) {
  // Any nonzero value counts as on and goes to 0; only 0 goes to 1.
  option = option == 0 ? 1 : 0;
  Refresh();
}

// -- Copy and print

CClipboard& COlectraView::Clipboard() {
  // A clipboard set in m_clipboard takes precedence. Otherwise one is made on first use and kept
  // for later copies.
  if (m_clipboard != nullptr) return *m_clipboard;
  if (!m_own_clipboard) m_own_clipboard = std::make_unique<CQtClipboard>();
  return *m_own_clipboard;
}

bool COlectraView::CopyChart() {
  const IMainFrame* frame = GetMainFrame();
  // Without a main frame there is no chosen copy format, so the enhanced metafile is assumed.
  const int kit_format =
      ChartClipboardFormat(frame != nullptr ? frame->GetChartCopyFormat() : kChartCopyEnhancedMetafile);
  // A format of 0 means there is nothing to copy as, and the clipboard is left untouched.
  if (kit_format == 0) return false;
  if (m_chart_2d) return m_chart_2d->CopyToClipboard(Clipboard(), kit_format);
  return m_chart_3d->CopyToClipboard(Clipboard(), kit_format);
}

// The charts draw with a painter: a page surface without one (a recording
// of the page) gets nothing of them.
CPrintItem* COlectraView::GetPrintItem() {
  // Made on the first request and then reused. The drawing callback holds this view's pointer, so
  // the item must not be used after the view is gone.
  if (!m_print_item)
    m_print_item = std::make_unique<CViewPrintItem>([this](CPrintContext& dc, const CPixelRect& rect) {
      if (dc.painter != nullptr && !rect.IsEmpty())
        DrawToPage(*dc.painter, QRectF(rect.left, rect.top, rect.Width(), rect.Height()));
    });
  return m_print_item.get();
}

void COlectraView::DrawToPage(QPainter& painter, const QRectF& page) const {
  // The same test as on screen, so the page shows the chart the user sees, scaled to the page
  // rectangle instead of the view.
  if (m_chart_2d)
    m_chart_2d->DrawToDC(painter, page);
  else
    m_chart_3d->DrawToDC(painter, page);
}
