/*
 * Checks the text that CBoltPropertyList::AddToInfoReport writes to the bolt properties section of
 * a report. ListOfType builds a list with the defaults of one unit system and one bolt type, and
 * PropertyLines reports it and strips the opening lines, so a test compares only what the type
 * decides. The table of rows covers types with their defaults, and the tests after it switch
 * single settings and compare again. The unit system that set the defaults must also be the one
 * given to the report, or values and unit labels would disagree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/units/unit_system.h"
#include "model/bolt_property_list.h"
#include "tests/model/report_lines.h"

namespace {

using Lines = std::vector<std::string>;

// The lines written for a list holding the one property, after the heading,
// the blank line and the property's name.
Lines PropertyLines(const CBoltPropertyList& list, int unitSystem)
{
    // Declared before the report, which is given its address, so it is destroyed after it.
    CUnitSystem units(unitSystem);
    CReport report(&units, nullptr);
    list.AddToInfoReport(report);
    const CReportSection* section = report.FindSection(kReportSectionBoltProperties);
    // An absent section gives an empty result, so the caller's comparison fails instead of
    // dereferencing null.
    if (!section)
        return {};
    Lines lines = SectionLines(*section);
    // Needs at least the three opening lines, since an iterator moved beyond end() is undefined.
    return Lines(lines.begin() + 3, lines.end());
}

// Relies on a new list already holding a property at index 0. The type is set after the defaults,
// so it stands whatever the defaults chose.
CBoltPropertyList ListOfType(int type, int unitSystem)
{
    CBoltPropertyList list;
    list.SetDefaults(unitSystem);
    list.GetProperty(0)->SetType(type);
    return list;
}

TEST(BoltReport, HeadingAndPropertyName)
{
    CBoltPropertyList list;
    // Only the second property is renamed, so the first shows the default name and the second a
    // given one.
    list.SetSize(2);
    list.GetProperty(1)->SetName("Cable 6 m");
    CUnitSystem units(1);
    CReport report(&units, nullptr);
    list.AddToInfoReport(report);
    const CReportSection& section = *report.FindSection(kReportSectionBoltProperties);
    const Lines lines = SectionLines(section);
    const std::vector<int> formats = SectionFormats(section);
    // Stops the test before the fixed indexes up to 3 are read. Formats run parallel to lines:
    // formats[2] belongs to lines[2].
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ("Bolt Properties", lines[0]);
    EXPECT_EQ(kReportFormatHeading, formats[0]);
    EXPECT_EQ("  ", lines[1]);
    EXPECT_EQ("  Bolt Property 1", lines[2]);
    EXPECT_EQ(kReportFormatSubHeading, formats[2]);
    EXPECT_EQ("    Bolt Type: Mechanically Anchored", lines[3]);
    // Searched for rather than indexed, because its position depends on how many lines the first
    // property takes.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  Cable 6 m"), lines.end());
    // The nested lines raise the indent, which must be back at zero once the list is written.
    EXPECT_EQ(0, section.GetIndentLevel());
}

// One case: the type and unit system to build, and the lines expected after the property's name.
// The name becomes part of the test's name, so it must be unique and hold only characters
// GoogleTest accepts there.
struct TypeReportRow
{
    const char* name;
    int type;
    int unitSystem;
    Lines lines;
};

class BoltTypeReport : public ::testing::TestWithParam<TypeReportRow>
{
};

TEST_P(BoltTypeReport, LinesOfTheCurrentType)
{
    const TypeReportRow& row = GetParam();
    EXPECT_EQ(row.lines, PropertyLines(ListOfType(row.type, row.unitSystem), row.unitSystem));
}

// Forces read in tonnes, MN, tons and kips for unit systems 1 to 4. The lines also differ by type:
// the split set has no plate capacity, and only the grouted dowel has a bond length.
INSTANTIATE_TEST_SUITE_P(
    EveryTypeAndUnitSystem, BoltTypeReport,
    ::testing::Values(
        TypeReportRow{"MechanicallyAnchoredTonnes", 8000, 1,
                      {"    Bolt Type: Mechanically Anchored", "    Tensile Capacity: 10 tonnes",
                       "    Plate Capacity: 10 tonnes", "    Anchor Capacity: 10 tonnes",
                       "    Shear Strength: Unused", "    Bolt Orientation Efficiency: Used",
                       "      Method: Cosine Tension/Shear"}},
        TypeReportRow{"GroutedDowelMPa", 8001, 2,
                      {"    Bolt Type: Grouted Dowel", "    Tensile Capacity: 0.24 MN",
                       "    Plate Capacity: 0.1 MN", "    Bond Strength: 0.34 MN/m",
                       "    Bond Length: 100% of Bolt Length", "    Shear Strength: Unused",
                       "    Bolt Orientation Efficiency: Used", "      Method: Cosine Tension/Shear"}},
        TypeReportRow{"CableBoltTons", 8002, 3,
                      {"    Bolt Type: Cable Bolt", "    Tensile Capacity: 22 tons",
                       "    Plate Capacity: 11 tons", "    Bond Strength: 12 tons/ft",
                       "    Shear Strength: Unused", "    Bolt Orientation Efficiency: Used",
                       "      Method: Cosine Tension/Shear"}},
        TypeReportRow{"SplitSetKsf", 8003, 4,
                      {"    Bolt Type: Split Set", "    Tensile Capacity: 22 kips",
                       "    Bond Strength: 2 kips/ft", "    Shear Strength: Unused",
                       "    Bolt Orientation Efficiency: Used", "      Method: Cosine Tension/Shear"}},
        TypeReportRow{"SwellexTonnes", 8004, 1,
                      {"    Bolt Type: Swellex", "    Tensile Capacity: 10 tonnes",
                       "    Bond Strength: 12 tonnes/m", "    Shear Strength: Unused",
                       "    Bolt Orientation Efficiency: Used", "      Method: Cosine Tension/Shear"}},
        // A fixed force is never reduced for orientation, so no efficiency line.
        TypeReportRow{"SimpleBoltForceMPa", 8006, 2,
                      {"    Bolt Type: Simple Bolt Force", "    Force: 0.1 MN", "    Shear Strength: Unused"}},
        TypeReportRow{"UserDefinedWithoutDiagram", 8007, 3,
                      {"    Bolt Type: User-Defined", "    User-Defined Support Function",
                       "    Shear Strength: Unused", "    Bolt Orientation Efficiency: Used",
                       "      Method: Cosine Tension/Shear"}}),
    [](const ::testing::TestParamInfo<TypeReportRow>& info) { return std::string(info.param.name); });

// Compared with the defaults, the bond length becomes a distance instead of a percentage, shear
// strength gains a nested value line, and the unused efficiency loses its nested method line. One
// line is added and one dropped, so there are still eight.
TEST(BoltReport, PhysicalBondLengthShearStrengthAndMethod)
{
    CBoltPropertyList list = ListOfType(kBoltGroutedDowel, 1);
    // A reference into the list's own property, so the setters below change what is reported.
    CGroutedDowelParams& dowel = list.GetProperty(0)->GetGroutedDowel();
    dowel.SetPhysicalBondLength(true);
    dowel.SetBondLengthPhysical(1.5);
    dowel.SetUseShearStrength(true);
    dowel.SetEfficiencyFactor(false);
    EXPECT_EQ((Lines{"    Bolt Type: Grouted Dowel", "    Tensile Capacity: 25 tonnes",
                     "    Plate Capacity: 10 tonnes", "    Bond Strength: 35 tonnes/m",
                     "    Bond Length: 1.5 m", "    Shear Strength: Used", "      Shear Strength: 2 tonnes",
                     "    Bolt Orientation Efficiency: Unused"}),
              PropertyLines(list, 1));
}

TEST(BoltReport, SimpleBoltForceHasNoEfficiencyLineEvenWhenSet)
{
    CBoltPropertyList list = ListOfType(kBoltSimpleForce, 1);
    // Set explicitly, so the missing line comes from the bolt type and not from the flag being
    // off.
    list.GetProperty(0)->GetSimpleBoltForce().SetEfficiencyFactor(true);
    for (const std::string& line : PropertyLines(list, 1))
        EXPECT_EQ(std::string::npos, line.find("Efficiency"));
}

TEST(BoltReport, UserDefinedFunctionWithItsPoints)
{
    CBoltPropertyList list = ListOfType(kBoltUserDefined, 2);
    // Each pair is a distance and a capacity: {2.5, 0.25} is reported as point 2, since points are
    // numbered from 1 while diagram IDs start at 0.
    list.AddForceDiagram({{{0, 0.1}, {2.5, 0.25}}, "Resin"});
    list.GetProperty(0)->GetUserDefined().SetBoltForceDiagramId(0);
    list.GetProperty(0)->GetUserDefined().SetEfficiencyFactor(false);
    EXPECT_EQ((Lines{"    Bolt Type: User-Defined", "    User-Defined Support Function",
                     "      Function: Resin", "        Point: 1 Distance: 0 m Capacity: 0.1 MN",
                     "        Point: 2 Distance: 2.5 m Capacity: 0.25 MN", "    Shear Strength: Unused",
                     "    Bolt Orientation Efficiency: Unused"}),
              PropertyLines(list, 2));

    // A diagram ID that names no diagram is reported as no diagram.
    list.GetProperty(0)->GetUserDefined().SetBoltForceDiagramId(3);
    // With a diagram found, index 2 would hold its "Function:" line. Shear strength there shows
    // that the name and points were both left out.
    const Lines lines = PropertyLines(list, 2);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ("    Shear Strength: Unused", lines[2]);
}

} // namespace
