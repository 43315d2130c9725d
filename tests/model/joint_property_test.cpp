/*
 * Pins the rules of joint properties and of the list that holds them: default strengths chosen by
 * unit system number, the two spellings of the strength model names, tangents, equality, lookup by
 * name and resizing. Names act as keys and are compared byte for byte, while display names of
 * strength models are matched without regard to case. Functions that can fail either give a value
 * that cannot be an index, such as -1, or report through an optional flag.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/joint_property_list.h"

namespace {

TEST(JointProperty, NewListHoldsOneMohrCoulombPropertyOfUnitSystemOne)
{
    CJointPropertyList list;
    ASSERT_EQ(1, list.GetSize());
    const CJointProperty& property = *list.GetProperty(0);
    EXPECT_EQ("Joint Properties 1", property.GetName());
    EXPECT_EQ(kMohrCoulomb, property.GetStrengthModel());
    EXPECT_EQ(35.0, property.GetFrictionAngle());
    EXPECT_EQ(10.0, property.GetCohesion());
    EXPECT_EQ(10000.0, property.GetJcs());
    EXPECT_EQ(3.0, property.GetPowerC());
}

TEST(JointProperty, UnitDefaultsPerUnitSystem)
{
    struct Row
    {
        int unitSystem;
        // One ucs value is expected for both the Hoek-Brown and the generalized Hoek-Brown model.
        double cohesion, jcs, ucs, powerC;
    };
    const Row rows[] = {
        {1, 10, 10000, 1000, 3},
        {2, 0.1, 100, 10, 0.03},
        {3, 1, 1000, 100, 0.3},
        {4, 2, 2000, 200, 0.6},
        {7, 10, 10000, 1000, 3},   // an unknown system keeps the row of system 1
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unitSystem);
        // A new list for each row, so that system 7 starts from the values of system 1 and not
        // from those of the row before.
        CJointPropertyList list;
        list.SetDefaults(row.unitSystem);
        const CJointProperty& p = *list.GetProperty(0);
        EXPECT_EQ(row.cohesion, p.GetCohesion());
        EXPECT_EQ(row.jcs, p.GetJcs());
        EXPECT_EQ(row.ucs, p.GetHoekUcs());
        EXPECT_EQ(row.ucs, p.GetGenHoekBrownUcs());
        EXPECT_EQ(row.powerC, p.GetPowerC());
    }
}

// A change of unit system resets strengths, never names, models or the
// water-pressure switch.
TEST(JointProperty, UnitChangeResetsOnlyStrengths)
{
    CJointPropertyList list;
    // The property inside the list, not a copy: SetUnitDefaults has to change it in place for the
    // checks below to see the new values.
    CJointProperty& p = *list.GetProperty(0);
    p.SetName("Slickensided");
    p.SetStrengthModel(kBartonBandis);
    p.SetGravityWaterPressure(true);
    p.SetFrictionAngle(22.0);
    p.SetCohesion(55.0);
    list.SetUnitDefaults(2);
    EXPECT_EQ("Slickensided", p.GetName());
    EXPECT_EQ(kBartonBandis, p.GetStrengthModel());
    EXPECT_TRUE(p.IsGravityWaterPressure());
    // An angle has no unit to change, so 22 stays. The cohesion of 55 is not converted but
    // replaced by 0.1, the default of system 2.
    EXPECT_EQ(22.0, p.GetFrictionAngle());
    EXPECT_EQ(0.1, p.GetCohesion());
    // 0 is no known system. The strengths stay at those of system 2 and do not fall back to system
    // 1.
    list.SetUnitDefaults(0);
    EXPECT_EQ(0.1, p.GetCohesion());
}

TEST(JointProperty, StrengthModelTexts)
{
    bool ok = false;
    EXPECT_EQ(kGeneralizedHoekBrown, CJointProperty::ParseStrengthModel("GENERALIZED HOEK-BROWN", true, &ok));
    EXPECT_TRUE(ok);
    // 0 is also the code of a real model, so only the flag tells an unknown text apart. The second
    // argument picks the spelling, true for the display name and false for the short one, and the
    // short name is refused as a display name.
    EXPECT_EQ(0, CJointProperty::ParseStrengthModel("gen. hoek-brown", true, &ok));
    EXPECT_FALSE(ok);
    EXPECT_EQ(kGeneralizedHoekBrown, CJointProperty::ParseStrengthModel("gen. hoek-brown", false, &ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(0, CJointProperty::ParseStrengthModel("", false, &ok));
    EXPECT_FALSE(ok);
    EXPECT_EQ(kPowerCurve, CJointProperty::ParseStrengthModel("Power curve", true, nullptr));

    // Each code has to come back from its own name in both spellings, which also shows that no two
    // models share a name.
    for (int code = 0; code <= 4; ++code) {
        for (bool display : {true, false}) {
            const std::string name = CJointProperty::GetStrengthModelName(code, display, &ok);
            EXPECT_TRUE(ok);
            EXPECT_EQ(code, CJointProperty::ParseStrengthModel(name, display));
        }
    }
    EXPECT_EQ("", CJointProperty::GetStrengthModelName(5, true, &ok));
    EXPECT_FALSE(ok);
    EXPECT_EQ("Power Curve", CJointProperty::GetStrengthModelName(2, true));
    EXPECT_EQ("gen. hoek-brown", CJointProperty::GetStrengthModelName(4, false));
}

TEST(JointProperty, SetStrengthModelIgnoresUnknownCodes)
{
    CJointProperty p;
    // Set to something other than the default Mohr-Coulomb first, so that a fallback to the
    // default would be noticed as well.
    p.SetStrengthModel(kHoekBrown);
    p.SetStrengthModel(5);
    p.SetStrengthModel(-1);
    EXPECT_EQ(kHoekBrown, p.GetStrengthModel());
}

// tan 30 deg = 1/sqrt(3); tan 45 deg = 1. The waviness tangent is what the
// analysis adds as sigma_n tan(i), exactly 0 when there is no waviness.
TEST(JointProperty, TangentsOfFrictionAndWaviness)
{
    CJointProperty p;
    p.SetFrictionAngle(30.0);
    EXPECT_NEAR(1.0 / std::sqrt(3.0), p.GetTanFriction(), 1e-15);
    p.SetWaviness(45.0);
    EXPECT_NEAR(1.0, p.GetTanWaviness(), 1e-15);
    // The tangent has to follow the angle back down; a value kept from the 45 degree call would
    // still be 1.
    p.SetWaviness(0.0);
    EXPECT_EQ(0.0, p.GetTanWaviness());
}

TEST(JointProperty, EqualityComparesEveryFieldAndNamesByteForByte)
{
    CJointProperty a(2, 3);
    // The index counts from 0 and the name from 1, so index 2 gives number 3.
    EXPECT_EQ("Joint Properties 3", a.GetName());
    CJointProperty b = a;
    EXPECT_TRUE(a.IsEqual(b));
    b.SetName("joint properties 3");
    EXPECT_FALSE(a.IsEqual(b));
    // Made equal again before the next change, so each check depends on a single field.
    b = a;
    // Even 1e-12 has to count as a difference: values are compared without a tolerance.
    b.SetPowerD(1e-12);
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.SetWaviness(1.0);
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(JointPropertyList, FindByNameTellsAMissingNameApart)
{
    CJointPropertyList list;
    list.Add(CJointProperty(1, 1));
    list.Add(CJointProperty(2, 1));
    EXPECT_EQ(2, list.FindByName("Joint Properties 3"));
    EXPECT_EQ(0, list.FindByName("Joint Properties 1"));
    EXPECT_EQ(-1, list.FindByName("Joint Properties 4"));
    EXPECT_EQ(-1, list.FindByName("joint properties 3"));
    EXPECT_EQ(-1, list.FindByName(""));
    // The same missing name that gives -1 above gives 0 here, which cannot be told from a hit on
    // the first property.
    EXPECT_EQ(0, list.FindByNameOrFirst("Joint Properties 4"));
    EXPECT_EQ(2, list.FindByNameOrFirst("Joint Properties 3"));
}

TEST(JointPropertyList, IndexAccessAndResizing)
{
    CJointPropertyList list;
    EXPECT_EQ(nullptr, list.GetProperty(-1));
    EXPECT_EQ(nullptr, list.GetProperty(1));
    list.SetSize(3);
    // Properties added by SetSize take the defaults of index 0, name included, so names can repeat
    // within a list.
    EXPECT_EQ("Joint Properties 1", list.GetProperty(2)->GetName());
    // Index 7 is outside the list and removes nothing; only the next call brings the size from 3
    // to 2.
    list.RemoveAt(7);
    list.RemoveAt(0);
    EXPECT_EQ(2, list.GetSize());

    CJointPropertyList other = list;
    EXPECT_TRUE(other.IsEqual(list));
    // The copy has properties of its own: shrinking it leaves the first list at 2, hence the
    // inequality.
    other.SetSize(1);
    EXPECT_FALSE(other.IsEqual(list));
}

} // namespace
