#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/dxf_section_exchange.h"
#include "document/dxf_section_import.h"
#include "model/opening_section_entity.h"
#include "platform/recording_prompts.h"
#include "tests/document/dxf_drawing_text.h"
#include "tests/platform/temp_folder.h"

namespace {

using teskra::platform::RecordingPrompts;
using teskra::platform::TempFolder;
using teskra::platform::WriteFileText;

const CPoint2DArray kOpenHorseshoe = {{0, 0}, {6, 0}, {6, 4}, {3, 6}, {0, 4}};
const CPoint2DArray kRectangle = {{20, 0}, {30, 0}, {30, 5}, {20, 5}};
const CPoint2DArray kTriangle = {{40, 0}, {45, 0}, {40, 5}};

// Reads the drawing into a section that already holds a 1 x 1 square.
struct ReadResult {
    bool taken = false;
    CPoint2DArray vertices;
    std::vector<std::string> messages;
};

ReadResult ReadSection(const std::string& text)
{
    CDxfTextStream stream(text);
    COpeningSectionEntity section;
    for (const CPoint2D& p : CPoint2DArray{{0, 0}, {1, 0}, {1, 1}, {0, 1}})
        section.AppendPoint(p.x, p.y);
    RecordingPrompts prompts;
    CDxfSectionExchange exchange(&stream, nullptr, &section);
    exchange.SetPrompts(&prompts);
    ReadResult result;
    result.taken = exchange.ReadOpeningSection();
    section.GetPoints(result.vertices);
    result.messages = prompts.MessageTexts();
    return result;
}

TEST(DxfSectionImport, AnOpenChainOnAnExcavationLayerWinsOverAnEarlierClosedOne)
{
    // Layer names compare in upper case, and a name that merely starts with
    // "EXCAVATION" counts.
    for (const std::string layer : {"excavation", "Excavations-2"}) {
        SCOPED_TRACE(layer);
        const ReadResult result =
            ReadSection(Drawing(Polyline("0", kRectangle, true) + Polyline(layer, kOpenHorseshoe, false)));
        EXPECT_TRUE(result.taken);
        EXPECT_EQ(result.vertices, kOpenHorseshoe);
        EXPECT_TRUE(result.messages.empty());
    }
}

TEST(DxfSectionImport, TheFirstExcavationChainIsTakenAndLaterOnesIgnored)
{
    const ReadResult result = ReadSection(Drawing(Polyline("EXCAVATION", kOpenHorseshoe, false) +
                                                  Polyline("EXCAVATION_B", kTriangle, true)));
    EXPECT_EQ(result.vertices, kOpenHorseshoe);
}

TEST(DxfSectionImport, WithoutAnExcavationLayerTheFirstClosedChainIsTaken)
{
    const ReadResult result = ReadSection(Drawing(Polyline("A", kOpenHorseshoe, false) +
                                                  Polyline("B", kRectangle, true) + Polyline("C", kTriangle, true)));
    // A closed chain repeats its first point at its end.
    CPoint2DArray expected = kRectangle;
    expected.push_back(kRectangle.front());
    EXPECT_EQ(result.vertices, expected);
}

TEST(DxfSectionImport, AClockwiseSquareArrivesCounterClockwiseWithItsClosingPoint)
{
    const ReadResult result = ReadSection(Drawing(Polyline("0", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, true)));
    ASSERT_TRUE(result.taken);
    ASSERT_EQ(result.vertices.size(), 5u);
    EXPECT_EQ(result.vertices.front(), result.vertices.back());
    // Shoelace sum of the ring: positive for counter-clockwise, 2 x 16.
    double twice_area = 0;
    for (std::size_t i = 0; i + 1 < result.vertices.size(); ++i) {
        twice_area += result.vertices[i].x * result.vertices[i + 1].y -
                      result.vertices[i + 1].x * result.vertices[i].y;
    }
    EXPECT_DOUBLE_EQ(twice_area, 32.0);
}

TEST(DxfSectionImport, NoUsableChainKeepsTheOldSectionAndSaysWhy)
{
    const CPoint2DArray old_square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Row {
        const char* name;
        std::string text;
        const char* reason;  // what the message adds to the reader's
    };
    std::string huge_flag = Drawing(Polyline("EXCAVATION", kRectangle, true));
    huge_flag.replace(huge_flag.find(" 70\n1\n"), 7, " 70\n1e19\n");
    const Row rows[] = {
        {"only open chains", Drawing(Polyline("A", kOpenHorseshoe, false)), ""},
        {"truncated inside ENTITIES", Drawing(Polyline("0", kRectangle, true)).substr(0, 60), "ends before"},
        {"not a DXF file", "hello\nworld\n", "Line 1 of the DXF file should hold a group code"},
        {"polyline flag beyond 16 bits", huge_flag,
         "Line 12 of the DXF file should hold a whole number from -32768 to 32767 for group code 70"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ReadResult result = ReadSection(row.text);
        EXPECT_FALSE(result.taken);
        EXPECT_EQ(result.vertices, old_square);
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(result.messages[0].rfind(kDxfSectionNotFoundMessage, 0), 0u);
        EXPECT_NE(result.messages[0].find(row.reason), std::string::npos) << result.messages[0];
    }
}

// A vertex that is not a number used to be dropped without a word, giving
// another outline, and a vertex 372 km out (y = 372267) came in as it stood.
// Each refuses the import, naming the entity with its line and the value
// with its own; the section keeps its vertices. The entity's name stands on
// line 6 of these drawings, after the section's two group pairs.
TEST(DxfSectionImport, AValueThatIsNoUsableCoordinateRefusesTheDrawing)
{
    const CPoint2DArray old_square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::string far_vertex = Polyline("EXCAVATION", {{0, 0}, {6, 0}, {6, 372267}, {0, 6}}, true);
    std::string nan_vertex = Polyline("EXCAVATION", kOpenHorseshoe, false);
    nan_vertex.replace(nan_vertex.find(" 20\n4.000000\n"), 14, " 20\nnan\n");
    const std::string old_polyline =
        "  0\nPOLYLINE\n  8\nEXCAVATION\n 70\n1\n  0\nVERTEX\n 10\n0\n 20\n0\n  0\nVERTEX\n 10\n4\n 20\n0\n"
        "  0\nVERTEX\n 10\ninf\n 20\n3\n  0\nSEQEND\n";
    const std::string nan_angle = "  0\nARC\n  8\n0\n 10\n0\n 20\n0\n 40\n1\n 50\n0\n 51\nnan\n";
    const std::string wide_circle = "  0\nCIRCLE\n  8\n0\n 10\n99999\n 20\n0\n 40\n2\n";
    const std::string nan_bulge = "  0\nLWPOLYLINE\n  8\nEXCAVATION\n 70\n1\n 10\n0\n 20\n0\n 42\n-nan\n"
                                  " 10\n4\n 20\n0\n 10\n4\n 20\n4\n";
    struct Row {
        const char* name;
        std::string entities;
        const char* reason;
    };
    const Row rows[] = {
        {"a vertex 372 km out", far_vertex, "LWPOLYLINE at line 6: y = 372267 on line 24 lies outside [-100000, 100000]"},
        {"a vertex that is NaN", nan_vertex,
         "LWPOLYLINE at line 6: the value \"nan\" of group code 20 on line 24 is not a finite number"},
        {"a VERTEX of a POLYLINE at infinity", old_polyline,
         "VERTEX at line 24: the value \"inf\" of group code 10 on line 26 is not a finite number"},
        {"an arc's end angle", nan_angle,
         "ARC at line 6: the value \"nan\" of group code 51 on line 18 is not a finite number"},
        {"a circle reaching past the limit", wide_circle,
         "CIRCLE at line 6: the circle reaches x = 100001, outside [-100000, 100000]"},
        {"a bulge", nan_bulge, "LWPOLYLINE at line 6: the value \"-nan\" of group code 42 on line 16 is not a finite number"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ReadResult result = ReadSection(Drawing(row.entities));
        EXPECT_FALSE(result.taken);
        EXPECT_EQ(result.vertices, old_square);
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(result.messages[0], std::string("Cannot import opening section from dxf file:\n  - ") + row.reason);
    }
}

// A LINE, POINT and CIRCLE given as text, so that a value can be one that is
// no number. Each LINE takes 12 lines of the file, its name the second.
std::string LineText(const std::string& layer, const std::string& x1, const std::string& y1, const std::string& x2,
                     const std::string& y2)
{
    return "  0\nLINE\n  8\n" + layer + "\n 10\n" + x1 + "\n 20\n" + y1 + "\n 11\n" + x2 + "\n 21\n" + y2 + "\n";
}

std::string PointText(const std::string& layer, const std::string& x, const std::string& y)
{
    return "  0\nPOINT\n  8\n" + layer + "\n 10\n" + x + "\n 20\n" + y + "\n";
}

std::string CircleText(const std::string& layer, const std::string& x, const std::string& y, const std::string& radius)
{
    return "  0\nCIRCLE\n  8\n" + layer + "\n 10\n" + x + "\n 20\n" + y + "\n 40\n" + radius + "\n";
}

// Drawings in site coordinates were refused whole when anything in them lay
// beyond 100 km, though only one chain becomes the section: the limit holds
// for the chain taken, bulge arcs included, and line work no step takes
// (other layers, later chains, points, circles elsewhere) never refuses the
// import. An entity with a value that is no number is left out of the
// chaining; it still refuses the drawing where it might have been part of
// the section (on an EXCAVATION layer, on the layer of the chain taken, or
// before the first closed chain and on the layer of a chain before it), lest
// a broken section come in as another chain. A row with no reason imports
// the 10 x 10 square.
TEST(DxfSectionImport, OnlyTheChainTakenMustLieWithinTheLimitAndHoldNumbers)
{
    const CPoint2DArray square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::string on_excavation = Polyline("EXCAVATION", square, true);
    const std::string on_zero = Polyline("0", square, true);
    // The bulge of the side from (95050, 0) up to (95050, 10000) stands on
    // line 20; its half circle of radius 5000 swings out to x = 100050 at
    // its middle chord point, its vertices and other chord points within.
    const std::string bulge_out = "  0\nLWPOLYLINE\n  8\nEXCAVATION\n 70\n1\n 10\n0\n 20\n0\n"
                                  " 10\n95050\n 20\n0\n 42\n1\n 10\n95050\n 20\n10000\n 10\n0\n 20\n10000\n";
    const std::string square_lines_with_nan = LineText("0", "0", "0", "10", "0") + LineText("0", "10", "0", "10", "10") +
                                              LineText("0", "10", "10", "nan", "10") + LineText("0", "0", "10", "0", "0");
    struct Row {
        const char* name;
        std::string entities;
        const char* reason;  // nullptr: the square is imported
    };
    const Row rows[] = {
        {"a site LINE on another layer", on_excavation + LineText("SITE", "512000", "6180000", "512500", "6180300"),
         nullptr},
        {"a survey POINT at 500 km before the section", PointText("SURVEY", "500000", "6180000") + on_excavation,
         nullptr},
        {"a CIRCLE at (200000, 0), the first closed chain", CircleText("0", "200000", "0", "5") + on_excavation, nullptr},
        {"a far closed chain after the first closed chain", on_zero + Polyline("SITE", {{6e5, 0}, {7e5, 0}, {7e5, 1e5}}, true),
         nullptr},
        {"a POINT before the first closed chain", PointText("0", "3", "3") + on_zero, nullptr},
        {"no number on another layer", on_excavation + LineText("TEXT", "nan", "0", "1", "1"), nullptr},
        {"no number on another layer after the first closed chain", on_zero + LineText("SITE", "1", "abc", "1", "1"),
         nullptr},
        {"a section vertex at 200 km", Polyline("EXCAVATION", {{0, 0}, {200000, 0}, {200000, 10}, {0, 10}}, true),
         "LWPOLYLINE at line 6: x = 200000 on line 18 lies outside [-100000, 100000]"},
        {"a bulge arc swinging beyond the limit", bulge_out,
         "LWPOLYLINE at line 6: the arc of the bulge on line 20 reaches x = 100050, outside [-100000, 100000]"},
        {"no number in a side of a square, a closed chain later",
         square_lines_with_nan + Polyline("B", kTriangle, true),
         "LINE at line 30: the value \"nan\" of group code 11 on line 38 is not a finite number"},
        {"no number before the first closed chain", LineText("X", "nan", "0", "1", "1") + on_zero,
         "LINE at line 6: the value \"nan\" of group code 10 on line 10 is not a finite number"},
        {"no number on the layer of the first closed chain", on_zero + LineText("0", "nan", "0", "1", "1"),
         "LINE at line 30: the value \"nan\" of group code 10 on line 34 is not a finite number"},
        {"no number on an EXCAVATION layer after the section", on_excavation + CircleText("EXCAVATION2", "1", "1", "inf"),
         "CIRCLE at line 30: the value \"inf\" of group code 40 on line 38 is not a finite number"},
    };
    CPoint2DArray imported = square;
    imported.push_back(square.front());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ReadResult result = ReadSection(Drawing(row.entities));
        if (!row.reason) {
            EXPECT_TRUE(result.taken);
            EXPECT_EQ(result.vertices, imported);
            EXPECT_TRUE(result.messages.empty()) << result.messages.front();
            continue;
        }
        EXPECT_FALSE(result.taken);
        EXPECT_EQ(result.vertices, (CPoint2DArray{{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(result.messages[0], std::string(kDxfSectionRefusedMessage) + row.reason);
    }
}

// The same refusal reaches the caller of the import, whose section stays empty.
TEST(DxfSectionImport, ScratchImportRefusesAFarVertexWithItsEntity)
{
    TempFolder folder;
    RecordingPrompts prompts;
    const std::string path = (folder.path() / "far.dxf").string();
    WriteFileText(path, Drawing(Polyline("EXCAVATION", {{0, 0}, {6, 0}, {6, 372267}, {0, 6}}, true)));
    COpeningSectionEntity section;
    std::string error;
    EXPECT_FALSE(ReadDxfSectionIntoScratch(path, section, &prompts, error));
    EXPECT_EQ(error, "Cannot import opening section from dxf file:\n  - LWPOLYLINE at line 6: y = 372267 on line 24 "
                     "lies outside [-100000, 100000]");
    EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{error});
    EXPECT_EQ(section.GetVertexCount(), 0);
}

TEST(DxfSectionImport, ScratchImportValidatesBeforeTheCallerTakesAnything)
{
    TempFolder folder;
    RecordingPrompts prompts;
    std::string error;

    const std::string good = (folder.path() / "good.dxf").string();
    WriteFileText(good, Drawing(Polyline("0", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}, true)));
    COpeningSectionEntity section;
    ASSERT_TRUE(ReadDxfSectionIntoScratch(good, section, &prompts, error)) << error;
    // Validation dropped the repeated closing point.
    EXPECT_EQ(section.GetVertexCount(), 4);
    EXPECT_FALSE(section.IsClockwise());

    const std::string bow_tie = (folder.path() / "bowtie.dxf").string();
    WriteFileText(bow_tie, Drawing(Polyline("EXCAVATION", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, true)));
    COpeningSectionEntity refused;
    EXPECT_FALSE(ReadDxfSectionIntoScratch(bow_tie, refused, &prompts, error));
    EXPECT_EQ(error, "Cannot import opening section from dxf file:\n  - Opening Section boundary cannot cross itself");
    EXPECT_EQ(prompts.MessageTexts().back(), error);

    EXPECT_FALSE(ReadDxfSectionIntoScratch((folder.path() / "absent.dxf").string(), refused, &prompts, error));
    EXPECT_NE(error.find("could not be opened"), std::string::npos);
}

TEST(DxfExportName, TakesTheDxfExtensionWithoutManglingTheName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/models/tunnel.tkx", "/models/tunnel.dxf"},
        {"/models/tunnel", "/models/tunnel.dxf"},
        {"/models.v2/tunnel", "/models.v2/tunnel.dxf"},
        {"/models/a.b.tkx", "/models/a.b.dxf"},
        {"", "*.dxf"},
    };
    for (const auto& [model, offered] : cases) {
        SCOPED_TRACE(model);
        EXPECT_EQ(ProposeDxfExportName(model), offered);
    }
}

}  // namespace
