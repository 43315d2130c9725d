/*
 * Checks the conversion between trend and plunge angles and direction vectors, and the reduction
 * of arbitrary angles to one standard pair. Known directions fix the axes and signs first.
 * Normalise is then judged both by hand results and by turning the angles before and after into
 * vectors, which must lie on the same line. Finally the conversion back is tried on special
 * directions and on a round trip.
 */
#include "foundation/geometry/trend_plunge.h"

#include "foundation/geometry/vector_ops.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Takes the trend first, whereas CTrendPlunge::Set takes the plunge first; mixing up the two
// orders compiles without complaint.
CPoint3D Direction(double trend, double plunge)
{
    CPoint3D v;
    TrendPlungeToVector(trend, plunge, v);
    return v;
}

} // namespace

TEST(TrendPlungeToVector, PointsEastNorthAndDown)
{
    // x east, y north, z up; a positive plunge points downward.
    struct Row {
        double trend, plunge;
        CPoint3D expected;
    };
    const double c30 = std::sqrt(3.0) / 2, s45 = std::sqrt(0.5);
    // For 45/30 the horizontal length is cos 30, split by sin 45 and cos 45 into equal x and y,
    // and z is -sin 30 = -0.5. At plunge 90 the horizontal part vanishes, so the trend of 123 has
    // no effect.
    const Row rows[] = {
        {0, 0, {0, 1, 0}},
        {90, 0, {1, 0, 0}},
        {180, 0, {0, -1, 0}},
        {270, 0, {-1, 0, 0}},
        {123, 90, {0, 0, -1}},
        {0, -90, {0, 0, 1}},
        {45, 30, {c30 * s45, c30 * s45, -0.5}},
        {225, -30, {-c30 * s45, -c30 * s45, 0.5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.trend << "/" << row.plunge);
        const CPoint3D v = Direction(row.trend, row.plunge);
        EXPECT_NEAR(v.x, row.expected.x, 1e-15);
        EXPECT_NEAR(v.y, row.expected.y, 1e-15);
        EXPECT_NEAR(v.z, row.expected.z, 1e-15);
    }
}

TEST(TrendPlunge, NormaliseGivesTheHandResults)
{
    // A negative plunge is the same line seen from its other end: negate the
    // plunge and reverse the trend.
    struct Row {
        double plunge, trend;
        double expected_plunge, expected_trend;
    };
    // A plunge of 100 is past the vertical: 180 - 100 = 80, seen from the other side, so the trend
    // becomes 30 + 180 = 210. For -120/0, negating gives 120/180, and folding past the vertical
    // gives 60 with trend 360, written as 0.
    const Row rows[] = {
        {100, 30, 80, 210},
        {-30, 45, 30, 225},
        {200, 10, 20, 10},
        {90, 400, 90, 40},
        {-120, 0, 60, 0},
        {-90, 10, 90, 190},
        {0, -10, 0, 350},
        {180, 0, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.plunge << "/" << row.trend);
        CTrendPlunge tp;
        tp.Set(row.plunge, row.trend);
        EXPECT_TRUE(tp.Normalise());
        EXPECT_NEAR(tp.GetPlunge(), row.expected_plunge, 1e-12);
        EXPECT_NEAR(tp.GetTrend(), row.expected_trend, 1e-12);
    }
}

TEST(TrendPlunge, NormaliseKeepsTheLineForAnglesInEveryOctant)
{
    // Plunges and trends from every 45-degree sector over two turns either way,
    // plus the sector bounds themselves.
    for (double plunge = -720.0; plunge <= 720.0; plunge += 22.5) {
        for (double trend = -720.0; trend <= 720.0; trend += 22.5) {
            // Steps of 22.5 are exact in binary, so offset 0 lands exactly on the sector bounds;
            // offset 7 moves the angles off them.
            for (double offset : {0.0, 7.0}) {
                const double raw_plunge = plunge + offset, raw_trend = trend - offset;
                SCOPED_TRACE(testing::Message() << raw_plunge << "/" << raw_trend);
                CTrendPlunge tp;
                tp.Set(raw_plunge, raw_trend);
                ASSERT_TRUE(tp.Normalise());
                EXPECT_GE(tp.GetPlunge(), 0.0);
                EXPECT_LE(tp.GetPlunge(), 90.0);
                EXPECT_GE(tp.GetTrend(), 0.0);
                // The trend range excludes 360, which must come back as 0, while a plunge of
                // exactly 90 is allowed.
                EXPECT_LT(tp.GetTrend(), 360.0);
                const CPoint3D before = Direction(raw_trend, raw_plunge);
                const CPoint3D after = Direction(tp.GetTrend(), tp.GetPlunge());
                // The same line: the directions are parallel (plus or minus).
                CPoint3D cross;
                CrossProduct3D(before, after, cross);
                EXPECT_NEAR(Length3D(cross), 0.0, 1e-12);
                // A zero cross product alone would also accept a zero vector; the dot product of
                // plus or minus 1 rules that out.
                EXPECT_NEAR(std::fabs(DotProduct3DVec(before, after)), 1.0, 1e-12);
            }
        }
    }
}

TEST(TrendPlunge, NonFiniteAnglesAreRefused)
{
    CTrendPlunge tp;
    tp.Set(NAN, 10);
    EXPECT_FALSE(tp.Normalise());
    tp.Set(10, INFINITY);
    EXPECT_FALSE(tp.Normalise());
    const CTrendPlunge fresh;
    EXPECT_EQ(fresh.GetPlunge(), 0.0);
    EXPECT_EQ(fresh.GetTrend(), 0.0);
}

TEST(VectorToTrendPlunge, ReadsTrendAndDownwardPlungeBack)
{
    struct Row {
        const char* name;
        CPoint3D vector;
        double trend, plunge;
    };
    // A tilt of 1e-8 is about 5.7e-7 degrees, more than the 1e-9 allowed below, so that row passes
    // only if the vector is taken as exactly vertical. The last row's angle is slightly negative
    // before it is wrapped to just under 360.
    const Row rows[] = {
        {"straight down", {0, 0, -1}, 0, 90},
        {"straight up", {0, 0, 1}, 0, -90},
        {"west", {-1, 0, 0}, 270, 0},
        {"near vertical counts as vertical", {0, 1e-8, 1}, 0, -90},
        {"north-east, 45 down", {0.5, 0.5, -std::sqrt(0.5)}, 45, 45},
        {"just west of north", {-1e-6, 1, 0}, 360 - 5.729577951308232e-5, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A trend of -1 is outside the valid range, so an output left unwritten is noticed.
        double trend = -1, plunge = -1;
        VectorToTrendPlunge(row.vector, trend, plunge);
        EXPECT_NEAR(trend, row.trend, 1e-9);
        EXPECT_NEAR(plunge, row.plunge, 1e-9);
        EXPECT_GE(trend, 0.0);
        EXPECT_LT(trend, 360.0);
    }
}

TEST(VectorToTrendPlunge, InvertsTrendPlungeToVector)
{
    // Plunges stop at 80 either way because a vertical vector keeps no trend to read back.
    for (double trend = 0; trend < 360; trend += 37.5)
        for (double plunge = -80; plunge <= 80; plunge += 20) {
            double t = 0, p = 0;
            VectorToTrendPlunge(TrendPlungeToVector(trend, plunge), t, p);
            EXPECT_NEAR(t, trend, 1e-9);
            EXPECT_NEAR(p, plunge, 1e-9);
        }
}
