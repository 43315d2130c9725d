/*
 * Checks that drawing calls in net units come out as the right DXF codes and values, and that
 * unusable settings, a missing folder or a cancelled prompt are turned away. Most tests open a
 * writer on a file in a temporary folder, draw, and pick values out of GetText with EntityFrom and
 * ValueOf. One closes the file instead and reads it back through CDxfFile. Tests that change
 * settings do so before Open, so that the whole file is written with them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "drawing/dxf/dxf_file.h"
#include "tests/drawing/dxf_lines.h"
#include "drawing/dxf/stereonet_dxf_writer.h"
#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"

namespace {

using teskra::platform::RecordingPrompts;
using teskra::platform::TempFolder;

// The lines of the entities section from the first entity named `name`.
std::vector<std::string> EntityFrom(const std::string& text, const std::string& name) {
  const auto lines = DxfLinesOf(text);
  const auto entities = std::find(lines.begin(), lines.end(), "ENTITIES");
  auto it = std::find(entities, lines.end(), name);
  // One step back from the name takes in its "  0" line, so codes sit at even positions and values
  // at odd ones. A name that is not found gives an empty vector, which ValueOf reports as
  // "<missing>".
  return it == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(it - 1, lines.end());
}

// Walks code and value pairs from index 2, past the entity's own "  0" and name, up to the "  0"
// that opens the next entity. Stepping by two keeps a value that looks like a code from matching.
// Codes are compared with their padding, so "10" would not find " 10".
std::string ValueOf(const std::vector<std::string>& entity, const std::string& code) {
  for (std::size_t i = 2; i + 1 < entity.size() && entity[i] != "  0"; i += 2) {
    if (entity[i] == code) return entity[i + 1];
  }
  return "<missing>";
}

// Members are destroyed in reverse order, so the writer goes before the prompts it points to and
// before the folder that holds its file. Keep it declared last.
class StereonetFixture : public ::testing::Test {
 protected:
  bool OpenWriter() { return writer.Open((folder.path() / "net.dxf").string()); }
  TempFolder folder;
  RecordingPrompts prompts;
  CStereonetDxfWriter writer{&prompts};
};

// A net radius is 10000 drawing units, so with radius 100 a unit is 0.01: the circle gets 100 and
// the text height 500 becomes 5.
TEST_F(StereonetFixture, DefaultsPlaceTheNetAtTheOriginWithRadius100) {
  ASSERT_TRUE(OpenWriter());
  writer.WriteCircle(0, 0, 10000, MakeColour(0, 0, 0));
  writer.WriteText(10000, 0, 500, MakeColour(0, 0, 0), "N\r\n", 1, 2);
  const auto circle = EntityFrom(writer.GetText(), "CIRCLE");
  EXPECT_EQ(ValueOf(circle, " 10"), "0");
  EXPECT_EQ(ValueOf(circle, " 30"), "0");
  EXPECT_EQ(ValueOf(circle, " 40"), "100");
  const auto text = EntityFrom(writer.GetText(), "TEXT");
  // Text positions are also divided by 1.01: 100 / 1.01 = 99.0099.
  EXPECT_EQ(ValueOf(text, " 10"), "99.0099");
  EXPECT_EQ(ValueOf(text, " 11"), "99.0099");
  EXPECT_EQ(ValueOf(text, " 40"), "5");
  EXPECT_EQ(ValueOf(text, " 72"), "     1");
  // The carriage return and the line feed each become a space; left in, they would break the code
  // and value pairing of lines.
  EXPECT_EQ(ValueOf(text, "  1"), "N  ");
  const auto lines = DxfLinesOf(writer.GetText());
  const auto extmax = std::find(lines.begin(), lines.end(), "$EXTMAX");
  ASSERT_NE(extmax, lines.end());
  EXPECT_EQ(*(extmax + 2), "200.500000");
}

// The writer takes no settings whose file would hold a number beyond the
// largest double: a radius above 1e300 or a centre coordinate beyond 1e300
// either way is refused and the settings stay.
TEST_F(StereonetFixture, SettingsThatWouldWriteInfinitiesAreRefused) {
  const struct {
    const char* name;
    void (*change)(CStereonetDxfSettings&);
    bool taken;
  } rows[] = {
      {"radius 1e300", [](CStereonetDxfSettings& s) { s.radius = 1e300; }, true},
      {"radius 1e308", [](CStereonetDxfSettings& s) { s.radius = 1e308; }, false},
      {"radius below 1e-100", [](CStereonetDxfSettings& s) { s.radius = 1e-101; }, false},
      {"centre x -1e300", [](CStereonetDxfSettings& s) { s.centre_x = -1e300; }, true},
      {"centre x -1e308", [](CStereonetDxfSettings& s) { s.centre_x = -1e308; }, false},
      {"centre y 1e301", [](CStereonetDxfSettings& s) { s.centre_y = 1e301; }, false},
      {"centre z -1e301", [](CStereonetDxfSettings& s) { s.centre_z = -1e301; }, false},
  };
  // Each row starts from a fresh writer, so a refused row must still show the defaults, radius 100
  // and centre 0, and not what an earlier row set.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CStereonetDxfWriter fresh;
    CStereonetDxfSettings settings;
    row.change(settings);
    EXPECT_EQ(fresh.SetSettings(settings), row.taken);
    EXPECT_EQ(fresh.GetSettings().radius, row.taken ? settings.radius : 100.0);
    EXPECT_EQ(fresh.GetSettings().centre_x, row.taken ? settings.centre_x : 0.0);
  }
}

// With colour layers on, the colour index is appended to the layer name: blue is index 5, so the
// line lands on "Teskra Stereonet5" while the text stays on the plain layer.
TEST_F(StereonetFixture, ColourLayersNameEntitiesButNotTexts) {
  CStereonetDxfSettings settings;
  settings.colour_layers = true;
  ASSERT_TRUE(writer.SetSettings(settings));
  ASSERT_TRUE(OpenWriter());
  const COLORREF blue = MakeColour(0, 0, 255);
  writer.WriteLine(0, 0, 100, 100, blue, 0);
  writer.WriteText(0, 0, 100, blue, "W", 0, 0);
  EXPECT_EQ(ValueOf(EntityFrom(writer.GetText(), "LINE"), "  8"), "Teskra Stereonet5");
  EXPECT_EQ(ValueOf(EntityFrom(writer.GetText(), "LINE"), " 62"), "     5");
  EXPECT_EQ(ValueOf(EntityFrom(writer.GetText(), "TEXT"), "  8"), "Teskra Stereonet");
  const auto lines = DxfLinesOf(writer.GetText());
  // Nothing was drawn in colour 7, yet its layer name is in the file.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Teskra Stereonet7"), lines.end());
}

TEST_F(StereonetFixture, AllWhiteMakesEveryColourSeven) {
  CStereonetDxfSettings settings;
  settings.all_white = true;
  ASSERT_TRUE(writer.SetSettings(settings));
  ASSERT_TRUE(OpenWriter());
  writer.ExtendBox(-5000, -5000);
  writer.ExtendBox(5000, 5000);
  writer.WriteBorder();
  writer.WriteLine(0, 0, 1, 1, MakeColour(255, 0, 0), 3);
  const auto lines = DxfLinesOf(writer.GetText());
  int colours = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] != " 62") continue;
    // Colours ahead of the ENTITIES line belong to earlier sections and are not held to the rule.
    if (std::find(lines.begin(), lines.end(), "ENTITIES") - lines.begin() > static_cast<long>(i)) continue;
    EXPECT_EQ(lines[i + 1], "     7");
    ++colours;
  }
  // Without a lower bound the test would pass on a file in which no colour was found at all.
  EXPECT_GT(colours, 6);
}

// The first WriteBorder comes before any ExtendBox and writes nothing. Once two corners are known,
// the border is a closed polyline (flag 1) with one vertex per corner.
TEST_F(StereonetFixture, BorderNeedsTheLabelBox) {
  ASSERT_TRUE(OpenWriter());
  writer.WriteBorder();
  EXPECT_TRUE(EntityFrom(writer.GetText(), "POLYLINE").empty());
  writer.ExtendBox(0, 0);
  writer.ExtendBox(10000, 2000);
  writer.WriteBorder();
  const auto border = EntityFrom(writer.GetText(), "POLYLINE");
  EXPECT_EQ(ValueOf(border, " 70"), " 1");
  EXPECT_EQ(ValueOf(border, " 62"), "     1");  // red
  EXPECT_EQ(std::count(border.begin(), border.end(), "VERTEX"), 4);
}

TEST_F(StereonetFixture, ClosedFileIsWholeAndReadsBack) {
  ASSERT_TRUE(OpenWriter());
  writer.WriteLine(-10000, 0, 10000, 0, 0, 0);
  ASSERT_TRUE(writer.Close());
  CDxfTextStream stream;
  ASSERT_TRUE(stream.LoadFile(folder.path() / "net.dxf"));
  CDxfFile reader(&stream, nullptr);
  CDxfChain chain;
  ASSERT_TRUE(reader.ReadEntities(chain, true));
  // Ends at -10000 and 10000 come back as -100 and 100, scaled by the default radius.
  EXPECT_EQ(chain.points, (CPoint2DArray{{-100, 0}, {100, 0}}));
  EXPECT_EQ(chain.layer, "Teskra Stereonet");
  EXPECT_TRUE(prompts.MessageTexts().empty());
}

// The folder "gone" is never created, so Open fails with one message naming the path. Drawing on
// the unopened writer must do no harm, and Close reports failure.
TEST_F(StereonetFixture, MissingFolderIsReportedAndNothingWritten) {
  const std::string path = (folder.path() / "gone" / "net.dxf").string();
  EXPECT_FALSE(writer.Open(path));
  EXPECT_FALSE(writer.IsOpen());
  ASSERT_EQ(prompts.MessageTexts().size(), 1u);
  EXPECT_NE(prompts.MessageTexts()[0].find(path), std::string::npos);
  writer.WriteCircle(0, 0, 1, 0);
  EXPECT_FALSE(writer.Close());
  EXPECT_FALSE(std::filesystem::exists(path));
}

class ScriptedProperties : public IDxfPropertiesPrompt {
 public:
  ScriptedProperties(bool ok, double radius) : m_ok(ok), m_radius(radius) {}
  // The settings are changed even when the answer is a cancel, so the test can tell whether the
  // writer drops those edits.
  bool EditProperties(CStereonetDxfSettings& settings) override {
    settings.radius = m_radius;
    settings.layer_name = "NET";
    return m_ok;
  }

 private:
  bool m_ok;
  double m_radius;
};

TEST_F(StereonetFixture, PropertiesPromptAppliesOnlyAcceptedSettings) {
  ScriptedProperties cancelled(false, 50);
  EXPECT_FALSE(writer.RunPropertiesPrompt(cancelled));
  EXPECT_EQ(writer.GetSettings().radius, 100);
  ScriptedProperties zero_radius(true, 0);
  // Acceptance is all or nothing: radius 0 is refused, and the layer name "NET" that came with it
  // is not taken either.
  EXPECT_FALSE(writer.RunPropertiesPrompt(zero_radius));
  EXPECT_EQ(writer.GetSettings().layer_name, "Teskra Stereonet");
  ScriptedProperties accepted(true, 50);
  EXPECT_TRUE(writer.RunPropertiesPrompt(accepted));
  EXPECT_EQ(writer.GetSettings().radius, 50);
  EXPECT_EQ(writer.GetSettings().layer_name, "NET");
}

}  // namespace
