/*
 * Sums the column widths or row heights on top of the frame's two sides, so an empty grid yields
 * the frame alone.
 */
#include "widgets/grid_full_size.h"

#include "widgets/grid_ctrl.h"

int GridFullWidth(const CGridCtrl& grid) {
  int width = 2 * grid.frameWidth();
  for (int col = 0; col < grid.GetColumnCount(); ++col) width += grid.GetColumnWidth(col);
  return width;
}

int GridFullHeight(const CGridCtrl& grid) {
  int height = 2 * grid.frameWidth();
  for (int row = 0; row < grid.GetRowCount(); ++row) height += grid.GetRowHeight(row);
  return height;
}
