#pragma once

#include <cstdint>
#include <vector>

#include "platform/colour_ref.h"

// A device-independent bitmap packed in memory as the clipboard and the
// image writers take it: a 40-byte BITMAPINFOHEADER, then 24-bit pixel rows
// (blue, green, red) from the bottom row up, each filled up to a multiple
// of 4 bytes. All header fields are little-endian.
class CPackedDib {
 public:
  static constexpr std::size_t kHeaderSize = 40;

  CPackedDib() = default;
  // A white bitmap; sizes below 1 give an empty bitmap.
  CPackedDib(int width, int height);

  bool IsEmpty() const { return m_bytes.empty(); }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  std::size_t RowStride() const;

  // Pixel access with y from the top, as the drawing surface counts.
  void SetPixel(int x, int y, COLORREF colour);
  COLORREF GetPixel(int x, int y) const;

  // Header and rows together.
  const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

 private:
  std::size_t Offset(int x, int y) const;

  int m_width = 0;
  int m_height = 0;
  std::vector<std::uint8_t> m_bytes;
};
