/*
 * Checks how CreateBoltModel turns a bolt property into a force model, and which properties give a
 * null pointer instead. Each test fills a CBoltProperty, hands it over with a CBoltPropertyList
 * and the two shared end points, and inspects the model through the base interface or, after a
 * static_cast, through its concrete class. The list matters for type 8007, whose property holds
 * only the id of a force diagram kept there. One test carries on to ComputeForce, to show that the
 * entered values take part in the result.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>

#include "engine/bolts/bolt_model_factory.h"
#include "engine/bolts/grouted_dowel_bolt_model.h"
#include "engine/bolts/mechanically_anchored_bolt_model.h"
#include "model/bolt_property.h"
#include "model/bolt_property_list.h"

namespace {

const CPoint3D kCollar{0, 0, 0};
// The bolt is 8 long and points along +z; the expected lengths and the efficiency below are worked
// from this.
const CPoint3D kToe{0, 0, 8};

TEST(BoltModelFactory, EveryBoltTypeGetsItsModel)
{
    CBoltPropertyList list;
    // The first diagram added is found under id 0. Its pairs are distance and capacity: 1 at the
    // collar, 2 at the toe.
    list.AddForceDiagram({{{0, 1}, {8, 2}}, "diagram"});
    // 8007 is handled after the loop, because it makes no model until a diagram id is set.
    for (const int type : {8000, 8001, 8002, 8003, 8004, 8006}) {
        SCOPED_TRACE(type);
        CBoltProperty property;
        property.SetType(type);
        const auto model = CreateBoltModel(property, list, kCollar, kToe);
        ASSERT_NE(nullptr, model);
        EXPECT_EQ(type, model->GetType());
        EXPECT_EQ(8.0, model->GetLength());
    }
    CBoltProperty userDefined;
    userDefined.SetType(8007);
    userDefined.GetUserDefined().SetBoltForceDiagramId(0);
    const auto model = CreateBoltModel(userDefined, list, kCollar, kToe);
    ASSERT_NE(nullptr, model);
    EXPECT_EQ(8007, model->GetType());
}

// The grouted length: a physical length, or a percentage of collar to toe.
TEST(BoltModelFactory, GroutedDowelBondLength)
{
    const CBoltPropertyList list;
    CBoltProperty property;
    property.SetType(8001);
    // 25 % of the length 8 gives the expected 2.
    property.GetGroutedDowel().SetBondLengthPercent(25.0);
    auto model = CreateBoltModel(property, list, kCollar, kToe);
    EXPECT_DOUBLE_EQ(2.0, static_cast<CGroutedDowelBoltModel&>(*model).GetBondLength());
    // The 25 % stays stored, so a result of 3.5 shows that the flag decides which of the two
    // values is used.
    property.GetGroutedDowel().SetPhysicalBondLength(true);
    property.GetGroutedDowel().SetBondLengthPhysical(3.5);
    model = CreateBoltModel(property, list, kCollar, kToe);
    EXPECT_DOUBLE_EQ(3.5, static_cast<CGroutedDowelBoltModel&>(*model).GetBondLength());
}

// The property's values reach the law: capacities and the options.
TEST(BoltModelFactory, ParameterSetReachesTheModel)
{
    const CBoltPropertyList list;
    // No type is set: the static_cast below is unchecked and relies on a new property being of
    // type 8000.
    CBoltProperty property;
    CMechanicallyAnchoredParams& params = property.GetMechanicallyAnchored();
    // Three different capacities, so that a mix-up between them would change the force.
    params.SetTensileCapacity(30);
    params.SetPlateCapacity(20);
    params.SetAnchorCapacity(25);
    params.SetEfficiencyFactor(true);
    params.SetEfficiencyMethod(2);
    const auto model = CreateBoltModel(property, list, kCollar, kToe);
    const auto& anchored = static_cast<const CMechanicallyAnchoredBoltModel&>(*model);
    EXPECT_EQ(30.0, anchored.GetTensileCapacity());
    // With the bolt direction (0, 0, 1), -(d . s) = 0.8.
    model->SetSlidingDirection({0, 0.6, -0.8});
    model->SetFailureMode(2);
    CPoint3D force;
    int mode = 0;
    ASSERT_TRUE(model->ComputeForce(force, mode, nullptr));
    // Plate 20 governs, times the cosine efficiency 0.8.
    EXPECT_DOUBLE_EQ(16.0, model->GetForce());
}

// A capacity nobody entered (DBL_MAX), a negative one or NaN makes no model,
// and so no bogus support force.
TEST(BoltModelFactory, UnusableCapacitiesMakeNoModel)
{
    struct Row
    {
        const char* name;
        int type;
        // Spoils one aspect of a default property. The defaults of types 8000 to 8006 used here do
        // make a model, as the first test shows, so a null result comes from the spoiled value.
        std::function<void(CBoltProperty&)> spoil;
    };
    const Row rows[] = {
        {"unset tensile", 8000, [](CBoltProperty& p) { p.GetMechanicallyAnchored().SetTensileCapacity(DBL_MAX); }},
        {"negative anchor", 8000, [](CBoltProperty& p) { p.GetMechanicallyAnchored().SetAnchorCapacity(-1); }},
        {"negative bond", 8001, [](CBoltProperty& p) { p.GetGroutedDowel().SetBondStrength(-2); }},
        {"unset plate", 8002, [](CBoltProperty& p) { p.GetCableBolt().SetPlateCapacity(DBL_MAX); }},
        {"NaN tensile", 8003, [](CBoltProperty& p) { p.GetSplitSet().SetTensileCapacity(std::nan("")); }},
        {"negative bond", 8004, [](CBoltProperty& p) { p.GetSwellex().SetBondStrength(-0.5); }},
        {"negative force", 8006, [](CBoltProperty& p) { p.GetSimpleBoltForce().SetForce(-3); }},
        {"shear strength in use but unset", 8000,
         [](CBoltProperty& p) {
             p.GetMechanicallyAnchored().SetUseShearStrength(true);
             p.GetMechanicallyAnchored().SetShearStrength(DBL_MAX);
         }},
        {"missing force diagram", 8007, [](CBoltProperty& p) { p.GetUserDefined().SetBoltForceDiagramId(3); }},
        {"no force diagram chosen", 8007, [](CBoltProperty&) {}},
    };
    // Left empty, so the diagram id 3 finds nothing.
    const CBoltPropertyList list;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CBoltProperty property;
        property.SetType(row.type);
        row.spoil(property);
        EXPECT_EQ(nullptr, CreateBoltModel(property, list, kCollar, kToe));
    }
}

TEST(BoltModelFactory, NegativeDiagramCapacityMakesNoModel)
{
    CBoltPropertyList list;
    // Only the second capacity is negative, so checking the first point alone would not be enough.
    list.AddForceDiagram({{{0, 1}, {8, -2}}, "bad"});
    CBoltProperty property;
    property.SetType(8007);
    property.GetUserDefined().SetBoltForceDiagramId(0);
    EXPECT_EQ(nullptr, CreateBoltModel(property, list, kCollar, kToe));
}

}  // namespace
