#pragma once

#include <QRect>

// Where a roll-up stands over its parent window, kept as the fractions of the
// parent's width and height at which the roll-up's centre lies, so that it
// keeps its place over a parent that moved or changed size between runs.
//
// Rectangles here count right and bottom as the first pixel outside (x +
// width), as window rectangles do. The centre of a rectangle is the pixel
// floor((left + right) / 2); a save and a restore give back the same pixel.
struct CRollupPlace {
  double relative_x = 0.5;
  double relative_y = 0.5;
};

// The place of the roll-up's rectangle over the parent's.
CRollupPlace RollupPlaceOver(const QRect& parent, const QRect& rollup);

// The roll-up's rectangle (its size kept) with its centre at the place over
// the parent, rounded to the nearest pixel.
QRect RollupRectAt(const QRect& parent, const QSize& rollup_size, const CRollupPlace& place);

// The rectangle moved (never resized) into the work area: a rectangle that
// reaches the right or bottom edge is moved back inside, and one that then
// starts left of or above the area is moved so that its left or top edge
// lies on the area's, which wins for a rectangle larger than the area.
QRect KeepInWorkArea(const QRect& rect, const QRect& work_area);
