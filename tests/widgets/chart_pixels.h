#pragma once

#include <algorithm>
#include <functional>

#include <QColor>
#include <QImage>
#include <QPointF>

// Pixel questions the chart tests ask of a picture.

// Red with at least half a pixel's cover over the light plot background:
// an antialiased line one unit wide leaves one such pixel across it.
inline bool IsRedPixel(const QColor& c) { return c.red() > 180 && c.red() - std::max(c.green(), c.blue()) > 80; }
inline bool IsDarkPixel(const QColor& c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; }

// Whether any pixel within `radius` pixels (a square) of the place passes.
inline bool AnyPixelNear(const QImage& image, const QPointF& place, int radius,
                         const std::function<bool(const QColor&)>& test) {
  const int cx = static_cast<int>(place.x()), cy = static_cast<int>(place.y());
  for (int y = cy - radius; y <= cy + radius; ++y)
    for (int x = cx - radius; x <= cx + radius; ++x)
      if (image.valid(x, y) && test(image.pixelColor(x, y))) return true;
  return false;
}

inline int CountPixels(const QImage& image, const std::function<bool(const QColor&)>& test) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += test(image.pixelColor(x, y)) ? 1 : 0;
  return count;
}
