/*
 * Decodes a packed bitmap into a Qt image and paints part of it. PaintDib decodes anew on each
 * call, before it touches the painter.
 */
#include "platform_qt/paint_dib.h"

#include <QPainter>
#include <QRect>

#include "drawing/jpeg/jpeg_writer.h"
#include "platform/dib_layout.h"

QImage DibToImage(const std::vector<std::uint8_t>& dib) {
  const auto layout = ReadDibLayout(dib);
  if (!layout) return {};
  QImage image(layout->width, layout->height, QImage::Format_RGB888);
  if (image.isNull()) return {};
  std::vector<std::uint8_t*> rows(static_cast<std::size_t>(layout->height));
  // Row pointers go top first. Lines are padded to 4 bytes, so 3 pixels take 12 bytes rather than
  // 9, and the converter gets bytesPerLine.
  for (int y = 0; y < layout->height; ++y) rows[static_cast<std::size_t>(y)] = image.scanLine(y);
  std::string error;
  if (!ConvertDibRows(&dib, static_cast<int>(image.bytesPerLine()), rows.data(), &error)) return {};
  return image;
}

bool PaintDib(QPainter& painter, const QRect& destination, const std::vector<std::uint8_t>& dib, const QRect& source) {
  const QImage image = DibToImage(dib);
  if (image.isNull()) return false;
  if (destination.size() == source.size()) {
    painter.drawImage(destination.topLeft(), image, source);
    return true;
  }
  // Saving and restoring gives the caller back its own render hints.
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(destination, image, source);
  painter.restore();
  return true;
}
