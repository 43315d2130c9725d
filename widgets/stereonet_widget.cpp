/*
 * Runs the net's drawing inside the paint event, on a temporary surface of the widget's size.
 */
#include "widgets/stereonet_widget.h"

#include <QPainter>

#include "platform_qt/qt_raster_surface.h"

CStereonetWidget::CStereonetWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QPoint CStereonetWidget::PixelOf(CPixelPoint logical) const {
  const CPixelPoint pixel = m_net.ToPixel(logical);
  return {pixel.x, pixel.y};
}

void CStereonetWidget::paintEvent(QPaintEvent*) {
  CQtRasterSurface surface(width(), height());
  surface.SetScreen(true);
  m_net.SetTarget({0, 0, width(), height()}, &surface);
  m_net.Draw();
  // The surface ends with this call, so its pointer is dropped; the rectangle stays for PixelOf.
  m_net.SetTarget({0, 0, width(), height()}, nullptr);
  QPainter(this).drawImage(0, 0, surface.Image());
}
