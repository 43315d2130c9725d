#pragma once

#include "drawing/view_transform.h"

// A viewport mapping the world square (0, 0)-(world, world) onto a square of
// `pixels` pixels with the world's top-left corner at pixel (0, 0).
inline void MapWorldSquare(CViewTransform& viewport, int pixels, double world) {
  viewport.SetScreenOrigin(0, 0);
  viewport.SetScreenSize(pixels, pixels);
  viewport.SetWorldOrigin(0, world);
  viewport.SetWorldSize(world, world);
}
