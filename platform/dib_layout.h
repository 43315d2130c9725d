#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// A packed device-independent bitmap as the views hand it over for export:
// a 40-byte-or-longer info header, the colour table the bit count needs, then
// the pixel rows from the bottom row up, each filled to a multiple of 4 bytes.
// All fields little-endian.

struct CDibLayout {
  std::uint32_t header_size = 0;
  int width = 0;
  int height = 0;
  int bit_count = 0;
  int palette_entries = 0;       // 2, 16, 256 or 0
  std::size_t pixel_offset = 0;  // header plus colour table
  std::size_t row_stride = 0;    // bytes per stored row
};

constexpr std::uint32_t kDibInfoHeaderSize = 40;

// Colour-table entries of a bit count: 2 for 1, 16 for 4, 256 for 8, else none.
int DibPaletteEntries(int bit_count);
// Bytes of one stored row: width * bit_count bits, filled to 4 bytes.
std::size_t DibRowStride(int width, int bit_count);

// The layout of a bitmap whose header, colour table and rows all lie inside
// `bytes`; nullopt for a short buffer, a header size below 40, or a width or
// height that is not positive. The bit count is not judged here.
std::optional<CDibLayout> ReadDibLayout(const std::vector<std::uint8_t>& bytes);

// The 40-byte info header of a bitmap stored bottom-up at 96 ppi.
void AppendDibInfoHeader(std::vector<std::uint8_t>& bytes, int width, int height, int bit_count,
                         std::size_t image_size);

// A packed bitmap with a 40-byte header, the given colour table (0x00RRGGBB
// words stored blue, green, red, reserved) and the rows, bottom row first.
std::vector<std::uint8_t> MakePackedDib(int width, int height, int bit_count,
                                        const std::vector<std::uint32_t>& palette,
                                        const std::vector<std::uint8_t>& rows);
