/*
 * Draws one layout on any device, and works out which layout size makes a printed page look like
 * the window. Both functions work with plain ratios of sizes.
 */
#include "widgets/chart_scaling.h"

#include <algorithm>

#include <QPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

void PaintScaledEvenly(QPainter& painter, const QSizeF& layout, const QRectF& target,
                       const std::function<void(QPainter&)>& paint) {
  if (layout.isEmpty() || target.isEmpty()) return;
  // A 400 x 300 layout in an 800 x 900 target has ratios 2 and 3; 2 is used, so the lowest 300
  // units stay empty.
  const double scale = std::min(target.width() / layout.width(), target.height() / layout.height());
  painter.save();
  painter.setClipRect(target, Qt::IntersectClip);
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  paint(painter);
  painter.restore();
}

std::optional<QSizeF> PageSizeOnScreen(const QWidget& window, const QPainter& painter, const QRectF& page) {
  const QPaintDevice* device = painter.device();
  if (device == nullptr || device->logicalDpiX() < 1 || device->logicalDpiY() < 1) return std::nullopt;
  return QSizeF(page.width() * window.logicalDpiX() / device->logicalDpiX(),
                page.height() * window.logicalDpiY() / device->logicalDpiY());
}
