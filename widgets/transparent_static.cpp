/*
 * Paints a label's picture with its magenta pixels cleared, keeping the converted image until the
 * picture changes.
 */
#include "widgets/transparent_static.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr QRgb kTransparentColour = qRgb(255, 0, 255);

QImage WithoutMagenta(const QPixmap& pixmap) {
  // This format stores each pixel as one QRgb with alpha, which the loop relies on.
  QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The alpha is forced to opaque for the comparison, so magenta matches at any opacity.
      if ((line[x] | 0xFF000000u) == kTransparentColour) line[x] = 0;
    }
  }
  return image;
}

}  // namespace

QImage CTransparentStatic::MaskedImage() const {
  const QPixmap picture = pixmap();
  if (picture.isNull()) return {};
  // A pixmap's cache key changes with its contents, so repaints reuse the converted image.
  if (picture.cacheKey() != m_masked_key || m_masked.isNull()) {
    m_masked = WithoutMagenta(picture);
    m_masked_key = picture.cacheKey();
  }
  return m_masked;
}

void CTransparentStatic::paintEvent(QPaintEvent* event) {
  const QImage masked = MaskedImage();
  if (masked.isNull()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), masked);
}
