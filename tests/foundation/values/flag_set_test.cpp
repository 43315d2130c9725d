/*
 * Checks that a mask test on a flag set passes only when every bit of the mask is present: 0b0101
 * has 0b0001 but not 0b0011, whose second bit is clear.
 */
#include "foundation/values/flag_set.h"

#include <gtest/gtest.h>

TEST(FlagSet, HasMeansEveryBitIsSet)
{
    CFlagSet flags(0b0101);
    EXPECT_TRUE(flags.Has(0b0001));
    EXPECT_TRUE(flags.Has(0b0101));
    EXPECT_FALSE(flags.Has(0b0011));
    flags.Set(0b0010, true);
    EXPECT_TRUE(flags.Has(0b0111));
    flags.Set(0b0100, false);
    EXPECT_EQ(flags.GetBits(), 0b0011);
    EXPECT_EQ(OrFlags(flags, 0b1000).GetBits(), 0b1011);
    EXPECT_EQ(ClearFlags(flags, 0b0001).GetBits(), 0b1010);
    EXPECT_TRUE(HasAllFlags(0b1110, 0b0110));
    EXPECT_FALSE(HasAllFlags(0b1110, 0b0011));
}
