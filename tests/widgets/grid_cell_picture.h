#pragma once

#include <QFontMetrics>
#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include "widgets/grid_ctrl.h"

// The first and last columns (from the cell's left) inside a cell's frame
// that hold a pixel of its text, that is darker than the white cell;
// {-1, -1} when no text is painted there.
struct SInkColumns {
  int first = -1;
  int last = -1;
};

inline SInkColumns InkColumns(const QImage& picture, const QRect& cell) {
  constexpr int kFrame = 2;
  SInkColumns ink;
  for (int x = kFrame; x < cell.width() - kFrame; ++x) {
    for (int y = kFrame; y < cell.height() - kFrame; ++y) {
      if (QColor(picture.pixel(cell.left() + x, cell.top() + y)).lightness() >= 160) continue;
      if (ink.first < 0) ink.first = x;
      ink.last = x;
      break;
    }
  }
  return ink;
}

// That a data cell holds the text and shows it, whole and centred, in a
// picture grabbed of `pictured` (the grid or a window holding it): the cell
// lies within the grid's cell area (a column scrolled partly out of view
// does not) and its dark pixels are as wide as the text, around the
// cell's middle.
inline void ExpectCellShowsCentred(const CGridCtrl& grid, const QImage& picture, const QWidget& pictured, int row,
                                   int col, const QString& text) {
  SCOPED_TRACE(text.toStdString());
  EXPECT_EQ(grid.GetItemText(row, col), text);
  const QPoint origin = grid.viewport()->mapTo(&pictured, QPoint(0, 0));
  const QRect cells(origin, grid.viewport()->size());
  const QRect cell = grid.visualRect(grid.model()->index(row - 1, col - 1)).translated(origin);
  EXPECT_TRUE(cells.contains(cell)) << "the cell is in view whole";
  const SInkColumns ink = InkColumns(picture, cell);
  ASSERT_GE(ink.first, 0) << "the text is painted";
  EXPECT_LE(ink.last - ink.first, grid.fontMetrics().horizontalAdvance(text)) << "only the text is dark";
  EXPECT_NEAR((ink.first + ink.last) / 2.0, cell.width() / 2.0, 2.0) << "centred";
}
