/*
 * Fits a pane's picture into a target rectangle with plain arithmetic and no shared state. The
 * picture size follows from the pane's aspect alone; comparing that aspect with the target's then
 * decides which side limits the image.
 */
#include "view3d/pane_print_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kPictureWidth = 800;

int Truncated(double value) { return static_cast<int>(std::trunc(value)); }

}  // namespace

std::optional<CPanePrintGeometry> ComputePanePrintGeometry(int pane_width, int pane_height, const CPixelRect& target) {
  if (pane_width <= 0 || pane_height <= 0 || target.IsEmpty()) return std::nullopt;
  CPanePrintGeometry geometry;
  const double w = pane_width;
  const double h = pane_height;
  geometry.picture_width = kPictureWidth;
  geometry.picture_height = std::max(1, Truncated(kPictureWidth / (w / h)));
  // A 100 by 2000 pane would need 800 / 0.05 = 16000 rows, so the height becomes 8192 and the
  // width 409.
  if (geometry.picture_height > kMostPicturePixels) {
    geometry.picture_height = kMostPicturePixels;
    geometry.picture_width = std::max(1, Truncated(kMostPicturePixels * w / h));
  }
  const double tw = target.Width();
  const double th = target.Height();
  geometry.image = target;
  if (w / h > tw / th) {
    geometry.print_scale = tw / geometry.picture_width;
    // A 1000 by 500 pane in a 400 by 400 target leaves 400 - 200 = 200 rows, 100 above and 100
    // below; an odd leftover row goes below.
    const int free = target.Height() - Truncated(tw * h / w);
    geometry.image.top += free / 2;
    geometry.image.bottom -= free - free / 2;
  } else {
    geometry.print_scale = th / geometry.picture_height;
    const int free = target.Width() - Truncated(th * w / h);
    geometry.image.left += free / 2;
    geometry.image.right -= free - free / 2;
  }
  return geometry;
}
