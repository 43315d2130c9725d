// The stereonet view's window: painting, the net radius, the mouse and the
// context menu, and the drawing pass shared by the screen, the page and the
// DXF file.

#include "views/planes_view.h"

#include <algorithm>
#include <cfloat>

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "platform/screen_pixels.h"
#include "platform_qt/qt_raster_surface.h"
#include "widgets/app_registry.h"
#include "widgets/main_frame_interface.h"
#include "widgets/plot_joint_planes.h"
#include "widgets/stereonet_ctrl.h"
#include "widgets/view_kind_registry.h"

CPlanesView::CPlanesView(const CViewContext& context, const CAppRegistry* registry)
    : QWidget(context.parent), m_registry(registry) {
  SetViewKind(kViewStereonet);
  Bind(&context.document, context.main_frame);
  // The net covers every pixel: nothing to erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  m_menu_runner = [](QMenu& menu, const QPoint& global) { return menu.exec(global); };
  BindCommands();
}

// -- Drawing

void CPlanesView::BuildStereonet(CStereonetCtrl& net) const {
  const CTeskraDoc& document = *GetDocument();
  const CProjectSettings& project = document.GetProjectSettings();
  const CDisplayOptions& display = document.GetDisplayOptions();
  net.SetCaption(project.GetTitle());
  net.SetLabelScale(CStereonetCtrl::kDefaultLabelScale);
  net.SetNetRadius(m_radius);
  PlotJointPlanes(net, document.GetJointSetList(), project, display);
  net.SetMonochrome(display.IsGrayscale());
}

void CPlanesView::DrawStereonet(CDrawingSurface& surface, const CPixelRect& target) const {
  CStereonetCtrl net;
  BuildStereonet(net);
  // On paper the net's thin lines keep the width they show on this screen.
  if (surface.IsPrinting()) net.SetHairlineWidth(ScreenPixelsOnDevice(&surface, 1, logicalDpiX()));
  net.SetTarget(target, &surface);
  net.Draw();
}

void CPlanesView::DrawIntoDxf(CStereonetDxfWriter& writer) const {
  CStereonetCtrl net;
  BuildStereonet(net);
  net.SetNetRadius(kDxfNetRadius);
  net.SetDxfSink(&writer);
  net.SetTarget({}, nullptr);
  net.Draw();
}

QImage CPlanesView::RenderImage() const {
  CQtRasterSurface canvas(std::max(1, width()), std::max(1, height()));
  if (IsReady()) DrawStereonet(canvas, {0, 0, canvas.Image().width(), canvas.Image().height()});
  return canvas.Image();
}

void CPlanesView::paintEvent(QPaintEvent* /*event*/) { QPainter(this).drawImage(0, 0, RenderImage()); }

void CPlanesView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int shorter = std::min(width(), height());
  const int longer = std::max(width(), height());
  if (shorter <= 0) return;
  m_radius = std::max(1, static_cast<int>(CStereonetCtrl::kDefaultNetRadius * (double(shorter) / longer)));
}

void CPlanesView::OnUpdate(CMasterView* /*sender*/, const CEntity* /*hint*/) { update(); }

// -- Mouse

// The net has no coordinates to show: the pane is cleared.
void CPlanesView::mouseMoveEvent(QMouseEvent* event) {
  if (IMainFrame* frame = GetMainFrame()) frame->SetStatusCoordinates(kViewStereonet, CPoint2D(DBL_MAX, DBL_MAX));
  QWidget::mouseMoveEvent(event);
}

void CPlanesView::contextMenuEvent(QContextMenuEvent* event) { ShowContextMenu(event->globalPos()); }

void CPlanesView::ShowContextMenu(const QPoint& global) {
  if (m_registry == nullptr) return;
  // The chosen item routes through the active view first: this one.
  if (IMainFrame* frame = GetMainFrame()) frame->OnViewActivated(this, true);
  QMenu menu(this);
  m_registry->Menus().Fill(std::string(kMenuResource) + "/Default", menu, m_registry->Commands());
  m_menu_runner(menu, global);
}
