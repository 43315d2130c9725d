/*
 * Checks the scale settings of the wedges: groups that each hold wedge slot flags and one entry
 * per data type with an enabled flag, a target value and a maximum. With the defaults, groups 0 to
 * 9 select the slot of their own number and group 10 selects all ten slots, so a slot's result
 * combines two groups. The fixture tests start from these defaults; a newly built settings object
 * has no groups until they are set or added. The last tests cover the entry lookup and the names
 * of the data types 1 to 11.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "model/scale_data_type.h"
#include "model/scale_wedge_settings.h"

namespace {

class DefaultScaleSettings : public ::testing::Test
{
protected:
    void SetUp() override { settings.SetDefaults(); }

    // Works on a group that exists, 0 to 10 after SetDefaults, because the pointers are used
    // without a check. The value is stored even when the entry is disabled.
    void SetVolume(int info, double value, bool enabled)
    {
        CScaleEntry* entry = settings.GetInfo(info)->EditScaleEntry(kScaleWedgeVolume);
        entry->SetScaledValue(value);
        entry->SetEnabled(enabled);
    }

    CScaleWedgeSettings settings;
};

TEST_F(DefaultScaleSettings, ElevenGroupsOneSlotEachAndOneForAll)
{
    // Stops the test on a wrong count, since the loop below uses the group pointers unchecked.
    ASSERT_EQ(11, settings.GetSize());
    for (int i = 0; i < 10; ++i) {
        for (int slot = 0; slot < 10; ++slot)
            EXPECT_EQ(slot == i, settings.GetInfo(i)->GetWedgeFlags().GetFlag(slot));
    }
    EXPECT_TRUE(settings.GetInfo(10)->GetWedgeFlags().IsEqual(CWedgeFlags(true)));
    EXPECT_EQ(nullptr, settings.GetInfo(11));
    EXPECT_EQ(6500, settings.GetWedgeSelection());
    for (int slot = 0; slot < 10; ++slot)
        EXPECT_FALSE(settings.IsScaledWedgeSlot(slot));
}

// A slot selected by its own group and by the all-wedges group takes the
// tighter of the enabled targets.
TEST_F(DefaultScaleSettings, ScaleForWedgeTakesTheSmallestEnabledTarget)
{
    SetVolume(4, 2.0, true);
    SetVolume(10, 3.0, true);
    double value = -1.0;
    ASSERT_TRUE(settings.GetScaleForWedge(4, kScaleWedgeVolume, value));
    EXPECT_EQ(2.0, value);
    // Slot 7 has no enabled volume in its own group, so the 3.0 comes from group 10, while slot 4
    // took the smaller of 2.0 and 3.0.
    ASSERT_TRUE(settings.GetScaleForWedge(7, kScaleWedgeVolume, value));
    EXPECT_EQ(3.0, value);

    // The target 2.0 is still stored but disabled, so it no longer competes and 3.0 is left.
    SetVolume(4, 2.0, false);
    ASSERT_TRUE(settings.GetScaleForWedge(4, kScaleWedgeVolume, value));
    EXPECT_EQ(3.0, value);

    SetVolume(10, 3.0, false);
    // Reset to a value no target has, to show that a failed lookup leaves the output as it was.
    value = -1.0;
    EXPECT_FALSE(settings.GetScaleForWedge(4, kScaleWedgeVolume, value));
    EXPECT_EQ(-1.0, value);
    EXPECT_FALSE(settings.GetScaleForWedge(4, 99, value));
    // Group 10 exists, but 10 is not a wedge slot, so the lookup fails.
    EXPECT_FALSE(settings.GetScaleForWedge(10, kScaleWedgeVolume, value));
}

TEST_F(DefaultScaleSettings, ScaledSlotsFollowTheEnabledEntries)
{
    settings.GetInfo(8)->EditScaleEntry(kScaleApexHeight)->SetEnabled(true);
    EXPECT_TRUE(settings.IsScaledWedgeSlot(8));
    EXPECT_FALSE(settings.IsScaledWedgeSlot(9));
    // Enabling an entry in the group for all wedges makes slot 9 scaled, though its own group has
    // nothing enabled.
    settings.GetInfo(10)->EditScaleEntry(kScaleFaceArea)->SetEnabled(true);
    EXPECT_TRUE(settings.IsScaledWedgeSlot(9));
}

TEST_F(DefaultScaleSettings, MaximumApexHeightsPerGroupOfWedges)
{
    EXPECT_EQ(DBL_MAX, settings.GetMaxEndApexHeight());
    // Group i gets the maximum i + 0.5, so 7.5 below is the value of group 7 and 9.5 that of group
    // 9. Group 10 keeps DBL_MAX without raising either result.
    for (int i = 0; i < 10; ++i)
        settings.GetInfo(i)->EditScaleEntry(kScaleApexHeight)->SetMaximum(i + 0.5);
    EXPECT_EQ(7.5, settings.GetMaxPerimeterApexHeight());
    EXPECT_EQ(9.5, settings.GetMaxEndApexHeight());

    // With ten groups instead of eleven both queries answer DBL_MAX, although each group added has
    // a finite maximum.
    CScaleWedgeSettings ten;
    for (int i = 0; i < 10; ++i)
        ten.Add(*settings.GetInfo(i));
    EXPECT_EQ(DBL_MAX, ten.GetMaxPerimeterApexHeight());
    EXPECT_EQ(DBL_MAX, ten.GetMaxEndApexHeight());
}

TEST_F(DefaultScaleSettings, EqualityCoversEntriesFlagsAndSelection)
{
    CScaleWedgeSettings copy = settings;
    EXPECT_TRUE(copy.IsEqual(settings));
    copy.SetWedgeSelection(6504);
    EXPECT_FALSE(copy.IsEqual(settings));
    // Assigning again undoes the previous change, so each comparison sees one difference. It also
    // needs a deep copy: if the groups were shared, the edit would show on both sides and they
    // would compare equal.
    copy = settings;
    copy.GetInfo(3)->EditScaleEntry(kScaleJointTwoPersistence)->SetMaximum(1.0);
    EXPECT_FALSE(copy.IsEqual(settings));
    copy = settings;
    copy.GetInfo(3)->GetWedgeFlags().Set(4, true);
    EXPECT_FALSE(copy.IsEqual(settings));
    copy = settings;
    copy.RemoveAll();
    EXPECT_FALSE(copy.IsEqual(settings));
}

// The dialog stores the wedge it showed: a selection code or one wedge slot.
TEST(ScaleWedgeSettings, NewSettingsAreEmptyAndTakeSelectionCodesAndSlotsOnly)
{
    CScaleWedgeSettings settings;
    EXPECT_EQ(0, settings.GetSize());
    settings.SetWedgeSelection(6505);
    // 6506 and 6499 are selection codes out of range and 10 is one past the last slot; each
    // refused value leaves the stored 6505 alone.
    for (const int refused : {6506, 6499, 10, -1})
        settings.SetWedgeSelection(refused);
    EXPECT_EQ(6505, settings.GetWedgeSelection());
    settings.SetWedgeSelection(4);
    EXPECT_EQ(4, settings.GetWedgeSelection());
    settings.SetWedgeSelection(0);
    EXPECT_EQ(0, settings.GetWedgeSelection());
}

// An unknown data type used to hand out a shared entry that anyone could
// change; it is read-only now and editing it is refused.
TEST(WedgeScaleInfo, UnknownDataTypeGivesAReadOnlyDisabledDefault)
{
    CWedgeScaleInfo info;
    for (int type = 1; type <= 11; ++type) {
        // Entries are stored in type order from 1, so type 1 is at index 0 and type 11 at index
        // 10.
        EXPECT_EQ(type - 1, info.FindEntryIndex(type));
        EXPECT_EQ(type, info.GetScaleEntry(type).GetDataType());
    }
    const CScaleEntry& unknown = info.GetScaleEntry(12);
    EXPECT_EQ(-1, unknown.GetDataType());
    EXPECT_FALSE(unknown.IsEnabled());
    EXPECT_EQ(DBL_MAX, unknown.GetScaledValue());
    EXPECT_EQ(DBL_MAX, unknown.GetMaximum());
    EXPECT_EQ(nullptr, info.EditScaleEntry(0));
    // Comparing addresses shows that another object and another unknown type get the very same
    // default entry.
    EXPECT_EQ(&unknown, &CWedgeScaleInfo().GetScaleEntry(-3));
}

TEST(ScaleDataType, NamesAndExactParsing)
{
    EXPECT_EQ("Joint One Trace Length", GetScaleDataTypeName(1));
    EXPECT_EQ("Wedge Weight", GetScaleDataTypeName(8));
    EXPECT_EQ("Out Of Plane Length", GetScaleDataTypeName(11));
    EXPECT_EQ("", GetScaleDataTypeName(0));
    EXPECT_EQ("", GetScaleDataTypeName(12));
    for (int code = 1; code <= 11; ++code)
        EXPECT_EQ(code, ParseScaleDataType(GetScaleDataTypeName(code)));
    // Parsing is case sensitive: the lower-case form of a valid name is not recognised.
    EXPECT_EQ(-1, ParseScaleDataType("wedge volume"));
    EXPECT_EQ(-1, ParseScaleDataType(""));
}

} // namespace
