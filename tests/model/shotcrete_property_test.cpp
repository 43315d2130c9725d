/*
 * Pins down the shotcrete property record and the list that holds it: default values per unit
 * system, exact comparison, access by index and tooltip wording. The unit system number picks the
 * defaults when a property is built, and SetUnitDefaults later resets the values of those already
 * in a list. Each test builds its own objects, so the tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include "drawing/view_transform.h"
#include "foundation/units/unit_system.h"
#include "model/shotcrete_property_list.h"

namespace {

TEST(ShotcreteProperty, NewListHoldsOnePropertyOfUnitSystemTwo)
{
    CShotcretePropertyList list;
    ASSERT_EQ(1, list.GetSize());
    const CShotcreteProperty& p = *list.GetProperty(0);
    EXPECT_EQ("Shotcrete Property 1", p.GetName());
    EXPECT_EQ(MakeColour(230, 230, 250), p.GetColour());
    EXPECT_EQ(2.0, p.GetShearStrength());
    EXPECT_EQ(0.026, p.GetUnitWeight());
    EXPECT_EQ(10.0, p.GetThickness());
    // The first argument is a zero-based index and the name counts from one, so index 4 gives
    // "Shotcrete Property 5".
    EXPECT_EQ("Shotcrete Property 5", CShotcreteProperty(4, 1).GetName());
}

TEST(ShotcreteProperty, UnitDefaultsPerUnitSystem)
{
    struct Row
    {
        int unitSystem;
        double strength, unitWeight, thickness;
    };
    const Row rows[] = {{1, 200, 2.6, 10}, {2, 2, 0.026, 10}, {3, 20, 0.081, 4}, {4, 40, 0.162, 4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unitSystem);
        const CShotcreteProperty p(0, row.unitSystem);
        EXPECT_EQ(row.strength, p.GetShearStrength());
        EXPECT_EQ(row.unitWeight, p.GetUnitWeight());
        EXPECT_EQ(row.thickness, p.GetThickness());
    }
    // An unknown unit system still yields a usable record: zero strength and the ordinary default
    // colour.
    const CShotcreteProperty unknown(0, 9);
    EXPECT_EQ(0.0, unknown.GetShearStrength());
    EXPECT_EQ(CShotcreteProperty::kDefaultColour, unknown.GetColour());
}

// The user's colour is a choice like the name: a unit change keeps both.
TEST(ShotcreteProperty, UnitChangeResetsValuesButKeepsNameAndColour)
{
    CShotcretePropertyList list;
    list.SetDefaults(1);
    CShotcreteProperty& p = *list.GetProperty(0);
    p.SetColour(MakeColour(255, 0, 0));
    p.SetName("Fibre 10 cm");
    p.SetThickness(12.0);
    list.SetUnitDefaults(3);
    EXPECT_EQ(4.0, p.GetThickness());
    EXPECT_EQ(0.081, p.GetUnitWeight());
    EXPECT_EQ(MakeColour(255, 0, 0), p.GetColour());
    EXPECT_EQ("Fibre 10 cm", p.GetName());
}

TEST(ShotcreteProperty, EqualityIsExactAndCaseSensitive)
{
    CShotcreteProperty a(0, 2);
    CShotcreteProperty b = a;
    EXPECT_TRUE(a.IsEqual(b));
    b.SetName("shotcrete property 1");
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.SetColour(0);
    EXPECT_FALSE(a.IsEqual(b));

    CShotcretePropertyList list;
    CShotcretePropertyList other = list;
    EXPECT_TRUE(list.IsEqual(other));
    other.SetSize(2);
    EXPECT_FALSE(list.IsEqual(other));
    EXPECT_EQ("Shotcrete Property 2", other.GetProperty(1)->GetName());
    // Growing the list and removing the added entry must leave no trace that IsEqual can see.
    other.RemoveAt(1);
    EXPECT_TRUE(list.IsEqual(other));
}

TEST(ShotcreteProperty, IndexAccessAndUsedFlags)
{
    CShotcretePropertyList list;
    list.SetSize(3);
    EXPECT_EQ(nullptr, list.GetProperty(-1));
    EXPECT_EQ(nullptr, list.GetProperty(3));
    PropertyUsedFlags flags = list.MakeUsedFlags();
    MarkPropertyUsed(flags, 1);
    // An index marked as used maps to itself and an unmarked one to -1, so of three properties
    // with only 1 marked the table is {-1, 1, -1}.
    EXPECT_EQ((PropertyIndexTable{-1, 1, -1}), CShotcretePropertyList::BuildIndexTable(flags));
}

TEST(ShotcreteProperty, ToolTipText)
{
    const CShotcreteProperty p(0, 1);
    const CUnitSystem tonnes(1);
    EXPECT_EQ("Shotcrete property: Shotcrete Property 1", p.GetToolTipText(tonnes, kDataTipMinimum));
    EXPECT_EQ("Shotcrete property: Shotcrete Property 1\nShear strength: 200 t/m2\nUnit weight: 2.6 t/m3"
              "\nThickness: 10 cm",
              p.GetToolTipText(tonnes, kDataTipMaximum));
    // The unit system passed in changes only the labels. The stored 200, 2.6 and 10 are printed as
    // they stand, so the caller must pass the system the values were entered in.
    EXPECT_EQ("Shotcrete property: Shotcrete Property 1\nShear strength: 200 ksf\nUnit weight: 2.6 kips/ft3"
              "\nThickness: 10 in",
              p.GetToolTipText(CUnitSystem(4), kDataTipMaximum));
}

} // namespace
