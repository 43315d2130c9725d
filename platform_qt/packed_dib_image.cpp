/*
 * Copies a Qt image pixel by pixel into a packed bitmap.
 */
#include "platform_qt/packed_dib_image.h"

#include <QImage>

CPackedDib ToPackedDib(const QImage& image)
{
    if (image.isNull())
        return {};
    // One common format lets each scan line be read as an array of QRgb, whatever the source's own
    // format. Transparency is not carried over.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    CPackedDib dib(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            dib.SetPixel(x, y, MakeColour(static_cast<unsigned>(qRed(line[x])), static_cast<unsigned>(qGreen(line[x])),
                                          static_cast<unsigned>(qBlue(line[x]))));
    }
    return dib;
}
