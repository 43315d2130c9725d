/*
 * Tests ParseTypedCoordinates, which turns typed text into two numbers and a kind: absolute,
 * relative, or distance and angle. Tables of accepted and refused texts run through it, and a last
 * test covers callers that pass no kind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "drawing/typed_coordinates.h"

namespace {

using Kind = ETypedCoordinateKind;

struct ReadCase {
  std::string text;
  double first;
  double second;
  Kind kind;
};

TEST(TypedCoordinates, ReadsEveryFormWithItsKind) {
  const ReadCase cases[] = {
      {"2.5 10.4", 2.5, 10.4, Kind::kAbsolute},
      {"2.5;10.4", 2.5, 10.4, Kind::kAbsolute},
      {"2.5, 10.4", 2.5, 10.4, Kind::kAbsolute},
      {"x=2.5 y=10.4", 2.5, 10.4, Kind::kAbsolute},
      {"  -3,-.5  ", -3.0, -0.5, Kind::kAbsolute},
      {"1e3,2", 1000.0, 2.0, Kind::kAbsolute},
      {"2.5E-1,-4e+2", 0.25, -400.0, Kind::kAbsolute},
      {"@10.5,-1.0", 10.5, -1.0, Kind::kRelative},
      {"  @ 3,4", 3.0, 4.0, Kind::kRelative},
      {"@5.5<90", 5.5, 90.0, Kind::kDistanceAngle},
      // A '<' between the numbers means distance and angle without '@' too.
      {"10<45", 10.0, 45.0, Kind::kDistanceAngle},
      {"10 < 45", 10.0, 45.0, Kind::kDistanceAngle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    double first = 0.0;
    double second = 0.0;
    // Starts as absolute, so the relative and distance rows pass only if the parser writes the
    // kind.
    auto kind = Kind::kAbsolute;
    ASSERT_TRUE(ParseTypedCoordinates(c.text, first, second, &kind));
    EXPECT_DOUBLE_EQ(first, c.first);
    EXPECT_DOUBLE_EQ(second, c.second);
    EXPECT_EQ(kind, c.kind);
  }
}

// Refused texts include a single number, three numbers, signs or points without digits, unfinished
// exponents, text left over at the end, and 1e999, which is beyond a double.
TEST(TypedCoordinates, RefusesWhatCannotBeReadAndLeavesTheOutputs) {
  const std::string refused[] = {
      "",        "   ",      "5",        "abc",       "12,3,4", "2.5-3,4", "-,-",
      "1e999,1", "1,-1e999", "1,2 x",    "1.2.3,4",   "1e,2",   "., 1",    "1,2e",
      "1;2;",
  };
  for (const auto& text : refused) {
    SCOPED_TRACE(text);
    // Start values that no failed parse would produce by chance, so a partial write shows up.
    double first = 7.0;
    double second = 8.0;
    auto kind = Kind::kRelative;
    EXPECT_FALSE(ParseTypedCoordinates(text, first, second, &kind));
    EXPECT_FALSE(ParseTypedCoordinates(text, first, second));
    EXPECT_EQ(first, 7.0);
    EXPECT_EQ(second, 8.0);
    EXPECT_EQ(kind, Kind::kRelative);
  }
}

// Without a kind pointer the caller could not learn that the numbers are an offset, so '@' is
// refused.
TEST(TypedCoordinates, AtSignIsRefusedWhereOnlyAbsolutePointsAreTaken) {
  double first = 0.0;
  double second = 0.0;
  EXPECT_FALSE(ParseTypedCoordinates("@1,2", first, second));
  EXPECT_FALSE(ParseTypedCoordinates("@5<90", first, second));
  // The same caller still reads absolute points, '<' included.
  EXPECT_TRUE(ParseTypedCoordinates("1,2", first, second));
  EXPECT_TRUE(ParseTypedCoordinates("10<45", first, second));
  EXPECT_EQ(first, 10.0);
  EXPECT_EQ(second, 45.0);
}

}  // namespace
