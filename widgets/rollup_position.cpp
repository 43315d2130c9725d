#include "widgets/rollup_position.h"

#include <cmath>

namespace {

int Right(const QRect& rect) { return rect.x() + rect.width(); }
int Bottom(const QRect& rect) { return rect.y() + rect.height(); }

// floor((a + b) / 2), also for negative screen coordinates left of or above
// the primary screen.
int Centre(int a, int b) { return static_cast<int>(std::floor((static_cast<double>(a) + b) / 2.0)); }

double Fraction(int offset, int extent) { return extent > 0 ? static_cast<double>(offset) / extent : 0.5; }

// How far the span [low, high) moves to lie in [area_low, area_high); a span
// longer than the area keeps its start (where the caption's title is) inside.
int ShiftInto(int low, int high, int area_low, int area_high) {
  int shift = 0;
  if (high >= area_high) shift = area_high - high;
  if (low + shift < area_low) shift = area_low - low;
  return shift;
}

}  // namespace

CRollupPlace RollupPlaceOver(const QRect& parent, const QRect& rollup) {
  // The Windows original added one pixel here and truncated on the way back,
  // so the roll-up crept by a pixel at every save; the exact centre and a
  // rounded restore keep it where it was.
  const int centre_x = Centre(rollup.x(), Right(rollup));
  const int centre_y = Centre(rollup.y(), Bottom(rollup));
  return {Fraction(centre_x - parent.x(), parent.width()), Fraction(centre_y - parent.y(), parent.height())};
}

QRect RollupRectAt(const QRect& parent, const QSize& rollup_size, const CRollupPlace& place) {
  const int centre_x = parent.x() + static_cast<int>(std::lround(place.relative_x * parent.width()));
  const int centre_y = parent.y() + static_cast<int>(std::lround(place.relative_y * parent.height()));
  // The left edge whose centre, as Centre computes it, is centre_x.
  const int left = centre_x - rollup_size.width() / 2;
  const int top = centre_y - rollup_size.height() / 2;
  return QRect(QPoint(left, top), rollup_size);
}

QRect KeepInWorkArea(const QRect& rect, const QRect& work_area) {
  const int dx = ShiftInto(rect.x(), Right(rect), work_area.x(), Right(work_area));
  const int dy = ShiftInto(rect.y(), Bottom(rect), work_area.y(), Bottom(work_area));
  return rect.translated(dx, dy);
}
