/*
 * Checks a set of ten on/off slots and its text form, in which each slot is written as 1 or 0
 * followed by a space.
 */
#include <gtest/gtest.h>

#include "model/wedge_flags.h"

namespace {

TEST(WedgeFlags, SetAndGetIgnoreSlotsOutsideTheTen)
{
    CWedgeFlags flags(false);
    flags.Set(3, true);
    flags.Set(9, true);
    flags.Set(10, true);
    flags.Set(-1, true);
    for (int slot = 0; slot < CWedgeFlags::kSlotCount; ++slot)
        EXPECT_EQ(slot == 3 || slot == 9, flags.GetFlag(slot)) << slot;
    EXPECT_FALSE(flags.GetFlag(10));
    // With all slots on, a false here comes from the range check and not from a slot that happens
    // to be off.
    EXPECT_FALSE(CWedgeFlags(true).GetFlag(-1));

    // The third argument clears the other slots first, so slots 3 and 9 go off.
    flags.Set(5, true, true);
    EXPECT_FALSE(flags.GetFlag(3));
    EXPECT_TRUE(flags.GetFlag(5));
    EXPECT_TRUE(flags.IsEqual([] {
        CWedgeFlags only5;
        only5.Set(5, true);
        return only5;
    }()));
}

TEST(WedgeFlags, TextRoundTrip)
{
    CWedgeFlags flags;
    flags.Set(0, true);
    flags.Set(8, true);
    EXPECT_EQ("1 0 0 0 0 0 0 0 1 0 ", flags.ToText());

    // Starts with all slots on, so the zeros in the text must be applied as well.
    CWedgeFlags read(true);
    ASSERT_TRUE(read.FromText(flags.ToText()));
    EXPECT_TRUE(read.IsEqual(flags));
}

TEST(WedgeFlags, BadTextLeavesTheFlagsAlone)
{
    const char* rows[] = {"", "1 0 1", "1 0 0 0 0 0 0 0 1 0 1", "1 0 0 0 x 0 0 0 1 0",
                          "1 0 0 0 0 0 0 0 1 0x"};
    for (const char* text : rows) {
        SCOPED_TRACE(text);
        // All slots on makes a partial read visible: "1 0 1" would otherwise have cleared slot 1
        // before failing.
        CWedgeFlags flags(true);
        EXPECT_FALSE(flags.FromText(text));
        EXPECT_TRUE(flags.IsEqual(CWedgeFlags(true)));
    }
    CWedgeFlags flags;
    // Numbers other than 1 are accepted but read as off, as 2 and -1 show.
    ASSERT_TRUE(flags.FromText("2 1 -1 0 0 0 0 0 0 1"));
    EXPECT_FALSE(flags.GetFlag(0));
    EXPECT_TRUE(flags.GetFlag(1));
    EXPECT_FALSE(flags.GetFlag(2));
    EXPECT_TRUE(flags.GetFlag(9));
}

} // namespace
