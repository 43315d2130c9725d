/*
 * Reads and writes packed bitmaps held in a byte vector. ReadHeader takes the raw fields, and
 * ReadDibLayout derives the offsets from them and refuses a bitmap whose parts do not fit the
 * buffer. The four query functions each run ReadDibLayout afresh, so they share its checks and
 * keep no state between calls. In the other direction, MakePackedDib puts a colour table and rows
 * behind the header from AppendDibInfoHeader.
 */
#include "platform/dib_layout.h"

#include "platform/little_endian.h"

#include <algorithm>

namespace {

constexpr std::size_t kWidthOffset = 4;
constexpr std::size_t kHeightOffset = 8;
constexpr std::size_t kBitCountOffset = 14;
constexpr std::size_t kColoursUsedOffset = 32;
constexpr std::size_t kCoreHeightOffset = 6;
constexpr std::size_t kCoreBitCountOffset = 10;
constexpr std::uint32_t kPixelsPerMetreAt96Ppi = 3780;

// The header's own fields; false for a header of no known kind.
bool ReadHeader(const std::vector<std::uint8_t>& bytes, CDibLayout& layout) {
  // Twelve bytes cover the size word and every core header field, the last of which ends at byte
  // 11.
  if (bytes.size() < kDibCoreHeaderSize) return false;
  layout.header_size = ReadUint32LE(bytes, 0);
  if (layout.header_size == kDibCoreHeaderSize) {
    layout.width = ReadUint16LE(bytes, kWidthOffset);
    layout.height = ReadUint16LE(bytes, kCoreHeightOffset);
    layout.bit_count = ReadUint16LE(bytes, kCoreBitCountOffset);
    layout.palette_entry_size = 3;
    layout.palette_entries = DibPaletteEntries(layout.bit_count);
    return true;
  }
  // At least 40 bytes, all inside the buffer, so the reads below, up to byte 35, stay in range.
  if (layout.header_size < kDibInfoHeaderSize || layout.header_size > bytes.size()) return false;
  layout.width = ReadInt32LE(bytes, kWidthOffset);
  layout.height = ReadInt32LE(bytes, kHeightOffset);
  layout.bit_count = ReadUint16LE(bytes, kBitCountOffset);
  layout.palette_entry_size = 4;
  const std::uint32_t colours_used = ReadUint32LE(bytes, kColoursUsedOffset);
  // A count beyond any real table is refused by the size check of the caller.
  layout.palette_entries = colours_used != 0 ? static_cast<int>(std::min<std::uint32_t>(colours_used, 1u << 24))
                                             : DibPaletteEntries(layout.bit_count);
  return true;
}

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
  // Adding 31 before the division rounds up to whole 32-bit words: 5 pixels of 24 bits are 120
  // bits, 151 / 32 gives 4 words, so 16 bytes.
  const std::size_t bits = static_cast<std::size_t>(width) * static_cast<std::size_t>(bit_count);
  return (bits + 31) / 32 * 4;
}

std::optional<CDibLayout> ReadDibLayout(const std::vector<std::uint8_t>& bytes) {
  CDibLayout layout;
  if (!ReadHeader(bytes, layout)) return std::nullopt;
  // Must come before the arithmetic below, which casts both to unsigned and divides by the height.
  // A negative height is refused too, so accepted bitmaps have their rows stored bottom-up.
  if (layout.width <= 0 || layout.height <= 0) return std::nullopt;
  layout.pixel_offset = layout.header_size + static_cast<std::size_t>(layout.palette_entry_size) *
                                                 static_cast<std::size_t>(layout.palette_entries);
  layout.row_stride = DibRowStride(layout.width, layout.bit_count);
  // The min keeps the unsigned subtraction from wrapping when the offset lies past the end.
  // Dividing the space by the height avoids a product that could overflow: two rows of 16 bytes
  // fit in 32 (32 / 2 = 16) but not in 31 (31 / 2 = 15).
  const std::size_t available = bytes.size() - std::min(bytes.size(), layout.pixel_offset);
  if (layout.pixel_offset > bytes.size() ||
      layout.row_stride > available / static_cast<std::size_t>(layout.height)) {
    return std::nullopt;
  }
  return layout;
}

// A result of 0 does not prove a refused bitmap: a 24-bit one with no colours-used count has no
// table either.
int DIBNumColors(const std::vector<std::uint8_t>& dib) {
  const auto layout = ReadDibLayout(dib);
  return layout ? layout->palette_entries : 0;
}

std::size_t PaletteSize(const std::vector<std::uint8_t>& dib) {
  const auto layout = ReadDibLayout(dib);
  return layout ? layout->pixel_offset - layout->header_size : 0;
}

int DIBHeight(const std::vector<std::uint8_t>& dib) {
  const auto layout = ReadDibLayout(dib);
  return layout ? layout->height : 0;
}

// Points into the vector's own storage, so it holds only until the vector is changed or destroyed.
const std::uint8_t* FindDIBBits(const std::vector<std::uint8_t>& dib) {
  const auto layout = ReadDibLayout(dib);
  return layout ? dib.data() + layout->pixel_offset : nullptr;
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

// The header written here has a colours-used count of 0, so a reader sizes the table by the bit
// count: the palette needs exactly DibPaletteEntries(bit_count) entries, or the rows are looked
// for at the wrong offset. The rows must already be filled to DibRowStride.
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
