/*
 * Checks the labels, names and length conversion that CUnitSystem derives from a type code of 1 to
 * 4, and what it answers for other codes. Labels are a unit text between a prefix and a suffix,
 * both empty on a new object. CUnitLabelScope swaps that decoration for the length of a block, so
 * the same object gives different labels inside and outside it. ExchangeName moves the type to and
 * from its name.
 */
#include <cfloat>
#include <string>

#include <gtest/gtest.h>

#include "foundation/units/unit_label_scope.h"
#include "foundation/units/unit_system.h"

namespace {

// Every label of the program comes from these rows: a wrong unit here is a
// wrong unit beside every number an engineer reads.
struct LabelRow {
    // Codes 1 and 2 are metric, 3 and 4 imperial; within each pair the force unit differs, and
    // with it the stress unit.
    int type;
    // Chooses the short or long force name. It makes no difference for types 2 and 4, whose force
    // has a single name.
    int form;
    const char* force;
    // Types 1 and 3 build this from force and area, as in "t" and "/m2"; types 2 and 4 have a
    // stress unit of their own, MPa and ksf. That is why form 0 leaves a bare "/m2" for type 1 but
    // a full "MPa" for type 2.
    const char* stress;
    const char* unitWeight;
    const char* forcePerLength;
};

const LabelRow kLabelRows[] = {
    {1, kUnitFormShort, "t", "t/m2", "t/m3", "t/m"},
    {1, kUnitFormLong, "tonnes", "tonnes/m2", "tonnes/m3", "tonnes/m"},
    {2, kUnitFormShort, "MN", "MPa", "MN/m3", "MN/m"},
    {2, kUnitFormLong, "MN", "MPa", "MN/m3", "MN/m"},
    {3, kUnitFormShort, "t", "t/ft2", "t/ft3", "t/ft"},
    {3, kUnitFormLong, "tons", "tons/ft2", "tons/ft3", "tons/ft"},
    {4, kUnitFormShort, "kips", "ksf", "kips/ft3", "kips/ft"},
    {4, kUnitFormLong, "kips", "ksf", "kips/ft3", "kips/ft"},
    // A form that is neither: only the systems whose force has one name keep it.
    {1, 0, "", "/m2", "/m3", "/m"},
    {2, 0, "MN", "MPa", "MN/m3", "MN/m"},
    {3, 0, "", "/ft2", "/ft3", "/ft"},
    {4, 0, "kips", "ksf", "kips/ft3", "kips/ft"},
};

TEST(UnitSystemLabels, ForceBasedLabelsOfEverySystemAndForm)
{
    for (const LabelRow& row : kLabelRows) {
        SCOPED_TRACE("type " + std::to_string(row.type) + " form " + std::to_string(row.form));
        const CUnitSystem units(row.type);
        EXPECT_EQ(units.GetForceLabel(row.form), row.force);
        EXPECT_EQ(units.GetStressLabel(row.form), row.stress);
        // Strength has no column because it must read the same as stress in every row.
        EXPECT_EQ(units.GetStrengthLabel(row.form), row.stress);
        EXPECT_EQ(units.GetUnitWeightLabel(row.form), row.unitWeight);
        EXPECT_EQ(units.GetForcePerLengthLabel(row.form), row.forcePerLength);
    }
}

TEST(UnitSystemLabels, LengthBasedLabels)
{
    const struct {
        int type;
        const char* length;
        const char* smallLength;
        // Expected from GetLongForceLabel, which takes no form and matches the long rows of the
        // table above.
        const char* longForce;
    } rows[] = {{1, "m", "cm", "tonnes"}, {2, "m", "cm", "MN"}, {3, "ft", "in", "tons"}, {4, "ft", "in", "kips"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        const CUnitSystem units(row.type);
        EXPECT_EQ(units.GetLengthLabel(), row.length);
        EXPECT_EQ(units.GetSmallLengthLabel(), row.smallLength);
        EXPECT_EQ(units.GetAreaLabel(), std::string(row.length) + "2");
        EXPECT_EQ(units.GetVolumeLabel(), std::string(row.length) + "3");
        EXPECT_EQ(units.GetLongForceLabel(), row.longForce);
    }
}

TEST(UnitSystemLabels, UnknownCodeHasNoNamesOrBaseUnits)
{
    // 0 and 5 lie just outside the known codes at either end, and -1 covers a negative code.
    for (int type : {0, 5, -1}) {
        SCOPED_TRACE(type);
        const CUnitSystem units(type);
        EXPECT_EQ(UnitSystemName(type), "");
        EXPECT_EQ(UnitSystemDescription(type), "");
        EXPECT_EQ(UnitSystemQuantities(type), "");
        EXPECT_EQ(units.GetLengthUnit(), "");
        EXPECT_EQ(units.GetForceUnit(kUnitFormLong), "");
        EXPECT_FALSE(units.IsMetric());
        // With no known ratio the result is DBL_MAX, which cannot be mistaken for a converted
        // length as 30 or 0 could.
        EXPECT_EQ(units.SmallToLargeLength(30), DBL_MAX);
    }
}

TEST(UnitSystemLabelScope, ReplacesDecorationAndRestoresIt)
{
    CUnitSystem units(1);
    units.SetLabelPrefix("(");
    units.SetLabelSuffix(")");
    {
        // The scope gets the address of units and changes that object itself, so units must
        // outlive it. The old "(" and ")" come back when the block ends.
        CUnitLabelScope scope(&units, " ", "");
        EXPECT_EQ(units.GetStressLabel(kUnitFormShort), " t/m2");
        EXPECT_EQ(units.GetUnitWeightLabel(kUnitFormLong), " tonnes/m3");
        // A lone blank is no unit: the blank label stays empty.
        EXPECT_EQ(units.GetBlankLabel(), "");
        {
            // Nested scopes must end in reverse order, since each one restores the decoration it
            // found. A tab, unlike a lone blank, does count as content for the blank label.
            CUnitLabelScope tabs(&units, "\t", "");
            EXPECT_EQ(units.GetBlankLabel(), "\t");
            EXPECT_EQ(units.GetLengthLabel(), "\tm");
        }
        // Back to the blank of the outer scope, not to the "(" set before both.
        EXPECT_EQ(units.GetLengthLabel(), " m");
    }
    EXPECT_EQ(units.GetStressLabel(kUnitFormShort), "(t/m2)");
    EXPECT_EQ(units.GetLabelPrefix(), "(");
    EXPECT_EQ(units.GetLabelSuffix(), ")");
}

TEST(UnitSystemNames, ExchangeNameMatchesExactly)
{
    CUnitSystem units(1);
    // Names type 2, so the type must move away from the 1 it was built with; the refused texts
    // below are then measured against 2.
    std::string text = "Metric MPa";
    units.ExchangeName(CUnitSystem::Direction::FromText, text);
    EXPECT_EQ(units.GetType(), 2);

    // Would select type 4 if letter case were ignored.
    text = "imperial ksf";
    units.ExchangeName(CUnitSystem::Direction::FromText, text);
    EXPECT_EQ(units.GetType(), 2) << "a name in other letter case must not match";

    // Unknown codes have an empty name, so an empty text must match nothing instead of selecting
    // one of them.
    text = "";
    units.ExchangeName(CUnitSystem::Direction::FromText, text);
    EXPECT_EQ(units.GetType(), 2);

    units.SetType(3);
    // The text is still empty from the step above, so the name found afterwards was written by
    // this call.
    units.ExchangeName(CUnitSystem::Direction::ToText, text);
    EXPECT_EQ(text, "Imperial tons");
}

TEST(UnitSystemNames, TextsAndMetricFlag)
{
    EXPECT_EQ(UnitSystemName(4), "Imperial ksf");
    EXPECT_EQ(UnitSystemDescription(1), "Metric, stress as tonnes/m2");
    // The short force label is "t" for both types 1 and 3; this text spells out that type 3 counts
    // short tons of 2000 lb.
    EXPECT_EQ(UnitSystemQuantities(3), "inches, feet, short tons (2000 lb), short tons/ft3");
    EXPECT_TRUE(CUnitSystem(1).IsMetric());
    EXPECT_TRUE(CUnitSystem(2).IsMetric());
    EXPECT_FALSE(CUnitSystem(3).IsMetric());
    EXPECT_TRUE(CUnitSystem(2).IsSameType(CUnitSystem(2)));
    EXPECT_FALSE(CUnitSystem(2).IsSameType(CUnitSystem(4)));
}

TEST(UnitSystemConversion, SmallToLargeLength)
{
    // 30 cm = 0.3 m; 30 in = 30/12 ft = 2.5 ft.
    EXPECT_DOUBLE_EQ(CUnitSystem(1).SmallToLargeLength(30), 0.3);
    EXPECT_DOUBLE_EQ(CUnitSystem(2).SmallToLargeLength(30), 0.3);
    EXPECT_DOUBLE_EQ(CUnitSystem(3).SmallToLargeLength(30), 2.5);
    // Both imperial types divide by 12, so 6 in = 6/12 ft = 0.5 ft, just as both metric types
    // divide by 100.
    EXPECT_DOUBLE_EQ(CUnitSystem(4).SmallToLargeLength(6), 0.5);
}

} // namespace
