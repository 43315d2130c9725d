/*
 * Checks a running range that remembers the index pair of each extreme, and a helper that raises a
 * held maximum.
 */
#include "foundation/values/min_max.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>

TEST(MinMax, TracksExtremesWithWhereTheyOccurredAndTiesKeepTheFirst)
{
    CMinMax range;
    EXPECT_FALSE(range.IsValid());
    int i = 0, j = 0;
    EXPECT_EQ(range.GetMin(&i, &j), DBL_MAX);
    EXPECT_EQ(i, INT_MAX);
    EXPECT_EQ(range.GetMax(), -DBL_MAX);

    range.Add(5, 1, 2);
    range.Add(3, 4, 5);
    range.Add(3, 6, 7);
    range.Add(9, 8, 9);
    range.Add(9, 10, 11);
    // NaN must leave both extremes and their places as they were.
    range.Add(NAN, 12, 13);
    EXPECT_TRUE(range.IsValid());
    EXPECT_EQ(range.GetMin(&i, &j), 3.0);
    EXPECT_EQ(i, 4);
    EXPECT_EQ(j, 5);
    EXPECT_EQ(range.GetMax(&i, nullptr), 9.0);
    EXPECT_EQ(i, 8);

    range.Reset();
    // Only the maximum would betray a failed reset, since 2 is below the old minimum 3 anyway.
    range.Add(2, 0, 0);
    EXPECT_EQ(range.GetMin(), 2.0);
    EXPECT_EQ(range.GetMax(), 2.0);
}

TEST(MinMax, KeepMaxStoresValuesThatAreNotSmaller)
{
    double held = 1.0;
    KeepMax(held, 0.5);
    EXPECT_EQ(held, 1.0);
    KeepMax(held, 4.0);
    EXPECT_EQ(held, 4.0);
}
