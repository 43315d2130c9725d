/*
 * Checks angles that carry their own unit, and the free functions that normalise a bare number. A
 * CAngle is normalised when it is constructed with a range from 1 to 3, or later through
 * Normalise; Add leaves the sum as it is. Range 1 starts at 0 and range 2 at minus half a turn,
 * both without their upper end. Infinite and NaN values are refused and kept unchanged.
 */
#include "foundation/geometry/angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kPi = 3.141592653589793;

// value and expected share the unit that radians selects: 0 for degrees, 1 for radians.
struct RangeRow {
    const char* name;
    double value;
    int radians;
    int range;
    double expected;
};

} // namespace

TEST(Angle, NormalisesIntoEachRangeInItsOwnUnit)
{
    // The rows on a bound show which end belongs to the range: in range 2, 180 becomes -180 while
    // -180 stays. For 1e300 the expected value comes from fmod, which is exact; taking 360 away
    // from so large a double would not change it.
    const RangeRow rows[] = {
        {"370 deg range 1", 370, 0, 1, 10},
        {"-10 deg range 1", -10, 0, 1, 350},
        {"360 deg range 1 wraps to 0", 360, 0, 1, 0},
        {"180 deg range 2 is the lower bound", 180, 0, 2, -180},
        {"-180 deg range 2 stays", -180, 0, 2, -180},
        {"-540 deg range 2", -540, 0, 2, -180},
        {"720 deg range 3", 720, 0, 3, 0},
        {"-360 deg range 3 stays", -360, 0, 3, -360},
        {"-361 deg range 3", -361, 0, 3, -1},
        {"7 rad range 1", 7, 1, 1, 7 - 2 * kPi},
        {"-4 rad range 2", -4, 1, 2, -4 + 2 * kPi},
        {"range 0 leaves the value", 1234.5, 0, 0, 1234.5},
        {"range 4 leaves the value", -987.0, 1, 4, -987.0},
        {"many turns reduce exactly", 360.0 * 1000 + 30, 0, 1, 30},
        {"many negative turns", -360.0 * 1000 - 30, 0, 2, -30},
        {"huge value ends inside the range", 1e300, 0, 1, std::fmod(1e300, 360.0)},
        {"huge negative value in range 3 keeps its remainder", -1e300, 0, 3, std::fmod(-1e300, 360.0)},
    };
    for (const RangeRow& row : rows) {
        SCOPED_TRACE(row.name);
        const CAngle angle(row.value, row.radians, row.range);
        // The angle is read in the unit it was given in, so no conversion error enters the
        // comparison.
        const double held = row.radians ? angle.GetRadians() : angle.GetDegrees();
        EXPECT_NEAR(held, row.expected, 1e-9);
        EXPECT_NEAR(NormalizeAngle(row.value, row.radians, row.range), row.expected, 1e-9);
    }
}

TEST(Angle, NonFiniteValuesAreRefusedInsteadOfLoopingForEver)
{
    const double values[] = {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double value : values) {
        for (int range = 1; range <= 3; ++range) {
            // Range 0 keeps the constructor and Set from normalising, so the refusal comes from
            // the Normalise call alone.
            CAngle angle(0, 0, 0);
            angle.Set(value, 0, 0);
            EXPECT_FALSE(angle.Normalise(range));
            // NaN does not compare equal even to itself, so it needs its own test.
            EXPECT_TRUE(std::isnan(value) ? std::isnan(angle.GetDegrees()) : angle.GetDegrees() == value);
        }
        double raw = value;
        EXPECT_FALSE(NormalizeAngleValue(0, raw));
    }
}

TEST(Angle, ConvertsBetweenUnits)
{
    EXPECT_DOUBLE_EQ(CAngle(kPi, 1, 0).GetDegrees(), 180.0);
    EXPECT_DOUBLE_EQ(CAngle(90, 0, 0).GetRadians(), kPi / 2);
    EXPECT_NEAR(CAngle(60, 0, 0).Cos(), 0.5, 1e-15);
    EXPECT_NEAR(CAngle(kPi / 6, 1, 0).Sin(), 0.5, 1e-15);
    // A default angle is zero in radians, not in degrees.
    const CAngle fresh;
    EXPECT_TRUE(fresh.IsRadians());
    EXPECT_EQ(fresh.GetRadians(), 0.0);
}

TEST(Angle, AddConvertsTheOtherAngleAndDoesNotNormalise)
{
    CAngle angle(90, 0, 0);
    // The added pi/2 radians becomes 90 degrees first, since the sum stays in the unit of the
    // angle that is added to.
    angle.Add(CAngle(kPi / 2, 1, 0));
    EXPECT_DOUBLE_EQ(angle.GetDegrees(), 180.0);
    // Range 1 acts on the 350 at construction only; the later sum of 440 is not brought back to
    // 80.
    CAngle late(350, 0, 1);
    late.Add(CAngle(90, 0, 0));
    EXPECT_DOUBLE_EQ(late.GetDegrees(), 440.0);
    EXPECT_EQ(Angle180Degrees().GetDegrees(), 180.0);
    EXPECT_FALSE(Angle180Degrees().IsRadians());
}

TEST(Angle, NormalizeAngleValueBringsIntoOneFullTurn)
{
    struct Row {
        int radians;
        double value;
        double expected;
    };
    // Unit 2 is neither degrees nor radians: 999 stays as it is and the call still returns true.
    const Row rows[] = {{0, -30, 330}, {0, 720, 0}, {1, 7, 7 - 2 * kPi}, {1, -0.5, 2 * kPi - 0.5}, {2, 999, 999}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        double value = row.value;
        EXPECT_TRUE(NormalizeAngleValue(row.radians, value));
        EXPECT_NEAR(value, row.expected, 1e-12);
    }
}

TEST(Angle, TinyNegativeAngleDoesNotRoundOntoTheUpperBound)
{
    // -1e-20 + 360 rounds to exactly 360, outside [0, 360); it stands for 0.
    const double held = CAngle(-1e-20, 0, 1).GetDegrees();
    // The range is closed below and open above, so 0 passes and 360 fails.
    EXPECT_GE(held, 0.0);
    EXPECT_LT(held, 360.0);
}
