#include <gtest/gtest.h>

#include "model/property_index_table.h"

namespace {

// Four properties; support items use 0 and 2 and one item stores -1 (none).
// The user deletes property 1 (unused) and appends a new one: the table
// becomes 0, 2, -1, -1 and the stored indices 0, 2, -1 map to 0, 1, -1.
TEST(PropertyIndexTable, RemapAfterDeletingAProperty)
{
    PropertyUsedFlags flags = MakePropertyUsedFlags(4);
    EXPECT_EQ((PropertyUsedFlags{0, 0, 0, 0}), flags);
    for (int stored : {0, 2, 2, -1, 9})
        MarkPropertyUsed(flags, stored);
    PropertyIndexTable table = BuildPropertyIndexTable(flags);
    EXPECT_EQ((PropertyIndexTable{0, -1, 2, -1}), table);

    RemovePropertyIndexEntry(table, 1);
    AddPropertyIndexEntry(table);
    EXPECT_EQ((PropertyIndexTable{0, 2, -1, -1}), table);

    EXPECT_EQ(0, RemapPropertyIndex(table, 0));
    EXPECT_EQ(1, RemapPropertyIndex(table, 2));
    EXPECT_EQ(-1, RemapPropertyIndex(table, -1));
    EXPECT_EQ(-1, RemapPropertyIndex(table, 1));
    EXPECT_EQ(-1, RemapPropertyIndex(table, 7));
}

// Deleting a used property leaves its items with no property at all.
TEST(PropertyIndexTable, DeletingAUsedPropertyLeavesNone)
{
    PropertyUsedFlags flags = MakePropertyUsedFlags(3);
    MarkPropertyUsed(flags, 1);
    MarkPropertyUsed(flags, 2);
    PropertyIndexTable table = BuildPropertyIndexTable(flags);
    RemovePropertyIndexEntry(table, 1);
    RemovePropertyIndexEntry(table, 5);
    EXPECT_EQ((PropertyIndexTable{-1, 2}), table);
    EXPECT_EQ(-1, RemapPropertyIndex(table, 1));
    EXPECT_EQ(1, RemapPropertyIndex(table, 2));
    EXPECT_TRUE(MakePropertyUsedFlags(-2).empty());
}

} // namespace
