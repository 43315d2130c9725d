/*
 * Checks a bolt property and the list that owns it: which types and efficiency methods are
 * accepted, how names map to numbers, which defaults a unit system gives, and how properties refer
 * to force diagrams. A property holds a parameter set for every type at once, and its type only
 * selects the one GetTypeParams returns. User-defined sets refer to a diagram by its position in
 * the list, so removing a diagram must also renumber those references.
 */
#include <gtest/gtest.h>

#include "model/bolt_property_list.h"

namespace {

TEST(BoltProperty, SetTypeAcceptsOnlyTheSevenTypes)
{
    CBoltProperty property;
    property.SetType(kBoltSwellex);
    // Number 8005 is a gap inside the range, 7999 and 8008 lie just outside it. Starting from
    // Swellex shows that a refused number leaves the type alone instead of falling back to the
    // first type.
    for (int bad : {8005, 7999, 8008, -1})
        property.SetType(bad);
    EXPECT_EQ(kBoltSwellex, property.GetType());
    EXPECT_EQ(&property.GetSwellex(), property.GetTypeParams());
    property.SetType(kBoltUserDefined);
    EXPECT_EQ(&property.GetUserDefined(), property.GetTypeParams());
}

TEST(BoltProperty, TypeNamesInBothForms)
{
    struct Row
    {
        int type;
        const char* display;
        const char* file;
    };
    const Row rows[] = {
        {8000, "Mechanically Anchored", "mechanically anchored"},
        {8001, "Grouted Dowel", "grouted dowel"},
        {8002, "Cable Bolt", "cable bolt"},
        {8003, "Split Set", "split set"},
        {8004, "Swellex", "swellex"},
        {8006, "Simple Bolt Force", "simple bolt force"},
        {8007, "User-Defined", "user-defined"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.display);
        bool found = false;
        EXPECT_EQ(row.display, CBoltProperty::GetTypeName(row.type, true, &found));
        EXPECT_TRUE(found);
        EXPECT_EQ(row.file, CBoltProperty::GetTypeName(row.type, false));
        EXPECT_EQ(row.type, CBoltProperty::ParseTypeName(row.file, true));
        EXPECT_EQ(row.type, CBoltProperty::ParseTypeName(row.display, false));
    }
    // Set to true beforehand, so the check below proves that the call itself clears the flag. The
    // returned name is that of type 8000, so only the flag tells an unknown number from a real
    // one.
    bool found = true;
    EXPECT_EQ("Mechanically Anchored", CBoltProperty::GetTypeName(8005, true, &found));
    EXPECT_FALSE(found);
    EXPECT_EQ(8004, CBoltProperty::ParseTypeName("SWELLEX", true, &found));
    EXPECT_TRUE(found);
    EXPECT_EQ(8004, CBoltProperty::ParseTypeName("SWELLEX", false));
    // Unknown text also yields 8000, a valid type; a caller that must notice bad input has to look
    // at the flag.
    EXPECT_EQ(8000, CBoltProperty::ParseTypeName("rock anchor", true, &found));
    EXPECT_FALSE(found);
}

TEST(BoltProperty, EfficiencyMethodNames)
{
    EXPECT_EQ(1, CBoltTypeParams::ParseEfficiencyMethod("linear tension/shear"));
    EXPECT_EQ(0, CBoltTypeParams::ParseEfficiencyMethod("TESKRA 2.0"));
    // Text that matches no method gives 2, and an unknown number such as 7 gives the cosine name.
    EXPECT_EQ(2, CBoltTypeParams::ParseEfficiencyMethod(""));
    EXPECT_EQ("Cosine Tension/Shear", CBoltTypeParams::EfficiencyMethodName(7));
    EXPECT_EQ("Linear Tension/Shear", CBoltTypeParams::EfficiencyMethodName(1));
    CBoltProperty property;
    property.GetCableBolt().SetEfficiencyMethod(0);
    // The setter ignores 3, so the 0 stored just before survives and its name is read back.
    property.GetCableBolt().SetEfficiencyMethod(3);
    EXPECT_EQ("Teskra 2.0", property.GetCableBolt().GetEfficiencyMethodName());
}

TEST(BoltProperty, NewSetsTakeTheUnitDefaults)
{
    struct Row
    {
        int unitSystem;
        double mechanical, mechanicalShear, dowelTensile, dowelBond, cableTensile, splitBond,
            swellexBond, force;
    };
    // One row per unit system, 1 to 4. The comparisons are exact, so a default that is off by a
    // rounding step fails.
    const Row rows[] = {
        {1, 10, 1, 25, 35, 20, 3, 12, 10},
        {2, 0.1, 0.01, 0.24, 0.34, 0.2, 0.03, 0.12, 0.1},
        {3, 11, 1, 28, 12, 22, 1, 4, 11},
        {4, 22, 2, 56, 24, 44, 2, 8, 22},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unitSystem);
        const CBoltProperty p(row.unitSystem);
        EXPECT_EQ(row.mechanical, p.GetMechanicallyAnchored().GetTensileCapacity());
        EXPECT_EQ(row.mechanical, p.GetMechanicallyAnchored().GetAnchorCapacity());
        EXPECT_EQ(row.mechanicalShear, p.GetMechanicallyAnchored().GetShearStrength());
        EXPECT_EQ(row.dowelTensile, p.GetGroutedDowel().GetTensileCapacity());
        EXPECT_EQ(row.dowelBond, p.GetGroutedDowel().GetBondStrength());
        EXPECT_EQ(row.cableTensile, p.GetCableBolt().GetTensileCapacity());
        EXPECT_EQ(row.splitBond, p.GetSplitSet().GetBondStrength());
        EXPECT_EQ(row.swellexBond, p.GetSwellex().GetBondStrength());
        EXPECT_EQ(row.force, p.GetSimpleBoltForce().GetForce());
        // These three values are the same in all four unit systems; the -1 stands for no diagram
        // chosen.
        EXPECT_EQ(0.0, p.GetSimpleBoltForce().GetShearStrength());
        EXPECT_EQ(-1, p.GetUserDefined().GetBoltForceDiagramId());
        EXPECT_EQ(100.0, p.GetGroutedDowel().GetBondLengthPercent());
    }
}

// A unit change resets values, never the user's choices.
TEST(BoltProperty, UnitChangeKeepsTypesNamesColoursAndSettings)
{
    CBoltPropertyList list;
    // The reference is used again after both unit changes, so the list must update its properties
    // in place; replacing them would leave it dangling.
    CBoltProperty& p = *list.GetProperty(0);
    p.SetType(kBoltGroutedDowel);
    p.SetName("Rebar");
    p.SetColour(MakeColour(255, 0, 0));
    p.GetGroutedDowel().SetBondLengthPercent(60.0);
    p.GetGroutedDowel().SetEfficiencyMethod(1);
    p.GetGroutedDowel().SetUseShearStrength(true);
    // This shear strength starts at 0 in every unit system, so a unit change has no new value for
    // it and the 7 must stay.
    p.GetSimpleBoltForce().SetShearStrength(7.0);
    p.GetUserDefined().SetBoltForceDiagramId(0);

    list.SetUnitDefaults(2);
    EXPECT_EQ(0.24, p.GetGroutedDowel().GetTensileCapacity());
    EXPECT_EQ(0.02, p.GetGroutedDowel().GetShearStrength());
    EXPECT_EQ(60.0, p.GetGroutedDowel().GetBondLengthPercent());
    EXPECT_EQ(1, p.GetGroutedDowel().GetEfficiencyMethod());
    EXPECT_TRUE(p.GetGroutedDowel().IsUseShearStrength());
    EXPECT_EQ(7.0, p.GetSimpleBoltForce().GetShearStrength());
    EXPECT_EQ(0, p.GetUserDefined().GetBoltForceDiagramId());
    EXPECT_EQ(kBoltGroutedDowel, p.GetType());
    EXPECT_EQ("Rebar", p.GetName());
    EXPECT_EQ(MakeColour(255, 0, 0), p.GetColour());

    // There is no unit system 5: the call changes nothing, and the 0.24 of system 2 remains.
    list.SetUnitDefaults(5);
    EXPECT_EQ(0.24, p.GetGroutedDowel().GetTensileCapacity());
}

TEST(BoltPropertyList, DefaultsOfUnitSystemThree)
{
    CBoltPropertyList list;
    list.SetSize(3);
    list.AddForceDiagram({{{0, 1}}, "kept"});
    // Resetting shrinks the three properties to a single default one but leaves the force diagrams
    // in place.
    list.SetDefaults(3);
    ASSERT_EQ(1, list.GetSize());
    const CBoltProperty& p = *list.GetProperty(0);
    EXPECT_EQ("Bolt Property 1", p.GetName());
    EXPECT_EQ(kBoltMechanicallyAnchored, p.GetType());
    EXPECT_EQ(MakeColour(0, 0, 255), p.GetColour());
    EXPECT_EQ(11.0, p.GetMechanicallyAnchored().GetPlateCapacity());
    EXPECT_EQ(1, list.GetForceDiagramCount());
    EXPECT_EQ(nullptr, list.GetProperty(1));
    EXPECT_EQ(nullptr, list.GetProperty(-1));
}

TEST(BoltPropertyList, ForceDiagramsCheckTheirIndex)
{
    CBoltPropertyList list;
    list.SetForceDiagrams({{{{0, 5}, {2, 5}}, "A"}, {{{0, 1}}, "B"}});
    // Filled with recognisable contents to show that a failed lookup does not write to its output.
    CBoltForceDiagram out{{{9, 9}}, "untouched"};
    EXPECT_FALSE(list.GetForceDiagramPoints(2, out));
    EXPECT_FALSE(list.GetForceDiagramPoints(-1, out));
    EXPECT_EQ("untouched", out.name);
    ASSERT_TRUE(list.GetForceDiagramPoints(1, out));
    EXPECT_EQ("B", out.name);
    // Index 2 equals the count and is refused: setting replaces an existing diagram and never
    // appends one.
    EXPECT_FALSE(list.SetForceDiagram(2, out));
    EXPECT_FALSE(list.RemoveForceDiagram(-1));
    EXPECT_EQ(nullptr, list.GetForceDiagram(-1));
    EXPECT_EQ(nullptr, list.GetForceDiagram(2));
    ASSERT_TRUE(list.SetForceDiagram(0, {{{1, 1}}, "C"}));
    EXPECT_EQ("C", list.GetForceDiagram(0)->name);
    EXPECT_EQ(2, static_cast<int>(list.GetForceDiagrams().size()));
}

// Removing a diagram must not hand its users the next diagram's capacities.
TEST(BoltPropertyList, RemovingADiagramKeepsUserDefinedBoltsOnTheirOwn)
{
    CBoltPropertyList list;
    list.SetForceDiagrams({{{}, "A"}, {{}, "B"}, {{}, "C"}});
    list.SetSize(3);
    for (int i = 0; i < 3; ++i)
        list.GetProperty(i)->GetUserDefined().SetBoltForceDiagramId(i);
    // With users on 0, 1 and 2, removing diagram 1 leaves the first alone, resets the second to -1
    // and moves the third from 2 to 1, where C now stands.
    ASSERT_TRUE(list.RemoveForceDiagram(1));
    EXPECT_EQ(0, list.GetProperty(0)->GetUserDefined().GetBoltForceDiagramId());
    EXPECT_EQ(-1, list.GetProperty(1)->GetUserDefined().GetBoltForceDiagramId());
    EXPECT_EQ(1, list.GetProperty(2)->GetUserDefined().GetBoltForceDiagramId());
    EXPECT_EQ("C", list.GetForceDiagram(1)->name);
}

TEST(BoltPropertyList, UsedFlagsAndIndexTable)
{
    CBoltPropertyList list;
    list.SetSize(4);
    PropertyUsedFlags flags = list.MakeUsedFlags();
    ASSERT_EQ(4u, flags.size());
    MarkPropertyUsed(flags, 3);
    // Both -1 and 4, one past the last flag, are ignored, so a pattern without a valid property
    // can be marked without a check by the caller.
    MarkPropertyUsed(flags, -1);
    MarkPropertyUsed(flags, 4);
    // Unused properties get -1. The used one keeps its own index, 3, and not its rank among the
    // used ones, which would be 0.
    EXPECT_EQ((PropertyIndexTable{-1, -1, -1, 3}), CBoltPropertyList::BuildIndexTable(flags));
}

} // namespace
