// The bolt property list travels by value between the document, its model
// file, the analysis and the Bolt Properties dialog. A copy that carried
// only the current type's set, or kept surplus properties of the list it
// overwrote, would hand the next type switch or the next analysis values
// the user never typed.
#include <gtest/gtest.h>

#include "model/bolt_property_list.h"

namespace {

// A property whose every set differs from the defaults and from the other
// sets, so a set left out or taken from the wrong type shows.
CBoltProperty DistinctProperty(const std::string& name, double base)
{
    CBoltProperty property(2);
    property.SetName(name);
    property.SetColour(MakeColour(10, 20, 30));
    property.SetType(kBoltCableBolt);
    property.GetMechanicallyAnchored().SetAnchorCapacity(base + 0.1);
    property.GetMechanicallyAnchored().SetUseShearStrength(true);
    property.GetGroutedDowel().SetTensileCapacity(base + 0.2);
    property.GetGroutedDowel().SetPhysicalBondLength(true);
    property.GetGroutedDowel().SetBondLengthPhysical(base + 1.5);
    property.GetGroutedDowel().SetEfficiencyMethod(kEfficiencyLinearTensionShear);
    property.GetCableBolt().SetBondStrength(base + 0.3);
    property.GetCableBolt().SetShearStrength(base + 0.03);
    property.GetSplitSet().SetTensileCapacity(base + 0.4);
    property.GetSwellex().SetBondStrength(base + 0.5);
    property.GetSwellex().SetEfficiencyFactor(false);
    property.GetSimpleBoltForce().SetForce(base + 0.6);
    property.GetUserDefined().SetBoltForceDiagramId(1);
    property.GetUserDefined().SetEfficiencyMethod(kEfficiencyTeskra20);
    return property;
}

CBoltPropertyList ListOf(int count, double base)
{
    CBoltPropertyList list;
    list.SetSize(0);
    for (int i = 0; i < count; ++i)
        list.Add(DistinctProperty("P" + std::to_string(i), base + i));
    list.SetForceDiagrams({{{{0, 1}, {2, 3}}, "Curve"}, {{}, "Empty"}});
    return list;
}

TEST(BoltPropertyListCopy, ACopyOfTwoOverFiveLeavesExactlyTheTwoWithTheirDiagrams)
{
    const CBoltPropertyList two = ListOf(2, 10.0);
    CBoltPropertyList five = ListOf(5, 50.0);
    five.SetForceDiagrams({{{{9, 9}}, "Old"}});
    five = two;
    ASSERT_EQ(2, five.GetSize());
    EXPECT_TRUE(five.IsEqual(two));
    EXPECT_EQ(nullptr, five.GetProperty(2));
    ASSERT_EQ(2, five.GetForceDiagramCount());
    EXPECT_EQ((CPoint2DArray{{0, 1}, {2, 3}}), five.GetForceDiagram(0)->points);
    // A diagram without points keeps its name and stays empty.
    EXPECT_EQ("Empty", five.GetForceDiagram(1)->name);
    EXPECT_TRUE(five.GetForceDiagram(1)->points.empty());
}

// Each row reads one value of one set from the copy; the copy is then
// changed, and the source must still hold what it held.
TEST(BoltPropertyListCopy, EverySetTravelsAndTheSourceStaysAsItWas)
{
    const CBoltPropertyList source = ListOf(1, 0.0);
    CBoltPropertyList copy = source;
    CBoltProperty& copied = *copy.GetProperty(0);
    struct Row
    {
        const char* name;
        double got;
        double want;
    };
    const Row rows[] = {
        {"anchor", copied.GetMechanicallyAnchored().GetAnchorCapacity(), 0.1},
        {"dowel tensile", copied.GetGroutedDowel().GetTensileCapacity(), 0.2},
        {"dowel bond length", copied.GetGroutedDowel().GetBondLengthPhysical(), 1.5},
        {"cable bond", copied.GetCableBolt().GetBondStrength(), 0.3},
        {"cable shear", copied.GetCableBolt().GetShearStrength(), 0.03},
        {"split set tensile", copied.GetSplitSet().GetTensileCapacity(), 0.4},
        {"swellex bond", copied.GetSwellex().GetBondStrength(), 0.5},
        {"simple force", copied.GetSimpleBoltForce().GetForce(), 0.6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(row.want, row.got);
    }
    EXPECT_TRUE(copied.GetMechanicallyAnchored().IsUseShearStrength());
    EXPECT_TRUE(copied.GetGroutedDowel().IsPhysicalBondLength());
    EXPECT_EQ(kEfficiencyLinearTensionShear, copied.GetGroutedDowel().GetEfficiencyMethod());
    EXPECT_FALSE(copied.GetSwellex().IsEfficiencyFactor());
    EXPECT_EQ(1, copied.GetUserDefined().GetBoltForceDiagramId());
    EXPECT_EQ(kEfficiencyTeskra20, copied.GetUserDefined().GetEfficiencyMethod());

    // Switching the copy's type shows that type's values, not the defaults.
    copied.SetType(kBoltGroutedDowel);
    EXPECT_EQ(&copied.GetGroutedDowel(), copied.GetTypeParams());
    EXPECT_EQ(kEfficiencyLinearTensionShear, copied.GetTypeParams()->GetEfficiencyMethod());

    copied.GetSwellex().SetBondStrength(99.0);
    copied.SetName("changed");
    copy.SetForceDiagram(0, {{}, "changed"});
    const CBoltProperty& original = *source.GetProperty(0);
    EXPECT_EQ(kBoltCableBolt, original.GetType());
    EXPECT_EQ("P0", original.GetName());
    EXPECT_DOUBLE_EQ(0.5, original.GetSwellex().GetBondStrength());
    EXPECT_EQ("Curve", source.GetForceDiagram(0)->name);
}

// Properties made by growing the list are default properties of unit system
// 1, whatever the list held before.
TEST(BoltPropertyListCopy, GrowingAddsDefaultPropertiesOfTheFirstUnitSystem)
{
    CBoltPropertyList list = ListOf(1, 0.0);
    list.SetSize(3);
    ASSERT_EQ(3, list.GetSize());
    EXPECT_TRUE(list.GetProperty(1)->IsEqual(CBoltProperty(1)));
    EXPECT_TRUE(list.GetProperty(2)->IsEqual(CBoltProperty(1)));
    EXPECT_EQ("P0", list.GetProperty(0)->GetName());
    list.SetSize(1);
    EXPECT_EQ(1, list.GetSize());
    EXPECT_EQ(2, list.GetForceDiagramCount());
}

} // namespace
