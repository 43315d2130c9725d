#include "foundation/values/wide_range.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

struct RangeRow {
  const char* name;
  double minimum, maximum;
  int n;
};

// Ranges whose span is a finite double: every part is the plain formula's,
// to the last bit, as the callers computed it before.
const RangeRow kFiniteRows[] = {
    {"unit", 0.0, 1.0, 3},
    {"negative to positive", -3.0, 7.0, 4},
    {"reversed", 10.0, 0.0, 5},
    {"thirds of a tenth", 0.1, 0.4, 3},
    {"huge but one-sided", 1e308, 1.7e308, 16},
    {"huge both sides within the largest", -8e307, 8e307, 24},
};

TEST(WideRangeTest, FiniteSpansGiveThePlainFormulasExactly) {
  for (const RangeRow& row : kFiniteRows) {
    SCOPED_TRACE(row.name);
    const double step = (row.maximum - row.minimum) / row.n;
    EXPECT_EQ(RangeInterval(row.minimum, row.maximum, row.n), step);
    for (int i = 0; i <= row.n; ++i) EXPECT_EQ(RangeLevel(row.minimum, row.maximum, i, row.n), row.minimum + i * step);
    const double value = row.minimum + 0.3 * (row.maximum - row.minimum);
    EXPECT_EQ(RangeFraction(row.minimum, row.maximum, value),
              (value - row.minimum) / (row.maximum - row.minimum));
  }
}

// -1.62e308 to 1.6e308 spans 3.22e308, past the largest double (about
// 1.797e308). In 16 parts each is 3.22e308 / 16 = 2.0125e307; boundary k
// lies at -1.62e308 + k x 2.0125e307, so boundary 8 at -0.01e308 = -1e306.
TEST(WideRangeTest, SpansPastTheLargestDoubleAreCutFromEachEndsShare) {
  const double minimum = -1.62e308, maximum = 1.6e308;
  ASSERT_FALSE(std::isfinite(maximum - minimum));
  EXPECT_NEAR(RangeInterval(minimum, maximum, 16), 2.0125e307, 1e293);
  double previous = -DBL_MAX;
  for (int i = 0; i <= 16; ++i) {
    SCOPED_TRACE(i);
    const double level = RangeLevel(minimum, maximum, i, 16);
    ASSERT_TRUE(std::isfinite(level));
    EXPECT_GT(level, previous);
    // Counted from the nearer end: 9 parts alone pass the largest double.
    const double expected = i <= 8 ? minimum + i * 2.0125e307 : maximum - (16 - i) * 2.0125e307;
    EXPECT_NEAR(level, expected, 1e294);
    previous = level;
  }
  EXPECT_EQ(RangeLevel(minimum, maximum, 0, 16), minimum);
  EXPECT_EQ(RangeLevel(minimum, maximum, 16, 16), maximum);
  EXPECT_NEAR(RangeLevel(minimum, maximum, 8, 16), -1e306, 1e294);
  EXPECT_DOUBLE_EQ(RangeFraction(minimum, maximum, minimum), 0.0);
  EXPECT_DOUBLE_EQ(RangeFraction(minimum, maximum, maximum), 1.0);
  // 0 lies 1.62 / 3.22 of the way up.
  EXPECT_NEAR(RangeFraction(minimum, maximum, 0.0), 1.62 / 3.22, 1e-15);
  // A whole span in one part is no finite number.
  EXPECT_FALSE(std::isfinite(RangeInterval(minimum, maximum, 1)));
}

}  // namespace
