/*
 * Checks how a model text is read section by section: which keys, codes and numbers are taken, and
 * what a field holds when its line gives nothing usable. Each test joins a short body to the
 * common header, reads it into a fresh CModelFile and compares the typed settings in m_content
 * with the expected values. Bodies begin with an empty line, which parts the first section from
 * the header. Where a test expects a value that its body never sets, it relies on the defaults of
 * a fresh file object, so a changed default fails here too.
 */
#include <gtest/gtest.h>

#include "tests/document/model_file_fixtures.h"

namespace {

// A function that returns a value cannot use ASSERT_TRUE, so a failed read is reported with the
// reader's message and the test goes on with whatever the file object holds.
CModelFile ReadBody(const std::string& body)
{
    CModelFile file;
    EXPECT_TRUE(file.ReadText(kModelHeader + body)) << file.GetErrorMessage();
    return file;
}

TEST(ModelFileSections, ProjectSettings)
{
    struct SCase
    {
        const char* title;
        const char* expected;
    };
    // Only an outer pair of quotes is removed: "a "b" c" keeps its inner quotes, and a lone quote
    // has no partner, so it stays as the title itself.
    const SCase titles[] = {{"\"\"", ""}, {"abc", "abc"}, {"\"a \"b\" c\"", "a \"b\" c"}, {"\"", "\""}};
    for (const SCase& row : titles) {
        SCOPED_TRACE(row.title);
        const std::string line = std::string("  title: ") + row.title;
        const CModelFile file = ReadBody(ModelLines({"", "project settings:", line.c_str()}));
        EXPECT_EQ(file.m_content.project_settings.GetTitle(), row.expected);
    }
    const CModelFile imperial =
        ReadBody(ModelLines({"", "project settings:", "  units: Imperial", "  Gamma Rock: 9", "  gamma water: 2",
                             "", "  tunnel length: 99"}));
    const CProjectSettings& project = imperial.m_content.project_settings;
    // The unit system is compared by its bare type number: the text "Imperial" gives 3, while
    // "feet" further down gives 2.
    EXPECT_EQ(project.GetUnitSystem().GetType(), 3);
    // The key in other letters gives no value: the rock keeps the default of
    // the file's imperial units, 0.0843 short tons/ft3.
    EXPECT_EQ(project.GetRockUnitWeight(), 0.0843);
    // The refused line before this key does not end the section, so the water weight is still
    // read.
    EXPECT_EQ(project.GetWaterUnitWeight(), 2.0);
    // The empty line ended the section; the key after it is passed over.
    EXPECT_EQ(project.GetTunnelLength(), 10.0);
    EXPECT_EQ(ReadBody(ModelLines({"", "project settings:", "  units: feet"}))
                  .m_content.project_settings.GetUnitSystem()
                  .GetType(),
              2);
}

TEST(ModelFileSections, StressNamesAreCaseSensitive)
{
    // The section header may be in capitals, but the value texts must match exactly: a number, a
    // lower-case name and an empty value each leave the code at the one expected below.
    const CModelFile file = ReadBody(ModelLines({"", "STRESSES:", "  stress type: 1", "  element type: linear",
                                                 "  contour data type:", "  num elements: 0", "end stresses:"}));
    const CFieldStressSettings& stress = file.m_content.field_stress;
    EXPECT_EQ(stress.GetStressType(), kStressTypeNone);
    EXPECT_EQ(stress.GetElementType(), kElementTypeConstant);
    EXPECT_EQ(stress.GetContourDataType(), kContourDataNone);
    EXPECT_EQ(stress.GetNumElements(), 0);
}

TEST(ModelFileSections, MaterialsAndJoints)
{
    // The list holds one property, so the block for material 5 has no place to go: it must neither
    // lengthen the list nor rename the first property to "ghost".
    const CModelFile file = ReadBody(ModelLines(
        {"", "start materials:", "", "  material 1:", "    strength type: Power Curve", "    waviness: 45",
         "  end material 1:", "", "  material 5:", "    name: ghost", "  end material 5:", "", "end materials:", "",
         "start joints:", "  num: 4", "", "  joint 2:", "    dip: 80", "    joint material name: Joint Properties 1",
         "  end joint 2:", "", "end joints:", "", "start joint combinations:", "  selected joint A: 3",
         "  selected joint B: 1", "", "end joint combinations:"}));
    const CJointPropertyList& properties = file.m_content.joint_properties;
    ASSERT_EQ(properties.GetSize(), 1);  // no "num" line: the count held before
    EXPECT_EQ(properties.GetProperty(0)->GetStrengthModel(), kPowerCurve);
    // The file gives waviness as an angle in degrees and the property holds its tangent. The
    // tangent of 45 degrees is 1 only up to rounding, hence the tolerance.
    EXPECT_NEAR(properties.GetProperty(0)->GetTanWaviness(), 1.0, 1e-15);
    EXPECT_EQ(properties.GetProperty(0)->GetName(), "Joint Properties 1");
    const CJointSetList& joints = file.m_content.joint_sets;
    ASSERT_EQ(joints.GetSize(), 4);
    // Blocks are numbered from 1 and the list from 0, so "joint 2" is index 1. Index 3 exists
    // because of "num: 4" alone and shows the dip of a joint set the text never describes.
    EXPECT_EQ(joints.GetJointSet(1)->GetDip(), 80.0);
    EXPECT_EQ(joints.GetJointSet(3)->GetDip(), 10.0);
    // Two of the three selections: none is taken.
    EXPECT_EQ(joints.GetJointA(), 0);
    EXPECT_EQ(joints.GetJointB(), 1);
    EXPECT_EQ(joints.GetJointC(), 2);
    // Part of a code's name is not enough: "power" does not select the power curve, and the
    // property keeps Mohr-Coulomb.
    EXPECT_EQ(ReadBody(ModelLines({"", "start materials:", "  num: 1", "", "  material 1:", "    strength type: power",
                                   "  end material 1:", "", "end materials:"}))
                  .m_content.joint_properties.GetProperty(0)
                  ->GetStrengthModel(),
              kMohrCoulomb);
}

TEST(ModelFileSections, CombinationStudyAndSeismicCodes)
{
    // The key "wedge selection" stands in two sections and must reach the settings of its own
    // section. The seismic section has no end line and simply runs to the end of the text.
    const CModelFile file = ReadBody(ModelLines(
        {"", "start joint combinations:", "  wedge selection: Wedge 4", "  data type one: wedge volume",
         "  data type two: Excavation Area", "", "start optimization settings:", "  range type: Range of Plunge",
         "  selected wedges: User Defined", "  wedge selection: Wedge 3", "  minimum trend: -20", "",
         "seismic forces:", "  direction: Trend Plunge", "  coefficient: 0.2"}));
    EXPECT_EQ(file.m_content.combination.GetWedgeSelection(), 4);
    // "wedge volume" in lower case does not select a volume quantity, whereas "Excavation Area",
    // written exactly, is taken on the next line.
    EXPECT_EQ(file.m_content.combination.GetQuantityOne(), kQuantityCodeBelowDesignCount);
    EXPECT_EQ(file.m_content.combination.GetQuantityTwo(), kQuantityCodeExcavationArea);
    EXPECT_EQ(file.m_content.optimization.GetRangeType(), kRangeOfPlunge);
    EXPECT_EQ(file.m_content.optimization.GetWedgeSelection(), kWedgeSelectionPerimeter);
    EXPECT_EQ(file.m_content.optimization.GetTrendMin(), -20);
    EXPECT_EQ(file.m_content.seismic.GetDirectionType(), CSeismicSettings::kTrendPlunge);
    EXPECT_EQ(file.m_content.seismic.GetCoefficient(), 0.2);
    EXPECT_EQ(ReadBody(ModelLines({"", "seismic forces:", "  direction: vertical"}))
                  .m_content.seismic.GetDirectionType(),
              CSeismicSettings::kSliding);
}

TEST(ModelFileSections, BoltProperties)
{
    // The type line follows the nested dowel block on purpose: after "end grouted dowel:" the
    // reader must be back among the property's own keys. The dowel values are kept although the
    // type is Swellex.
    const CModelFile file = ReadBody(ModelLines(
        {"", "project settings:", "  units: imperial_tons", "", "start bolt properties:", "  num: 2", "",
         "  bolt property 1:", "", "    grouted dowel:", "      tensile capacity: 17.5",
         "      bolt efficiency method: linear tension/shear", "    end grouted dowel:", "    type: Swellex",
         "    colour:   red: 300  green: 0   blue: 7", "", "  end bolt property 1:", "", "end bolt properties:"}));
    const CBoltPropertyList& bolts = file.m_content.bolt_properties;
    ASSERT_EQ(bolts.GetSize(), 2);
    const CBoltProperty& first = *bolts.GetProperty(0);
    EXPECT_EQ(first.GetType(), kBoltSwellex);
    EXPECT_EQ(first.GetGroutedDowel().GetTensileCapacity(), 17.5);
    EXPECT_EQ(first.GetGroutedDowel().GetEfficiencyMethod(), kEfficiencyLinearTensionShear);
    // A colour part keeps only its low eight bits: 300 - 256 = 44.
    EXPECT_EQ(first.GetColour(), MakeColour(44, 0, 7));
    // The count makes two properties but only the first is described, so the second must equal a
    // freshly built one.
    EXPECT_TRUE(bolts.GetProperty(1)->IsEqual(CBoltProperty(3)));
    EXPECT_EQ(ReadBody(ModelLines({"", "start bolt properties:", "  num: 1", "", "  bolt property 1:",
                                   "    type: rockbolt", "  end bolt property 1:", "", "end bolt properties:"}))
                  .m_content.bolt_properties.GetProperty(0)
                  ->GetType(),
              kBoltMechanicallyAnchored);
}

TEST(ModelFileSections, ForceDiagramsAndShotcrete)
{
    // Diagrams are numbered from 1 but their points from 0. The point lines vary the blank after
    // the comma, and a tab follows the colon; neither may change the numbers read.
    const CModelFile file = ReadBody(ModelLines(
        {"", "start user bfd:", "  num: 1", "", "  bolt force diagram 1:", "    name: test", "    num points: 3",
         "      bfd pt 0:\t0, 1", "      bfd pt 1:\t1,2", "      bfd pt 2:\t2, 0", "",
         "  end bolt force diagram 1:", "", "end user bfd:", "", "start shotcrete properties:", "  num: 1", "",
         "  start shotcrete 1:", "    name: Thin", "    color: red: 1   green: 2   blue: 3", "    thickness: 2.5",
         "  end shotcrete 1:", "", "end shotcrete properties:"}));
    const CBoltForceDiagramArray diagrams = file.m_content.bolt_properties.GetForceDiagrams();
    ASSERT_EQ(diagrams.size(), 1u);
    EXPECT_EQ(diagrams[0].name, "test");
    EXPECT_EQ(diagrams[0].points, (CPoint2DArray{{0.0, 1.0}, {1.0, 2.0}, {2.0, 0.0}}));
    const CShotcretePropertyList& shotcrete = file.m_content.shotcrete_properties;
    ASSERT_EQ(shotcrete.GetSize(), 1);
    EXPECT_EQ(shotcrete.GetProperty(0)->GetName(), "Thin");
    EXPECT_EQ(shotcrete.GetProperty(0)->GetColour(), MakeColour(1, 2, 3));
    EXPECT_EQ(shotcrete.GetProperty(0)->GetThickness(), 2.5);
    // Without a "num" line right after the header the list is emptied.
    EXPECT_EQ(ReadBody(ModelLines({"", "start shotcrete properties:", "", "end shotcrete properties:"}))
                  .m_content.shotcrete_properties.GetSize(),
              0);
}

TEST(ModelFileSections, ScaleTargetsNeedTheLinkAndMatchingFlags)
{
    // The position of the single 1 among the flags picks the target: third place, index 2. The
    // second block sets three flags, matches no target and is dropped without a warning, so its 9
    // must not replace the 4.5.
    const std::string body = ModelLines(
        {"", "start scale wedge info:", "", "  scale info:", "      wedge selection: 0 0 1 0 0 0 0 0 0 0 ",
         "      data type: Apex Height", "      scaled value: 4.5", "  end scale info:", "", "  scale info:",
         "      wedge selection: 1 1 1 0 0 0 0 0 0 0 ", "      data type: Apex Height", "      scaled value: 9",
         "  end scale info:", "", "end scale wedge info:"});
    CScaleWedgeSettings targets;
    targets.SetDefaults();
    CModelFile file;
    // Scale targets are not part of m_content; the reader writes them through this pointer, so the
    // settings object must exist before the read and outlast it.
    file.m_links.scale_wedge_settings = &targets;
    ASSERT_TRUE(file.ReadText(kModelHeader + body));
    EXPECT_EQ(file.GetWarningMessage(), "");
    EXPECT_TRUE(targets.GetInfo(2)->GetScaleEntry(kScaleApexHeight).IsEnabled());
    EXPECT_EQ(targets.GetInfo(2)->GetScaleEntry(kScaleApexHeight).GetScaledValue(), 4.5);

    // With no target linked, the same section is no error and the read still succeeds.
    CModelFile unlinked;
    EXPECT_TRUE(unlinked.ReadText(kModelHeader + body));
}

TEST(ModelFileSections, UnknownSectionsArePassedOver)
{
    // "gamma rock" is a real key of the project settings, but under an unknown header it must not
    // reach them. The known section after the empty line is read again, its header matched despite
    // the capitals.
    const CModelFile file = ReadBody(ModelLines({"", "future section:", "  gamma rock: 5", "  more: 1", "",
                                                 "Project Settings:", "  gamma water: 1.25"}));
    EXPECT_EQ(file.m_content.project_settings.GetWaterUnitWeight(), 1.25);
    EXPECT_EQ(file.m_content.project_settings.GetRockUnitWeight(), CProjectSettings().GetRockUnitWeight());
}

}  // namespace
