#pragma once

#include "drawing/entity_archive.h"
#include "foundation/geometry/point2d.h"
#include "platform/drawing_surface.h"

class CViewTransform;

constexpr int kGridLines = 8;
constexpr int kGridDots = 9;
constexpr int kGridCrosses = 10;

// The background and snap grid of a drawing: nodes at (i * x spacing,
// j * y spacing) for all integers i, j, drawn as lines, dots or small
// crosses. The drawing database holds one and reads and writes its fields.
class CVTRGrid {
 public:
  // Stored only for 8, 9 and 10.
  void SetStyle(int style);
  // Both spacings must be finite and greater than zero; otherwise nothing
  // changes and the result is false (a zero spacing would never step on).
  bool SetSpacing(double x_spacing, double y_spacing);
  static bool IsValidSpacing(double spacing);

  // Draws the grid over the world window whose top-left corner is (x1, y1)
  // and bottom-right corner (x2, y2).
  void Draw(CDrawingSurface& dc, const CViewTransform& viewport, const CPoint2D& top_left,
            const CPoint2D& bottom_right) const;
  void Serialize(CEntityArchive& archive);

  bool shown = true;
  double x_spacing = 1.0;
  double y_spacing = 1.0;
  int style = kGridDots;
  COLORREF colour = 0x000000;

 private:
  void DrawLines(CDrawingSurface& dc, const CViewTransform& viewport, const CPoint2D& start,
                 const CPoint2D& bottom_right, int columns, int rows) const;
  void DrawNodes(CDrawingSurface& dc, const CViewTransform& viewport, const CPoint2D& start,
                 int columns, int rows) const;
};
