/*
 * Paints the scene from back to front: the rock gradient, the joint traces, the opening over them
 * and the wedge last. Positions are fractions of the width and height, so the scene follows the
 * requested size, while the pen widths stay fixed.
 */
#include "dialogs/welcome_picture.h"

#include <cmath>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

QPixmap MakeWelcomePicture(const QSize& size) {
  QPixmap picture(size);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const double w = size.width();
  const double h = size.height();
  QLinearGradient rock(0, 0, 0, h);
  rock.setColorAt(0.0, QColor(70, 78, 96));
  rock.setColorAt(1.0, QColor(28, 32, 44));
  painter.fillRect(picture.rect(), rock);

  // Three joint sets as faint parallel traces.
  painter.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
  // The traces slant, so they start well left of the picture to reach its lower corner too: at 150
  // x 330 the first runs from x = -200 at the top to -2 at the bottom.
  for (int i = -8; i < 16; ++i) {
    painter.drawLine(QPointF(i * w / 6, 0), QPointF(i * w / 6 + h * 0.6, h));
    painter.drawLine(QPointF(i * w / 5, h), QPointF(i * w / 5 + h * 0.45, 0));
  }
  for (int i = 1; i < 12; ++i) painter.drawLine(QPointF(0, i * h / 11), QPointF(w, i * h / 11 - w * 0.2));

  // A horseshoe opening and the wedge in its roof.
  const QRectF arch(w * 0.2, h * 0.45, w * 0.6, w * 0.6);
  // Both sides of the arch rectangle come from the width, so the arc is a true half circle. Qt
  // counts angles counter-clockwise from the right, so -180 from 180 passes over the top.
  QPainterPath opening;
  opening.moveTo(arch.left(), arch.center().y());
  opening.arcTo(arch, 180, -180);
  opening.lineTo(arch.right(), arch.center().y() + w * 0.35);
  opening.lineTo(arch.left(), arch.center().y() + w * 0.35);
  opening.closeSubpath();
  painter.fillPath(opening, QColor(12, 14, 20));
  painter.setPen(QPen(QColor(220, 224, 232), 2.0));
  painter.drawPath(opening);

  // The wedge: two joint traces meeting above the crown, its base the arch
  // between 40 and 140 degrees.
  const QPointF centre = arch.center();
  const double radius = arch.width() / 2;
  const auto on_arch = [&](double degrees) {
    const double angle = qDegreesToRadians(degrees);
    // The sine is subtracted because y grows downward; the angles then agree with those of arcTo.
    return QPointF(centre.x() + radius * std::cos(angle), centre.y() - radius * std::sin(angle));
  };
  QPainterPath wedge;
  wedge.moveTo(on_arch(140));
  wedge.lineTo(centre.x() + w * 0.05, arch.top() - w * 0.3);
  wedge.lineTo(on_arch(40));
  // From 40 degrees, a sweep of 100 ends at 140, where the path began.
  wedge.arcTo(arch, 40, 100);
  wedge.closeSubpath();
  painter.fillPath(wedge, QColor(165, 123, 247, 220));
  painter.setPen(QPen(QColor(236, 228, 255), 1.5));
  painter.drawPath(wedge);
  // Painting ends before the pixmap is handed out, so no painter is active on it when it is
  // returned.
  painter.end();
  return picture;
}
