#include "drawing/vtr_grid.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "drawing/view_transform.h"

namespace {

// A grid finer than this many pixels would only blacken the view.
constexpr int kMinimumCellPixels = 5;
// The cell test above keeps a grid to a few thousand steps on any real
// window; this bound only guards against a window of absurd size.
constexpr double kMaxSteps = 20000.0;

// The number of steps from `from` while the value stays within `to`
// (inclusive), going up or down, or -1 when there is none or too many.
int StepCount(double from, double to, double spacing) {
  const double steps = std::floor(std::fabs(to - from) / spacing + 1e-9);
  if (!std::isfinite(steps) || steps > kMaxSteps) return -1;
  return static_cast<int>(steps);
}

}  // namespace

void CVTRGrid::SetStyle(int new_style) {
  if (new_style >= kGridLines && new_style <= kGridCrosses) style = new_style;
}

bool CVTRGrid::IsValidSpacing(double spacing) {
  return std::isfinite(spacing) && spacing > 0.0;
}

bool CVTRGrid::SetSpacing(double x, double y) {
  if (!IsValidSpacing(x) || !IsValidSpacing(y)) return false;
  x_spacing = x;
  y_spacing = y;
  return true;
}

void CVTRGrid::Draw(CDrawingSurface& dc, const CViewTransform& viewport,
                    const CPoint2D& top_left, const CPoint2D& bottom_right) const {
  if (!shown || !IsValidSpacing(x_spacing) || !IsValidSpacing(y_spacing)) return;
  // One step outside the window on the left and on the top, so that partly
  // visible cells are complete.
  const CPoint2D start{(std::floor(top_left.x / x_spacing) - 1.0) * x_spacing,
                       (std::floor(top_left.y / y_spacing) + 1.0) * y_spacing};
  const CPixelPoint s0 = viewport.WorldToScreen(start);
  const CPixelPoint s1 = viewport.WorldToScreen(start.x + x_spacing, start.y + y_spacing);
  if (std::abs(s1.x - s0.x) <= kMinimumCellPixels || std::abs(s1.y - s0.y) <= kMinimumCellPixels) {
    return;
  }
  if (start.x > bottom_right.x || start.y < bottom_right.y) return;
  const int columns = StepCount(start.x, bottom_right.x, x_spacing);
  const int rows = StepCount(start.y, bottom_right.y, y_spacing);
  if (columns < 0 || rows < 0) return;

  CPenSelection pen(dc, {kPenSolid, 1, colour});
  if (style == kGridLines) {
    DrawLines(dc, viewport, start, bottom_right, columns, rows);
  } else if (style == kGridDots || style == kGridCrosses) {
    DrawNodes(dc, viewport, start, columns, rows);
  }
}

void CVTRGrid::DrawLines(CDrawingSurface& dc, const CViewTransform& viewport,
                         const CPoint2D& start, const CPoint2D& bottom_right, int columns,
                         int rows) const {
  const double y_end =
      (start.y - bottom_right.y > y_spacing) ? bottom_right.y : start.y - y_spacing;
  for (int i = 0; i <= columns; ++i) {
    const double x = start.x + i * x_spacing;
    viewport.DrawLineOn(dc, {x, start.y}, {x, y_end});
  }
  for (int j = 0; j <= rows; ++j) {
    const double y = start.y - j * y_spacing;
    viewport.DrawLineOn(dc, {start.x, y}, {bottom_right.x, y});
  }
}

void CVTRGrid::DrawNodes(CDrawingSurface& dc, const CViewTransform& viewport,
                         const CPoint2D& start, int columns, int rows) const {
  for (int i = 0; i <= columns; ++i) {
    const double x = start.x + i * x_spacing;
    for (int j = 0; j <= rows; ++j) {
      const CPixelPoint p = viewport.WorldToScreen(x, start.y - j * y_spacing);
      if (style == kGridDots) {
        dc.MoveTo(p.x, p.y);
        dc.LineTo(p.x + 1, p.y);
      } else {
        dc.MoveTo(p.x - 1, p.y);
        dc.LineTo(p.x + 2, p.y);
        dc.MoveTo(p.x, p.y + 1);
        dc.LineTo(p.x, p.y - 2);
      }
    }
  }
}

void CVTRGrid::Serialize(CEntityArchive& archive) {
  archive.Colour(colour);
  archive.Double(x_spacing);
  archive.Double(y_spacing);
  std::int32_t stored_style = style;
  archive.Int32(stored_style);
  style = stored_style;
  archive.Bool(shown);
}
