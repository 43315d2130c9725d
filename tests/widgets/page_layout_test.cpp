#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "widgets/layout_sizes.h"
#include "widgets/page_layout.h"
#include "widgets/page_rect.h"

namespace {

// US letter at 600 dpi with a quarter-inch unprintable strip on each side:
// 8.5 x 11 in = 5100 x 6600 px, the printable area 8 x 10.5 in = 4800 x 6300
// px starting 150 px in.
CPageMetrics LetterAt600Dpi() { return {150, 150, 600, 600, 5100, 6600, 4800, 6300}; }

TEST(ComputePageRect, MarginsBecomePixelsOutsideTheUnprintableStrip) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    CPageMargins margins;
    bool inches;
    CPixelRect expected;
  } rows[] = {
      // Margins 0 are raised to the 150 px strip: the rectangle is the whole
      // printable area, its last pixel at 4800 - 1 and 6300 - 1.
      {"margins 0", {0, 0, 0, 0}, true, {0, 0, 4799, 6299}},
      // 1 in = 600 px from each edge; left 600 - 150 = 450, right
      // 5100 - 150 - 600 - 1 = 4349, bottom 6600 - 150 - 600 - 1 = 5849.
      {"1 in each", {1, 1, 1, 1}, true, {450, 450, 4349, 5849}},
      {"25.4 mm each", {25.4, 25.4, 25.4, 25.4}, false, {450, 450, 4349, 5849}},
      // Margins that together pass the paper are shrunk in proportion, as
      // those that leave less than 10 mm (236 px) are: neither is dropped
      // for the other. 5 in + 5 in = 6000 px > 5100: beyond their 150 px
      // strips they hold 2850 + 2850 px and may hold 5100 - 236 - 300 =
      // 4564 px, half each: 2282 px, so the margins are 2432 px; the
      // rectangle runs from 2432 - 150 = 2282 to 5100 - 150 - 2432 - 1 =
      // 2517, 236 px wide.
      {"left and right 5 in", {5, 1, 5, 1}, true, {2282, 450, 2517, 5849}},
      // 12 in alone is wider than the paper: the left margin keeps all the
      // 4564 px beyond the strips, the right one (0) its strip; the page is
      // the last 10 mm of the printable area, 4564 to 4799.
      {"left 12 in", {12, 0, 0, 0}, true, {4564, 0, 4799, 6299}},
      // 6 in + 6 in = 7200 > 6600: 3450 + 3450 px beyond the strips may
      // hold 6600 - 236 - 300 = 6064 px, 3032 each; the margins are 3182
      // px, the rows run from 3032 to 6600 - 150 - 3182 - 1 = 3267.
      {"top and bottom 6 in", {0, 6, 0, 6}, true, {0, 3032, 4799, 3267}},
      // A report's stored margins of an A4 page, left 100 and right
      // 187.2 mm, here on the 215.9 mm letter paper: round(2362.2) = 2362
      // and round(4422.05) = 4422 px; beyond the strips 2212 + 4272 = 6484
      // px may hold 4564: 2212 x 4564 / 6484 = 1556.997 -> 1556 and 4272 x
      // 4564 / 6484 = 3007.003 -> 3007. The margins are 1706 and 3157 px;
      // the rectangle runs from 1556 to 5100 - 150 - 3157 - 1 = 1792, 237
      // px wide (10 mm and the pixel the rounding down left).
      {"left 100 and right 187.2 mm", {100, 0, 187.2, 0}, false, {1556, 0, 1792, 6299}},
      // 0.1 in = 60 px, inside the 150 px strip: raised to it.
      {"inside the strip", {0.1, 0.1, 0.1, 0.1}, true, {0, 0, 4799, 6299}},
      // Rounded, not truncated: 0.251 in = 150.6 px -> 151, one past the strip.
      {"rounding", {0.251, 0, 0, 0}, true, {1, 0, 4799, 6299}},
      // Lengths that are not finite, or negative, count as 0; a huge right
      // margin stops at a million pixels, which the left margin's strip
      // and 10 mm of paper shrink to 150 + 4564 px: the page is the first
      // 236 px of the printable area.
      {"not a number", {nan, nan, 1e300, -5}, true, {0, 0, 235, 6299}},
      // Stored margins that leave 2 mm of the 215.9 x 279.4 mm paper across
      // and down. 10 mm is round(600 x 10 / 25.4) = 236 px. Across: left
      // 100 mm = round(2362.2) = 2362 px, right 113.9 mm = round(2690.55) =
      // 2691 px, 47 px left. Beyond the 150 px strips they hold 2212 + 2541 =
      // 4753 px, and may hold 5100 - 236 - 300 = 4564 px: each keeps
      // 4564 / 4753 of its part, rounded down: 2212 -> 2124 and 2541 -> 2439,
      // so the margins are 2274 and 2589 px and leave 237 px. The rectangle
      // runs from 2274 - 150 = 2124 to 5100 - 150 - 2589 - 1 = 2360.
      // Down: top 150 mm = round(3543.3) = 3543 px, bottom 127.4 mm =
      // round(3009.4) = 3009 px, 48 px left; parts 3393 + 2859 = 6252 px may
      // hold 6600 - 236 - 300 = 6064 px: 3393 -> 3290 (3290.97), 2859 ->
      // 2773 (2773.03); margins 3440 and 2923 px leave 237 px; rows 3290 to
      // 6600 - 150 - 2923 - 1 = 3526.
      {"leaving 2 mm", {100, 150, 113.9, 127.4}, false, {2124, 3290, 2360, 3526}},
      // Opposite margins of 0 leave the whole printable area, however
      // narrow the other pair leaves its direction.
      {"leaving 2 mm across only", {100, 0, 113.9, 0}, false, {2124, 0, 2360, 6299}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ComputePageRect(row.margins, row.inches, LetterAt600Dpi()), row.expected);
  }
}

TEST(ComputeChildLengths, FixedThenPercentThenSharesOfWhatIsLeft) {
  using M = BoxSizeMode;
  const struct {
    const char* name;
    std::vector<CBoxLength> children;
    int length;
    double pixels_per_unit;
    std::vector<int> expected;
  } rows[] = {
      // 100 / 3 = 33 remainder 1: the first share gets the extra pixel.
      {"three shares", {{M::Share, -1}, {M::Share, -1}, {M::Share, -1}}, 100, 600, {34, 33, 33}},
      // The "All Views" page: a 3 in panel at 600 dpi is 1800 px; the view
      // takes the other 6299 - 1800 = 4499.
      {"view and panel", {{M::Share, -1}, {M::Fixed, 3.0}}, 6299, 600, {4499, 1800}},
      // Fixed before percent whatever the child order: 25 % of 1000 = 250
      // after the 2 in = 200 px box; the share takes the remaining 550.
      {"percent first in order", {{M::Percent, 25}, {M::Fixed, 2}, {M::Share, -1}}, 1000, 100, {250, 200, 550}},
      // A fixed box longer than the space is cut; later ones get nothing.
      {"too long", {{M::Fixed, 20}, {M::Fixed, 1}, {M::Share, -1}}, 1000, 100, {1000, 0, 0}},
      // 0.5 in at 75 px per unit = 37.5 px -> 37 (truncated).
      {"truncated", {{M::Fixed, 0.5}, {M::Share, -1}}, 100, 75, {37, 63}},
      {"negative size", {{M::Fixed, -3}, {M::Share, -1}}, 100, 100, {0, 100}},
      {"no room", {{M::Share, -1}, {M::Share, -1}}, 0, 100, {0, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ComputeChildLengths(row.children, row.length, row.pixels_per_unit), row.expected);
  }
}

TEST(ScaleSplitterLengths, RowsKeepTheirProportionAndTheFirstTakeLeftOvers) {
  const struct {
    const char* name;
    std::vector<int> current;
    int target;
    std::vector<int> expected;
  } rows[] = {
      // 300 : 100 of 1000 = 750 and 250 exactly.
      {"exact", {300, 100}, 1000, {750, 250}},
      // Of 999: trunc(749.25) = 749 and trunc(249.75) = 249; the left-over
      // pixel goes to the first row.
      {"left-over", {300, 100}, 999, {750, 249}},
      // Thirds of 100: 33 each, the one left over to the first.
      {"thirds", {1, 1, 1}, 100, {34, 33, 33}},
      {"no length", {0, 0}, 500, {0, 0}},
      {"one row", {250}, 777, {777}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ScaleSplitterLengths(row.current, row.target), row.expected);
  }
}

TEST(LayoutBox, UnitsConvertFixedLengthsAndMarginsOnly) {
  CPageLayout layout(0, "Page");
  layout.SetMargins({25.4, 50.8, 0, 12.7});
  layout.SetUnits(false, false, false);  // now millimetres, nothing converted
  CLayoutBox panel(2, BoxSizeMode::Fixed, 75.0);
  panel.SetMargin(5.0);
  layout.AddChild(panel);
  layout.AddChild(CLayoutBox(1, BoxSizeMode::Percent, 40.0));
  EXPECT_FALSE(layout.GetChildren()[0].IsInches()) << "a child takes its parent's unit";

  layout.SetUnits(true, true, true);
  const CPageMargins margins = layout.GetMargins();
  EXPECT_DOUBLE_EQ(margins.left, 1.0);
  EXPECT_DOUBLE_EQ(margins.top, 2.0);
  EXPECT_DOUBLE_EQ(margins.bottom, 0.5);
  // 75 mm / 25.4 = 2.95276 in; 5 mm = 0.19685 in.
  EXPECT_NEAR(layout.GetChildren()[0].GetSize(), 2.953, 5e-4);
  EXPECT_NEAR(layout.GetChildren()[0].GetMargin(), 0.19685, 1e-5);
  EXPECT_DOUBLE_EQ(layout.GetChildren()[1].GetSize(), 40.0) << "a percentage has no unit";
  EXPECT_TRUE(layout.GetChildren()[1].IsInches());

  layout.SetUnits(true, true, true);
  EXPECT_DOUBLE_EQ(layout.GetMargins().left, 1.0) << "the same unit converts nothing";

  CPageLayout copy = layout;
  layout.RemoveAllChildren();
  EXPECT_EQ(copy.GetChildren().size(), 2u) << "a copy owns its own boxes";
  EXPECT_EQ(copy.GetName(), "Page");
}

TEST(LayoutBox, InnerRectIsInsetByTheTruncatedMargin) {
  CLayoutBox box(2, BoxSizeMode::Fixed, 3.0);
  box.SetMargin(0.2);
  // 0.2 in at 600 dpi = 120 px; at 599 dpi 119.8 -> 119.
  EXPECT_EQ(box.GetInnerRect({4499, 0, 6298, 4799}, 600, 599), (CPixelRect{4619, 119, 6178, 4680}));
  EXPECT_TRUE(box.GetInnerRect({0, 0, 200, 200}, 600, 600).IsEmpty()) << "an inset past the middle";
  box.SetUnits(false, false, true);  // 5.08 mm
  EXPECT_EQ(box.GetInnerRect({0, 0, 1000, 1000}, 600, 600), (CPixelRect{120, 120, 880, 880}));
}

}  // namespace
