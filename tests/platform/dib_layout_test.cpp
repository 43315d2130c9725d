/*
 * Builds packed bitmaps in memory, as a header, a colour table and pixel rows, and checks where
 * the layout functions find each part. One table of cases holds complete bitmaps with info and
 * core headers. The other holds data that is cut short or starts with an unknown header size, for
 * which the answers must be no layout, 0 colours and a null pointer.
 */
#include <gtest/gtest.h>

#include "platform/dib_layout.h"
#include "platform/little_endian.h"

namespace {

// A core header of an older bitmap: 12 bytes, 16-bit width and height.
std::vector<std::uint8_t> CoreHeader(int width, int height, int bit_count) {
  std::vector<std::uint8_t> bytes;
  // The leading size field is what tells this header from the 40-byte info header.
  AppendUint32LE(bytes, 12);
  AppendUint16LE(bytes, static_cast<std::uint16_t>(width));
  AppendUint16LE(bytes, static_cast<std::uint16_t>(height));
  AppendUint16LE(bytes, 1);
  AppendUint16LE(bytes, static_cast<std::uint16_t>(bit_count));
  return bytes;
}

// A bitmap with room for its table and rows after the header.
std::vector<std::uint8_t> WithRoom(std::vector<std::uint8_t> header, std::size_t room) {
  // Zeros will do, as the tests look at sizes and positions and not at colours or pixels.
  header.resize(header.size() + room, 0);
  return header;
}

// The offset counts from the start of the bitmap, so it is the header plus the table: 40 + 8 = 48
// for the 1-bit info case.
struct HeaderCase {
  const char* name;
  std::vector<std::uint8_t> dib;
  int colours;
  std::size_t palette_size;
  std::size_t bits_offset;
  int height;
};

// The colour table decides where the pixels start: 4 bytes an entry after an
// info header, 3 after a core header, as many entries as the colours-used
// field says, else as the bit count needs.
TEST(DibLayout, ColoursPaletteAndPixelsOfEachHeaderKind) {
  std::vector<std::uint8_t> ten_colours;
  AppendDibInfoHeader(ten_colours, 4, 3, 8, 12);
  // The low byte of the colours-used field. Ten entries replace the 256 that 8 bits imply, so the
  // table takes 40 bytes and the pixels start at 80.
  ten_colours[32] = 10;
  ten_colours = WithRoom(ten_colours, 40 + 12);
  // Pixel rows are padded to 4 bytes: 3 rows of 2 pixels at 4 bits take 12 bytes. The height of
  // 300 does not fit in one byte, so both bytes of the core header's field must be read.
  const HeaderCase cases[] = {
      {"1 bit", MakePackedDib(8, 2, 1, std::vector<std::uint32_t>(2), std::vector<std::uint8_t>(8)), 2, 8, 48, 2},
      {"4 bit", MakePackedDib(2, 2, 4, std::vector<std::uint32_t>(16), std::vector<std::uint8_t>(8)), 16, 64, 104, 2},
      {"8 bit", MakePackedDib(4, 1, 8, std::vector<std::uint32_t>(256), std::vector<std::uint8_t>(4)), 256, 1024,
       1064, 1},
      {"24 bit", MakePackedDib(3, 2, 24, {}, std::vector<std::uint8_t>(24)), 0, 0, 40, 2},
      {"8 bit, 10 colours used", ten_colours, 10, 40, 80, 3},
      {"core 1 bit", WithRoom(CoreHeader(8, 2, 1), 6 + 8), 2, 6, 18, 2},
      {"core 4 bit", WithRoom(CoreHeader(2, 3, 4), 48 + 12), 16, 48, 60, 3},
      {"core 8 bit", WithRoom(CoreHeader(4, 1, 8), 768 + 4), 256, 768, 780, 1},
      {"core 24 bit", WithRoom(CoreHeader(1, 300, 24), 300 * 4), 0, 0, 12, 300},
  };
  for (const HeaderCase& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DIBNumColors(row.dib), row.colours);
    EXPECT_EQ(PaletteSize(row.dib), row.palette_size);
    EXPECT_EQ(FindDIBBits(row.dib), row.dib.data() + row.bits_offset);
    EXPECT_EQ(DIBHeight(row.dib), row.height);
  }
}

TEST(DibLayout, ABitmapTooShortForItsTableOrRowsIsRefused) {
  struct Row {
    const char* name;
    std::vector<std::uint8_t> dib;
  };
  std::vector<std::uint8_t> huge_table;
  AppendDibInfoHeader(huge_table, 1, 1, 8, 4);
  AppendUint32LE(huge_table, 0);
  // The field becomes 0x7FFFFFFF entries. At 4 bytes each that is 8,589,934,588 bytes, which
  // 32-bit arithmetic would wrap to -4 and so let pass as small enough.
  huge_table[32] = 0xFF;
  huge_table[33] = 0xFF;
  huge_table[34] = 0xFF;
  huge_table[35] = 0x7F;
  const Row rows[] = {
      {"empty", {}},
      {"core header only", CoreHeader(2, 2, 24)},
      {"core table cut", WithRoom(CoreHeader(1, 1, 8), 100)},
      {"header of 20 bytes", WithRoom({20, 0, 0, 0}, 60)},
      {"colours used beyond the data", huge_table},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(ReadDibLayout(row.dib).has_value());
    EXPECT_EQ(DIBNumColors(row.dib), 0);
    EXPECT_EQ(FindDIBBits(row.dib), nullptr);
  }
}

}  // namespace
