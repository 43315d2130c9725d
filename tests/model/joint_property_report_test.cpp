/*
 * Checks the text lines a joint property writes to a report, and the tooltip that carries the same
 * values. For the report tests, a CUnitSystem and a CReport are set up, the property or the list
 * writes into a section, and the lines are read back through SectionLines. The unit system number
 * is given twice, to the property for its default strengths and to the report for its labels, so
 * the two have to agree for the expected numbers to fit their units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/view_transform.h"
#include "foundation/units/unit_system.h"
#include "model/joint_property_list.h"
#include "tests/model/report_lines.h"

namespace {

using Lines = std::vector<std::string>;

Lines ReportOf(const CJointProperty& property, int unitSystem)
{
    CUnitSystem units(unitSystem);
    CReport report(&units, nullptr);
    CReportSection section(kReportSectionJointProperties);
    property.AddToReport(section, report);
    return SectionLines(section);
}

struct StrengthRow
{
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from row to row.
    const char* name;
    int model;
    int unitSystem;
    // Only the parameter lines of the model; the four leading spaces are part of the compared
    // text.
    Lines lines;
};

class JointStrengthReport : public ::testing::TestWithParam<StrengthRow>
{
};

// The water lines, waviness and model name of a new property, then the
// model's parameters with the unit system's labels.
TEST_P(JointStrengthReport, ParametersOfTheModelInUse)
{
    const StrengthRow& row = GetParam();
    CJointProperty property(0, row.unitSystem);
    property.SetStrengthModel(row.model);
    const Lines lines = ReportOf(property, row.unitSystem);
    // Five fixed lines come before the parameters and one closing line after them. With fewer than
    // 6 lines, begin() + 5 would lie past end() - 1 and the range below would be invalid.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ("Joint Properties 1", lines[0]);
    EXPECT_EQ("  Water Pressure", lines[1]);
    // Index 2, the water pressure value, is passed over here because its label changes with the
    // unit system; the Barton-Bandis test below pins it for MPa.
    EXPECT_EQ("  Waviness: 0°", lines[3]);
    EXPECT_EQ("  Shear Strength Model: " + CJointProperty::GetStrengthModelName(row.model, true), lines[4]);
    EXPECT_EQ(row.lines, Lines(lines.begin() + 5, lines.end() - 1));
    EXPECT_EQ("    ", lines.back());
}

// No strength is set by the test, so the numbers are the defaults of the row's unit system:
// cohesion is 10 in system 1 but 2 in system 4. The power curve's c also depends on the system
// (0.3 in system 3), yet it is printed without a unit.
INSTANTIATE_TEST_SUITE_P(
    EveryModel, JointStrengthReport,
    ::testing::Values(
        StrengthRow{"MohrCoulombTonnes", kMohrCoulomb, 1,
                    {"    Phi: 35°", "    Cohesion: 10 tonnes/m2", "    Tensile Strength: 0 tonnes/m2"}},
        StrengthRow{"MohrCoulombKsf", kMohrCoulomb, 4,
                    {"    Phi: 35°", "    Cohesion: 2 ksf", "    Tensile Strength: 0 ksf"}},
        StrengthRow{"BartonBandisMPa", kBartonBandis, 2, {"    JRC: 10", "    JCS: 100 MPa", "    Phi b: 30°"}},
        StrengthRow{"PowerCurveTons", kPowerCurve, 3, {"    a: 0.7", "    b: 1", "    c: 0.3", "    d: 0"}},
        StrengthRow{"HoekBrownTons", kHoekBrown, 3, {"    UCS: 100 tons/ft2", "    m: 3", "    s: 0.1"}},
        StrengthRow{"GeneralizedHoekBrownKsf", kGeneralizedHoekBrown, 4,
                    {"    UCS: 200 ksf", "    mb: 3", "    s: 0.1", "    a: 0.5"}}),
    [](const ::testing::TestParamInfo<StrengthRow>& info) { return std::string(info.param.name); });

TEST(JointPropertyReport, BartonBandisWithConstantWaterPressureInMPa)
{
    CJointProperty property(0, 2);
    property.SetStrengthModel(kBartonBandis);
    EXPECT_EQ((Lines{"Joint Properties 1", "  Water Pressure", "    Constant: 0 MPa", "  Waviness: 0°",
                     "  Shear Strength Model: Barton-Bandis", "    JRC: 10", "    JCS: 100 MPa",
                     "    Phi b: 30°", "    "}),
              ReportOf(property, 2));
}

TEST(JointPropertyReport, GravityWaterPressureGivesTheElevation)
{
    CJointProperty property(0, 3);
    property.SetGravityWaterPressure(true);
    property.SetGroundWaterElevation(12.5);
    property.SetWaviness(7.5);
    const Lines lines = ReportOf(property, 3);
    ASSERT_GE(lines.size(), 4u);
    // With the gravity switch on, the elevation takes the place of the constant pressure at index
    // 2, so the waviness stays at index 3.
    EXPECT_EQ("    Elevation: 12.5 ft", lines[2]);
    EXPECT_EQ("  Waviness: 7.5°", lines[3]);
}

TEST(JointPropertyReport, ListSectionHoldsEveryPropertyInOrder)
{
    // A new list already holds Joint Properties 1; the added property with index 1 becomes the
    // second.
    CJointPropertyList list;
    list.Add(CJointProperty(1, 1));
    CUnitSystem units(1);
    CReport report(&units, nullptr);
    list.AddToReport(report);
    const CReportSection* section = report.FindSection(kReportSectionJointProperties);
    ASSERT_NE(nullptr, section);
    const Lines lines = SectionLines(*section);
    EXPECT_EQ("Joint Properties", lines[0]);
    EXPECT_EQ(kReportFormatHeading, SectionFormats(*section)[0]);
    EXPECT_EQ("  ", lines[1]);
    EXPECT_EQ("  Joint Properties 1", lines[2]);
    EXPECT_EQ(kReportFormatSubHeading, SectionFormats(*section)[2]);
    // Heading and blank line take 0 and 1. The first property fills nine lines, 2 to 10: name,
    // water pressure and its value, waviness, model, three Mohr-Coulomb parameters and the closing
    // line. The second therefore starts at 11.
    EXPECT_EQ("  Joint Properties 2", lines[11]);
    // The list has to undo its indent, or whatever is written to the section next would be
    // shifted.
    EXPECT_EQ(0, section->GetIndentLevel());
}

} // namespace

namespace {

TEST(JointPropertyTooltip, NameAloneOrTheReportLines)
{
    CJointProperty property(0, 2);
    property.SetName("Bedding");
    EXPECT_EQ("Bedding", property.GetTooltipText(kDataTipNone, CUnitSystem(2)));
    // The text ends in four spaces that follow the last parameter without a line break.
    EXPECT_EQ("Bedding\n  Water Pressure\n    Constant: 0 MPa\n  Waviness: 0°\n"
              "  Shear Strength Model: Mohr-Coulomb\n    Phi: 35°\n    Cohesion: 0.1 MPa\n"
              "    Tensile Strength: 0 MPa    ",
              property.GetTooltipText(kDataTipMaximum, CUnitSystem(2)));
}

} // namespace
