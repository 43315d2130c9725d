// The room message names what the list holds, its limit and what may still
// be added; a list already past its limit (a file of an earlier build) is
// full, whatever its count.

#include <string>

#include <gtest/gtest.h>

#include "model/joint_set_list.h"
#include "model/model_limits.h"

namespace {

TEST(ModelLimits, TheRoomMessageNamesWhatIsHeldAndWhatFits)
{
    const struct {
        const char* name;
        SItemLimit limit;
        int held;
        int room;
        const char* message;
    } rows[] = {
        {"nearly full", kBoltPropertyLimit, 1995, 5,
         "The list holds 1995 of 2000 bolt properties; at most 5 more can be added."},
        {"full", kBoltPropertyLimit, 2000, 0, "The list holds 2000 of 2000 bolt properties; the list is full."},
        {"past the limit", kJointPropertyLimit, 10005, 0,
         "The list holds 10005 joint properties, more than the limit of 10000; the list is full."},
        {"empty", kJointLimit, 0, 2000, "The list holds 0 of 2000 joints; at most 2000 more can be added."},
        {"diagram points", kForceDiagramPointLimit, 99999, 1,
         "The bolt force diagrams hold 99999 of 100000 points; at most 1 more can be added."},
        {"section vertices", kSectionVertexLimit, 100000, 0,
         "The opening section holds 100000 of 100000 vertices; it takes no more."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RoomLeft(row.limit, row.held), row.room);
        EXPECT_EQ(RoomMessage(row.limit, row.held), row.message);
        EXPECT_TRUE(FitsInRoom(row.limit, row.held, row.room));
        EXPECT_FALSE(FitsInRoom(row.limit, row.held, row.room + 1LL));
    }
}

// At the joint limit every combination of three still has a number the
// combination spin can show: 2000 * 1999 * 1998 / 6 = 1,331,334,000, below
// 2^31 - 1 = 2,147,483,647.
TEST(ModelLimits, TheCombinationsOfTheMostJointsFitAnInt)
{
    EXPECT_EQ(CJointSetList::CountCombinations(kJointLimit.most), 1331334000);
}

}  // namespace
