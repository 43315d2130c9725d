/*
 * Hit-tests markers and moves points with the same CGraphMapping pixels the layout gives.
 * PickGraphPoint yields an index for DragGraphPoint, which works in axis units, so log axes need
 * no case of their own, and edits the array in place, putting the old point back when the result
 * is refused.
 */
#include "widgets/graph_drag.h"

#include <algorithm>
#include <cmath>

namespace {

// Half-open on both axes: centre 10 with half 3 takes pixels 7 to 12, and 13 misses.
bool InMarker(int centre_x, int centre_y, int half, int x, int y) {
  return x >= centre_x - half && x < centre_x + half && y >= centre_y - half && y < centre_y + half;
}

// std::clamp needs its lower bound first, so a range stored with its ends reversed is put in order
// here.
double Clamped(double value, const SGraphRange& range) {
  return std::clamp(value, std::min(range.minimum, range.maximum), std::max(range.minimum, range.maximum));
}

// Whether the point at `index` lies strictly between its neighbours in x
// (the last one has no upper neighbour). A neighbour with no place on a
// logarithmic axis does not bound it.
bool KeepsXOrder(const CGraphPointArray& points, std::size_t index, bool log_x) {
  // The negated comparisons refuse equal values, and also an x that became NaN, beside a finite
  // neighbour.
  const double x = GraphAxisValue(points[index].x, log_x);
  if (index + 1 < points.size()) {
    const double next = GraphAxisValue(points[index + 1].x, log_x);
    if (!(x < next) && std::isfinite(next)) return false;
  }
  if (index > 0) {
    const double previous = GraphAxisValue(points[index - 1].x, log_x);
    if (!(x > previous) && std::isfinite(previous)) return false;
  }
  return true;
}

}  // namespace

int PickGraphPoint(const CGraphPointArray& points, const CGraphMapping& mapping, int marker_size, int mouse_x,
                   int mouse_y) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const CGraphPoint& point = points[i];
    if (!mapping.CanShow(point)) continue;
    if (!InMarker(mapping.PixelX(point), mapping.PixelY(point), marker_size, mouse_x, mouse_y)) continue;
    // The search ends here, so a fully locked point also shields later points whose markers lie
    // beneath it.
    if (point.x_locked && point.y_locked) return -1;
    return static_cast<int>(i);
  }
  return -1;
}

bool DragGraphPoint(CGraphPointArray& points, int index, const CGraphMapping& mapping,
                    const SGraphSettings& settings, int mouse_x, int mouse_y) {
  if (index < 0 || index >= static_cast<int>(points.size())) return false;
  const auto at = static_cast<std::size_t>(index);
  CGraphPoint& point = points[at];
  if (!mapping.CanShow(point)) return false;
  const CGraphPoint before = point;
  // At 50 pixels per unit, a mouse 10 pixels right of the point adds 0.2. The y difference is
  // reversed because pixels grow downwards.
  double x = GraphAxisValue(point.x, settings.log_x) + mapping.AxisDeltaX(mouse_x - mapping.PixelX(point));
  double y = GraphAxisValue(point.y, settings.log_y) + mapping.AxisDeltaY(mapping.PixelY(point) - mouse_y);
  if (settings.fixed_x_range) x = Clamped(x, settings.x_range);
  if (settings.fixed_y_range) y = Clamped(y, settings.y_range);
  if (!point.x_locked) point.x = GraphValueOfAxis(x, settings.log_x);
  if (!point.y_locked) point.y = GraphValueOfAxis(y, settings.log_y);
  // A move past the largest double gives no value to keep.
  const bool finite = std::isfinite(point.x) && std::isfinite(point.y);
  // KeepsXOrder reads the moved point from the array, so the move is made first; undoing it
  // restores y as well as x.
  if (!finite || (settings.keep_x_order && !KeepsXOrder(points, at, settings.log_x))) point = before;
  return !(point == before);
}
