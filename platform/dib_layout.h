#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A packed device-independent bitmap as the views hand it over for export
// and print: a header, a colour table, then the pixel rows from the bottom
// row up, each filled to a multiple of 4 bytes. All fields little-endian.
//
// The header is either an info header (40 bytes or longer: 32-bit width and
// height, the colours-used count at offset 32) followed by 4-byte colour
// entries, or the 12-byte core header of older bitmaps (16-bit width and
// height) followed by 3-byte entries.

struct CDibLayout {
  std::uint32_t header_size = 0;
  int width = 0;
  int height = 0;
  int bit_count = 0;
  int palette_entries = 0;       // colours used, else 2, 16, 256 or 0 by the bit count
  int palette_entry_size = 4;    // 4 after an info header, 3 after a core header
  std::size_t pixel_offset = 0;  // header plus colour table
  std::size_t row_stride = 0;    // bytes per stored row
};

constexpr std::uint32_t kDibInfoHeaderSize = 40;
constexpr std::uint32_t kDibCoreHeaderSize = 12;

// Colour-table entries of a bit count: 2 for 1, 16 for 4, 256 for 8, else none.
int DibPaletteEntries(int bit_count);
// Bytes of one stored row: width * bit_count bits, filled to 4 bytes.
std::size_t DibRowStride(int width, int bit_count);

// The layout of a bitmap whose header, colour table and rows all lie inside
// `bytes`; nullopt for a short buffer, a header that is neither a core header
// nor an info header, or a width or height that is not positive. The bit
// count is not judged here.
std::optional<CDibLayout> ReadDibLayout(const std::vector<std::uint8_t>& bytes);

// The bitmap queries of the printing and painting code, 0 (null) for a
// bitmap ReadDibLayout refuses:
// the colour-table entries (the colours-used count of an info header when
// it is not 0, else by the bit count),
int DIBNumColors(const std::vector<std::uint8_t>& dib);
// the colour table's size in bytes,
std::size_t PaletteSize(const std::vector<std::uint8_t>& dib);
// the height,
int DIBHeight(const std::vector<std::uint8_t>& dib);
// and where the pixel rows start.
const std::uint8_t* FindDIBBits(const std::vector<std::uint8_t>& dib);

// The 40-byte info header of a bitmap stored bottom-up at 96 ppi.
void AppendDibInfoHeader(std::vector<std::uint8_t>& bytes, int width, int height, int bit_count,
                         std::size_t image_size);

// A packed bitmap with a 40-byte header, the given colour table (0x00RRGGBB
// words stored blue, green, red, reserved) and the rows, bottom row first.
std::vector<std::uint8_t> MakePackedDib(int width, int height, int bit_count,
                                        const std::vector<std::uint32_t>& palette,
                                        const std::vector<std::uint8_t>& rows);
