#include "app/side_bar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 16;

QPixmap Blank() {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

void DrawArrowHead(QPainter& painter, const QPointF& tip, const QPointF& back_left, const QPointF& back_right) {
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(back_left);
  head.lineTo(back_right);
  head.closeSubpath();
  painter.fillPath(head, painter.pen().color());
}

}  // namespace

QIcon MakeResetMovementIcon() {
  QPixmap pixmap = Blank();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 0, 160), 1.5));
  // The opening's wall on the left, the wedge away from it on the right.
  painter.drawLine(QPointF(2.5, 2), QPointF(2.5, 14));
  QPainterPath wedge;
  wedge.moveTo(10, 3);
  wedge.lineTo(15, 8);
  wedge.lineTo(10, 13);
  wedge.closeSubpath();
  painter.fillPath(wedge, QColor(200, 60, 40));
  painter.drawLine(QPointF(9, 8), QPointF(5.5, 8));
  DrawArrowHead(painter, QPointF(4, 8), QPointF(7, 5), QPointF(7, 11));
  return QIcon(pixmap);
}

QIcon MakeResetRotationIcon() {
  QPixmap pixmap = Blank();
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0, 0, 160), 1.8));
  // Three quarters of a circle, the head at its open end pointing back.
  painter.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
  DrawArrowHead(painter, QPointF(8, 1), QPointF(12, 3.5), QPointF(8.5, 6.5));
  return QIcon(pixmap);
}
