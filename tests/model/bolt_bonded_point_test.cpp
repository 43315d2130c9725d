#include <gtest/gtest.h>

#include "model/bolt_property.h"

namespace {

CBoltProperty Dowel(bool physical, double value)
{
    CBoltProperty property;
    property.SetType(kBoltGroutedDowel);
    property.GetGroutedDowel().SetPhysicalBondLength(physical);
    if (physical)
        property.GetGroutedDowel().SetBondLengthPhysical(value);
    else
        property.GetGroutedDowel().SetBondLengthPercent(value);
    return property;
}

// A bolt from the collar (0, 0, 0) to the tip (0, 0, 2): length 2. The grout
// runs from the tip back towards the collar, so the bonded part starts at
// z = 2 - bonded length.
TEST(BondedPoint, FullZeroAndPartialBond)
{
    struct Row
    {
        const char* name;
        bool physical;
        double value;
        double z;
    };
    const Row rows[] = {
        {"full bond by percent", false, 100.0, 0.0},
        {"no bond by percent", false, 0.0, 2.0},
        {"a quarter by percent", false, 25.0, 1.5},
        {"longer than the bolt by percent", false, 150.0, 0.0},
        {"negative percent", false, -10.0, 2.0},
        {"physical 0.5 of 2", true, 0.5, 1.5},
        {"physical 3 on a bolt of 2", true, 3.0, 0.0},
        {"physical zero", true, 0.0, 2.0},
        {"physical negative", true, -1.0, 2.0},
    };
    const CPoint3D collar(0, 0, 0);
    const CPoint3D tip(0, 0, 2);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPoint3D bonded = CPoint3D::Unset();
        ASSERT_TRUE(Dowel(row.physical, row.value).GetBondedPoint3D(collar, tip, bonded));
        EXPECT_DOUBLE_EQ(0.0, bonded.x);
        EXPECT_DOUBLE_EQ(0.0, bonded.y);
        EXPECT_DOUBLE_EQ(row.z, bonded.z);
    }
}

// Collar (1, 1) and tip (4, 5): length 5; the unit vector from the tip to the
// collar is (-0.6, -0.8). A physical bond of 2 starts at (4, 5) + 2 (-0.6, -0.8)
// = (2.8, 3.4); 40 % of the length 5 is the same 2.
TEST(BondedPoint, TwoDimensionalPhysicalBond)
{
    CPoint2D bonded;
    ASSERT_TRUE(Dowel(true, 2.0).GetBondedPoint2D({1, 1}, {4, 5}, bonded));
    EXPECT_NEAR(2.8, bonded.x, 1e-12);
    EXPECT_NEAR(3.4, bonded.y, 1e-12);
    ASSERT_TRUE(Dowel(false, 40.0).GetBondedPoint2D({1, 1}, {4, 5}, bonded));
    EXPECT_NEAR(2.8, bonded.x, 1e-12);
    EXPECT_NEAR(3.4, bonded.y, 1e-12);
}

TEST(BondedPoint, CoincidentCollarAndTipGiveTheTip)
{
    const CPoint3D point(3, -2, 7);
    for (bool physical : {false, true}) {
        CPoint3D bonded;
        ASSERT_TRUE(Dowel(physical, 1.0).GetBondedPoint3D(point, point, bonded));
        EXPECT_EQ(point, bonded);
    }
}

TEST(BondedPoint, OnlyGroutedDowelsHaveABondedPart)
{
    CBoltProperty property;
    for (int type : {8000, 8002, 8003, 8004, 8006, 8007}) {
        SCOPED_TRACE(type);
        property.SetType(type);
        CPoint2D bonded(9, 9);
        EXPECT_FALSE(property.GetBondedPoint2D({0, 0}, {1, 0}, bonded));
        EXPECT_EQ(CPoint2D(9, 9), bonded);
        CPoint3D bonded3(9, 9, 9);
        EXPECT_FALSE(property.GetBondedPoint3D({0, 0, 0}, {1, 0, 0}, bonded3));
        EXPECT_EQ(CPoint3D(9, 9, 9), bonded3);
    }
}

} // namespace
