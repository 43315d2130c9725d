/*
 * Records a drawing as SVG in a memory buffer and returns the bytes as a string.
 */
#include "widgets/svg_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QSvgGenerator>

std::string RenderSvg(const QSize& size, const std::function<void(QPainter&, const QRectF&)>& draw) {
  if (size.isEmpty()) return {};
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  // A view box equal to the size makes one drawing unit one unit of the picture, with the origin
  // at the top left.
  generator.setViewBox(QRectF(QPointF(0, 0), size));
  {
    QPainter painter(&generator);
    draw(painter, QRectF(QPointF(0, 0), size));
  }  // the painter writes the closing tags as it ends
  const QByteArray& bytes = buffer.data();
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
