/*
 * Tests the DXF writer by running it against an in-memory text stream and comparing the lines it
 * produces, then checks reading and saving. Most tests build a CDxfTextStream, hand its address to
 * a CDxfFile, write one or two entities and split the text with DxfLinesOf. DXF text alternates a
 * code line with a value line, so expected strings include the padding of codes and integers.
 * Entities can be written without BeginFile, which lets a test index lines from the very first
 * entity.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>

#include "drawing/dxf/dxf_colour_table.h"
#include "drawing/dxf/dxf_file.h"
#include "tests/drawing/dxf_lines.h"
#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"

namespace {

// The value that follows the first `code` line after the line `after`.
std::string ValueAfter(const std::vector<std::string>& lines, const std::string& after,
                       const std::string& code) {
  // The search moves one line at a time rather than by code/value pairs, so `code` must carry its
  // exact padding, as in " 10". An absent `after`, or a code with no line behind it, gives
  // "<missing>".
  auto it = std::find(lines.begin(), lines.end(), after);
  for (; it != lines.end() && it + 1 != lines.end(); ++it) {
    if (*it == code) return *(it + 1);
  }
  return "<missing>";
}

TEST(DxfWriterTest, HeaderWidensTheExtentsAndWritesUnsetZAsZero) {
  // Extents left 0, right 100, bottom 0, top 50, widened by 1% of each size.
  CDxfTextStream stream;
  // The file keeps using the stream through this pointer, so the stream is declared first and
  // outlives it.
  CDxfFile file(&stream, nullptr);
  file.BeginFile(0, 0, DBL_MAX, 100, 50, DBL_MAX);
  const auto lines = DxfLinesOf(stream.Text());
  EXPECT_EQ(ValueAfter(lines, "$EXTMIN", " 10"), "-1");
  EXPECT_EQ(ValueAfter(lines, "$EXTMIN", " 20"), "-0.5");
  EXPECT_EQ(ValueAfter(lines, "$EXTMIN", " 30"), "0.0");
  EXPECT_EQ(ValueAfter(lines, "$EXTMAX", " 10"), "101");
  EXPECT_EQ(ValueAfter(lines, "$EXTMAX", " 20"), "50.5");
  EXPECT_EQ(ValueAfter(lines, "$EXTMAX", " 30"), "0.0");
  // BeginFile ends inside the open entities section, so entities can follow directly.
  EXPECT_EQ(lines.back(), "ENTITIES");
  // The layer table announces two entries and defines layer "0" only.
  EXPECT_EQ(ValueAfter(lines, "LAYER", " 70"), "     2");
}

TEST(DxfWriterTest, LinesNameTheirKindLayerAndColour) {
  CDxfTextStream stream;
  CDxfFile file(&stream, nullptr);
  file.WriteLine(0, 0, 0, 1, 1, 0, MakeColour(255, 0, 0), "BOLTS");
  file.WriteLine(0, 0, 0, 1, 1, 5, MakeColour(255, 0, 0), "BOLTS");
  const auto lines = DxfLinesOf(stream.Text());
  const std::vector<std::string> flat = {"  0", "LINE", "  8", "BOLTS", " 62", "     1",
                                         " 10", "0",    " 20", "0",     " 30", "0",
                                         " 11", "1",    " 21", "1",     " 31", "0"};
  // Guards the iterator range and the index below: each LINE takes 18 lines, so two need at least
  // 36.
  ASSERT_GE(lines.size(), flat.size() * 2);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + flat.size()), flat);
  // A sloping line is a LINE too: its ends carry their own z.
  EXPECT_EQ(lines[flat.size() + 1], "LINE");
  // The last value written is the z of the second end, here 5.
  EXPECT_EQ(lines.back(), "5");
}

TEST(DxfWriterTest, WideLineIsATwoPointPolyline) {
  CDxfTextStream stream;
  CDxfFile file(&stream, nullptr);
  // The extra argument before the colour is the width, 0.5, which turns the entity from a LINE
  // into a POLYLINE.
  file.WriteLine(0, 0, 0, 3, 4, 0, 0.5, 0, "W");
  const auto lines = DxfLinesOf(stream.Text());
  EXPECT_EQ(lines[1], "POLYLINE");
  EXPECT_EQ(ValueAfter(lines, "POLYLINE", " 40"), "0.5");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "VERTEX"), 2);
}

TEST(DxfWriterTest, NearestColourNumbers) {
  struct Row {
    COLORREF colour;
    int expected;
  } rows[] = {
      {MakeColour(200, 200, 200), 254},  // nearest to (190, 190, 190)
      {MakeColour(255, 255, 255), 7},    // 7 precedes the equal entry 255
      {MakeColour(0, 0, 255), 5},
      {MakeColour(255, 0, 0), 1},
      {MakeColour(0, 0, 0), 0},
  };
  for (const Row& row : rows) {
    // Names the failing row by its expected number.
    SCOPED_TRACE(row.expected);
    EXPECT_EQ(CDxfFile::NearestColourNumber(row.colour), row.expected);
  }
}

TEST(DxfWriterTest, NumbersKeepSixteenDigitsAndTextsStayOnOneLine) {
  EXPECT_EQ(FormatDxfNumber(0.1), "0.1");
  // One third shows the digit limit, while 0.1 shows that no trailing digits are added.
  EXPECT_EQ(FormatDxfNumber(1.0 / 3.0), "0.3333333333333333");
  CDxfTextStream stream;
  CDxfFile file(&stream, nullptr);
  file.WriteLine(0, 0, 0, 1, 0, 0, 0, "TWO\r\nLINES");
  // Index 3 is the layer value, after "  0", "LINE" and "  8". CR and LF each become one space,
  // hence two; a real break would shift every later code/value pair.
  EXPECT_EQ(DxfLinesOf(stream.Text())[3], "TWO  LINES");
}

TEST(DxfWriterTest, PolylineNeedsTwoPoints) {
  CDxfTextStream stream;
  CDxfFile file(&stream, nullptr);
  const CPoint2D one[] = {{1, 1}};
  // A single point writes nothing at all, not even the start of an entity.
  file.WritePolylineRgb(one, 1, 0, "P");
  EXPECT_EQ(stream.Text(), "");
}

TEST(DxfWriterTest, FaceRepeatsItsThirdCorner) {
  CDxfTextStream stream;
  CDxfFile file(&stream, nullptr);
  file.Write3DFace({0, 0, 0}, {1, 0, 0}, {1, 1, 2}, 0, "F");
  const auto lines = DxfLinesOf(stream.Text());
  EXPECT_EQ(ValueAfter(lines, "3DFACE", " 12"), "1");
  EXPECT_EQ(ValueAfter(lines, "3DFACE", " 13"), "1");
  // The z value settles which corner is repeated: x is 1 for the second corner too, but z is 2 for
  // the third alone.
  EXPECT_EQ(ValueAfter(lines, "3DFACE", " 33"), "2");
}

TEST(DxfWriterTest, WrittenOutlineReadsBack) {
  // Round trip: the outline the reader gives back is the one written, point
  // for point, for a closed polyline written with its first point repeated
  // and for separate lines.
  const CPoint2DArray outline = {{0, 0}, {4.25, 0}, {4.25, 3}, {1.0 / 3.0, 5}, {0, 0}};
  CDxfTextStream stream;
  CDxfFile writer(&stream, nullptr);
  writer.BeginFile(0, 0, DBL_MAX, 4.25, 5, DBL_MAX);
  writer.WritePolylineRgb(outline.data(), static_cast<int>(outline.size()), 0, "SECTION 1");
  // These two lines share the end (20, 10) and the layer, so the reader joins them into one open
  // chain of three points.
  writer.WriteLine(10, 10, 0, 20, 10, 0, 0, "LINES");
  writer.WriteLine(20, 10, 0, 20, 20, 0, 0, "LINES");
  writer.EndFile();

  CDxfTextStream reading(stream.Text());
  CDxfFile reader(&reading, nullptr);
  std::vector<CDxfChain> chains;
  CDxfChain chain;
  while (reader.ReadEntities(chain, true)) chains.push_back(chain);
  // ReadEntities returning false ends the loop; the empty error text shows that it was not a
  // failed read.
  EXPECT_EQ(reader.GetReadError(), "");
  ASSERT_EQ(chains.size(), 2u);
  EXPECT_EQ(chains[0].layer, "SECTION 1");
  EXPECT_TRUE(chains[0].closed);
  EXPECT_EQ(chains[0].points, outline);
  EXPECT_EQ(chains[1].points, (CPoint2DArray{{10, 10}, {20, 10}, {20, 20}}));
  EXPECT_FALSE(chains[1].closed);
}

TEST(DxfWriterTest, FileThatCannotBeWrittenIsReported) {
  teskra::platform::TempFolder folder;
  CDxfTextStream stream;
  CDxfFile file(&stream, nullptr);
  file.BeginFile(0, 0, 0, 1, 1, 0);
  file.EndFile();
  teskra::platform::RecordingPrompts prompts;
  // The folder "missing" is never created, so the file cannot be opened for writing.
  const std::string bad = (folder.path() / "missing" / "out.dxf").string();
  EXPECT_FALSE(file.SaveToFile(bad, &prompts));
  ASSERT_EQ(prompts.MessageTexts().size(), 1u);
  EXPECT_NE(prompts.MessageTexts()[0].find(bad), std::string::npos);

  const std::string good = (folder.path() / "out.dxf").string();
  EXPECT_TRUE(file.SaveToFile(good, &prompts));
  EXPECT_EQ(teskra::platform::ReadFileText(good), stream.Text());
  // Still one message, the one from the failed attempt: a successful save reports nothing.
  EXPECT_EQ(prompts.MessageTexts().size(), 1u);
}

}  // namespace
