/*
 * Traces the outline from the bottom left up, over the roof and down the right wall.
 */
#include "widgets/horseshoe_path.h"

QPainterPath HorseshoePath(const QRectF& box) {
  const double radius = box.width() / 2.0;
  QPainterPath path;
  path.moveTo(box.left(), box.bottom());
  path.lineTo(box.left(), box.top() + radius);
  // Qt counts angles counter-clockwise from three o'clock, so -180 from 180 runs over the top.
  path.arcTo(QRectF(box.left(), box.top(), box.width(), 2.0 * radius), 180.0, -180.0);
  path.lineTo(box.right(), box.bottom());
  path.closeSubpath();
  return path;
}
