/*
 * Saves models through CModelFile and reads them back, to show that what the file holds returns
 * unchanged, and that a save or read that cannot succeed is reported. The main test fills two
 * carriers, the m_content inside the file object and a SupportedModel joined to it by Link, writes
 * them, reads them into a second pair and compares the pairs. Link has to come before Write or
 * Read, because the support objects are reached through it. Each test has a temporary folder of
 * its own, made and removed by the fixture, so the tests can count its entries and change its
 * permissions.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/document/model_file_fixtures.h"
#include "tests/document/supported_model.h"

namespace {

// A folder of its own under the temporary folder, removed afterwards.
class ModelFileFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, so it needs a writable string, and the folder's
        // name is known only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "teskra-model-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        std::error_code error;
        // A test may end with the folder read-only, and its entries could not be deleted then.
        // Both calls take an error_code, so a failed clean-up does not throw out of TearDown.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(folder, error);
    }
    static std::string Contents(const std::filesystem::path& path)
    {
        // Binary mode keeps CR and LF as they are on disk, which the byte comparisons rely on. A
        // file that is empty or cannot be opened gives an empty string.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder;
};

// The anchors the file holds and the end points the read recomputes from them.
void ExpectSamePlace(const CPerimeterItem& a, const CPerimeterItem& b)
{
    EXPECT_EQ(b.GetStartAnchor(), a.GetStartAnchor());
    EXPECT_EQ(b.GetEndAnchor(), a.GetEndAnchor());
    EXPECT_EQ(b.GetStartPoint(), a.GetStartPoint());
    EXPECT_EQ(b.GetEndPoint(), a.GetEndPoint());
}

// The first argument is the saved model and the second the loaded one. Each loop indexes both by
// the first model's count, so the counts are asserted equal beforehand. A failed ASSERT leaves
// only this function: the test that called it goes on, with the failure recorded.
void ExpectSameSupport(const SupportedModel& a, const SupportedModel& b)
{
    const COpeningSectionEntity& sectionA = *a.document.section;
    const COpeningSectionEntity& sectionB = *b.document.section;
    ASSERT_EQ(sectionB.GetVertexCount(), sectionA.GetVertexCount());
    for (int i = 0; i < sectionA.GetVertexCount(); ++i)
        EXPECT_EQ(sectionB.GetVertexPoint(i), sectionA.GetVertexPoint(i));
    // Only the loaded section is asked: reading vertices has to make it visible, while a file with
    // no vertices leaves it hidden.
    EXPECT_TRUE(sectionB.IsVisible());

    ASSERT_EQ(b.document.patterns->GetPatternCount(), a.document.patterns->GetPatternCount());
    for (int i = 0; i < a.document.patterns->GetPatternCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "bolt pattern " << i);
        ExpectSamePattern(*a.document.patterns->GetPattern(i), *b.document.patterns->GetPattern(i));
    }

    ASSERT_EQ(b.layers.GetLayerCount(), a.layers.GetLayerCount());
    for (int i = 0; i < a.layers.GetLayerCount(); ++i) {
        CShotcreteLayer layerA;
        CShotcreteLayer layerB;
        a.layers.GetLayer(i, layerA);
        b.layers.GetLayer(i, layerB);
        EXPECT_EQ(layerB.GetPropertyIndex(), layerA.GetPropertyIndex());
        ExpectSamePlace(layerA, layerB);
    }
    ASSERT_EQ(b.pressures.GetTractionCount(), a.pressures.GetTractionCount());
    for (int i = 0; i < a.pressures.GetTractionCount(); ++i) {
        CTraction tractionA;
        CTraction tractionB;
        a.pressures.GetTraction(i, tractionA);
        b.pressures.GetTraction(i, tractionB);
        EXPECT_EQ(tractionB.GetPressure(), tractionA.GetPressure());
        EXPECT_EQ(tractionB.IsPassive(), tractionA.IsPassive());
        ExpectSamePlace(tractionA, tractionB);
    }

    ASSERT_EQ(b.spotBolts.GetSpotBolts().size(), a.spotBolts.GetSpotBolts().size());
    for (std::size_t i = 0; i < a.spotBolts.GetSpotBolts().size(); ++i) {
        SCOPED_TRACE(testing::Message() << "spot bolt " << i);
        ExpectSameSpotBolt(a.spotBolts.GetSpotBolts()[i], b.spotBolts.GetSpotBolts()[i]);
    }

    // The lattice's settings are compared one by one so that a failure names the setting; the bolt
    // points that follow from them are compared last.
    const CEndBoltPattern latticeA = a.endPattern.GetPattern();
    const CEndBoltPattern latticeB = b.endPattern.GetPattern();
    EXPECT_EQ(b.endPattern.GetInstalledFlag(), a.endPattern.GetInstalledFlag());
    EXPECT_EQ(latticeB.GetBoltLength(), latticeA.GetBoltLength());
    EXPECT_EQ(latticeB.GetCentre(), latticeA.GetCentre());
    EXPECT_EQ(latticeB.GetHorizontalSpacing(), latticeA.GetHorizontalSpacing());
    EXPECT_EQ(latticeB.GetVerticalSpacing(), latticeA.GetVerticalSpacing());
    EXPECT_EQ(latticeB.GetBoltProperty(), latticeA.GetBoltProperty());
    EXPECT_EQ(b.endPattern.GetBoltPoints(), a.endPattern.GetBoltPoints());

    EXPECT_TRUE(b.endShotcrete.IsEqual(a.endShotcrete));
    EXPECT_TRUE(b.endPressure.IsEqual(a.endPressure));
    EXPECT_TRUE(b.scaleTargets.IsEqual(a.scaleTargets));
}

// Undo snapshots and recovery are model files too: a field the file drops or
// rounds is lost three ways. Fields the file does not hold, and that this test
// therefore leaves at their defaults: the field stress's contour count, a
// colour's palette flag, a scale entry's maximum and the scaled value of a
// disabled entry, a spot bolt's placing orientation (its points carry its
// direction); the waviness tangent, the support's end points and every bolt
// position are recomputed from what the file holds.
TEST_F(ModelFileFolder, EveryInputAndSupportReadsBackEqualAndASecondSaveIsByteIdentical)
{
    // Both carriers must be filled before Write, which takes the inputs from m_content and the
    // supports from the linked model.
    SupportedModel savedModel;
    FillEverySupport(savedModel);
    FillScaleTargets(savedModel.scaleTargets);
    CModelFile saved;
    FillEveryInput(saved.m_content);
    savedModel.Link(saved);
    const std::filesystem::path path = folder / "every input.tkx";
    ASSERT_TRUE(saved.Write(path, "3.009")) << saved.GetErrorMessage();

    // A second model and file object, so that a value can reach them only through the file on
    // disk.
    SupportedModel loadedModel;
    CModelFile loaded;
    // Without links the read would pass over the support sections silently: it would still succeed
    // with no warning, and the support comparison would fail.
    loadedModel.Link(loaded);
    ASSERT_TRUE(loaded.Read(path)) << loaded.GetErrorMessage();
    EXPECT_EQ(loaded.GetWarningMessage(), "");

    const CModelContent& a = saved.m_content;
    const CModelContent& b = loaded.m_content;
    // The parts are compared before the whole content so that a failure tells which part differs.
    // The title and the force diagrams get lines of their own, so the test does not depend on
    // IsEqual covering them.
    EXPECT_TRUE(a.project_settings.IsEqual(b.project_settings));
    EXPECT_EQ(b.project_settings.GetTitle(), a.project_settings.GetTitle());
    EXPECT_TRUE(a.field_stress.IsEqual(b.field_stress));
    EXPECT_TRUE(a.joint_properties.IsEqual(b.joint_properties));
    EXPECT_TRUE(a.joint_sets.IsEqual(b.joint_sets));
    EXPECT_TRUE(a.combination.IsEqual(b.combination));
    EXPECT_TRUE(a.optimization.IsEqual(b.optimization));
    EXPECT_TRUE(a.seismic.IsEqual(b.seismic));
    EXPECT_TRUE(a.bolt_properties.IsEqual(b.bolt_properties));
    EXPECT_EQ(a.bolt_properties.GetForceDiagrams(), b.bolt_properties.GetForceDiagrams());
    EXPECT_TRUE(a.shotcrete_properties.IsEqual(b.shotcrete_properties));
    EXPECT_TRUE(IsEqual(a, b));
    // The simple bolt force's shear strength used to be written and never read.
    EXPECT_EQ(b.bolt_properties.GetProperty(1)->GetSimpleBoltForce().GetShearStrength(), 25.0);
    EXPECT_TRUE(b.bolt_properties.GetProperty(1)->GetSimpleBoltForce().IsUseShearStrength());
    ExpectSameSupport(savedModel, loadedModel);
    // The lattice at 1 m x 1 m through (0.1, 1.2) on the pentagon: columns at
    // x = -1.9 .. 2.1 and rows at y = 0.2 .. 4.2. Rows 0.2, 1.2 and 2.2 lie
    // below the eaves (3.1): 3 x 5 bolts. The roof rises as
    // y = 3.1 + 0.48 (2.5 - |x|); row 3.2 needs |x| < 2.29 (all 5 columns),
    // row 4.2 needs |x| < 0.21 (only x = 0.1): 15 + 5 + 1 = 21 bolts.
    EXPECT_EQ(loadedModel.endPattern.GetBoltPoints().size(), 21u);

    const std::filesystem::path again = folder / "again.tkx";
    // This save is made from what was read, not from the first model. A value that the read
    // altered and the comparisons above missed would still show as a difference in bytes.
    ASSERT_TRUE(loaded.Write(again, "3.009"));
    EXPECT_EQ(Contents(again), Contents(path));
}

TEST_F(ModelFileFolder, LinesEndInCrLfAndNumbersIgnoreTheLocale)
{
    CModelFile file;
    FillEveryInput(file.m_content);
    const std::string text = file.WriteText("3.009");
    // rfind with position 0 can match only at the very start, so this is a prefix test that does
    // not search the rest of the text.
    EXPECT_EQ(text.rfind("teskra model:\r\n  version: 3.009\r\n", 0), 0u);
    // Counts each LF without a CR just before it: "a\r\nb\n" would give 1. The test for i == 0
    // comes first and keeps text[i - 1] within the string.
    std::size_t bareLineFeeds = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        bareLineFeeds += text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
    EXPECT_EQ(bareLineFeeds, 0u);
    // This is the double that 0.1 + 0.2 gives, and 0.3 is a different one. It takes all 17 digits
    // to read back as the same value, so rounding on output would fail here.
    EXPECT_NE(text.find("  gamma rock: 0.30000000000000004\r\n"), std::string::npos);
    EXPECT_NE(text.find("      bfd pt 2:\t3, 1e-07\r\n"), std::string::npos);
    // The format holds two colour layouts that differ in spelling and in blanks, and both are
    // matched to the character.
    EXPECT_NE(text.find("    colour:   red: 20  green: 200   blue: 32\r\n"), std::string::npos);
    EXPECT_NE(text.find("    color: red: 255   green: 129   blue: 0\r\n"), std::string::npos);
}

TEST_F(ModelFileFolder, LineBreaksInNamesAndTitlesDoNotBreakTheFile)
{
    CModelFile saved;
    // A raw line break would split the value over two lines of the file. The CR and the LF each
    // become one blank, so the title comes back with two blanks between its words.
    saved.m_content.project_settings.SetTitle("two\r\nlines");
    // The LF becomes a blank, and the blanks at both ends and the final colon are gone after the
    // read, which leaves "clay filled".
    saved.m_content.joint_properties.GetProperty(0)->SetName("  clay\nfilled:  ");
    CModelFile loaded;
    ASSERT_TRUE(loaded.ReadText(saved.WriteText("3.009")));
    EXPECT_EQ(loaded.m_content.project_settings.GetTitle(), "two  lines");
    EXPECT_EQ(loaded.m_content.joint_properties.GetProperty(0)->GetName(), "clay filled");
}

TEST_F(ModelFileFolder, AFailedSaveLeavesTheOldFileWhole)
{
    const std::filesystem::path path = folder / "model.tkx";
    CModelFile first;
    ASSERT_TRUE(first.Write(path, "3.009"));
    const std::string before = Contents(path);

    // Without write permission on the folder no entry can be added or replaced in it, though
    // model.tkx itself keeps its own permissions. The save is expected to fail for that reason and
    // not to write into the old file directly.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    CModelFile second;
    second.m_content.project_settings.SetTitle("changed");
    const bool written = second.Write(path, "3.009");
    // The rights are given back before any check, because the skip below leaves the test at once.
    // Root is not held by permission bits, so for root the save would succeed.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    EXPECT_FALSE(written);
    EXPECT_EQ(second.GetErrorMessage().rfind(CModelFile::kMessageCannotWrite, 0), 0u);
    EXPECT_EQ(Contents(path), before);
    // One entry means that only model.tkx is there and the failed save left nothing beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(ModelFileFolder, ASaveThatCannotReplaceItsTargetReportsItAndLeavesNoTemporaryFile)
{
    const std::filesystem::path target = folder / "taken.tkx";
    // A file cannot be renamed over a directory, so the save gets as far as replacing its target
    // and fails there, as root too.
    std::filesystem::create_directory(target);
    {
        std::ofstream(target / "inside.txt") << "kept";
    }
    CModelFile file;
    EXPECT_FALSE(file.Write(target, "3.009"));
    EXPECT_EQ(file.GetErrorMessage().rfind(CModelFile::kMessageCannotWrite, 0), 0u);
    EXPECT_EQ(Contents(target / "inside.txt"), "kept");
    // The iterator does not go into subfolders: the one entry is taken.tkx, and inside.txt is not
    // counted.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(ModelFileFolder, MissingAndOversizedFilesAreRefused)
{
    CModelFile file;
    EXPECT_FALSE(file.Read(folder / "missing.tkx"));
    EXPECT_EQ(file.GetErrorMessage(), CModelFile::kMessageCannotRead);

    const std::filesystem::path big = folder / "big.tkx";
    {
        std::ofstream out(big, std::ios::binary);
        out << "teskra model:\r\n";
    }
    // The limit is 64 x 1024 x 1024 = 67108864 bytes, and this file is one byte over it. Its first
    // line is a proper header, so size is the reason for the refusal. Both sizes round to 64.0
    // MiB, and only the byte counts in the message tell them apart.
    std::filesystem::resize_file(big, CModelFile::kMaxFileSize + 1);
    EXPECT_FALSE(file.Read(big));
    EXPECT_EQ(file.GetErrorMessage(), "The file " + big.string() +
                                          " is too large to be a Teskra model file: it is 67108865 bytes (64.0 MiB), "
                                          "and a model file holds at most 67108864 bytes (64.0 MiB).");
}

}  // namespace
