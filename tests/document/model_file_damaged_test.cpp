/*
 * Feeds damaged model text to CModelFile::ReadText and checks that what it loads still keeps the
 * limits the program relies on. One test walks a table of single faults and looks for a warning
 * about each, two pin the values that a read must keep or reset, and the last cuts and overwrites
 * a complete written model. The text is built in memory, and the input lands both in the file's
 * m_content and in objects reached through its links. Each read therefore starts with a new
 * CModelFile and newly made linked objects, so one damaged text cannot affect the next.
 */
#include <random>

#include <gtest/gtest.h>

#include "document/model_repair_limits.h"
#include "tests/document/model_file_fixtures.h"
#include "tests/document/supported_model.h"

namespace {

struct SDamagedCase
{
    // Shown through SCOPED_TRACE when a check fails, so it should tell the rows apart.
    const char* name;
    std::string body;     // after the two header lines
    const char* warning;  // a part of the warning; empty when none is due
};

// Damaged files load with a warning naming what was repaired; none crashes,
// hangs or asks for memory in proportion to a number written in it.
TEST(ModelFileDamaged, EachLoadsWithAWarning)
{
    // Selected joints are counted from 0 in the file and from 1 in the warnings: 0, 7 and 2 are
    // reported as 1, 8, 3, and 1, 1 and 2 as 2, 2, 3.
    const SDamagedCase cases[] = {
        {"truncated inside a material",
         ModelLines({"", "start materials:", "  num: 2", "", "  material 1:", "    name: Clay", "    cohesion: 0.0"}),
         "materials: the section has no end line"},
        {"section end missing before the next section",
         ModelLines({"", "start materials:", "  num: 1", "", "  material 1:", "    name: Clay", "  end material 1:",
                     "", "start joints:", "  num: 3", "", "  joint 1:", "    dip: 33", "  end joint 1:", "",
                     "end joints:"}),
         "materials: the section has no end line"},
        {"a count far beyond the lines that follow",
         ModelLines({"", "start joints:", "  num: 2000000000", "", "end joints:"}),
         "joints: 2000000000 items announced but only 2 lines follow"},
        {"a negative count", ModelLines({"", "start user bfd:", "  num: -4", "end user bfd:"}),
         "user bfd: the count -4 was read as 0"},
        {"fewer than three joint sets",
         ModelLines({"", "start joints:", "  num: 1", "", "  joint 1:", "    dip: 33", "  end joint 1:", "",
                     "end joints:"}),
         "joints: the file held 1 joint set(s)"},
        {"selected joints out of range",
         ModelLines({"", "start joint combinations:", "  selected joint A: 0", "  selected joint B: 7",
                     "  selected joint C: 2"}),
         "the selected joints 1, 8, 3 are not three different joint sets"},
        {"a repeated selected joint",
         ModelLines({"", "start joint combinations:", "  selected joint A: 1", "  selected joint B: 1",
                     "  selected joint C: 2"}),
         "the selected joints 2, 2, 3"},
        {"a 10^9 joint spacing",
         ModelLines({"", "start materials:", "  num: 1", "", "  material 1:", "    spacing: 1e9",
                     "  end material 1:", "", "end materials:"}),
         "material 1: the spacing 1e+09 was replaced by 1"},
        {"a negative joint spacing",
         ModelLines({"", "start materials:", "  num: 1", "", "  material 1:", "    spacing: -2",
                     "  end material 1:", "", "end materials:"}),
         "material 1: the spacing -2 was replaced by 1"},
        {"no joint property at all", ModelLines({"", "start materials:", "  num: 0", "", "end materials:"}),
         "materials: the file held no joint property"},
        {"a force diagram index out of range",
         ModelLines({"", "start bolt properties:", "  num: 1", "", "  bolt property 1:", "    type: user-defined",
                     "", "    user-defined:", "      bolt force diagram ID: 3", "    end user-defined:", "",
                     "  end bolt property 1:", "", "end bolt properties:"}),
         "bolt property 1: there is no bolt force diagram 3"},
        {"too many element counts",
         ModelLines({"", "stresses:", "  num elements: 1000000000", "  num joint sample points: 0",
                     "end stresses:"}),
         "stresses: num elements 1000000000 lies outside 0 to 100000; 100 is kept"},
        {"a sample count of zero",
         ModelLines({"", "stresses:", "  num joint sample points: 0", "end stresses:"}),
         "num joint sample points 0 lies outside 1 to 100000"},
        {"scan counts outside the setters' limits",
         ModelLines({"", "start optimization settings:", "  num trend: 1", "  num only plunge: 2000000"}),
         "num trend 1 is not a usable number of samples; 37 is kept"},
        {"a force diagram announcing more points than it has",
         ModelLines({"", "start user bfd:", "  num: 1", "", "  bolt force diagram 1:", "    name: short",
                     "    num points: 5", "      bfd pt 0:\t0, 1", "      bfd pt 1:\t2, 1", "",
                     "  end bolt force diagram 1:", "", "end user bfd:"}),
         "bolt force diagram 1: 5 points announced, 2 read"},
        {"an incomplete scale target",
         ModelLines({"", "start scale wedge info:", "", "  scale info:", "      wedge selection: 1 0 1 ",
                     "      data type: Wedge Volume", "      scaled value: 3", "  end scale info:", "",
                     "end scale wedge info:"}),
         "scale wedge info: the target at line 6 is incomplete"},
        {"values that are not numbers keep the defaults and are named with their lines",
         ModelLines({"", "project settings:", "  gamma rock: nan", "  tunnel length: 1e999",
                     "  design factor of safety: 0x2"}),
         "line 6: tunnel length \"1e999\" is not a usable number; 10 m is kept"},
    };
    for (const SDamagedCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The scale targets live outside m_content and are reached by pointer. They are declared
        // before the file so that they outlive it.
        CScaleWedgeSettings targets;
        targets.SetDefaults();
        CModelFile file;
        file.m_links.scale_wedge_settings = &targets;
        // Damage must not make the read fail. A failed assertion here ends the whole test, so
        // later rows are not run, while the EXPECT checks below let the loop go on.
        ASSERT_TRUE(file.ReadText(kModelHeader + row.body)) << file.GetErrorMessage();
        const std::string warning = file.GetWarningMessage();
        // The first character is read directly, so a row must give an empty string and not a null
        // pointer.
        if (*row.warning == '\0')
            EXPECT_EQ(warning, "");
        else
            EXPECT_NE(warning.find(row.warning), std::string::npos) << warning;
        // These checks hold for every row, whatever section it damages: at least three joint sets,
        // a selection that forms a valid combination of them, and at least one joint property.
        const CJointSetList& joints = file.m_content.joint_sets;
        EXPECT_GE(joints.GetSize(), 3);
        EXPECT_GE(CJointSetList::CombinationIndex(joints.GetJointA(), joints.GetJointB(), joints.GetJointC(),
                                                  joints.GetSize()),
                  0);
        EXPECT_GE(file.m_content.joint_properties.GetSize(), 1);
    }
}

// A general number parser such as strtod would accept "nan" and "0x2", and 1e999 overflows a
// double. All three must leave the field at its default.
TEST(ModelFileDamaged, ValuesThatAreNotNumbersKeepTheFieldsValue)
{
    CModelFile file;
    ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "project settings:", "  gamma rock: nan",
                                                         "  tunnel length: 1e999", "  design factor of safety: 0x2",
                                                         "  tunnel trend: -0", "  tunnel plunge: 3.009 beta"})));
    const CProjectSettings defaults;
    const CProjectSettings& read = file.m_content.project_settings;
    EXPECT_EQ(read.GetRockUnitWeight(), defaults.GetRockUnitWeight());
    EXPECT_EQ(read.GetTunnelLength(), 10.0);
    EXPECT_EQ(read.GetDesignFactorOfSafety(), 1.5);
    // Compares equal for 0.0 and -0.0 alike, so the sign of the "-0" in the text is not tested.
    EXPECT_EQ(read.GetTrend(), 0.0);
    // The leading number is used and the text after it is ignored.
    EXPECT_EQ(read.GetPlunge(), 3.009);
}

TEST(ModelFileDamaged, AScaleTargetSwitchedOnSinceTheSnapshotIsSwitchedOffByTheRead)
{
    CScaleWedgeSettings targets;
    targets.SetDefaults();
    // Switched on before the read, because the section read below names no target. The entry can
    // only end up off if the read resets what the text leaves out.
    targets.GetInfo(0)->EditScaleEntry(kScaleApexHeight)->SetEnabled(true);
    CModelFile file;
    file.m_links.scale_wedge_settings = &targets;
    ASSERT_TRUE(file.ReadText(kModelHeader + ModelLines({"", "start scale wedge info:", "", "end scale wedge info:"})));
    EXPECT_FALSE(targets.GetInfo(0)->GetScaleEntry(kScaleApexHeight).IsEnabled());
}

// Every cut of a complete file with every kind of support, and a few
// thousand bytes overwritten at random, must read without a crash (the
// suite runs under the sanitizers); what loads is usable.
void ExpectUsable(const CModelFile& file, const SupportedModel& model)
{
    EXPECT_GE(file.m_content.joint_sets.GetSize(), 3);
    for (int i = 0; i < model.document.patterns->GetPatternCount(); ++i) {
        const CBoltPattern& pattern = *model.document.patterns->GetPattern(i);
        EXPECT_TRUE(IsUsableModelLength(pattern.GetBoltLength()));
        EXPECT_TRUE(IsUsableModelLength(pattern.GetInPlaneSpacing()));
        EXPECT_TRUE(IsUsableModelLength(pattern.GetOutOfPlaneSpacing()));
    }
    for (const CSpotBolt& bolt : model.spotBolts.GetSpotBolts())
        EXPECT_TRUE(bolt.HasBothPoints());
    const CEndBoltPattern lattice = model.endPattern.GetPattern();
    EXPECT_TRUE(IsUsableModelLength(lattice.GetHorizontalSpacing()));
    EXPECT_TRUE(IsUsableModelLength(lattice.GetVerticalSpacing()));
    // The number of bolts is checked apart from the spacings, since usable spacings alone do not
    // show that the point list stays within its limit.
    EXPECT_LE(model.endPattern.GetBoltPoints().size(), static_cast<std::size_t>(kMaxEndBolts));
}

TEST(ModelFileDamaged, CutsAndRandomDamageNeverCrash)
{
    SupportedModel full;
    FillEverySupport(full);
    FillScaleTargets(full.scaleTargets);
    CModelFile fullFile;
    FillEveryInput(fullFile.m_content);
    // Linked before WriteText, so that the text also holds the supports and scale targets kept
    // outside m_content.
    full.Link(fullFile);
    const std::string text = fullFile.WriteText("3.009");

    // Cut after every line, and in the middle of every fourth line.
    std::vector<std::size_t> cuts{0};
    int line = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
        // cuts.back() is still the start of the current line here, so the midpoint has to be added
        // before the line's end. A fourth line starting at 60 with its newline at 80 gives the
        // cuts 70 and then 81.
        if (++line % 4 == 0)
            cuts.push_back((cuts.back() + end) / 2);
        cuts.push_back(end + 1);
    }
    for (std::size_t cut : cuts) {
        SupportedModel model;
        CModelFile file;
        model.Link(file);
        // A refused text is an accepted result. Only a text that loads has to be usable.
        if (file.ReadText(text.substr(0, cut)))
            ExpectUsable(file, model);
    }

    // The fixed seed repeats the same damage on each run with the same standard library, so a
    // failing round can be reproduced.
    std::mt19937 random(20240611);
    // The first 40 bytes stay as written, and the text must be longer than that for the range to
    // be valid.
    std::uniform_int_distribution<std::size_t> position(40, text.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 300; ++round) {
        std::string damaged = text;
        // Up to eight bytes change in a round, as a position can come up twice or a byte can be
        // replaced by its own value.
        for (int i = 0; i < 8; ++i)
            damaged[position(random)] = static_cast<char>(byte(random));
        SupportedModel model;
        CModelFile file;
        model.Link(file);
        if (file.ReadText(damaged))
            ExpectUsable(file, model);
    }
}

}  // namespace
