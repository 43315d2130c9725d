#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/planes_file_reader.h"
#include "tests/platform/named_pipe.h"
#include "tests/platform/temp_folder.h"

namespace {

using teskra::platform::NamedPipe;
using teskra::platform::TempFolder;

// The lines of a planes file with two labelled planes, one skipped line and
// one unlabelled plane, as the planes program writes them.
const std::vector<std::string> kThreePlanes = {
    "Orbel planes", "written for the reader test", "", "2 1 1", "#Set 1", "1 135 30",
    "#Set 2",       "1 200 10",                    "junk", "7 180 90"};

std::string Joined(const std::vector<std::string>& lines, const std::string& end) {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

std::string WriteFile(const TempFolder& folder, const std::string& text) {
  const std::string path = (folder.path() / "planes.obp").string();
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

struct Plane {
  double dip;
  double dip_direction;
  std::string label;
};

// A plane is normal to its pole: a pole plunging p dips the plane 90 - p,
// towards the side opposite the pole's trend (trend - 180, kept in [0, 360)).
//   pole 135/30 -> plane 60/315; pole 200/10 -> 80/20; pole 180/90 -> 0/0.
const std::vector<Plane> kExpectedThree = {{60, 315, "Set 1"}, {80, 20, "Set 2"}, {0, 0, ""}};

std::vector<Plane> PlanesOf(const CPlanesFileReader& reader) {
  std::vector<Plane> planes;
  for (int i = 0; i < reader.GetPlaneCount(); ++i) {
    Plane plane{};
    int count = -1;
    EXPECT_TRUE(reader.GetPlane(i, plane.dip, plane.dip_direction, count, plane.label));
    EXPECT_EQ(count, 0);
    planes.push_back(plane);
  }
  return planes;
}

void ExpectPlanes(const std::vector<Plane>& actual, const std::vector<Plane>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("plane " + std::to_string(i + 1));
    EXPECT_DOUBLE_EQ(actual[i].dip, expected[i].dip);
    EXPECT_DOUBLE_EQ(actual[i].dip_direction, expected[i].dip_direction);
    EXPECT_EQ(actual[i].label, expected[i].label);
  }
}

std::vector<std::string> WithLine(std::vector<std::string> lines, std::size_t index, const std::string& line) {
  lines[index] = line;
  return lines;
}

TEST(PlanesFileReader, ReadsLabelledSkippedAndUnlabelledPlanes) {
  struct Row {
    const char* name;
    std::string text;
  };
  const std::string lf = Joined(kThreePlanes, "\n");
  const Row rows[] = {
      {"LF", lf},
      {"CR LF: no CR stays in a label", Joined(kThreePlanes, "\r\n")},
      {"no line end after the last plane", lf.substr(0, lf.size() - 1)},
      {"lines after the last plane are ignored", lf + "anything\n1 2\n"},
      {"signs and blanks around the numbers",
       Joined(WithLine(WithLine(kThreePlanes, 3, " +2\t1   1 extra"), 5, "\t-1  +135.0 3e1"), "\n")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    CPlanesFileReader reader;
    const std::string path = WriteFile(folder, row.text);
    ASSERT_TRUE(reader.Read(path));
    EXPECT_EQ(reader.GetError(), "");
    EXPECT_EQ(reader.GetPath(), path);
    ExpectPlanes(PlanesOf(reader), kExpectedThree);
  }
}

// A loose reading would import wrong joints or empty the joint table: a
// negative count read as "no planes", a "nan" angle taken as a number, or a
// file cut short taken as complete.
TEST(PlanesFileReader, AMalformedFileFailsWithTheReadMessage) {
  struct Row {
    const char* name;
    std::vector<std::string> lines;
    std::size_t planes_before_failure;
  };
  const std::vector<std::string> cut(kThreePlanes.begin(), kThreePlanes.begin() + 8);
  const Row rows[] = {
      {"cut after the second plane", cut, 2},
      {"cut in the skipped lines", WithLine({kThreePlanes.begin(), kThreePlanes.begin() + 9}, 3, "2 2 1"), 2},
      {"a nan angle", WithLine(kThreePlanes, 5, "1 nan 30"), 0},
      {"an infinite angle", WithLine(kThreePlanes, 7, "1 200 inf"), 1},
      {"an angle too large for a double", WithLine(kThreePlanes, 9, "7 1e400 90"), 2},
      {"a data line with two numbers: the first is the ignored integer", WithLine(kThreePlanes, 5, "135 30"), 0},
      {"a data line with words", WithLine(kThreePlanes, 5, "one 135 30"), 0},
      {"negative counts", WithLine(kThreePlanes, 3, "-1 0 -1"), 0},
      {"a negative skip count", WithLine(kThreePlanes, 3, "2 -1 1"), 0},
      {"two counts", WithLine(kThreePlanes, 3, "2 1"), 0},
      {"a decimal count", WithLine(kThreePlanes, 3, "2.5 1 1"), 0},
      {"a count too large for an int", WithLine(kThreePlanes, 3, "99999999999 0 0"), 0},
      {"only two heading lines", {"a", "b"}, 0},
      {"an empty file", {}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    CPlanesFileReader reader;
    EXPECT_FALSE(reader.Read(WriteFile(folder, Joined(row.lines, "\n"))));
    EXPECT_EQ(reader.GetError(), "Could not read the planes file.");
    EXPECT_EQ(static_cast<std::size_t>(reader.GetPlaneCount()), row.planes_before_failure);
  }
}

const char* const kOutOfRangeHeading =
    "Nothing was imported: the planes file holds planes outside the joint table's ranges, Dip [0,90] and "
    "Dip Direction [0,360]:";

// The reader took any finite pole, so a plunge of 100 became a dip of -10
// and a trend of 1e300 a dip direction of 1e300, which the joint table
// refused only at Apply. A plane outside the table's ranges now fails the
// read, named with its data line (the file's line, from 1). The poles at
// the ends of the ranges give planes on the ranges' ends and are read:
// trend -180 gives dip direction 0, trend 540 gives 360, plunge 90 gives
// dip 0 and plunge 0 gives dip 90.
TEST(PlanesFileReader, APlaneOutsideTheTablesRangesIsNamedWithItsLine) {
  struct Row {
    const char* name;
    std::size_t index;  // of the line in kThreePlanes
    const char* line;
    const char* named;  // empty: the file is read
  };
  const Row rows[] = {
      {"a pole plunging 100", 7, "1 200 100", "line 8: Dip -10"},
      {"a pole of trend 1e300", 9, "7 1e300 90", "line 10: Dip Direction 1e+300"},
      {"a pole of trend 1e300 and plunge -1e300", 5, "1 1e300 -1e300", "line 6: Dip 1e+300, Dip Direction 1e+300"},
      {"a trend below -180", 5, "1 -180.5 30", "line 6: Dip Direction -0.5"},
      {"a plunge below 0", 9, "7 180 -0.25", "line 10: Dip 90.25"},
      {"the lowest trend and plunge", 5, "1 -180 0", ""},
      {"the highest trend and plunge", 7, "1 540 90", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    CPlanesFileReader reader;
    const bool read = reader.Read(WriteFile(folder, Joined(WithLine(kThreePlanes, row.index, row.line), "\n")));
    if (*row.named == '\0') {
      EXPECT_TRUE(read);
      EXPECT_EQ(reader.GetError(), "");
      continue;
    }
    EXPECT_FALSE(read);
    EXPECT_EQ(reader.GetError(), std::string(kOutOfRangeHeading) + "\n- " + row.named);
  }
}

// Every plane out of range is counted, the first twenty named.
TEST(PlanesFileReader, ManyPlanesOutOfRangeAreNamedAFewAndCounted) {
  std::vector<std::string> lines = {"Orbel planes", "all plunging 95", "", "0 0 25"};
  for (int i = 0; i < 25; ++i) lines.push_back("1 180 95");
  TempFolder folder;
  CPlanesFileReader reader;
  EXPECT_FALSE(reader.Read(WriteFile(folder, Joined(lines, "\n"))));
  std::string expected = kOutOfRangeHeading;
  for (int line = 5; line < 25; ++line) expected += "\n- line " + std::to_string(line) + ": Dip -5";
  EXPECT_EQ(reader.GetError(), expected + "\n- and 5 more");
}

TEST(PlanesFileReader, NoPlanesAnnouncedIsAGoodEmptyRead) {
  TempFolder folder;
  CPlanesFileReader reader;
  ASSERT_TRUE(reader.Read(WriteFile(folder, "a\nb\nc\n0 0 0\n")));
  EXPECT_EQ(reader.GetPlaneCount(), 0);
  double dip = 1;
  double dip_direction = 2;
  int count = 3;
  std::string label = "kept";
  EXPECT_FALSE(reader.GetPlane(0, dip, dip_direction, count, label));
  EXPECT_FALSE(reader.GetPlane(-1, dip, dip_direction, count, label));
  EXPECT_EQ(label, "kept");
}

// A path that is no readable file says so and names it; a named pipe among
// them is refused at once instead of waiting for a writer.
TEST(PlanesFileReader, AFileThatCannotBeOpenedSaysSoAndNamesIt) {
  TempFolder folder;
  const NamedPipe pipe(folder.path() / "pipe.obp");
  ASSERT_TRUE(pipe.made());
  CPlanesFileReader reader;
  ASSERT_TRUE(reader.Read(WriteFile(folder, Joined(kThreePlanes, "\n"))));
  for (const std::string& path : {(folder.path() / "missing.obp").string(), folder.path().string(), pipe.path().string()}) {
    SCOPED_TRACE(path);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(reader.Read(path));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(reader.GetError().rfind("Could not open file\n", 0), 0u) << reader.GetError();
    EXPECT_NE(reader.GetError().find("\"" + path + "\""), std::string::npos) << reader.GetError();
    EXPECT_EQ(reader.GetPlaneCount(), 0) << "nothing is left of the earlier read";
  }
}

}  // namespace
