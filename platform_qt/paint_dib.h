#pragma once

#include <cstdint>
#include <vector>

#include <QImage>

class QPainter;
class QRect;

// A packed device-independent bitmap (any header, colour table and bit
// count the image writers read) as a Qt image, top row first; a null image
// for a bitmap that cannot be read.
QImage DibToImage(const std::vector<std::uint8_t>& dib);

// Paints the source rectangle of the bitmap (pixels counted from its top
// row) onto the destination rectangle: copied pixel for pixel when the
// sizes are equal, otherwise stretched without blending, each source pixel
// becoming a block of whole device pixels. False, with nothing painted, for
// a bitmap that cannot be read.
bool PaintDib(QPainter& painter, const QRect& destination, const std::vector<std::uint8_t>& dib, const QRect& source);
