/*
 * Checks the list of joint sets and the choice of three of them, kept as list indices in the slots
 * A, B and C. The slot setters store what they are given, even -1 or an index past the end;
 * ValidateSelection is the separate step that resets a bad choice. Joint sets refer to a joint
 * property by name, so a renamed property has to be passed on through RenameJointProperty or the
 * sets keep the old name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/joint_set_list.h"

namespace {

TEST(JointSetList, NewListHoldsTheThreeDefaultSetsSelectedInOrder)
{
    CJointSetList list;
    ASSERT_EQ(3, list.GetSize());
    const double dipDirections[] = {180.0, 60.0, 296.0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(45.0, list.GetJointSet(i)->GetDip());
        EXPECT_EQ(dipDirections[i], list.GetJointSet(i)->GetDipDirection());
        EXPECT_EQ("", list.GetJointSet(i)->GetJointPropertyName());
        // Slots count from 1 for A to 3 for C while joints count from 0; a slot number outside
        // that range gives -1, as checked below.
        EXPECT_EQ(i, list.GetSelectedJoint(i + 1));
    }
    EXPECT_EQ(-1, list.GetSelectedJoint(0));
    EXPECT_EQ(-1, list.GetSelectedJoint(4));
}

TEST(JointSetList, GrowingAddsSetsWithTheDefaultsOfIndexZero)
{
    CJointSetList list;
    list.SetSize(4);
    // The added set stands at index 3 but gets 10 and 40, the values of index 0. A set built with
    // index 2 has 30 and 120, so the position in the list plays no part in growing.
    EXPECT_EQ(10.0, list.GetJointSet(3)->GetDip());
    EXPECT_EQ(40.0, list.GetJointSet(3)->GetDipDirection());
    CJointSet third(2);
    EXPECT_EQ(30.0, third.GetDip());
    EXPECT_EQ(120.0, third.GetDipDirection());
}

TEST(JointSetList, JointSetAccessChecksTheIndex)
{
    CJointSetList list;
    EXPECT_EQ(nullptr, list.GetJointSet(-1));
    EXPECT_EQ(nullptr, list.GetJointSet(3));
    EXPECT_NE(nullptr, list.GetJointSet(2));
}

// A selection that repeats a joint cuts no wedge, so it must be reset like
// one that names a joint set that no longer exists.
TEST(JointSetList, ValidateSelectionResetsMissingOrRepeatedJoints)
{
    struct Row
    {
        const char* name;
        int count;
        int a, b, c;
        bool changed;
        int expectedA, expectedB, expectedC;
    };
    // One bad slot resets the whole choice to 0, 1, 2, even slots that were valid: 3, 2, 3 loses
    // its B = 2 too. With two sets no three different joints exist, so the choice is left as it is
    // and no change is reported.
    const Row rows[] = {
        {"valid selection stays", 5, 4, 0, 2, false, 4, 0, 2},
        {"index beyond the list", 4, 0, 7, 2, true, 0, 1, 2},
        {"negative index", 4, -1, 1, 2, true, 0, 1, 2},
        {"all three equal", 4, 1, 1, 1, true, 0, 1, 2},
        {"two equal", 4, 3, 2, 3, true, 0, 1, 2},
        {"too few sets to choose from", 2, 1, 1, 1, false, 1, 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CJointSetList list;
        list.SetSize(row.count);
        list.SetJointA(row.a);
        list.SetJointB(row.b);
        list.SetJointC(row.c);
        EXPECT_EQ(row.changed, list.ValidateSelection());
        EXPECT_EQ(row.expectedA, list.GetJointA());
        EXPECT_EQ(row.expectedB, list.GetJointB());
        EXPECT_EQ(row.expectedC, list.GetJointC());
    }
}

TEST(JointSetList, CandidatesLeaveOutTheJointsOfTheOtherSlots)
{
    CJointSetList list;
    list.SetSize(5);
    list.SetJointA(0);
    list.SetJointB(2);
    list.SetJointC(3);
    // A slot's own joint stays on offer: A holds 0 and keeps it, while 2 and 3 are taken by B and
    // C.
    EXPECT_EQ((std::vector<int>{0, 1, 4}), list.GetCandidatesForA());
    EXPECT_EQ((std::vector<int>{1, 2, 4}), list.GetCandidatesForB());
    EXPECT_EQ((std::vector<int>{1, 3, 4}), list.GetCandidatesForC());
}

TEST(JointSetList, PropertyReferencesMatchNamesExactly)
{
    CJointSetList list;
    list.SetDefaults("Clay Infill");
    list.GetJointSet(1)->SetJointPropertyName("Rough");
    EXPECT_TRUE(list.IsJointPropertyUsed("Rough"));
    EXPECT_FALSE(list.IsJointPropertyUsed("rough"));

    // Only sets that carry the old name change; set 1 keeps Rough.
    list.RenameJointProperty("Clay Infill", "Clay");
    EXPECT_EQ("Clay", list.GetJointSet(0)->GetJointPropertyName());
    EXPECT_EQ("Rough", list.GetJointSet(1)->GetJointPropertyName());
    EXPECT_EQ("Clay", list.GetJointSet(2)->GetJointPropertyName());
    EXPECT_FALSE(list.IsJointPropertyUsed("Clay Infill"));
}

TEST(JointSetList, EqualityCoversSetsAndSelection)
{
    CJointSetList a;
    CJointSetList b = a;
    EXPECT_TRUE(a.IsEqual(b));
    // C now repeats A, but equality compares the slots as stored and does not validate them.
    b.SetJointC(0);
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    // A millionth of a degree is enough to differ, so there is no tolerance.
    b.GetJointSet(2)->SetDip(45.000001);
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    // The selection and the first three sets still match; the count alone makes the difference.
    b.SetSize(4);
    EXPECT_FALSE(a.IsEqual(b));
}

} // namespace
