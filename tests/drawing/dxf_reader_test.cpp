#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

#include "drawing/dxf/dxf_file.h"
#include "drawing/dxf/dxf_records.h"

namespace {

// A small drawing as a CAD program writes it: a header section, then four
// LINEs forming a closed 10 x 10 square (drawn in mixed order and
// directions), a closed LWPOLYLINE triangle and a quarter ARC.
const char kSample[] =
    "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n"
    "  0\nSECTION\n  2\nENTITIES\n"
    "  0\nLINE\n  8\nEXCAVATION\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n10.0\n 21\n0.0\n 31\n0.0\n"
    "  0\nLINE\n  8\nEXCAVATION\n 10\n10.0\n 20\n10.0\n 11\n0.0\n 21\n10.0\n"
    "  0\nLINE\n  8\nEXCAVATION\n 10\n10.0\n 20\n10.0\n 11\n10.0\n 21\n0.0\n"
    "  0\nLINE\n  8\nEXCAVATION\n 10\n0.0\n 20\n0.0\n 11\n0.0\n 21\n10.0\n"
    "  0\nLWPOLYLINE\n  8\nSUPPORT\n 90\n3\n 70\n1\n"
    " 10\n20.0\n 20\n0.0\n 10\n30.0\n 20\n0.0\n 10\n25.0\n 20\n5.5\n"
    "  0\nARC\n  8\nARCS\n 10\n0.0\n 20\n0.0\n 40\n2.0\n 50\n0.0\n 51\n90.0\n"
    "  0\nENDSEC\n  0\nEOF\n";

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

std::vector<CDxfChain> ReadChains(const std::string& text, std::string* error = nullptr) {
  CDxfTextStream stream(text);
  CDxfFile file(&stream, nullptr);
  std::vector<CDxfChain> chains;
  CDxfChain chain;
  while (file.ReadEntities(chain, true)) chains.push_back(chain);
  if (error) *error = file.GetReadError();
  return chains;
}

const CDxfChain* ChainOn(const std::vector<CDxfChain>& chains, const std::string& layer) {
  for (const CDxfChain& chain : chains) {
    if (chain.layer == layer) return &chain;
  }
  return nullptr;
}

double ShoelaceArea(const CPoint2DArray& closed_ring) {
  double twice = 0.0;
  for (std::size_t i = 0; i + 1 < closed_ring.size(); ++i) {
    twice += closed_ring[i].x * closed_ring[i + 1].y - closed_ring[i + 1].x * closed_ring[i].y;
  }
  return std::fabs(twice) / 2.0;
}

void ExpectSampleChains(const std::vector<CDxfChain>& chains) {
  ASSERT_EQ(chains.size(), 3u);
  const CDxfChain* square = ChainOn(chains, "EXCAVATION");
  ASSERT_TRUE(square);
  EXPECT_TRUE(square->closed);
  ASSERT_EQ(square->points.size(), 5u);
  EXPECT_EQ(square->points.front(), square->points.back());
  EXPECT_DOUBLE_EQ(ShoelaceArea(square->points), 100.0);

  const CDxfChain* triangle = ChainOn(chains, "SUPPORT");
  ASSERT_TRUE(triangle);
  EXPECT_TRUE(triangle->closed);
  ASSERT_EQ(triangle->points.size(), 4u);
  EXPECT_DOUBLE_EQ(ShoelaceArea(triangle->points), 0.5 * 10.0 * 5.5);

  const CDxfChain* arc = ChainOn(chains, "ARCS");
  ASSERT_TRUE(arc);
  EXPECT_FALSE(arc->closed);
  ASSERT_EQ(arc->points.size(), 17u);  // 16 chords
  EXPECT_NEAR(arc->points.front().x, 2.0, 1e-12);
  EXPECT_NEAR(arc->points.front().y, 0.0, 1e-12);
  EXPECT_NEAR(arc->points.back().x, 0.0, 1e-12);
  EXPECT_NEAR(arc->points.back().y, 2.0, 1e-12);
  for (const CPoint2D& p : arc->points) EXPECT_NEAR(std::hypot(p.x, p.y), 2.0, 1e-12);
}

TEST(DxfReaderTest, SampleGivesSquareTriangleAndArc) { ExpectSampleChains(ReadChains(kSample)); }

TEST(DxfReaderTest, CrLfCopyReadsAlike) { ExpectSampleChains(ReadChains(WithCrLf(kSample))); }

TEST(DxfReaderTest, CommaDecimalLocaleReadsAlike) {
  // "5.5" must not read as 5 where the locale's decimal point is a comma.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
      << "de_DE.UTF-8 is not installed; run scripts/install-deps";
  const auto chains = ReadChains(kSample);
  std::setlocale(LC_ALL, previous.c_str());
  ExpectSampleChains(chains);
}

TEST(DxfReaderTest, ReleasingStartsANewReadAndKeepingRewinds) {
  CDxfTextStream stream(kSample);
  CDxfFile file(&stream, nullptr);
  CDxfChain chain;
  int first_pass = 0;
  while (file.ReadEntities(chain, false)) ++first_pass;
  int second_pass = 0;
  while (file.ReadEntities(chain, true)) ++second_pass;
  EXPECT_EQ(first_pass, 3);
  EXPECT_EQ(second_pass, 3);
}

// Each row is the ENTITIES section of a file; the expectation lists the
// chains by layer, point count and closed flag, in reading order.
struct ChainShape {
  std::string layer;
  std::size_t points;
  bool closed;
  friend bool operator==(const ChainShape&, const ChainShape&) = default;
  friend void PrintTo(const ChainShape& shape, std::ostream* os) {
    *os << shape.layer << ": " << shape.points << " points, " << (shape.closed ? "closed" : "open");
  }
};

struct ReaderCase {
  const char* name;
  std::string entities;
  std::vector<ChainShape> expected;
};

std::string Line(const std::string& layer, double x1, double y1, double x2, double y2) {
  auto n = [](double v) { return FormatDxfNumber(v); };
  return "  0\nLINE\n  8\n" + layer + "\n 10\n" + n(x1) + "\n 20\n" + n(y1) + "\n 11\n" + n(x2) +
         "\n 21\n" + n(y2) + "\n";
}

std::string Square(const std::string& last_layer) {
  return Line("EXCAVATION", 0, 0, 1, 0) + Line("EXCAVATION", 1, 0, 1, 1) +
         Line("EXCAVATION", 1, 1, 0, 1) + Line(last_layer, 0, 1, 0, 0);
}

std::string File(const std::string& entities) {
  return "  0\nSECTION\n  2\nENTITIES\n" + entities + "  0\nENDSEC\n  0\nEOF\n";
}

class DxfReaderCases : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(DxfReaderCases, ChainsAsExpected) {
  std::string error;
  const auto chains = ReadChains(File(GetParam().entities), &error);
  EXPECT_EQ(error, "");
  std::vector<ChainShape> shapes;
  for (const CDxfChain& chain : chains) shapes.push_back({chain.layer, chain.points.size(), chain.closed});
  EXPECT_EQ(shapes, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Entities, DxfReaderCases,
    ::testing::Values(
        ReaderCase{"one_line_on_another_layer", Square("OTHER"),
                   {{"EXCAVATION", 4, false}, {"OTHER", 2, false}}},
        ReaderCase{"layers_equal_in_first_eight_characters",
                   Line("EXCAVATION1", 0, 0, 1, 0) + Line("EXCAVATION2", 1, 0, 2, 0),
                   {{"EXCAVATION1", 3, false}}},
        ReaderCase{"point_is_a_closed_pair", "  0\nPOINT\n  8\nP\n 10\n1.0\n 20\n2.0\n",
                   {{"P", 2, true}}},
        ReaderCase{"arc_without_end_angle", "  0\nARC\n  8\nA\n 10\n0\n 20\n0\n 40\n1\n 50\n0\n", {}},
        ReaderCase{"circle_has_33_chords", "  0\nCIRCLE\n  8\nC\n 10\n5\n 20\n5\n 40\n1\n",
                   {{"C", 34, true}}},
        ReaderCase{"closed_polyline_of_four_vertices",
                   "  0\nPOLYLINE\n  8\nPL\n 66\n1\n 70\n1\n"
                   "  0\nVERTEX\n  8\nPL\n 10\n0\n 20\n0\n  0\nVERTEX\n  8\nPL\n 10\n4\n 20\n0\n"
                   "  0\nVERTEX\n  8\nPL\n 10\n4\n 20\n3\n  0\nVERTEX\n  8\nPL\n 10\n0\n 20\n3\n"
                   "  0\nSEQEND\n  8\nPL\n",
                   {{"PL", 5, true}}},
        ReaderCase{"open_lwpolyline_ignores_bulge_of_last_vertex",
                   "  0\nLWPOLYLINE\n  8\nW\n 90\n2\n 70\n0\n 10\n0\n 20\n0\n 10\n1\n 20\n0\n 42\n1.0\n",
                   {{"W", 2, false}}},
        // A LINE lacking its end point is dropped; the reader neither
        // invents a coordinate nor swallows the next entity's groups.
        ReaderCase{"missing_coordinate_drops_only_its_entity",
                   "  0\nLINE\n  8\nBAD\n 10\n0\n 20\n0\n 11\n5\n" + Line("GOOD", 0, 0, 3, 0),
                   {{"GOOD", 2, false}}},
        ReaderCase{"polyline_without_seqend_ends_at_next_entity",
                   "  0\nPOLYLINE\n  8\nPL\n 70\n0\n"
                   "  0\nVERTEX\n 10\n0\n 20\n0\n  0\nVERTEX\n 10\n1\n 20\n0\n" + Line("NEXT", 5, 5, 6, 6),
                   {{"PL", 2, false}, {"NEXT", 2, false}}},
        ReaderCase{"unknown_entities_are_skipped",
                   "  0\nTEXT\n  8\nT\n 10\n0\n 20\n0\n  1\nhello\n" + Line("L", 0, 0, 1, 1),
                   {{"L", 2, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DxfReaderTest, PolylineBulgeTurnsByItsSign) {
  // Side from (0,0) to (2,0) with bulge +1 is a half circle walked counter-
  // clockwise from the first vertex, so it passes below the side (y < 0);
  // bulge -1 puts it above.
  for (const double bulge : {1.0, -1.0}) {
    SCOPED_TRACE(bulge);
    const std::string text = File(
        "  0\nPOLYLINE\n  8\nB\n 70\n0\n"
        "  0\nVERTEX\n 10\n0\n 20\n0\n 42\n" + FormatDxfNumber(bulge) + "\n"
        "  0\nVERTEX\n 10\n2\n 20\n0\n  0\nSEQEND\n");
    const auto chains = ReadChains(text);
    ASSERT_EQ(chains.size(), 1u);
    const CPoint2DArray& points = chains[0].points;
    ASSERT_EQ(points.size(), 17u);
    EXPECT_EQ(points.front(), CPoint2D(0, 0));
    EXPECT_EQ(points.back(), CPoint2D(2, 0));
    EXPECT_NEAR(points[8].x, 1.0, 1e-12);
    EXPECT_NEAR(points[8].y, -bulge, 1e-12);
    for (const CPoint2D& p : points) EXPECT_NEAR(std::hypot(p.x - 1.0, p.y), 1.0, 1e-12);
  }
}

TEST(DxfReaderTest, MatchingToleranceFollowsTheComparedCoordinates) {
  // Far from the origin the tolerance is 1e-8 of the coordinates (0.01 at
  // 1e6); near it, 1e-8. A large drawing elsewhere does not widen it.
  EXPECT_TRUE(DxfPointsMatch({1e6, 0}, {1e6 + 0.009, 0}));
  EXPECT_FALSE(DxfPointsMatch({1e6, 0}, {1e6 + 0.011, 0}));
  EXPECT_TRUE(DxfPointsMatch({0.5, 0.5}, {0.5 + 0.9e-8, 0.5}));
  EXPECT_FALSE(DxfPointsMatch({0.5, 0.5}, {0.5 + 1.1e-8, 0.5}));
  const auto chains = ReadChains(File(Line("FAR", 1e6, 0, 1e6 + 1, 0) + Line("NEAR", 0, 0, 0.001, 0) +
                                      Line("NEAR", 0.0011, 0, 0.002, 0)));
  ASSERT_EQ(chains.size(), 3u);  // the 0.0001 gap near the origin stays open
}

// A value that is no finite number used to refuse the whole drawing, or
// would have put a NaN end into the compares that match ends. Now its entity
// is left out before chaining and listed with the reason, its layer and the
// segments before it; the rest chains as before, each point with the lines
// that give it. Each LINE takes 12 lines of the file, the first entity's
// name standing on line 6.
TEST(DxfReaderTest, AnEntityWithAValueThatIsNoNumberIsLeftOutAndListed) {
  const std::string text =
      File(Square("EXCAVATION") + "  0\nLINE\n  8\nSITE\n 10\n0\n 20\n1\n 11\nabc\n 21\n0\n" +
           "  0\nCIRCLE\n  8\nSITE\n 10\n5\n 20\n5\n 40\nnan\n" +
           // Finite values whose arc overflows to infinite points.
           "  0\nARC\n  8\nHUGE\n 10\n1e308\n 20\n0\n 40\n1e308\n 50\n0\n 51\n90\n" +
           Line("SITE", 0, 1, 5, 5));
  CDxfTextStream stream(text);
  CDxfFile file(&stream, nullptr);
  std::vector<CDxfChain> chains;
  CDxfChain chain;
  while (file.ReadEntities(chain, true)) chains.push_back(chain);
  EXPECT_EQ(file.GetReadError(), "");

  using Dropped = std::tuple<std::string, std::string, std::size_t>;
  std::vector<Dropped> dropped;
  for (const CDxfDroppedEntity& entity : file.GetDroppedEntities())
    dropped.emplace_back(entity.reason, entity.layer, entity.position);
  const std::vector<Dropped> expected = {
      {"LINE at line 54: the value \"abc\" of group code 11 on line 62 is not a finite number", "SITE", 4},
      {"CIRCLE at line 66: the value \"nan\" of group code 40 on line 74 is not a finite number", "SITE", 4},
      {"ARC at line 76: the points of its curve are not finite numbers", "HUGE", 4}};
  EXPECT_EQ(dropped, expected);

  ASSERT_EQ(chains.size(), 2u);
  EXPECT_TRUE(chains[0].closed);
  EXPECT_EQ(chains[0].first_segment, 0u);
  EXPECT_EQ(chains[1].layer, "SITE");
  EXPECT_EQ(chains[1].points, (CPoint2DArray{{0, 1}, {5, 5}}));
  EXPECT_EQ(chains[1].first_segment, 4u);
  // The square runs (0,0) (1,0) (1,1) (0,1) and closes on its first point,
  // each corner given by the groups of the LINE that ends there.
  using Source = std::tuple<std::string, int, int, int, int>;
  std::vector<Source> sources;
  for (const CDxfPointSource& source : chains[0].sources)
    sources.emplace_back(source.entity, source.entity_line, source.x_line, source.y_line, source.bulge_line);
  const std::vector<Source> expected_sources = {{"LINE", 6, 10, 12, 0},  {"LINE", 6, 14, 16, 0},
                                                {"LINE", 18, 26, 28, 0}, {"LINE", 30, 38, 40, 0},
                                                {"LINE", 6, 10, 12, 0}};
  EXPECT_EQ(sources, expected_sources);
}

struct BrokenCase {
  const char* name;
  std::string text;
  const char* message_part;
};

class DxfBrokenFiles : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(DxfBrokenFiles, FailClearlyWithoutChains) {
  std::string error;
  EXPECT_TRUE(ReadChains(GetParam().text, &error).empty());
  EXPECT_NE(error.find(GetParam().message_part), std::string::npos) << error;
}

std::string Truncated(std::size_t keep) { return std::string(kSample).substr(0, keep); }

INSTANTIATE_TEST_SUITE_P(
    Files, DxfBrokenFiles,
    ::testing::Values(
        BrokenCase{"cut_inside_an_entity", Truncated(std::string(kSample).find("LWPOLYLINE") + 20),
                   "ends before"},
        BrokenCase{"cut_after_a_code_line", Truncated(std::string(kSample).find(" 51\n") + 4),
                   "ends before"},
        BrokenCase{"garbled_code_line", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\nxyz\n0\n",
                   "Line 7"},
        BrokenCase{"binary_noise", std::string("\x89PNG\r\n\x1a\n\0\0\0IHDR", 16), "Line 1"},
        BrokenCase{"no_entities_section", "  0\nSECTION\n  2\nHEADER\n  0\nENDSEC\n  0\nEOF\n",
                   "no ENTITIES"},
        BrokenCase{"empty_file", "", "no ENTITIES"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A polyline flag (group 70) is a 16-bit integer. It was read as a double
// and cast, which is undefined for "1e19"; now a value that is not a whole
// number in range refuses the file and names its line, and every usable
// value keeps its old meaning (odd: closed), but that a POLYLINE with a mesh
// bit (16 or 64) set is a surface, listed as not read.
struct FlagCase {
  const char* name;
  const char* flag;
  bool accepted;
  bool closed;
  bool polyline_mesh = false;
};

std::string LwPolylineWithFlag(const std::string& flag) {
  return File("  0\nLWPOLYLINE\n  8\nW\n 90\n3\n 70\n" + flag +
              "\n 10\n0\n 20\n0\n 10\n4\n 20\n0\n 10\n4\n 20\n3\n");
}

std::string PolylineWithFlag(const std::string& flag) {
  return File("  0\nPOLYLINE\n  8\nPL\n 66\n1\n 70\n" + flag +
              "\n  0\nVERTEX\n 10\n0\n 20\n0\n  0\nVERTEX\n 10\n4\n 20\n0\n"
              "  0\nVERTEX\n 10\n4\n 20\n3\n  0\nSEQEND\n");
}

class DxfPolylineFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(DxfPolylineFlags, WholeNumbersInRangeOnly) {
  const FlagCase& row = GetParam();
  // The flag's value line is line 12 of both files.
  for (const auto& [kind, text] : {std::pair{"LWPOLYLINE", LwPolylineWithFlag(row.flag)},
                                   std::pair{"POLYLINE", PolylineWithFlag(row.flag)}}) {
    SCOPED_TRACE(kind);
    std::string error;
    const auto chains = ReadChains(text, &error);
    if (!row.accepted) {
      EXPECT_TRUE(chains.empty());
      EXPECT_EQ(error,
                "Line 12 of the DXF file should hold a whole number from -32768 to 32767 for group "
                "code 70; the file is damaged.");
      continue;
    }
    EXPECT_EQ(error, "");
    if (row.polyline_mesh && std::string(kind) == "POLYLINE") {
      EXPECT_TRUE(chains.empty());
      continue;
    }
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(chains[0].closed, row.closed);
    EXPECT_EQ(chains[0].points.size(), row.closed ? 4u : 3u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, DxfPolylineFlags,
    ::testing::Values(FlagCase{"one", "1", true, true}, FlagCase{"zero", "0", true, false},
                      FlagCase{"blanks_around", "     129 ", true, true},
                      FlagCase{"largest", "32767", true, true, true},
                      FlagCase{"smallest", "-32768", true, false},
                      FlagCase{"beyond_16_bits", "32768", false, false},
                      FlagCase{"beyond_64_bits", "99999999999999999999", false, false},
                      FlagCase{"exponent_beyond_64_bits", "1e19", false, false},
                      FlagCase{"fraction", "1.0", false, false},
                      FlagCase{"text", "closed", false, false}, FlagCase{"empty", "", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DxfReaderTest, IntegerGroupsTakeTheRangeOfTheirCode) {
  // 32 bits for the 90s (vertex counts), 16 bits for the 60s and 70s.
  struct Row {
    int code;
    const char* value;
    std::optional<int> expected;
  };
  const Row rows[] = {{90, "2147483647", 2147483647}, {90, "2147483648", std::nullopt},
                      {90, "-2147483648", -2147483647 - 1}, {62, "256", 256},
                      {62, "40000", std::nullopt}, {70, "+3", 3}, {70, "0x10", std::nullopt}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.code) + " " + row.value);
    const CDxfInteger read = ReadDxfInteger({row.code, row.value, 7});
    EXPECT_EQ(read.value, row.expected);
    EXPECT_EQ(read.error.empty(), row.expected.has_value());
    if (!row.expected) {
      EXPECT_EQ(read.error.rfind("Line 7 of the DXF file", 0), 0u) << read.error;
    }
  }
}

}  // namespace

namespace {

// A 2D entity facing down (extrusion 0, 0, -1), as CAD programs write one
// they mirrored, gives its coordinates in an object system whose x axis is
// the drawing's -x; read as they stood, a mirrored section came in mirrored
// back. The arbitrary axis rule of DXF: for N = (0, 0, -1) both |Nx| and |Ny|
// are below 1/64, so Ax = Wy x N, normalised: (0, 1, 0) x (0, 0, -1) =
// (1 * -1 - 0 * 0, 0 * 0 - 0 * -1, 0 * 0 - 1 * 0) = (-1, 0, 0); Ay = N x Ax =
// (0, 0, -1) x (-1, 0, 0) = (0 * 0 - -1 * 0, -1 * -1 - 0 * 0, 0 * 0 - 0 * -1)
// = (0, 1, 0). The point (x, y) of the entity lies at x Ax + y Ay = (-x, y).
// Angles and bulges keep their sense in the entity's own system, so an arc
// counter-clockwise there runs clockwise in the drawing. LINE and POINT, and
// a 3D POLYLINE, give drawing coordinates whatever their extrusion.
struct PlaneCase {
  const char* name;
  std::string entities;
  std::size_t points;
  std::vector<std::pair<std::size_t, CPoint2D>> expected;  // point index, where it lies
};

class DxfEntityPlanes : public ::testing::TestWithParam<PlaneCase> {};

TEST_P(DxfEntityPlanes, EntitiesStandAsTheDrawingShowsThem) {
  const PlaneCase& row = GetParam();
  std::string error;
  const auto chains = ReadChains(File(row.entities), &error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(chains.size(), 1u);
  const CPoint2DArray& points = chains[0].points;
  ASSERT_EQ(points.size(), row.points);
  for (const auto& [index, at] : row.expected) {
    SCOPED_TRACE(index);
    EXPECT_NEAR(points[index].x, at.x, 1e-12);
    EXPECT_NEAR(points[index].y, at.y, 1e-12);
  }
}

const char kFacingDown[] = "210\n0\n220\n0\n230\n-1\n";
// A half turn about the y axis written with sines leaves 1.2e-16 in x.
const char kFacingDownRounded[] = "210\n1.2246467991473532e-16\n220\n0\n230\n-1.0\n";
const char kFacingUp[] = "210\n0\n220\n0\n230\n1\n";
const double kRoot2 = std::sqrt(2.0);

std::string Triangle(const std::string& plane) {
  return "  0\nLWPOLYLINE\n  8\nT\n 90\n3\n 70\n1\n 10\n1\n 20\n0\n 10\n4\n 20\n0\n 10\n4\n 20\n2\n" + plane;
}

INSTANTIATE_TEST_SUITE_P(
    Extrusions, DxfEntityPlanes,
    ::testing::Values(
        PlaneCase{"lwpolyline_facing_down", Triangle(kFacingDown), 4,
                  {{0, {-1, 0}}, {1, {-4, 0}}, {2, {-4, 2}}, {3, {-1, 0}}}},
        PlaneCase{"lwpolyline_facing_down_with_rounding", Triangle(kFacingDownRounded), 4,
                  {{0, {-1, 0}}, {1, {-4, 0}}, {2, {-4, 2}}}},
        PlaneCase{"lwpolyline_facing_up", Triangle(kFacingUp), 4, {{0, {1, 0}}, {1, {4, 0}}, {2, {4, 2}}}},
        PlaneCase{"lwpolyline_without_extrusion", Triangle(""), 4, {{1, {4, 0}}, {2, {4, 2}}}},
        // Bulge +1 from (0, 0) to (2, 0): the half circle below the side in
        // the entity's system (y < 0, its middle at (1, -1)); mirrored it runs
        // from (0, 0) to (-2, 0), still below, clockwise in the drawing.
        PlaneCase{"bulge_facing_down",
                  std::string("  0\nLWPOLYLINE\n  8\nB\n 90\n2\n 70\n0\n 10\n0\n 20\n0\n 42\n1\n 10\n2\n 20\n0\n") +
                      kFacingDown,
                  17, {{0, {0, 0}}, {8, {-1, -1}}, {16, {-2, 0}}}},
        // Centre (3, 1), radius 2, 0 to 90 degrees: (5, 1), through
        // (3 + sqrt2, 1 + sqrt2) to (3, 3) in the entity's system; in the
        // drawing (-5, 1), (-3 - sqrt2, 1 + sqrt2), (-3, 3) about (-3, 1).
        PlaneCase{"arc_facing_down",
                  std::string("  0\nARC\n  8\nA\n 10\n3\n 20\n1\n 40\n2\n") + kFacingDown + " 50\n0\n 51\n90\n", 17,
                  {{0, {-5, 1}}, {8, {-3 - kRoot2, 1 + kRoot2}}, {16, {-3, 3}}}},
        // Centre (2, 1), radius 1: the circle starts and ends at its east
        // point (3, 1), which the drawing shows at (-3, 1), and passes
        // (1, 1), shown at (-1, 1), half way round.
        PlaneCase{"circle_facing_down",
                  std::string("  0\nCIRCLE\n  8\nC\n 10\n2\n 20\n1\n 40\n1\n") + kFacingDown, 34,
                  {{0, {-3, 1}}, {33, {-3, 1}}}},
        PlaneCase{"polyline_2d_facing_down",
                  std::string("  0\nPOLYLINE\n  8\nP\n 70\n0\n") + kFacingDown +
                      "  0\nVERTEX\n 10\n1\n 20\n0\n  0\nVERTEX\n 10\n2\n 20\n5\n  0\nSEQEND\n",
                  2, {{0, {-1, 0}}, {1, {-2, 5}}}},
        PlaneCase{"polyline_3d_keeps_drawing_coordinates",
                  std::string("  0\nPOLYLINE\n  8\nP\n 70\n8\n") + kFacingDown +
                      "  0\nVERTEX\n 10\n1\n 20\n0\n  0\nVERTEX\n 10\n2\n 20\n5\n  0\nSEQEND\n",
                  2, {{0, {1, 0}}, {1, {2, 5}}}},
        PlaneCase{"line_keeps_drawing_coordinates",
                  std::string("  0\nLINE\n  8\nL\n 10\n1\n 20\n0\n 11\n2\n 21\n5\n") + kFacingDown, 2,
                  {{0, {1, 0}}, {1, {2, 5}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DxfReaderTest, AMirroredCircleHasItsCentreMirrored) {
  const auto chains = ReadChains(File(std::string("  0\nCIRCLE\n  8\nC\n 10\n2\n 20\n1\n 40\n1\n") + kFacingDown));
  ASSERT_EQ(chains.size(), 1u);
  for (const CPoint2D& p : chains[0].points) EXPECT_NEAR(std::hypot(p.x + 2.0, p.y - 1.0), 1.0, 1e-12);
}

// An entity whose plane is tilted out of the drawing's has no outline in it:
// it is left out and listed, naming itself and its line (its name stands on
// line 6), and an extrusion that is no number is named with its group.
TEST(DxfReaderTest, AnEntityTiltedOutOfTheDrawingIsLeftOutAndNamed) {
  const struct {
    const char* name;
    std::string entity;
    const char* reason;
  } rows[] = {
      {"arc standing upright", "  0\nARC\n  8\nA\n 10\n0\n 20\n0\n 40\n1\n210\n0\n220\n1\n230\n0\n 50\n0\n 51\n90\n",
       "ARC at line 6: its extrusion direction (0, 1, 0) turns it out of the plane of the drawing; only (0, 0, 1) and "
       "(0, 0, -1) can be read"},
      {"circle tilted", "  0\nCIRCLE\n  8\nC\n 10\n0\n 20\n0\n 40\n1\n210\n0.6\n220\n0\n230\n0.8\n",
       "CIRCLE at line 6: its extrusion direction (0.6, 0, 0.8) turns it out of the plane of the drawing; only "
       "(0, 0, 1) and (0, 0, -1) can be read"},
      {"polyline tilted by a millionth",
       "  0\nLWPOLYLINE\n  8\nW\n 90\n2\n 70\n0\n 10\n0\n 20\n0\n 10\n1\n 20\n0\n210\n1e-6\n220\n0\n230\n-1\n",
       "LWPOLYLINE at line 6: its extrusion direction (1e-06, 0, -1) turns it out of the plane of the drawing; only "
       "(0, 0, 1) and (0, 0, -1) can be read"},
      {"no direction at all", "  0\nCIRCLE\n  8\nC\n 10\n0\n 20\n0\n 40\n1\n210\n0\n220\n0\n230\n0\n",
       "CIRCLE at line 6: its extrusion direction (0, 0, 0) turns it out of the plane of the drawing; only (0, 0, 1) "
       "and (0, 0, -1) can be read"},
      {"extrusion no number", "  0\nCIRCLE\n  8\nC\n 10\n0\n 20\n0\n 40\n1\n210\n0\n220\nabc\n230\n1\n",
       "CIRCLE at line 6: the value \"abc\" of group code 220 on line 18 is not a finite number"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CDxfTextStream stream(File(row.entity));
    CDxfFile file(&stream, nullptr);
    CDxfChain chain;
    EXPECT_FALSE(file.ReadEntities(chain));
    EXPECT_EQ(file.GetReadError(), "");
    ASSERT_EQ(file.GetDroppedEntities().size(), 1u);
    EXPECT_EQ(file.GetDroppedEntities()[0].reason, row.reason);
  }
}

// The header's $INSUNITS names the drawing's unit (4 millimetres, 6 metres);
// a missing or damaged one names none, and a code 70 of another variable is
// not taken for it.
TEST(DxfReaderTest, TheDrawingsUnitComesFromTheHeader) {
  const struct {
    const char* name;
    std::string header;
    std::optional<int> units;
  } rows[] = {
      {"millimetres", "  9\n$INSUNITS\n 70\n4\n", 4},
      {"metres after another variable", "  9\n$LUNITS\n 70\n2\n  9\n$INSUNITS\n 70\n     6\n", 6},
      {"another variable after it", "  9\n$INSUNITS\n 70\n1\n  9\n$LUNITS\n 70\n2\n", 1},
      {"none", "  9\n$LUNITS\n 70\n2\n", std::nullopt},
      {"not a whole number", "  9\n$INSUNITS\n 70\nmm\n", std::nullopt},
      {"no value before the next variable", "  9\n$INSUNITS\n  9\n$LUNITS\n 70\n2\n", std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CDxfTextStream stream("  0\nSECTION\n  2\nHEADER\n" + row.header + "  0\nENDSEC\n" +
                          File(Line("EXCAVATION", 0, 0, 1, 0)));
    CDxfFile file(&stream, nullptr);
    CDxfChain chain;
    ASSERT_TRUE(file.ReadEntities(chain, false));
    EXPECT_EQ(file.GetDrawingUnits(), row.units);
  }
}

// Entities that draw line work the reader does not take are listed with their
// line and layer, so that an outline missing one can say so; annotation is not.
TEST(DxfReaderTest, LineWorkOfKindsNotReadIsListed) {
  const std::string text =
      File(Line("EXCAVATION", 0, 0, 1, 0) + "  0\nELLIPSE\n  8\nEXCAVATION\n 10\n0\n 20\n0\n 11\n1\n 21\n0\n 40\n0.5\n" +
           "  0\nTEXT\n  8\nEXCAVATION\n  1\nnote\n" + "  0\nSPLINE\n  8\nCROWN\n 10\n0\n 20\n0\n" +
           "  0\nHATCH\n  8\nEXCAVATION\n" + "  0\nINSERT\n  8\n0\n  2\nBLOCK\n");
  CDxfTextStream stream(text);
  CDxfFile file(&stream, nullptr);
  CDxfChain chain;
  while (file.ReadEntities(chain)) {
  }
  std::vector<std::tuple<std::string, int, std::string>> skipped;
  for (const CDxfSkippedEntity& entity : file.GetSkippedEntities())
    skipped.emplace_back(entity.name, entity.line, entity.layer);
  // Each entity's name stands on the line after its "0": the LINE's on 6,
  // the ELLIPSE's after the LINE's five groups on 18, then six groups on,
  // the TEXT's on 32, the SPLINE's on 38, the HATCH's on 46, the INSERT's on 50.
  const std::vector<std::tuple<std::string, int, std::string>> expected = {
      {"ELLIPSE", 18, "EXCAVATION"}, {"SPLINE", 38, "CROWN"}, {"INSERT", 50, "0"}};
  EXPECT_EQ(skipped, expected);
}


// A POLYLINE flagged as a polyface mesh (64) or a polygon mesh (16), whatever
// its other flags, is a 3D model's surface: its VERTEX records are corners
// and faces (a face record, flag 128, stands at the origin), not a chain. It
// is listed as not read, under its own layer, and the entities after it are
// read as before; any other POLYLINE is still a chain.
struct MeshCase {
  const char* name;
  const char* flag;
  const char* listed_as;  // "": read as a chain
};

class DxfMeshPolylines : public ::testing::TestWithParam<MeshCase> {};

TEST_P(DxfMeshPolylines, AreListedAsNotReadAndGiveNoChain) {
  const MeshCase& row = GetParam();
  const auto vertex = [](const char* x, const char* y, const char* flag) {
    return std::string("  0\nVERTEX\n  8\nTUNNEL_3D\n 10\n") + x + "\n 20\n" + y + "\n 30\n0\n 70\n" + flag + "\n";
  };
  // The POLYLINE's name stands on line 6.
  const std::string text =
      File(std::string("  0\nPOLYLINE\n  8\nTUNNEL_3D\n 66\n1\n 70\n") + row.flag + "\n 71\n3\n 72\n1\n" +
           vertex("20", "0", "192") + vertex("30", "0", "192") + vertex("30", "5", "192") +
           vertex("0", "0", "128") + " 71\n1\n 72\n2\n 73\n3\n" + "  0\nSEQEND\n  8\nTUNNEL_3D\n" +
           Square("EXCAVATION"));
  CDxfTextStream stream(text);
  CDxfFile file(&stream, nullptr);
  std::vector<ChainShape> shapes;
  CDxfChain chain;
  while (file.ReadEntities(chain)) shapes.push_back({chain.layer, chain.points.size(), chain.closed});
  EXPECT_EQ(file.GetReadError(), "");
  std::vector<std::tuple<std::string, int, std::string>> skipped;
  for (const CDxfSkippedEntity& entity : file.GetSkippedEntities())
    skipped.emplace_back(entity.name, entity.line, entity.layer);
  if (*row.listed_as != '\0') {
    EXPECT_EQ(skipped, (std::vector<std::tuple<std::string, int, std::string>>{{row.listed_as, 6, "TUNNEL_3D"}}));
    EXPECT_EQ(shapes, (std::vector<ChainShape>{{"EXCAVATION", 5, true}}));
    return;
  }
  // Read as a polyline: its four vertices, the face record's origin too.
  EXPECT_TRUE(skipped.empty());
  const bool closed = std::string(row.flag) == "1";
  EXPECT_EQ(shapes, (std::vector<ChainShape>{{"TUNNEL_3D", closed ? 5u : 4u, closed}, {"EXCAVATION", 5, true}}));
}

INSTANTIATE_TEST_SUITE_P(
    Flags, DxfMeshPolylines,
    ::testing::Values(MeshCase{"polyface", "64", "POLYLINE (polyface mesh)"},
                      MeshCase{"polyface_closed_bit_set", "65", "POLYLINE (polyface mesh)"},
                      MeshCase{"polyface_with_polygon_mesh_bit", "80", "POLYLINE (polyface mesh)"},
                      MeshCase{"polygon_mesh", "16", "POLYLINE (polygon mesh)"},
                      MeshCase{"polygon_mesh_closed_both_ways", "49", "POLYLINE (polygon mesh)"},
                      MeshCase{"polygon_mesh_with_every_other_bit", "191", "POLYLINE (polygon mesh)"},
                      MeshCase{"open_2d_polyline", "0", ""}, MeshCase{"closed_2d_polyline", "1", ""},
                      MeshCase{"3d_polyline", "8", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
