#pragma once

#include <optional>

#include "platform/pixel_geometry.h"

// Where a pane goes on a printed page: the pane renders off screen into a
// picture 800 pixels wide with the pane's aspect, which is then letterboxed
// into the target rectangle, its texts scaled by the ratio of the printed
// image to the picture.
struct CPanePrintGeometry {
  int picture_width = 0;
  int picture_height = 0;
  double print_scale = 1.0;
  CPixelRect image;  // within the target, the aspect kept
};

// The longest side of the off-screen picture: a very tall or very wide pane
// keeps its aspect at a size the graphics memory can hold.
constexpr int kMostPicturePixels = 8192;

// Nothing for a pane or a target without area.
std::optional<CPanePrintGeometry> ComputePanePrintGeometry(int pane_width, int pane_height, const CPixelRect& target);
