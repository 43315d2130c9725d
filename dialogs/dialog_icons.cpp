/*
 * Paints the button pictures with QPainter instead of loading them. Each icon function hands a
 * drawing lambda to Painted, which has PaintedPixmap run it on a transparent square pixmap and
 * wraps the result in a QIcon. The coordinates of the file icons are fixed pixels for a 16 by 16
 * square.
 */
#include "dialogs/dialog_icons.h"

#include <functional>

#include <QPainter>
#include <QPixmap>

#include "drawing/vtr_grid.h"

namespace {

constexpr int kGridIconSize = 32;
constexpr int kFileIconSize = 16;
// Grid nodes every 7 pixels from 5 pixels in: four by four nodes with a
// margin round them.
constexpr int kNodeStep = 7;
constexpr int kFirstNode = 5;
const QColor kInk(0, 0, 0);

QIcon Painted(int size, const std::function<void(QPainter&)>& draw) { return QIcon(PaintedPixmap({size, size}, draw)); }

void DrawGrid(QPainter& painter, int style) {
  painter.setPen(kInk);
  // The limit is 32 - 5 = 27, so the nodes fall on 5, 12, 19 and 26; the next, 33, is past it.
  const int last = kGridIconSize - kFirstNode;
  for (int x = kFirstNode; x <= last; x += kNodeStep) {
    for (int y = kFirstNode; y <= last; y += kNodeStep) {
      if (style == kGridLines) {
        painter.drawLine(x, 1, x, kGridIconSize - 2);
        painter.drawLine(1, y, kGridIconSize - 2, y);
      } else if (style == kGridDots) {
        painter.fillRect(x, y, 2, 2, kInk);
      } else {
        // Arms of 2 pixels make a cross 5 wide: the one at 5 covers 3 to 7 and the next, at 12,
        // starts at 10, so they stay apart.
        painter.drawLine(x - 2, y, x + 2, y);
        painter.drawLine(x, y - 2, x, y + 2);
      }
    }
  }
}

}  // namespace

QPixmap PaintedPixmap(QSize size, const std::function<void(QPainter&)>& draw) {
  QPixmap picture(size);
  // A new QPixmap has undefined contents, so it is cleared before anything is drawn.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  draw(painter);
  // Locals are destroyed only after the return value is made, so the painting is finished here by
  // hand.
  painter.end();
  return picture;
}

QIcon GridStyleIcon(int style) {
  if (style != kGridLines && style != kGridDots && style != kGridCrosses) return {};
  return Painted(kGridIconSize, [style](QPainter& painter) {
    painter.fillRect(0, 0, kGridIconSize, kGridIconSize, Qt::white);
    DrawGrid(painter, style);
  });
}

QIcon OpenFolderIcon() {
  return Painted(kFileIconSize, [](QPainter& painter) {
    painter.setPen(QColor(128, 96, 0));
    painter.setBrush(QColor(240, 200, 80));
    painter.drawRect(1, 3, 6, 2);
    painter.drawRect(1, 5, 12, 9);
    painter.setBrush(QColor(255, 230, 130));
    painter.drawPolygon(QPolygon({QPoint(3, 8), QPoint(15, 8), QPoint(13, 14), QPoint(1, 14)}));
  });
}

QIcon DisketteIcon() {
  return Painted(kFileIconSize, [](QPainter& painter) {
    painter.setPen(kInk);
    painter.setBrush(QColor(40, 60, 140));
    painter.drawRect(1, 1, 13, 13);
    painter.fillRect(4, 2, 7, 5, Qt::white);
    painter.fillRect(4, 10, 7, 4, QColor(200, 200, 200));
    painter.fillRect(8, 11, 2, 2, kInk);
  });
}

QIcon CopyChartIcon() {
  return Painted(kFileIconSize, [](QPainter& painter) {
    // Two sheets, the copy in front and to the right of the original.
    painter.setPen(kInk);
    painter.setBrush(Qt::white);
    painter.drawRect(1, 1, 8, 10);
    painter.drawRect(6, 4, 8, 10);
    painter.setPen(QColor(0, 0, 255));
    painter.drawLine(8, 12, 12, 7);
  });
}
