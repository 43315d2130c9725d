#include <gtest/gtest.h>

#include <iterator>
#include <limits>

#include "drawing/annotation/axis_step.h"
#include "drawing/contour/contour_interval.h"

namespace {

struct AxisRow {
  double minimum, maximum;
  int n;
  double new_minimum, new_maximum, step;
  const char* why;
};

using AxisFunction = bool (*)(double&, double&, double&, int);

void ExpectRows(AxisFunction function, const AxisRow* begin, const AxisRow* end) {
  for (const AxisRow* row = begin; row != end; ++row) {
    SCOPED_TRACE(row->why);
    double minimum = row->minimum, maximum = row->maximum, step = 0;
    ASSERT_TRUE(function(minimum, maximum, step, row->n));
    EXPECT_NEAR(minimum, row->new_minimum, 1e-12);
    EXPECT_NEAR(maximum, row->new_maximum, 1e-12);
    EXPECT_NEAR(step, row->step, 1e-12);
  }
}

TEST(ChooseAxisStepTest, HandWorkedRanges) {
  const AxisRow rows[] = {
      // raw 2.333: candidates 2.5, 5, 10, 20; 2.5 from 0 ends at 7.5 > 7.
      {0, 7, 3, 0, 7.5, 2.5, "first candidate reaches past"},
      // raw 2: 2 x 5 ends at 10, not strictly above 10, so 2.5 wins.
      {0, 10, 5, 0, 12.5, 2.5, "end equal to maximum is not enough"},
      // raw 5: 5 starts at 5 x trunc(-0.6 - 0.9999999) = -5 and ends at 15 <= 17;
      // 10 starts at -10 and ends at 30.
      {-3, 17, 4, -10, 30, 10, "negative minimum steps down"},
      // raw 0.0875: power trunc(-1.058 - 0.99999) = -2, first not below is 0.1;
      // start 0.1 x trunc(1.2) = 0.1, end 0.5 > 0.47.
      {0.12, 0.47, 4, 0.1, 0.5, 0.1, "step below one"},
      // raw 7.001, candidates 10..50 all start at -s and end at 0 <= 7: the
      // range stays and the step is the raw one.
      {-1e-3, 7, 1, -1e-3, 7, 7.001, "no candidate wins"},
      // reversed ends are ordered first.
      {7, 0, 3, 0, 7.5, 2.5, "reversed ends"},
  };
  ExpectRows(ChooseAxisStep, std::begin(rows), std::end(rows));
}

TEST(ChooseAxisStepTest, DegenerateRangeIsWidenedByTheTolerance) {
  // tol = (5 + 5) x 1e-9 = 1e-8 on both sides; step (2e-8) / 2.
  double minimum = 5, maximum = 5, step = 0;
  ASSERT_TRUE(ChooseAxisStep(minimum, maximum, step, 2));
  EXPECT_DOUBLE_EQ(minimum, 5 - 1e-8);
  EXPECT_DOUBLE_EQ(maximum, 5 + 1e-8);
  EXPECT_NEAR(step, 1e-8, 1e-15);
}

TEST(ChooseAxisStepTest, RefusesNoCountAndNonFiniteEnds) {
  double minimum = 0, maximum = 7, step = 3;
  EXPECT_FALSE(ChooseAxisStep(minimum, maximum, step, 0));
  maximum = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(ChooseAxisStep(minimum, maximum, step, 3));
  EXPECT_EQ(minimum, 0);
  EXPECT_EQ(step, 3);
}

TEST(RoundAxisRangeTest, HandWorkedRanges) {
  const AxisRow rows[] = {
      // step 2.333, unit 1: interval trunc(4.667 + 1) x 0.5 = 2.5; 0 + 7.5 >= 7.
      {0, 7, 3, 0, 7.5, 2.5, "rounded up to a half unit"},
      // step 5: interval trunc(11) x 0.5 = 5.5; start trunc(-0.545 - 0.9999) = -1
      // gives -5.5, and -5.5 + 22 < 17, so one unit more: 6.5, end 20.5.
      {-3, 17, 4, -5.5, 20.5, 6.5, "interval grows by a unit until it covers"},
      // Degenerate: tol 1e-6 widens to +-1e-6, step 1e-6, unit 1e-6: interval
      // trunc(3) x 0.5e-6 = 1.5e-6, start trunc(-0.667 - 0.9999) = -1.
      {0, 0, 2, -1.5e-6, 1.5e-6, 1.5e-6, "degenerate range is rounded"},
  };
  ExpectRows(RoundAxisRange, std::begin(rows), std::end(rows));
}

TEST(RoundAxisRangeTest, UsesTheCoarserToleranceOfTheAxes) {
  // A spread of 1e-7 is a range for contours (tolerance 2e-9) but below the
  // axes' tolerance of 2e-6, so the axis range is widened around it.
  double minimum = 1, maximum = 1 + 1e-7, interval = 0;
  ASSERT_TRUE(RoundAxisRange(minimum, maximum, interval, 1));
  EXPECT_LT(minimum, 1 - 1e-6);
  EXPECT_GT(maximum, 1 + 2e-6);
  double contour_min = 1, contour_max = 1 + 1e-7, contour_interval = 0;
  ASSERT_TRUE(ComputeContourInterval(contour_min, contour_max, contour_interval, 1));
  EXPECT_GT(contour_min, 1 - 1e-6);
}

}  // namespace
