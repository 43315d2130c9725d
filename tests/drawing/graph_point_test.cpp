/*
 * Fixes the byte layout of graph points in an archive and how reading reacts to damaged data.
 * ExchangeGraphPoints works in both directions, chosen by whether the archive stores or loads, so
 * the tests write rows, optionally alter the bytes, then read them into another array. Reading
 * replaces the array's contents, and a failure leaves it empty.
 */
#include <gtest/gtest.h>

#include "drawing/entity_archive.h"
#include "drawing/graph_point.h"

namespace {

TEST(GraphPoint, ArchivesAsTwentyFourLittleEndianBytes) {
  CGraphPointArray points = {{1.5, -2.0, 1, 0, 1}};
  CEntityArchive out = CEntityArchive::ForStoring();
  ExchangeGraphPoints(out, points);
  // The count (2 bytes, under 0xFFFF), then 1.5 = 0x3FF8000000000000 and
  // -2.0 = 0xC000000000000000 in IEEE 754, lowest byte first; the three
  // flags and five zero bytes of padding.
  const std::vector<std::uint8_t> expected = {
      0x01, 0x00,                                      //
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF8, 0x3F,  //
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,  //
      0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00};
  EXPECT_EQ(out.Bytes(), expected);
}

TEST(GraphPoint, RowsReadBackAndPaddingIsIgnored) {
  CGraphPointArray points = {{0.1, 2.5e-300, 0, 1, 0}, {-7.25, 1e15, 1, 1, 1}, {}};
  CEntityArchive out = CEntityArchive::ForStoring();
  ExchangeGraphPoints(out, points);
  std::vector<std::uint8_t> bytes = out.Bytes();
  ASSERT_EQ(bytes.size(), 2 + 3 * CGraphPoint::kArchiveSize);
  // Two bytes of count, two doubles and three flags put the first padding byte at 2 + 8 + 8 + 3 =
  // 2 + 19.
  bytes[2 + 19] = 0xAB;  // padding of the first row, as another writer may leave it
  CEntityArchive in = CEntityArchive::ForLoading(bytes);
  // The row already present must vanish, not stay in front of the loaded ones.
  CGraphPointArray read = {{9, 9, 0, 0, 0}};
  ExchangeGraphPoints(in, read);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(read, points);
}

TEST(GraphPoint, ADamagedArchiveGivesNoRows) {
  struct Row {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  CGraphPointArray two = {{1, 2, 0, 0, 0}, {3, 4, 0, 0, 0}};
  CEntityArchive out = CEntityArchive::ForStoring();
  ExchangeGraphPoints(out, two);
  std::vector<std::uint8_t> short_row = out.Bytes();
  // This removes only a padding byte, whose value is ignored on reading, yet the row still counts
  // as incomplete.
  short_row.pop_back();
  const Row rows[] = {
      {"a row cut short", short_row},
      {"a count larger than the rows", {0x05, 0x00, 0x00}},
      {"no count", {0x01}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CEntityArchive in = CEntityArchive::ForLoading(row.bytes);
    CGraphPointArray read = {{9, 9, 0, 0, 0}};
    ExchangeGraphPoints(in, read);
    EXPECT_TRUE(in.Failed());
    // Neither the old row nor any complete row read before the damage may remain, so a caller
    // never sees part of a graph.
    EXPECT_TRUE(read.empty());
  }
}

}  // namespace
