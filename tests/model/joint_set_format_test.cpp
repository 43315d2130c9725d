/*
 * Checks the texts made from dip and dip direction: padded numbers, orientation pairs, labels and
 * tooltips. A printf-style format rounds the value, and zeros fill the whole part to two digits
 * for dip and three for dip direction. Labels and tooltips go from a slot to a joint index to a
 * joint set, and give an empty text when the slot or the index does not exist.
 */
#include <gtest/gtest.h>

#include "model/joint_set_list.h"

namespace {

TEST(JointSetFormat, DipAndDipDirectionArePaddedWithZeros)
{
    struct Row
    {
        double value;
        const char* format;
        const char* dip;
        const char* dipDirection;
    };
    // Only digits before the decimal point count towards the width: 5.25 gives 05.25 and 005.25.
    const Row rows[] = {
        {7.0, "%.0f", "07", "007"},
        {45.0, "%.0f", "45", "045"},
        {180.0, "%.0f", "180", "180"},
        {5.25, "%.2f", "05.25", "005.25"},
        // Rounding decides the digits: 9.7 prints as 10, not 010.
        {9.7, "%.0f", "10", "010"},
        {99.6, "%.0f", "100", "100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        CJointSet set;
        set.SetDip(row.value);
        set.SetDipDirection(row.value);
        EXPECT_EQ(row.dip, set.FormatDip(row.format));
        EXPECT_EQ(row.dipDirection, set.FormatDipDirection(row.format));
    }
    CJointSet set;
    set.SetDip(5.0);
    set.SetDipDirection(45.0);
    EXPECT_EQ("05/045", set.FormatOrientation("%.0f"));
}

TEST(JointSetFormat, LabelsOfTheSelectedJoints)
{
    CJointSetList list;
    // Slots count from 1 here but from 0 in GetSelectedJointTooltip. The printed number is the
    // joint's index plus 1.
    EXPECT_EQ("1: 45/180", list.FormatSelectedJoint(1, ": ", "%.0f"));
    EXPECT_EQ("3 (45/296", list.FormatSelectedJoint(3, " (", "%.0f"));
    EXPECT_EQ("", list.FormatSelectedJoint(0, ": ", "%.0f"));
    EXPECT_EQ("", list.FormatSelectedJoint(4, ": ", "%.0f"));
    EXPECT_EQ("Joint B 2: 45.0/060.0", list.FormatJointLabel("Joint B ", 1, "%.1f"));
}

// A slot holding a deleted joint set is "none": no label, no tooltip.
TEST(JointSetFormat, SlotsHoldingNoJointSetGiveNoText)
{
    CJointSetList list;
    // The list holds three sets, so 5 lies past its end.
    list.SetJointB(5);
    list.SetJointC(-1);
    EXPECT_EQ("", list.FormatSelectedJoint(2, ": ", "%.0f"));
    EXPECT_EQ("", list.FormatSelectedJoint(3, ": ", "%.0f"));
    std::string name = "kept";
    // On failure the name passed in is left untouched.
    EXPECT_EQ("", list.GetSelectedJointTooltip(1, name, "%.0f"));
    EXPECT_EQ("kept", name);
}

TEST(JointSetFormat, TooltipOfASelectedJoint)
{
    CJointSetList list;
    list.SetDefaults("Clay");
    list.GetJointSet(2)->SetDip(8.0);
    list.SetJointA(2);
    list.SetJointC(0);
    std::string name;
    EXPECT_EQ("Joint 3\nDip: 08°\nDip Direction: 296°", list.GetSelectedJointTooltip(0, name, "%.0f"));
    // The name handed back is that of the joint property, not of the joint.
    EXPECT_EQ("Clay", name);
    EXPECT_EQ("", list.GetSelectedJointTooltip(3, name, "%.0f"));
}

} // namespace
