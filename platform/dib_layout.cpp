#include "platform/dib_layout.h"

#include "platform/little_endian.h"

#include <algorithm>

namespace {

constexpr std::size_t kWidthOffset = 4;
constexpr std::size_t kHeightOffset = 8;
constexpr std::size_t kBitCountOffset = 14;
constexpr std::uint32_t kPixelsPerMetreAt96Ppi = 3780;

}  // namespace

int DibPaletteEntries(int bit_count) {
  switch (bit_count) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}

std::size_t DibRowStride(int width, int bit_count) {
  const std::size_t bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bit_count);
  return (bits + 31) / 32 * 4;
}

std::optional<CDibLayout> ReadDibLayout(const std::vector<std::uint8_t>& bytes) {
  if (bytes.size() < kDibInfoHeaderSize) return std::nullopt;
  CDibLayout layout;
  layout.header_size = ReadUint32LE(bytes, 0);
  layout.width = ReadInt32LE(bytes, kWidthOffset);
  layout.height = ReadInt32LE(bytes, kHeightOffset);
  layout.bit_count = ReadUint16LE(bytes, kBitCountOffset);
  if (layout.header_size < kDibInfoHeaderSize || layout.header_size > bytes.size()) {
    return std::nullopt;
  }
  if (layout.width <= 0 || layout.height <= 0) return std::nullopt;
  layout.palette_entries = DibPaletteEntries(layout.bit_count);
  layout.pixel_offset = layout.header_size + 4u * static_cast<std::size_t>(layout.palette_entries);
  layout.row_stride = DibRowStride(layout.width, layout.bit_count);
  const std::size_t available = bytes.size() - std::min(bytes.size(), layout.pixel_offset);
  if (layout.pixel_offset > bytes.size() ||
      layout.row_stride > available / static_cast<std::size_t>(layout.height)) {
    return std::nullopt;
  }
  return layout;
}

void AppendDibInfoHeader(std::vector<std::uint8_t>& bytes, int width, int height, int bit_count,
                         std::size_t image_size) {
  AppendUint32LE(bytes, kDibInfoHeaderSize);
  AppendInt32LE(bytes, width);
  AppendInt32LE(bytes, height);  // positive: rows stored bottom-up
  AppendUint16LE(bytes, 1);      // planes
  AppendUint16LE(bytes, static_cast<std::uint16_t>(bit_count));
  AppendUint32LE(bytes, 0);  // uncompressed
  AppendUint32LE(bytes, static_cast<std::uint32_t>(image_size));
  AppendUint32LE(bytes, kPixelsPerMetreAt96Ppi);
  AppendUint32LE(bytes, kPixelsPerMetreAt96Ppi);
  AppendUint32LE(bytes, 0);  // colours used: all the bit count allows
  AppendUint32LE(bytes, 0);  // all colours important
}

std::vector<std::uint8_t> MakePackedDib(int width, int height, int bit_count,
                                        const std::vector<std::uint32_t>& palette,
                                        const std::vector<std::uint8_t>& rows) {
  std::vector<std::uint8_t> bytes;
  AppendDibInfoHeader(bytes, width, height, bit_count, rows.size());
  for (const std::uint32_t rgb : palette) {
    bytes.push_back(static_cast<std::uint8_t>(rgb & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((rgb >> 8) & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((rgb >> 16) & 0xFF));
    bytes.push_back(0);
  }
  bytes.insert(bytes.end(), rows.begin(), rows.end());
  return bytes;
}
