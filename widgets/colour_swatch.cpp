/*
 * Paints colour samples into pixmaps and collects them as icons; the list functions both end in
 * MakeColourSwatch, so their samples look alike.
 */
#include "widgets/colour_swatch.h"

#include <algorithm>

#include <QPainter>

#include "platform_qt/qt_colour.h"

namespace {

constexpr int kFrameSize = 10;

}  // namespace

QPixmap MakeColourSwatch(COLORREF colour, int width, int height) {
  // At least one pixel each way, because a painter cannot open on an empty image.
  QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // A 16 x 16 image puts the frame at 3 and the fill at 4.
  const int left = (width - kFrameSize) / 2;
  const int top = (height - kFrameSize) / 2;
  QPainter painter(&image);
  painter.fillRect(left, top, kFrameSize, kFrameSize, Qt::black);
  painter.fillRect(left + 1, top + 1, kFrameSize - 2, kFrameSize - 2, ToQColor(colour));
  painter.end();
  return QPixmap::fromImage(image);
}

void AddColourSwatch(QList<QIcon>* images, COLORREF colour, bool create, int width, int height) {
  if (images == nullptr) return;
  if (create) images->clear();
  images->append(QIcon(MakeColourSwatch(colour, width, height)));
}

void AddSmallColourSwatch(QList<QIcon>* images, COLORREF colour, bool create) {
  AddColourSwatch(images, colour, create, 16, 16);
}
