/*
 * Keeps header and pixels in one byte vector and maps coordinates counted from the top onto rows
 * stored from the bottom up. SetPixel and GetPixel check the range before calling Offset, which
 * has no check of its own; an empty bitmap has size 0, so no point passes.
 */
#include "platform/packed_dib.h"

#include "platform/dib_layout.h"

CPackedDib::CPackedDib(int width, int height) {
  if (width < 1 || height < 1) return;
  m_width = width;
  m_height = height;
  const std::size_t image_size = RowStride() * static_cast<std::size_t>(height);
  m_bytes.reserve(kHeaderSize + image_size);
  AppendDibInfoHeader(m_bytes, width, height, 24, image_size);
  // Growing the vector fills only the new bytes, so the rows turn white and the header stays.
  m_bytes.resize(kHeaderSize + image_size, 0xFF);
}

std::size_t CPackedDib::RowStride() const { return DibRowStride(m_width, 24); }

// With 2 x 3 pixels a row takes 8 bytes, so (1, 0) lies at 40 + 8 * 2 + 3 = 59.
std::size_t CPackedDib::Offset(int x, int y) const {
  return kHeaderSize + RowStride() * static_cast<std::size_t>(m_height - 1 - y) +
         static_cast<std::size_t>(x) * 3;
}

void CPackedDib::SetPixel(int x, int y, COLORREF colour) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  const std::size_t at = Offset(x, y);
  m_bytes[at] = static_cast<std::uint8_t>(BlueOf(colour));
  m_bytes[at + 1] = static_cast<std::uint8_t>(GreenOf(colour));
  m_bytes[at + 2] = static_cast<std::uint8_t>(RedOf(colour));
}

COLORREF CPackedDib::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
  const std::size_t at = Offset(x, y);
  return MakeColour(m_bytes[at + 2], m_bytes[at + 1], m_bytes[at]);
}
