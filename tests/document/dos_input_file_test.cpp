/*
 * Tests the exchange of a model with the DOS text file of an older program: writing, reading back,
 * the errors and warnings raised on the way, and the import into scratch objects. The files come
 * either from the writer itself or from DosFile, which builds the text by hand so that a bad or
 * unusual line stands at a known place. A DosModel ties settings, joint sets, section and joint
 * properties to one CDosInputFile; a test fills the model and writes, or reads and then inspects
 * the model. Warnings arise while writing, so Write or WriteText has to run before GetWarnings is
 * asked.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/dos_import.h"
#include "document/dos_input_file.h"
#include "document/model_content.h"
#include "model/opening_section_entity.h"
#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"

namespace {

using teskra::platform::ReadFileText;
using teskra::platform::RecordingPrompts;
using teskra::platform::TempFolder;
using teskra::platform::WriteFileText;

// A model and its section with the DOS file bound to them.
struct DosModel {
    // Bind gets the addresses of this object's own members, so a DosModel is used where it was
    // made; a copy would bring along a file bound to the first object's members.
    DosModel() { file.Bind(&content.project_settings, &content.joint_sets, &section, &content.joint_properties); }

    // Takes the vertices without repeating the first one at the end: the writer adds the closing
    // line itself. The old vertices go first, so a test can call this again to replace the
    // section.
    void SetSection(const CPoint2DArray& points)
    {
        section.RemoveAllVertices();
        for (const CPoint2D& p : points)
            section.AppendPoint(p.x, p.y);
    }

    CModelContent content;
    COpeningSectionEntity section;
    // Declared after the objects it is bound to, so it is destroyed before them.
    CDosInputFile file;
};

// Splits at CR LF, the line end of the written files. A CR LF at the very end adds no empty line,
// so back() is the last line with text, which in a written file is the properties line.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        // A last line without CR LF is kept whole; start then lands past the end of the text and
        // the loop stops.
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// A DOS file as the older program writes it, with the data lines given.
std::string DosFile(const std::string& title, const std::vector<std::string>& excavation,
                    const std::string& tunnel, const std::vector<std::string>& planes,
                    const std::string& properties, const std::string& units_comment = "* | Metric|")
{
    std::string text = "* Job Description\n" + title + "\n* Number of lines\n" +
                       std::to_string(excavation.size()) + "\n* | Line |\n";
    for (const std::string& line : excavation)
        text += line + "\n";
    text += "* Tunnel\n" + tunnel + "\n* Planes\n";
    for (const std::string& line : planes)
        text += line + "\n";
    // The units comment stands directly above the properties line because the reader consults it
    // for some unit codes. The properties are the unit code, the rock unit weight and the water
    // pressure.
    return text + "* Properties\n" + units_comment + "\n" + properties + "\n";
}

// Number of the line, then x and y of its start and of its end. Each line starts where the one
// before ends, and the fourth returns to 0 0.
const std::vector<std::string> kSquareLines = {"1 0 0 4 0", "2 4 0 4 4", "3 4 4 0 4", "4 0 4 0 0"};
// Dip and dip direction are the first two numbers of a plane; 180, 60 and 296 give three distinct
// planes.
const std::vector<std::string> kThreePlanes = {"45 180 0 30 1", "45 60 0 30 1", "45 296 0 30 1"};

// GoogleTest builds a new fixture for each test, so files and recorded prompts don't carry over.
// The prompts see a message only where a test hands them to the file or to the import.
struct DosFileTest : ::testing::Test {
    std::string Path(const char* name) const { return (folder.path() / name).string(); }
    TempFolder folder;
    RecordingPrompts prompts;
};

TEST_F(DosFileTest, FourVertexTunnelWithTrend135RoundTrips)
{
    DosModel written;
    written.SetSection({{-2.5, 0}, {2.5, 0}, {2.5, 4.75}, {-2.5, 4.75}});
    CProjectSettings& project = written.content.project_settings;
    project.SetTitle("Portal 2 drive, chainage 1250");
    project.SetPlunge(12.4);
    project.SetTrend(135);
    project.SetRockUnitWeight(2.7);
    written.content.joint_sets.GetJointSet(0)->SetDip(62.5);
    written.content.joint_properties.GetProperty(0)->SetCohesion(1.25);
    written.content.joint_properties.GetProperty(0)->SetConstantWaterPressure(0.5);
    ASSERT_TRUE(written.file.Write(Path("tunnel.dat")));

    // Indices count from 0, so lines[3] is the fourth line of the file.
    const std::vector<std::string> lines = LinesOf(ReadFileText(Path("tunnel.dat")));
    // Four excavation lines, the last running from vertex 4 back to vertex 1.
    ASSERT_GT(lines.size(), 12u);
    EXPECT_EQ(lines[3], "4");
    EXPECT_EQ(lines[9], "      1   -2.5 0 2.5 0");
    EXPECT_EQ(lines[12], "      4   -2.5 4.75 -2.5 0");
    // Six significant digits keep 135 as it is (two would write 1.4e+02).
    EXPECT_EQ(lines[18], "   12.4 135");

    // A second model does the reading, so the values checked below can't be left over from the one
    // written.
    DosModel read;
    read.file.SetPrompts(&prompts);
    ASSERT_TRUE(read.file.Read(Path("tunnel.dat"))) << read.file.GetErrorMessage();
    EXPECT_EQ(read.content.project_settings.GetTitle(), "Portal 2 drive, chainage 1250");
    // Exact comparison holds because these values have few digits: the text 12.4 parses to the
    // same double as the literal 12.4.
    EXPECT_EQ(read.content.project_settings.GetTrend(), 135.0);
    EXPECT_EQ(read.content.project_settings.GetPlunge(), 12.4);
    EXPECT_EQ(read.content.project_settings.GetRockUnitWeight(), 2.7);
    EXPECT_EQ(read.content.project_settings.GetUnitSystem().GetType(), 1);
    ASSERT_EQ(read.section.GetVertexCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(read.section.GetVertexPoint(i), written.section.GetVertexPoint(i)) << i;
    ASSERT_EQ(read.content.joint_sets.GetSize(), 3);
    EXPECT_EQ(read.content.joint_sets.GetJointSet(0)->GetDip(), 62.5);
    EXPECT_EQ(read.content.joint_sets.GetJointSet(0)->GetJointPropertyName(), "Joint Properties 1");
    EXPECT_EQ(read.content.joint_properties.GetProperty(0)->GetCohesion(), 1.25);
    // The file has a single water pressure. The 0.5 set on the first property before writing
    // therefore comes back on the third one too.
    EXPECT_EQ(read.content.joint_properties.GetProperty(2)->GetConstantWaterPressure(), 0.5);
    EXPECT_TRUE(prompts.records().empty());
}

TEST_F(DosFileTest, CommentLinesCarryCodePage437DegreeAndSquaredBytes)
{
    DosModel model;
    model.SetSection({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const std::string text = model.file.WriteText();
    int degree = 0, squared = 0, other_high = 0;
    for (const char c : text) {
        // Where char is signed, byte F8 would be negative and match none of the comparisons below
        // without this cast.
        const auto byte = static_cast<unsigned char>(c);
        degree += byte == 0xF8;
        squared += byte == 0xFD;
        // Text left in UTF-8 would show up here: its degree sign is the two bytes C2 B0 and its
        // squared sign C2 B2, none of which is F8 or FD.
        other_high += byte >= 0x80 && byte != 0xF8 && byte != 0xFD;
    }
    // Degrees: two in the tunnel heading, three in the planes heading.
    // Squared: once in the planes heading, once in the properties heading.
    EXPECT_EQ(degree, 5);
    EXPECT_EQ(squared, 2);
    EXPECT_EQ(other_high, 0);
    EXPECT_NE(text.find("* |    (\xF8)   |    (\xF8)   |(Tonne/m\xFD)|    (\xF8)   |   (m)    |\r\n"),
              std::string::npos);
}

TEST_F(DosFileTest, ScanErrorReportsItsLine)
{
    DosModel model;
    model.file.SetPrompts(&prompts);
    // Line 7 of the file is the second excavation line, cut short.
    WriteFileText(Path("cut.dat"),
                  DosFile("Cut", {"1 0 0 4 0", "2 4 0", "3 4 4 0 4"}, "0 0", kThreePlanes, "1 2.6 0"));
    EXPECT_FALSE(model.file.Read(Path("cut.dat")));
    ASSERT_EQ(prompts.MessageTexts().size(), 1u);
    // The message quotes the line number, counted from 1 with comment lines included, and then the
    // text of the line.
    EXPECT_NE(prompts.MessageTexts()[0].find("Line with problem was: 7\n2 4 0\nError Code: 1 ( ERROR_SCAN )"),
              std::string::npos)
        << prompts.MessageTexts()[0];
}

TEST_F(DosFileTest, TwoExcavationLinesAreADataError)
{
    DosModel model;
    WriteFileText(Path("two.dat"), DosFile("Two", {"1 0 0 4 0", "2 4 0 0 0"}, "0 0", kThreePlanes, "1 2.6 0"));
    EXPECT_FALSE(model.file.Read(Path("two.dat")));
    EXPECT_NE(model.file.GetErrorMessage().find("Line with problem was: 4\n2\nError Code: 2 ( ERROR_DATA )"),
              std::string::npos)
        << model.file.GetErrorMessage();
}

struct PlaneCase {
    const char* line;
    double dip;
    double dip_direction;
};

// In the third case only the direction changes: 370 - 360 = 10, with the dip left at 45.
TEST_F(DosFileTest, PlaneOrientationsAreNormalised)
{
    // A dip of -30 towards 10 is the same plane as a dip of 30 towards
    // 10 + 180 = 190; a dip of 100 towards 350 leans past vertical, so it is
    // 180 - 100 = 80 towards 350 + 180 - 360 = 170.
    const PlaneCase cases[] = {{"-30 10 0 30 1", 30, 190}, {"100 350 0 30 1", 80, 170}, {"45 370 0 30 1", 45, 10}};
    for (const PlaneCase& row : cases) {
        SCOPED_TRACE(row.line);
        DosModel model;
        // The case replaces the first plane; the other two are valid and fill the file up to its
        // three planes.
        WriteFileText(Path("planes.dat"), DosFile("P", kSquareLines, "0 0",
                                                  {row.line, "45 60 0 30 1", "45 296 0 30 1"}, "1 2.6 0"));
        ASSERT_TRUE(model.file.Read(Path("planes.dat"))) << model.file.GetErrorMessage();
        EXPECT_NEAR(model.content.joint_sets.GetJointSet(0)->GetDip(), row.dip, 1e-12);
        EXPECT_NEAR(model.content.joint_sets.GetJointSet(0)->GetDipDirection(), row.dip_direction, 1e-12);
    }
}

// The system is the expected type number: 1 for metric, 3 for imperial.
struct UnitsCase {
    const char* name;
    const char* properties;
    const char* comment;
    int system;
};

TEST_F(DosFileTest, UnitsCodeAndMetricCommentChooseTheUnitSystem)
{
    // In the first two cases the comment contradicts the code, which shows that codes 1 and 2
    // decide alone. With code 5 the comment decides: Metric gives 1, its absence gives 3.
    const UnitsCase cases[] = {
        {"code 1", "1 2.6 0", "* |English|", 1},
        {"code 2", "2 0.08 0", "* | Metric|", 3},
        {"code 5 with a Metric comment", "5 2.6 0", "* | Metric|(Tonne/m3)|", 1},
        {"code 5 without", "5 0.08 0", "* |English|(Tons/ft3)|", 3},
    };
    for (const UnitsCase& row : cases) {
        SCOPED_TRACE(row.name);
        DosModel model;
        WriteFileText(Path("units.dat"), DosFile("U", kSquareLines, "0 0", kThreePlanes, row.properties, row.comment));
        ASSERT_TRUE(model.file.Read(Path("units.dat"))) << model.file.GetErrorMessage();
        EXPECT_EQ(model.content.project_settings.GetUnitSystem().GetType(), row.system);
    }
}

TEST_F(DosFileTest, AnImperialFileGetsTheImperialUnitWeightOfWater)
{
    // The file has no field for the unit weight of water, so the expected value comes from a model
    // switched to system 3 and not from a number typed in here.
    DosModel imperial;
    imperial.content.project_settings.SetUnitSystem(3, true);
    const double imperial_water = imperial.content.project_settings.GetWaterUnitWeight();
    DosModel model;
    WriteFileText(Path("imperial.dat"), DosFile("I", kSquareLines, "0 0", kThreePlanes, "2 0.084 0"));
    ASSERT_TRUE(model.file.Read(Path("imperial.dat")));
    EXPECT_EQ(model.content.project_settings.GetWaterUnitWeight(), imperial_water);
    // The rock unit weight is in the file, so changing the unit system must not replace the 0.084
    // with a default.
    EXPECT_EQ(model.content.project_settings.GetRockUnitWeight(), 0.084);
}

TEST_F(DosFileTest, TitlesKeepBlanksAndDigitsAndSurviveTheRoundTrip)
{
    // A title starting with '*' is a comment to the reader: the next data
    // line becomes the title.
    DosModel skipped;
    std::string text = DosFile("*Not the title", kSquareLines, "0 0", kThreePlanes, "1 2.6 0");
    // The searched text is 15 characters long with its line feed, so the new line goes in right
    // below the starred one.
    text.insert(text.find("*Not the title\n") + 15, "Tunnel 7 west 12\n");
    WriteFileText(Path("star.dat"), text);
    ASSERT_TRUE(skipped.file.Read(Path("star.dat")));
    EXPECT_EQ(skipped.content.project_settings.GetTitle(), "Tunnel 7 west 12");

    // The empty and the starred title can't simply be written as they stand, since the reader
    // takes a line starting with '*' for a comment; both must still come back unchanged. The last
    // title is UTF-8 whose two special characters exist in code page 437, so it causes no warning
    // either.
    for (const std::string title : {"", "*starred", "Tunnel 7 west 12", "\xC3\xA9tude \xC2\xB0"}) {
        SCOPED_TRACE(title);
        DosModel written;
        written.SetSection({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        written.content.project_settings.SetTitle(title);
        ASSERT_TRUE(written.file.Write(Path("title.dat")));
        EXPECT_EQ(written.file.GetWarnings(), "");
        DosModel read;
        ASSERT_TRUE(read.file.Read(Path("title.dat"))) << read.file.GetErrorMessage();
        EXPECT_EQ(read.content.project_settings.GetTitle(), title);
    }
}

TEST_F(DosFileTest, MetricMpaIsWrittenAsMetricWithANote)
{
    DosModel model;
    model.SetSection({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    model.content.project_settings.SetUnitSystem(2, true);
    // This call also produces the warnings checked at the end.
    const std::vector<std::string> lines = LinesOf(model.file.WriteText());
    EXPECT_EQ(lines[7], "* |      |   (m)    |   (m)    |   (m)    |   (m)    |");
    // Six blanks, the metric code 1 and four blanks make the 11 characters; the rock unit weight
    // after them is left out of the comparison.
    EXPECT_EQ(lines.back().substr(0, 11), "      1    ");
    EXPECT_NE(model.file.GetWarnings().find(
                  "\n\nUnit System not supported\n review: 1)Unit Weights 2)Joint Strengths 3)Water Pressure"),
              std::string::npos);
}

TEST_F(DosFileTest, OnlyJointAGivesTheWaterPressure)
{
    DosModel model;
    model.SetSection({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    CJointPropertyList& properties = model.content.joint_properties;
    // One property for each joint, linked by name, so that the three can disagree about water
    // pressure.
    properties.SetSize(3);
    for (int i = 0; i < 3; ++i) {
        properties.GetProperty(i)->SetName("P" + std::to_string(i));
        model.content.joint_sets.GetJointSet(i)->SetJointPropertyName("P" + std::to_string(i));
    }
    properties.GetProperty(0)->SetGravityWaterPressure(true);
    properties.GetProperty(0)->SetConstantWaterPressure(3.5);
    properties.GetProperty(1)->SetConstantWaterPressure(9);
    model.content.project_settings.SetRockUnitWeight(2.6);
    // The first joint uses gravity pressure, which the format can't express: 0 is written,
    // although its constant of 3.5 is still set.
    EXPECT_EQ(LinesOf(model.file.WriteText()).back(), "      1    2.6 0");
    EXPECT_NE(model.file.GetWarnings().find("\n\nWater Pressure definition not supported\n review: 1)Water Pressure"),
              std::string::npos);

    properties.GetProperty(0)->SetGravityWaterPressure(false);
    properties.GetProperty(2)->SetGravityWaterPressure(true);
    // Back on constant pressure, the first joint's 3.5 is written. Neither the 9 of the second
    // joint nor the gravity pressure of the third affects the line.
    EXPECT_EQ(LinesOf(model.file.WriteText()).back(), "      1    2.6 3.5");
}

// A change gets both the model and the other inputs, because support, seismic force and field
// stress are held outside CModelContent. Lambdas without captures convert to the plain function
// pointer.
struct LossCase {
    const char* name;
    void (*change)(CModelContent&, CDosOtherInputs&);
    const char* warning;
};

// Every input that a read of the written file would not give back is named,
// so the user knows what the DOS file leaves out.
TEST_F(DosFileTest, WarnsAboutEachInputTheFormatCannotHold)
{
    const LossCase cases[] = {
        {"support", [](CModelContent&, CDosOtherInputs& o) { o.support_installed = true; }, "Support not supported"},
        {"seismic", [](CModelContent&, CDosOtherInputs& o) { o.seismic_enabled = true; }, "Seismic force not supported"},
        {"field stress", [](CModelContent&, CDosOtherInputs& o) { o.field_stress_on = true; }, "Field stress not supported"},
        {"fourth joint set", [](CModelContent& c, CDosOtherInputs&) { c.joint_sets.SetSize(4); },
         "Joint sets beyond the three selected ones not supported"},
        {"tunnel length", [](CModelContent& c, CDosOtherInputs&) { c.project_settings.SetTunnelLength(25); },
         "Tunnel length not supported"},
        {"design factor of safety",
         [](CModelContent& c, CDosOtherInputs&) { c.project_settings.SetDesignFactorOfSafety(2); },
         "Design factor of safety not supported"},
        {"end wedges off", [](CModelContent& c, CDosOtherInputs&) { c.project_settings.SetComputeEndWedges(false); },
         "End wedge setting not supported"},
        {"water unit weight", [](CModelContent& c, CDosOtherInputs&) { c.project_settings.SetWaterUnitWeight(1.1); },
         "Unit weight of water not supported"},
        {"Barton-Bandis joint",
         [](CModelContent& c, CDosOtherInputs&) { c.joint_properties.GetProperty(0)->SetStrengthModel(1); },
         "Joint shear strength properties not supported"},
        {"waviness", [](CModelContent& c, CDosOtherInputs&) { c.joint_properties.GetProperty(0)->SetWaviness(5); },
         "Joint waviness and tensile strength not supported"},
        {"title outside code page 437",
         [](CModelContent& c, CDosOtherInputs&) { c.project_settings.SetTitle("\xE5\x9D\x91\xE9\x81\x93"); },
         "Title characters not supported"},
    };
    for (const LossCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new model for each case, since the check below allows one note and would fail on a
        // second change.
        DosModel model;
        model.SetSection({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
        CDosOtherInputs other;
        row.change(model.content, other);
        // The other inputs have to be set before the write that reports on them.
        model.file.SetOtherInputs(other);
        model.file.WriteText();
        const std::string& warnings = model.file.GetWarnings();
        EXPECT_NE(warnings.find(std::string("\n\n") + row.warning + "\n review: "), std::string::npos) << warnings;
        // A note begins with two line feeds. Searching from position 2 skips those of the first
        // note, so a match would be the start of a second one.
        EXPECT_EQ(warnings.find("\n\n", 2), std::string::npos) << "only one note expected: " << warnings;
    }
}

TEST_F(DosFileTest, AFailedWriteLeavesNoFile)
{
    DosModel model;
    model.SetSection({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    EXPECT_FALSE(model.file.Write(Path("missing-folder/out.dat")));
    EXPECT_FALSE(model.file.GetWriteError().empty());
    model.SetSection({{0, 0}, {4, 0}});
    // The folder exists this time, so the refusal comes from the section: two vertices enclose no
    // area.
    EXPECT_FALSE(model.file.Write(Path("short.dat")));
    EXPECT_FALSE(std::filesystem::exists(Path("short.dat")));

    // Without Bind there is no model to write from or read into, and both calls return false.
    CDosInputFile unbound;
    EXPECT_FALSE(unbound.Write(Path("unbound.dat")));
    EXPECT_FALSE(unbound.Read(Path("unbound.dat")));
}

TEST_F(DosFileTest, ScratchImportRefusesACrossingSectionWithItsReason)
{
    // The first line, 0 0 to 2 2, and the third, 2 0 to 0 2, cross at 1 1. Every line is readable
    // by itself; it is the shape that gets refused.
    WriteFileText(Path("bowtie.dat"),
                  DosFile("B", {"1 0 0 2 2", "2 2 2 2 0", "3 2 0 0 2", "4 0 2 0 0"}, "0 0", kThreePlanes, "1 2.6 0"));
    CModelContent content;
    COpeningSectionEntity section;
    std::string error;
    EXPECT_FALSE(ReadDosInputIntoScratch(Path("bowtie.dat"), content, section, &prompts, error));
    EXPECT_EQ(error, "Cannot import opening section:\n  - Opening Section boundary cannot cross itself");
    // The user is shown the same text the caller receives, and just once.
    EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{error});

    WriteFileText(Path("square.dat"), DosFile("S", kSquareLines, "10 20", kThreePlanes, "1 2.6 0"));
    // Fresh objects, so nothing from the refused import can affect this one.
    CModelContent good;
    COpeningSectionEntity good_section;
    EXPECT_TRUE(ReadDosInputIntoScratch(Path("square.dat"), good, good_section, &prompts, error));
    EXPECT_EQ(good_section.GetVertexCount(), 4);
    EXPECT_EQ(good.project_settings.GetTrend(), 20.0);
}

// The older format held any coordinate; a vertex 372 km out opens as it
// stands (Opening > Coordinate Table... mends it) with a warning after the import that
// names its line and value.
TEST_F(DosFileTest, ScratchImportNamesAVertexBeyondTheLengthLimit)
{
    // The second line still ends at 4 4 while the third starts at 4 372267: a vertex is taken from
    // the start of its line, so this is vertex 3.
    WriteFileText(Path("far.dat"), DosFile("F", {"1 0 0 4 0", "2 4 0 4 4", "3 4 372267 0 4", "4 0 4 0 0"}, "0 0",
                                           kThreePlanes, "1 2.6 0"));
    CModelContent content;
    COpeningSectionEntity section;
    std::string error;
    // The import succeeds although a message is shown; the out-of-range value is a warning here
    // and not an error.
    ASSERT_TRUE(ReadDosInputIntoScratch(Path("far.dat"), content, section, &prompts, error)) << error;
    ASSERT_EQ(prompts.MessageTexts().size(), 1u);
    // The file's eighth line holds the third excavation line.
    EXPECT_EQ(prompts.MessageTexts()[0],
              "The DOS input file holds values that no dialog would accept:\n- line 8: vertex 3 of the opening "
              "section has y = 372267, outside [-100000, 100000]; the vertex is kept as it stands for Opening > "
              "Coordinate Table... to mend");
    CPoint2DArray points;
    section.GetPoints(points);
    // Searching for the point, and not indexing it, leaves the order of the imported vertices
    // open.
    EXPECT_NE(std::find(points.begin(), points.end(), CPoint2D(4, 372267)), points.end());
}

}  // namespace
