#pragma once

#include "platform/drawing_surface.h"

// A length the user sees as `pixels` on a screen of `screen_dpi` pixels per
// inch, on the given surface: the same pixels on the screen, the same
// physical length on paper (a one-pixel line prints 1/96 in wide from a
// 96-dpi screen, six printer pixels at 600 dpi, instead of a hairline).
// An unknown screen resolution keeps the pixels.
inline int ScreenPixelsOnDevice(const CDrawingSurface* surface, int pixels, int screen_dpi) {
  if (surface == nullptr || !surface->IsPrinting() || screen_dpi <= 0) return pixels;
  return static_cast<int>(static_cast<double>(surface->GetPixelsPerInchX()) * pixels / screen_dpi + 0.5);
}
