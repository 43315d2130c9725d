#include <gtest/gtest.h>

#include "widgets/rollup_position.h"

namespace {

// The place of a roll-up is the fraction of the parent at which its centre
// lies. The original formula added one pixel on saving and truncated on
// restoring, so a roll-up crept one pixel per close and open; the centre
// pixel must come back exactly, whatever the parity of the sizes and also
// on screens left of or above the primary one.
TEST(RollupPosition, ASavedPlaceRestoresTheSamePixel) {
  struct Row {
    const char* name;
    QRect parent;
    QRect rollup;
  };
  const Row rows[] = {
      {"even sizes", QRect(0, 0, 1200, 900), QRect(300, 200, 400, 300)},
      {"odd sizes", QRect(13, 27, 1201, 899), QRect(301, 203, 401, 299)},
      {"parent left of the primary screen", QRect(-1600, -40, 1000, 700), QRect(-1500, 10, 333, 257)},
      {"roll-up overhanging the parent", QRect(100, 100, 640, 480), QRect(-50, 400, 411, 301)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QRect rect = row.rollup;
    for (int cycle = 0; cycle < 10; ++cycle) rect = RollupRectAt(row.parent, rect.size(), RollupPlaceOver(row.parent, rect));
    EXPECT_EQ(rect, row.rollup);
  }
}

// Independent values: a 400 x 300 roll-up whose left-top corner is (300, 200)
// has its centre at (300 + 200, 200 + 150) = (500, 350) on a 1200 x 900
// parent at the origin: 500 / 1200 = 0.41666..., 350 / 900 = 0.38888...
// A saved (0.25, 0.75) centres it on (0.25 * 1200, 0.75 * 900) = (300, 675),
// so its corner lands on (300 - 200, 675 - 150) = (100, 525).
TEST(RollupPosition, PlaceIsTheCentreAsAFractionOfTheParent) {
  const QRect parent(0, 0, 1200, 900);
  const CRollupPlace place = RollupPlaceOver(parent, QRect(300, 200, 400, 300));
  EXPECT_DOUBLE_EQ(place.relative_x, 500.0 / 1200.0);
  EXPECT_DOUBLE_EQ(place.relative_y, 350.0 / 900.0);
  EXPECT_EQ(RollupRectAt(parent, QSize(400, 300), {0.25, 0.75}), QRect(100, 525, 400, 300));
}

TEST(RollupPosition, TheWorkAreaHoldsTheRollUp) {
  const QRect area(0, 30, 1600, 1170);  // a panel along the top; bottom edge 1200
  struct Row {
    const char* name;
    QRect rect;
    QRect kept;
  };
  const Row rows[] = {
      {"inside stays", QRect(100, 100, 300, 400), QRect(100, 100, 300, 400)},
      {"touching the right edge from inside stays", QRect(1300, 100, 300, 400), QRect(1300, 100, 300, 400)},
      {"past the right edge moves back", QRect(1500, 100, 300, 400), QRect(1300, 100, 300, 400)},
      {"past the bottom moves up", QRect(100, 1000, 300, 400), QRect(100, 800, 300, 400)},
      {"above the panel moves down", QRect(100, 0, 300, 400), QRect(100, 30, 300, 400)},
      {"left of the screen moves right", QRect(-120, 100, 300, 400), QRect(0, 100, 300, 400)},
      {"wider than the area keeps its left edge on the area's", QRect(500, 100, 1700, 400), QRect(0, 100, 1700, 400)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(KeepInWorkArea(row.rect, area), row.kept);
  }
}

}  // namespace
