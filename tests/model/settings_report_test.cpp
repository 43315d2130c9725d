/*
 * Checks the report text of the joint sets, the scale wedge settings and the shotcrete properties.
 * Each report test lets one of these write into the fixture's report, then reads the section back
 * by its id and compares the lines. Number of decimals and unit labels come from the unit system
 * and decimal places the report points to, so a test can change the unit system after the report
 * is built. Labels of joint measures also need the joint set list, which supplies the orientation
 * shown in them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"
#include "model/joint_set_list.h"
#include "model/scale_data_type.h"
#include "model/scale_wedge_settings.h"
#include "model/shotcrete_property_list.h"
#include "model/wedge_name_source.h"
#include "tests/model/report_lines.h"

namespace {

using Lines = std::vector<std::string>;

// A report on a unit system with the default decimal places: 2 for angles,
// lengths, areas and forces, 3 for weights and volumes, 0 for orientations.
class ReportFixture : public ::testing::Test
{
protected:
    // Gives an empty list when the section was not written, so the comparison fails without
    // touching a null pointer.
    Lines SectionOf(int id) const
    {
        const CReportSection* section = report.FindSection(id);
        return section ? SectionLines(*section) : Lines{};
    }

    // The units and decimals must stay declared before the report, which takes their addresses:
    // members are built in this order and destroyed in reverse.
    CUnitSystem units{1};
    CDecimalPlaces decimals;
    CReport report{&units, &decimals};
};

using JointOrientationReport = ReportFixture;

TEST_F(JointOrientationReport, SelectedJointsWithTheAngleDecimals)
{
    CJointSetList joints;
    // A fourth set, at index 3, is made and then chosen as the second joint, so Joint 2 below
    // shows its dip and not that of the set at index 1.
    joints.SetSize(4);
    joints.GetJointSet(3)->SetDip(7.5);
    joints.SetJointB(3);
    joints.AddToReport(report);
    // The whole part is padded with zeros, to two digits for a dip and three for a dip direction:
    // 7.5 prints as 07.50 and 40 as 040.00.
    EXPECT_EQ((Lines{"Joint Orientations", "  ", "  Joint 1", "    Dip: 45.00°", "    Dip Direction: 180.00°",
                     "  Joint 2", "    Dip: 07.50°", "    Dip Direction: 040.00°", "  Joint 3", "    Dip: 45.00°",
                     "    Dip Direction: 296.00°"}),
              SectionOf(kReportSectionJointOrientations));
}

// A slot that holds no joint set keeps its heading and shows no orientation.
TEST_F(JointOrientationReport, SlotHoldingNoJointSetHasOnlyItsHeading)
{
    CJointSetList joints;
    // Both -1 and 9 match no joint set; the second joint is left at its default and still prints
    // its orientation.
    joints.SetJointA(-1);
    joints.SetJointC(9);
    joints.AddToReport(report);
    EXPECT_EQ((Lines{"Joint Orientations", "  ", "  Joint 1", "  Joint 2", "    Dip: 45.00°",
                     "    Dip Direction: 060.00°", "  Joint 3"}),
              SectionOf(kReportSectionJointOrientations));
}

TEST(ScaleDataTypeLabel, JointMeasuresNameTheSelectedJoint)
{
    CJointSetList joints;
    // The brackets hold dip and dip direction in the given number format, padded as in the report:
    // 45/060. Types 7 and 11 below belong to no joint and keep their plain names.
    EXPECT_EQ("Joint 1 (45/180) Trace Length", GetScaleDataTypeLabel(1, joints, "%.0f"));
    EXPECT_EQ("Joint 3 (45/296) Trace Length", GetScaleDataTypeLabel(3, joints, "%.0f"));
    EXPECT_EQ("Joint 2 (45/060) Persistence", GetScaleDataTypeLabel(5, joints, "%.0f"));
    EXPECT_EQ("Wedge Volume", GetScaleDataTypeLabel(7, joints, "%.0f"));
    EXPECT_EQ("Out Of Plane Length", GetScaleDataTypeLabel(11, joints, "%.0f"));
    EXPECT_EQ("", GetScaleDataTypeLabel(0, joints, "%.0f"));
    EXPECT_EQ("", GetScaleDataTypeLabel(12, joints, "%.0f"));
    // With no joint set at index 8 there is no orientation to show, so the label falls back to the
    // plain name of the type.
    joints.SetJointA(8);
    EXPECT_EQ("Joint One Trace Length", GetScaleDataTypeLabel(1, joints, "%.0f"));
}

using ScaleReport = ReportFixture;

TEST_F(ScaleReport, ValuesCarryTheDecimalsAndUnitOfTheirMeasure)
{
    struct Row
    {
        int unitSystem;
        int type;
        const char* text;
    };
    // The unit system changes the label and not the number: a weight of 2.0 prints as 2.000 tonnes
    // in system 1 and 2.000 MN in system 2. Types 0 and 12 are unknown and give an empty text.
    const Row rows[] = {
        {1, kScaleWedgeVolume, "2.000 m3"},      {1, kScaleWedgeWeight, "2.000 tonnes"},
        {2, kScaleWedgeWeight, "2.000 MN"},      {3, kScaleFaceArea, "2.00 ft2"},
        {4, kScaleApexHeight, "2.00 ft"},        {1, kScaleJointTwoPersistence, "2.00 m"},
        {1, 0, ""},                              {1, 12, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        units.SetType(row.unitSystem);
        EXPECT_EQ(row.text, CScaleWedgeSettings::FormatScaleValue(report, row.type, 2.0));
    }
}

TEST_F(ScaleReport, NoEnabledEntryMeansNotUsed)
{
    CScaleWedgeSettings settings;
    settings.SetDefaults();
    // The defaults contain all the groups, but none of their entries is enabled, so one line
    // replaces the list.
    settings.AddToInfoReport(report, nullptr, CJointSetList());
    EXPECT_EQ((Lines{"Scale Wedges Settings", "  ", "  Not Used"}), SectionOf(kReportSectionScaleWedges));
}

// Names slots 0-7 only, as when the end wedges were not computed.
class PerimeterWedgeNames : public IWedgeNameSource
{
public:
    // Slots count from 0 and names from 1, so slot 2 is Perimeter Wedge [3]. An empty name tells
    // the report that the slot holds no wedge.
    std::string GetWedgeName(int slot) const override
    {
        return slot >= 0 && slot < 8 ? "Perimeter Wedge [" + std::to_string(slot + 1) + "]" : std::string();
    }
};

class ScaledWedges : public ScaleReport
{
protected:
    void SetUp() override
    {
        // Has to come first, because Enable uses the group pointer unchecked and a new settings
        // object has no groups.
        settings.SetDefaults();
        // The volume is enabled before the trace length, yet the reports below list the trace
        // length first: lines follow the type order, not the order of the calls.
        Enable(2, kScaleWedgeVolume, 4.0);
        Enable(2, kScaleJointOneTraceLength, 1.5);
        Enable(9, kScaleApexHeight, 0.25);
    }

    void Enable(int info, int type, double value)
    {
        CScaleEntry* entry = settings.GetInfo(info)->EditScaleEntry(type);
        entry->SetEnabled(true);
        entry->SetScaledValue(value);
    }

    CScaleWedgeSettings settings;
    CJointSetList joints;
};

TEST_F(ScaledWedges, WithoutWedgesEverySlotIsListedByNumber)
{
    // Without a name source a group is headed by its index plus one, so groups 2 and 9 become
    // Wedge 3 and Wedge 10. Groups with nothing enabled are left out.
    settings.AddToInfoReport(report, nullptr, joints);
    EXPECT_EQ((Lines{"Scale Wedges Settings", "  ", "  ", "  Wedge 3", "    Scale Joint 1 (45/180) Trace Length: 1.50 m",
                     "    Scale Wedge Volume: 4.000 m3", "  ", "  Wedge 10", "    Scale Apex Height: 0.25 m"}),
              SectionOf(kReportSectionScaleWedges));
}

TEST_F(ScaledWedges, WithWedgesOnlyTheSlotsHoldingOneAreListed)
{
    const PerimeterWedgeNames names;
    // Slot 9 has an enabled apex height but no name here, so its whole block is dropped.
    settings.AddToInfoReport(report, &names, joints);
    EXPECT_EQ((Lines{"Scale Wedges Settings", "  ", "  ", "  Perimeter Wedge [3]",
                     "    Scale Joint 1 (45/180) Trace Length: 1.50 m", "    Scale Wedge Volume: 4.000 m3"}),
              SectionOf(kReportSectionScaleWedges));
}

using ShotcreteReport = ReportFixture;

TEST_F(ShotcreteReport, ValuesWithDecimalsAndShortLabels)
{
    units.SetType(2);
    CShotcretePropertyList list;
    // The new list already holds one property, so this becomes the second. Its numbers belong to
    // system 3 and are not converted: 20, 0.081 and 4 appear under the labels of system 2.
    list.Add(CShotcreteProperty(1, 3));
    list.AddToInfoReport(report);
    EXPECT_EQ((Lines{"Shotcrete Properties", "  ", "  Shotcrete Property 1", "    Shear Strength: 2.00 MPa",
                     "    Unit Weight: 0.026 MN/m3", "    Thickness: 10.00 cm", "    ", "  Shotcrete Property 2",
                     "    Shear Strength: 20.00 MPa", "    Unit Weight: 0.081 MN/m3", "    Thickness: 4.00 cm", "    "}),
              SectionOf(kReportSectionShotcreteProperties));
    // The blank before each label lasts only while the section is written.
    EXPECT_EQ("", units.GetLabelPrefix());
}

TEST_F(ShotcreteReport, ImperialTonsLabels)
{
    units.SetType(3);
    CShotcretePropertyList list;
    list.SetDefaults(3);
    list.AddToInfoReport(report);
    const Lines lines = SectionOf(kReportSectionShotcreteProperties);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ("    Shear Strength: 20.00 t/ft2", lines[3]);
    EXPECT_EQ("    Unit Weight: 0.081 t/ft3", lines[4]);
    EXPECT_EQ("    Thickness: 4.00 in", lines[5]);
}

} // namespace
