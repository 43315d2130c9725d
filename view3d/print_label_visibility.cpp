/*
 * Filters the collected wedge numbers against the depths of the print picture. KeepLabels asks
 * IsShown about each number; that works out the pixels the number would take and looks for one
 * where nothing nearer lies.
 */
#include "view3d/print_label_visibility.h"

#include <algorithm>
#include <cmath>

#include "document/scene/label_placement.h"
#include "document/scene/wedges_entity.h"

namespace {

// Whether the scene leaves any pixel of the number's place to it: where the
// screen puts it beside its anchor, from the baseline up by the ascent.
bool IsShown(const CSceneLabel& label, const CPrintPictureDepths& picture, const CScreenLabelFont& font) {
  const QSize extent = font.extent(label.text);
  const double scale = font.picture_pixels_per_pane_pixel;
  const double w = extent.width() * scale;
  const CPoint2D offset = LabelBaselineOffsetOnPage(label.angle, w, extent.height() * scale);
  const double left = label.x_fraction * picture.width + offset.x;
  const double baseline = label.y_fraction * picture.height + offset.y;
  const double top = baseline - font.ascent * scale;
  // Clipping keeps the depth index within the buffer. A number wholly outside the picture gets an
  // empty range and is dropped.
  const int x0 = std::max(0, static_cast<int>(std::floor(left)));
  const int x1 = std::min(picture.width, static_cast<int>(std::ceil(left + w)));
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int y1 = std::min(picture.height, static_cast<int>(std::ceil(baseline)));
  for (int y = y0; y < y1; ++y) {
    // The depth rows run from the bottom: in a picture 600 high, y = 0 reads row 599.
    const std::size_t row = static_cast<std::size_t>(picture.height - 1 - y) * static_cast<std::size_t>(picture.width);
    for (int x = x0; x < x1; ++x) {
      if (label.depth < picture.depths[row + static_cast<std::size_t>(x)]) return true;
    }
  }
  return false;
}

}  // namespace

void KeepLabelsShownOnScreen(CEnt_Wedges& wedges, const CPrintPictureDepths& picture, const CScreenLabelFont& font) {
  const std::size_t size = static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  // With too few depths or no way to measure text, the numbers all stay as collected.
  if (picture.width <= 0 || picture.height <= 0 || picture.depths.size() < size || !font.extent) return;
  wedges.KeepLabels([&](const CSceneLabel& label) { return IsShown(label, picture, font); });
}
