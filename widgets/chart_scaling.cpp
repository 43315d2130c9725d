#include "widgets/chart_scaling.h"

#include <algorithm>

#include <QPainter>
#include <QRectF>
#include <QSizeF>

void PaintScaledEvenly(QPainter& painter, const QSizeF& layout, const QRectF& target,
                       const std::function<void(QPainter&)>& paint) {
  if (layout.isEmpty() || target.isEmpty()) return;
  const double scale = std::min(target.width() / layout.width(), target.height() / layout.height());
  painter.save();
  painter.setClipRect(target, Qt::IntersectClip);
  painter.translate(target.topLeft());
  painter.scale(scale, scale);
  paint(painter);
  painter.restore();
}
