/*
 * Converts a bitmap's bottom-up rows of 1 to 32 bits per pixel into top-down red, green, blue
 * bytes. ConvertDibRows checks its arguments, layout and bit count, then passes each row to
 * ConvertRow, which picks the decoding by bit count.
 */
#include "drawing/jpeg/jpeg_writer.h"
#include "platform/dib_layout.h"

namespace {

const char kInvalidInput[] = "Invalid input data";
const char kInvalidBitCount[] = "Invalid bitmap bit count";

bool IsSupportedBitCount(int bit_count) {
  return bit_count == 1 || bit_count == 4 || bit_count == 8 || bit_count == 16 ||
         bit_count == 24 || bit_count == 32;
}

// The colour table entry `index` as red, green, blue; black for an index
// beyond the table (a table may hold fewer colours than the bit count allows).
void PutPaletteEntry(const std::vector<std::uint8_t>& bytes, const CDibLayout& layout, int index,
                     std::uint8_t* out) {
  if (index >= layout.palette_entries) {
    out[0] = out[1] = out[2] = 0;
    return;
  }
  // Entries follow the header and hold blue, green, red in that order, so the bytes are swapped on
  // the way out.
  const std::size_t entry =
      layout.header_size + static_cast<std::size_t>(layout.palette_entry_size) * static_cast<std::size_t>(index);
  out[0] = bytes[entry + 2];
  out[1] = bytes[entry + 1];
  out[2] = bytes[entry];
}

// The colour-table index of pixel x in a row of 1, 4 or 8 bits per pixel.
int PaletteIndexAt(const std::uint8_t* row, int bit_count, int x) {
  switch (bit_count) {
    // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
    case 1: return (row[x / 8] >> (7 - x % 8)) & 0x1;
    // Even pixels sit in the high four bits, odd ones in the low four: x = 3 is the low half of
    // byte 1.
    case 4: return x % 2 == 0 ? row[x / 2] >> 4 : row[x / 2] & 0xF;
    default: return row[x];
  }
}

void ConvertRow(const std::vector<std::uint8_t>& bytes, const CDibLayout& layout,
                const std::uint8_t* source, std::uint8_t* out) {
  for (int x = 0; x < layout.width; ++x, out += 3) {
    switch (layout.bit_count) {
      case 16: {
        const COLORREF colour = Rgb555ToRgb(static_cast<std::uint16_t>(
            source[2 * x] | (source[2 * x + 1] << 8)));
        out[0] = static_cast<std::uint8_t>(RedOf(colour));
        out[1] = static_cast<std::uint8_t>(GreenOf(colour));
        out[2] = static_cast<std::uint8_t>(BlueOf(colour));
        break;
      }
      case 24:
      case 32: {
        // The step is 3 or 4 bytes; the fourth byte of a 32-bit pixel is ignored.
        const std::uint8_t* pixel = source + static_cast<std::size_t>(x) * (layout.bit_count / 8);
        out[0] = pixel[2];
        out[1] = pixel[1];
        out[2] = pixel[0];
        break;
      }
      default:
        // Only 1, 4 and 8 bits arrive here, since ConvertDibRows refuses other counts beforehand.
        PutPaletteEntry(bytes, layout, PaletteIndexAt(source, layout.bit_count, x), out);
    }
  }
}

// 5-bit levels: 0 stays black and 31 full white, the rest spread evenly.
std::uint8_t ExpandLevel(unsigned level) {
  if (level == 0) return 0;
  if (level == 1) return 16;
  // The formula below would give 256 here, which wraps to 0 in a byte. Level 2 gives 24 and level
  // 30 gives 248.
  if (level == 31) return 255;
  return static_cast<std::uint8_t>(8 * level + 8);
}

}  // namespace

COLORREF Rgb555ToRgb(std::uint16_t pixel) {
  return MakeColour(ExpandLevel((pixel >> 10) & 0x1F), ExpandLevel((pixel >> 5) & 0x1F),
                    ExpandLevel(pixel & 0x1F));
}

bool ConvertDibRows(const std::vector<std::uint8_t>* bitmap, int row_length,
                    std::uint8_t* const* rows, std::string* error) {
  if (!error) return false;
  if (!bitmap || !rows || row_length <= 0) {
    *error = kInvalidInput;
    return false;
  }
  const auto layout = ReadDibLayout(*bitmap);
  // Each output row needs three bytes per pixel; a longer row is accepted and its tail left
  // untouched.
  if (!layout || row_length < 3 * layout->width) {
    *error = kInvalidInput;
    return false;
  }
  if (!IsSupportedBitCount(layout->bit_count)) {
    *error = kInvalidBitCount;
    return false;
  }
  for (int i = 0; i < layout->height; ++i) {
    // The last stored row is the top of the picture: with height 3, output row 0 comes from stored
    // row 2.
    const std::size_t source_row = static_cast<std::size_t>(layout->height - 1 - i);
    ConvertRow(*bitmap, *layout, bitmap->data() + layout->pixel_offset + source_row * layout->row_stride,
               rows[i]);
  }
  return true;
}
